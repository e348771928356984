#pragma once

// Conversions between pixels of a drawing box and percent of it. Custom drawings store every
// coordinate in percent so that one drawing renders at any size.

// pixel × 100 / tamanho in extended precision. The product is formed in 64 bits (no overflow for any
// pixel value); a size below 1 counts as 1, so no caller can divide by zero.
long double PixelsParaPorcentagem(int pixel, int tamanho);
// tamanho × porcentagem / 100 in extended precision, rounded half to even. A drawing may hold any finite
// percentage, so the result saturates at ±CoordenadaMaxima (Geometria.h): far outside every box, and
// small enough that the pixel arithmetic of painting and hit tests never overflows.
int PorcentagemParaPixels(int tamanho, long double porcentagem);
