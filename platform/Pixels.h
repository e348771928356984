#pragma once
#include <QRgb>

// Runs of 32-bit pixels (0xFFRRGGBB words) copied and filled a whole row at a time, in vector code: every
// bitmap copy, key-colour drawing and fill of the renderers goes through these instead of one call a
// pixel. Source and destination never overlap.

// Copies n pixels, each written opaque (alpha 0xFF).
void CopiaPixelsOpacos(QRgb* destino, const QRgb* origem, int n);
// Copies n pixels, leaving the destination as it is where the source pixel has the key colour
// (0x00RRGGBB; the source's alpha byte is ignored).
void CopiaPixelsSemChave(QRgb* destino, const QRgb* origem, int n, QRgb chave);
// Stretching by nearest pixel: destination pixel i is source pixel colunas[i], written opaque.
void AmostraPixelsOpacos(QRgb* destino, const QRgb* origem, const int* colunas, int n);
// Writes n pixels of one colour.
void PreenchePixels(QRgb* destino, int n, QRgb cor);
