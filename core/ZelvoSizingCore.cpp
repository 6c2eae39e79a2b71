#include "ZelvoSizingCore.h"

#include "ZelvoSizingArith_p.h"
#include "ZelvoSizingRules_p.h"

#include <algorithm>
#include <array>

namespace Zelvo {

using SizingRules::Arith;
using i64 = std::int64_t;

TZelvoSide ColumnOf(THitZone zone)
{
    switch (zone) {
    case hzTopLeft: case hzMiddleLeft: case hzBottomLeft: return TZelvoSide::Start;
    case hzTopRight: case hzMiddleRight: case hzBottomRight: return TZelvoSide::End;
    default: return TZelvoSide::Middle;
    }
}

TZelvoSide RowOf(THitZone zone)
{
    switch (zone) {
    case hzTopLeft: case hzTopMiddle: case hzTopRight: return TZelvoSide::Start;
    case hzBottomLeft: case hzBottomMiddle: case hzBottomRight: return TZelvoSide::End;
    default: return TZelvoSide::Middle;
    }
}

namespace {

// The order in which boxes are hit-tested: corners first, then the edge middles.
constexpr std::array kHitTestOrder{hzTopLeft, hzBottomRight, hzBottomLeft, hzTopRight,
                                   hzMiddleLeft, hzMiddleRight, hzTopMiddle, hzBottomMiddle};

template <typename T>
using A = Arith<T>;

template <typename T>
bool hasBox(const TZelvoBoxLayout<T>& layout, THitZone zone)
{
    return layout.boxes & ZelvoBoxes::Of(zone);
}

template <typename T>
T inset(const TZelvoBoxLayout<T>& layout)
{
    switch (layout.boxPos) {
    case dbpInside: return 0;
    case dbpMiddle: return A<T>::half(layout.boxSize);
    case dbpOutside: return layout.boxSize;
    }
    return 0;
}

template <typename T>
T extent(const TZelvoBoxLayout<T>& layout, T length)
{
    switch (layout.boxPos) {
    case dbpInside: return length;
    case dbpMiddle: return A<T>::pixel(length - layout.boxSize);
    case dbpOutside: return A<T>::pixel(length - 2 * layout.boxSize);
    }
    return length;
}

// The point a box is hit around: a corner or an edge's middle of the bounds.
template <typename T>
T referenceAlong(TZelvoSide side, T length)
{
    return side == TZelvoSide::Start ? T(0) : side == TZelvoSide::End ? length : A<T>::half(length);
}

// A box's extent along one axis: at the start, around the middle, or at the end.
template <typename T>
std::pair<T, T> boxSpan(TZelvoSide side, T length, T box)
{
    const T half = A<T>::half(box);
    switch (side) {
    case TZelvoSide::Start: return {0, A<T>::pixel(box)};
    case TZelvoSide::End: return {A<T>::pixel(length - box), A<T>::pixel(length)};
    case TZelvoSide::Middle: return {A<T>::pixel(A<T>::half(length) - half), A<T>::pixel(A<T>::half(length) + half)};
    }
    return {0, 0};
}

template <typename T>
TZelvoEdges<T> boxRect(const TZelvoBoxLayout<T>& layout, THitZone zone)
{
    const auto [left, right] = boxSpan(ColumnOf(zone), layout.width, layout.boxSize);
    const auto [top, bottom] = boxSpan(RowOf(zone), layout.height, layout.boxSize);
    return {left, top, right, bottom};
}

template <typename T>
THitZone boxAt(const TZelvoBoxLayout<T>& layout, T x, T y)
{
    const T reach = T(layout.reachFactor) * layout.boxSize;
    for (THitZone zone : kHitTestOrder) {
        if (!hasBox(layout, zone)) continue;
        const T cx = referenceAlong(ColumnOf(zone), layout.width);
        const T cy = referenceAlong(RowOf(zone), layout.height);
        if (cx - reach <= x && x <= cx + reach && cy - reach <= y && y <= cy + reach) return zone;
    }
    return hzBody;
}

// The round bodies, relative to the outline's top-left corner: the disc of diameter d that
// touches its left and top sides, and the ellipse with semi-axes width / 2 and height / 2.
// Whole pixels halve the sizes as integers and form the products in 128 bits.
bool inDisc(i64 x, i64 y, i64 d)
{
    const __int128 r = d / 2, dx = x - r, dy = y - r;
    return dx * dx + dy * dy <= r * r;
}

bool inDisc(double x, double y, double d)
{
    const double r = d / 2, dx = x - r, dy = y - r;
    return dx * dx + dy * dy <= r * r;
}

bool inEllipse(i64 x, i64 y, i64 height, i64 width)
{
    const __int128 a = width / 2, b = height / 2, dx = x - a, dy = y - b;
    return dx * dx * b * b <= (b * b - dy * dy) * a * a;
}

bool inEllipse(double x, double y, double height, double width)
{
    const double a = width / 2, b = height / 2, dx = x - a, dy = y - b;
    return dx * dx * b * b <= (b * b - dy * dy) * a * a;
}

template <typename T>
bool inBody(const TZelvoBoxLayout<T>& layout, T x, T y)
{
    const T k = inset(layout);
    const T px = A<T>::pixel(x - k), py = A<T>::pixel(y - k);
    switch (layout.body) {
    case TZelvoBody::Rectangle: return true;
    case TZelvoBody::Disc: return inDisc(px, py, extent(layout, layout.width));
    case TZelvoBody::Ellipse: return inEllipse(px, py, extent(layout, layout.height), extent(layout, layout.width));
    }
    return true;
}

template <typename T>
THitZone hitTest(const TZelvoBoxLayout<T>& layout, T x, T y)
{
    const THitZone box = boxAt(layout, x, y);
    if (box != hzBody) return box;
    return inBody(layout, x, y) ? hzBody : hzOutside;
}

template <typename T>
TZelvoEdges<T> moveProposal(const TZelvoMoveStep<T>& step, TZelvoGuides<T>& guides)
{
    TZelvoEdges<T> e = step.proposed;
    if (step.snap.grid > 0 || step.snap.distance > 0) e = SizingRules::snapMove(e, step.snap, guides);
    if (step.limits) e = SizingRules::keepMoveInside(e, step.current, *step.limits);
    return e;
}

// Each axis below the minimum stays as it is; a negative minimum still never lets a size go
// negative.
template <typename T>
TZelvoEdges<T> keepMinimum(TZelvoEdges<T> e, const TZelvoEdges<T>& current, T minimum)
{
    minimum = std::max<T>(0, minimum);
    if (A<T>::pixel(e.width()) < minimum) {
        e.left = current.left;
        e.right = current.right;
    }
    if (A<T>::pixel(e.height()) < minimum) {
        e.top = current.top;
        e.bottom = current.bottom;
    }
    return e;
}

// Qt's limits on one axis; the opposite edge stays where they stop the dragged one.
template <typename T>
void withinSizeLimits(T& start, T& end, TZelvoSide side, T minimum, const std::optional<T>& maximum)
{
    T size = end - start;
    if (minimum > 0) size = std::max(size, minimum);
    if (maximum) size = std::min(size, *maximum);
    if (size == end - start) return;
    if (side == TZelvoSide::Start) start = end - size;
    else end = start + size;
}

// The dragged edges go to the pointer, the opposite edges stay unless a modifier moves them;
// then the rules in their order.
template <typename T>
TZelvoEdges<T> resizeProposal(const TZelvoResizeStep<T>& s, TZelvoGuides<T>& guides)
{
    using namespace SizingRules;
    const TZelvoSide column = ColumnOf(s.zone), row = RowOf(s.zone);
    TZelvoEdges<T> e = s.current;
    if (column == TZelvoSide::Start) e.left = s.x;
    if (column == TZelvoSide::End) e.right = s.x;
    if (row == TZelvoSide::Start) e.top = s.y;
    if (row == TZelvoSide::End) e.bottom = s.y;
    if (s.snapOn && (s.snap.grid > 0 || s.snap.distance > 0)) e = snapResize(e, column, row, s.snap, guides);
    if (s.keepRatio || s.aboutCentre) e = withModifiers(e, s.atPress, column, row, s.keepRatio, s.aboutCentre);
    const bool aspect = s.aspectRatio > 0 && !s.equalSides;
    if (aspect) e = withRatio(e, s.atPress, column, row, s.aboutCentre, s.aspectRatio);
    if (s.equalSides) {
        e = withEqualSides(e, s.atPress, column, row, s.aboutCentre);
        if (s.snapOn && !s.aboutCentre) e = squareOnGrid(e, column, row, s.snap.grid);
    }
    // The ratio kept: the aspect ratio, or Shift's from the bounds at the press.
    double ratio = 0;
    if (aspect) ratio = s.aspectRatio;
    else if (s.keepRatio && s.atPress.width() > 0 && s.atPress.height() > 0)
        ratio = double(s.atPress.width()) / double(s.atPress.height());
    if (s.limits) {
        const TZelvoEdges<T> inside = s.aboutCentre ? keepCentredInside(e, s.atPress, s.current, *s.limits)
                                                    : keepResizeInside(e, s.current, *s.limits);
        const bool stopped = inside != e;
        e = inside;
        // The largest shape of that ratio, or square, that the limits leave room for.
        if (s.equalSides) e = withSide(e, s.atPress, column, row, s.aboutCentre, std::min(e.width(), e.height()));
        else if (stopped && ratio > 0) e = fitRatio(e, column, row, s.aboutCentre, ratio);
    }
    withinSizeLimits(e.left, e.right, column, s.sizeLimits.minWidth, s.sizeLimits.maxWidth);
    withinSizeLimits(e.top, e.bottom, row, s.sizeLimits.minHeight, s.sizeLimits.maxHeight);
    // A ratio or square kept is never applied to one axis only.
    if ((s.equalSides || ratio > 0) && (e.width() < s.minimum || e.height() < s.minimum)) return s.current;
    return keepMinimum(e, s.current, s.minimum);
}

template <typename T>
TZelvoGuides<T> guidesOn(const TZelvoEdges<T>& applied, TZelvoGuides<T> guides)
{
    const auto on = [](const std::optional<T>& line, T start, T end) {
        return line && (*line == start || *line == end || *line == start + A<T>::half(end - start));
    };
    if (!on(guides.x, applied.left, applied.right)) guides.x.reset();
    if (!on(guides.y, applied.top, applied.bottom)) guides.y.reset();
    return guides;
}

} // namespace

// The public functions, for whole pixels and for floating point.
#define ZELVO_SIZING_CORE(T) \
    T ShapeInset(const TZelvoBoxLayout<T>& layout) { return inset(layout); } \
    T ShapeExtent(const TZelvoBoxLayout<T>& layout, T length) { return extent(layout, length); } \
    TZelvoEdges<T> BoxRect(const TZelvoBoxLayout<T>& layout, THitZone zone) { return boxRect(layout, zone); } \
    THitZone BoxAt(const TZelvoBoxLayout<T>& layout, T x, T y) { return boxAt(layout, x, y); } \
    bool InBody(const TZelvoBoxLayout<T>& layout, T x, T y) { return inBody(layout, x, y); } \
    THitZone HitTest(const TZelvoBoxLayout<T>& layout, T x, T y) { return hitTest(layout, x, y); } \
    TZelvoEdges<T> MoveProposal(const TZelvoMoveStep<T>& step, TZelvoGuides<T>& guides) { return moveProposal(step, guides); } \
    TZelvoEdges<T> ResizeProposal(const TZelvoResizeStep<T>& step, TZelvoGuides<T>& guides) \
    { \
        return resizeProposal(step, guides); \
    } \
    TZelvoEdges<T> KeepMoveInside(const TZelvoEdges<T>& proposed, const TZelvoEdges<T>& current, const TZelvoEdges<T>& limits) \
    { \
        return SizingRules::keepMoveInside(proposed, current, limits); \
    } \
    TZelvoEdges<T> KeepMinimum(const TZelvoEdges<T>& proposed, const TZelvoEdges<T>& current, T minimum) \
    { \
        return keepMinimum(proposed, current, minimum); \
    } \
    T SteppedEdge(T edge, int direction, int steps, T grid) { return SizingRules::steppedEdge(edge, direction, steps, grid); } \
    TZelvoEdges<T> ScaledInto(const TZelvoEdges<T>& shape, const TZelvoEdges<T>& from, const TZelvoEdges<T>& to, bool equalSides) \
    { \
        return SizingRules::scaledInto(shape, from, to, equalSides); \
    } \
    TZelvoGuides<T> GuidesOn(const TZelvoEdges<T>& applied, const TZelvoGuides<T>& guides) { return guidesOn(applied, guides); }
ZELVO_SIZING_CORE(i64)
ZELVO_SIZING_CORE(double)
#undef ZELVO_SIZING_CORE

} // namespace Zelvo
