#pragma once
#include "platform/Bitmap.h"
#include <QCursor>
#include <cstdint>
#include <memory>

// Making, copying, cropping, smoothing and rotating the 24-bit bitmaps every renderer works in, and the
// two process routines used around long work.

// A new empty 24-bit bitmap.
std::unique_ptr<TBitmap> CriaBitmap();
// A new bitmap with the source's size, pixels and transparency; null for null.
std::unique_ptr<TBitmap> CopiaBitmap(const TBitmap* origem);
// Crops in place by the four margins (negative margins count as 0); margins larger than the bitmap leave
// it empty.
void RecortaBitmap(TBitmap* bitmap, int esquerda, int direita, int topo, int base);
// Smooths in place: every differing neighbour of each centre moves 50 / (nivel + 50) of the way towards
// it, scanning row by row with the edges wrapping around.
void SuavizaBitmap(TBitmap& bitmap, int nivel);
// A copy smoothed with level 10; null for null.
std::unique_ptr<TBitmap> CopiaSuavizada(const TBitmap* origem);
// A new bitmap turned by 90 (clockwise), 180 or 270 degrees; raises Exception for any other angle.
std::unique_ptr<TBitmap> GiraBitmap(const TBitmap& origem, int angulo);

// The hourglass for the whole application; gives the cursor that was set before (an arrow when none).
QCursor CursorEspera();
void RestauraCursor(const QCursor& cursor);

// Physical memory available right now, in bytes (0 when the system does not say).
uint64_t MemoriaLivre();
