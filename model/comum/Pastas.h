#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The fixed lists and the working-folder names of the program.

// Book genres in the order the book dialog offers them.
const std::array<QString, 13>& GenerosHQ();
// Text alignments by index: horizontal (left, right, centred) and vertical (top, bottom, centred).
const std::array<QString, 3>& AlinhamentosHorizontais();
const std::array<QString, 3>& AlinhamentosVerticais();

// A working folder's two names: the Portuguese one (also its name in the text table) and the English
// one, so folders made by an earlier installation or in another language are found.
using TParPastas = std::array<QString, 2>;
const TParPastas& PastasHQs();
const TParPastas& PastasImagens();
const TParPastas& PastasPaginasGeradas();
const TParPastas& PastasHtml();
const TParPastas& PastasTemp();
const TParPastas& PastasBaloes();
const TParPastas& PastasLeiautes();

// The working folder under `base`: the Portuguese name, else the English one, whichever exists first;
// the Portuguese one when neither exists (not created).
QString ProcuraPastaPar(const QString& base, const TParPastas& par);
