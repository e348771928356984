#pragma once
#include "platform/Cores.h"
#include <QString>

// Reads a colour typed into a colour row: the Portuguese names the rows show ("Vermelho", "Azul Celeste",
// letter case and outer blanks ignored), the colour constant names ("clRed") and the numbers ("$000000FF",
// decimal) that the colour-to-text conversion reads. False for any other text.
bool LeCorDigitada(const QString& texto, TColor& cor);
