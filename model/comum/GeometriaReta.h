#pragma once
#include "platform/Geometria.h"
#include <QStringList>

// Line and circle geometry of the arrows' and balloons' heads.

// The floor of the Euclidean distance, the squares summed in 64 bits.
int Distancia(const TPoint& p, const TPoint& q);
// The real roots of a·x² + b·x + c = 0 as texts (15 significant digits, decimal comma): none when a = 0
// or the discriminant is negative; the root with +√ first, the one with −√ only when the discriminant
// is positive.
QStringList ResolveEquacaoSegundoGrau(long double a, long double b, long double c);
// The point at distance d from Origem on the line through Origem and Destino, on Destino's side.
TPoint PontoNaReta(const TPoint& destino, const TPoint& origem, int d);
// The two points at distance d from Centro on the perpendicular to the line from Centro to Outro.
void PontosPerpendiculares(const TPoint& centro, const TPoint& outro, int d, TPoint& p1, TPoint& p2);
