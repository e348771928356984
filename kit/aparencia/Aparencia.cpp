#include "kit/aparencia/Aparencia.h"

int TipoFormulario = 0;
