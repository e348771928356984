#pragma once
#include <QPoint>
#include <QRect>

using TPoint = QPoint;

// A rectangle as the file formats and the drawing rules know it: left, top, right, bottom, with the
// right and bottom lying just outside it. Kept apart from QRect, whose right() is inclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return TPoint(Left, Top); }
    constexpr TPoint BottomRight() const { return TPoint(Right, Bottom); }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    constexpr bool operator==(const TRect&) const = default;
    QRect ParaQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect DeQRect(const QRect& r) { return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
};

inline TRect Rect(int l, int t, int r, int b) { return TRect(l, t, r, b); }
