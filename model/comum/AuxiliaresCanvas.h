#pragma once
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

// Small drawing routines shared by the components and the windows.

void GuardaCanetaPincel(const TCanvas& canvas, TCanetaPincel& guarda);
void RestauraCanetaPincel(TCanvas& canvas, const TCanetaPincel& guarda);
// Snap-grid dots on multiples of the spacing inside the bounds (both ends included). A spacing below 2
// draws nothing.
void DesenhaGrade(int espacamento, TCanvas& canvas, int esquerda, int topo, int direita, int base);

// A small black triangle pointing down near the bottom-right corner (marks buttons that open a list).
// Pixels that would fall outside the bitmap are skipped.
void DesenhaIndicadorLista(TBitmap& bitmap);
