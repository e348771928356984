/*
 * Declares the rectangle helpers; the component class is only forward-declared, which is enough
 * because it is passed by reference.
 */
#pragma once
#include "platform/Bitmap.h"
#include "platform/Geometria.h"

// Rectangle routines.

class TComponentePagina;

TRect NormalizaRetangulo(const TRect& r);
TRect RetanguloBitmap(const TBitmap& bitmap);
TRect RetanguloCliente(const TComponentePagina& componente);
TRect RetanguloComponente(const TComponentePagina& componente);
TRect MoveRetangulo(const TRect& r, const TPoint& p);
int LarguraRetangulo(const TRect& r);
int AlturaRetangulo(const TRect& r);
