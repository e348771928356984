#pragma once
// The helper is the kit's, shared by every window of the program.
#include "kit/dialogos/DesligaDialogo.h"
