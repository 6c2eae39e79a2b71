#pragma once
// Whole-pixel points and rectangles.  TRect's right and bottom edges are exclusive.

#include "ZelvoPlatformExport.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <limits>

namespace Zelvo {

/// A point in whole pixels.
struct ZELVO_PLATFORM_EXPORT TPoint {
    /// The horizontal coordinate.
    int X = 0;
    /// The vertical coordinate.
    int Y = 0;
    /// Equal when both coordinates are.
    friend bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }
    /// Different when either coordinate is.
    friend bool operator!=(const TPoint& a, const TPoint& b) { return !(a == b); }
};

/// A rectangle in whole pixels; Right and Bottom are exclusive.
struct ZELVO_PLATFORM_EXPORT TRect {
    /// The left edge.
    int Left = 0;
    /// The top edge.
    int Top = 0;
    /// The right edge, just outside the rectangle.
    int Right = 0;
    /// The bottom edge, just outside the rectangle.
    int Bottom = 0;
    /// Equal when all four edges are.
    friend bool operator==(const TRect& a, const TRect& b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    /// Different when any edge is.
    friend bool operator!=(const TRect& a, const TRect& b) { return !(a == b); }
};

/// The point (x, y).
inline TPoint Point(int x, int y) { return {x, y}; }
/// The rectangle of those edges.
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

/// Sums of coordinates are formed in 64 bits and saturated back, so no input overflows.
inline int SaturateToInt(std::int64_t v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace Zelvo
