/*
 * Compares squared distances for the disc and cross-multiplied squares for the ellipse, so neither
 * test takes a root or divides by an axis.
 */
#include "ZelvoBodyGeometry.h"

namespace Zelvo {

bool PointInCircle(TPoint p, int d)
{
    const __int128 r = d / 2;
    const __int128 dx = p.X - r;
    const __int128 dy = p.Y - r;
    return dx * dx + dy * dy <= r * r;
}

bool PointInEllipse(TPoint p, int hs, int ws)
{
    const __int128 a = ws / 2;
    const __int128 b = hs / 2;
    const __int128 dx = p.X - a;
    const __int128 dy = p.Y - b;
    return dx * dx * b * b <= (b * b - dy * dy) * a * a;
}

} // namespace Zelvo
