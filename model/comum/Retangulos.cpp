/*
 * Builds and measures rectangles from edge coordinates, with right minus left as the width.
 */
#include "model/comum/Retangulos.h"
#include <algorithm>

TRect NormalizaRetangulo(const TRect& r)
{
    // Corners (30,5) and (10,25) become (10,5)-(30,25).
    return TRect(
        std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom));
}

TRect RetanguloBitmap(const TBitmap& bitmap)
{
    return TRect(0, 0, bitmap.Width(), bitmap.Height());
}

TRect MoveRetangulo(const TRect& r, const TPoint& p)
{
    return TRect(p.x(), p.y(), p.x() + r.Width(), p.y() + r.Height());
}

int LarguraRetangulo(const TRect& r)
{
    // Negative when the edges are swapped; normalise first if that matters.
    return r.Right - r.Left;
}

int AlturaRetangulo(const TRect& r)
{
    return r.Bottom - r.Top;
}
