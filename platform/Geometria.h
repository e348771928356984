#pragma once
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>

using TPoint = QPoint;

// Pixel coordinates past this lie far outside any bitmap (whose sides stay below 2^15). The canvas holds
// every coordinate it is given inside ±CoordenadaMaxima, and code that turns other units into pixels
// saturates to it, so sums, differences and sizes of such coordinates always fit in an int.
constexpr int CoordenadaMaxima = 1 << 28;

// A 64-bit value held to the int range; pixel arithmetic that could leave it stops at its ends instead.
constexpr int SaturaInt(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}
constexpr int SomaSaturada(int a, int b)
{
    return SaturaInt(int64_t(a) + b);
}
constexpr int LimitaCoordenada(int64_t v)
{
    return int(std::clamp<int64_t>(v, -CoordenadaMaxima, CoordenadaMaxima));
}
// A point moved by (dx, dy), saturating.
constexpr TPoint DeslocaPonto(const TPoint& p, int dx, int dy)
{
    return TPoint(SomaSaturada(p.x(), dx), SomaSaturada(p.y(), dy));
}

// A rectangle as the file formats and the drawing rules know it: left, top, right, bottom, with the
// right and bottom lying just outside it. Kept apart from QRect, whose right() is inclusive. Width and
// height saturate, so even a rectangle spanning the whole int range has a size.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b)
        : Left(l)
        , Top(t)
        , Right(r)
        , Bottom(b)
    {
    }
    constexpr int Width() const { return SaturaInt(int64_t(Right) - Left); }
    constexpr int Height() const { return SaturaInt(int64_t(Bottom) - Top); }
    constexpr TPoint TopLeft() const { return TPoint(Left, Top); }
    constexpr TPoint BottomRight() const { return TPoint(Right, Bottom); }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    constexpr bool operator==(const TRect&) const = default;
    // Meant for rectangles inside ±CoordenadaMaxima (QRect keeps its inclusive corner as an int).
    QRect ParaQRect() const { return QRect(Left, Top, Width(), Height()); }
    static TRect DeQRect(const QRect& r)
    {
        return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
};

inline TRect Rect(int l, int t, int r, int b)
{
    return TRect(l, t, r, b);
}
