/*
 * Works out new bounds for a box that is resized, moved, stepped by a key or scaled with its
 * selection. The rules keep no state: each takes edges or a coordinate by value or const reference
 * and returns the result, and the snapping rules also report the sibling line they hit through
 * guides. For a resize, column and row name the moving edge on each axis, with Middle for an axis
 * the box does not drag. withModifiers and withRatio share followingLeader, while squareOnGrid and
 * withEqualSides finish in withSide. Order matters to a caller, because a later rule can undo an
 * earlier one: snapResize moves edges independently and so can break a ratio just applied.
 */
#include "ZelvoSizingRules_p.h"
#include "ZelvoSizingArith_p.h"

#include <algorithm>
#include <cmath>

namespace Zelvo::SizingRules {

namespace {

template <typename T>
using A = Arith<T>;

// The start of a span of `size` centred on the span [start, end).
template <typename T>
T centredStart(T start, T end, T size)
{
    // Flooring keeps the odd pixel on the same side below zero too: in whole pixels, size 5 starts
    // at 2 in [0, 10) and at -8 in [-10, 0).
    return A<T>::floorDiv(start + end - size, T(2));
}

// The line within distance of value nearest to it, or none.
template <typename T>
std::optional<T> nearestLine(T value, const std::vector<T>& lines, T distance, T* offset = nullptr)
{
    std::optional<T> best;
    for (T line : lines) {
        const T d = A<T>::abs(line - value);
        // A line exactly at the distance still counts, and of two equally near lines the earlier
        // in the list wins.
        if (d <= distance && (!best || d < A<T>::abs(*best - value))) best = line;
    }
    if (best && offset) *offset = *best - value;
    return best;
}

// Adding half a grid before flooring rounds to the nearest line, with ties going to the larger
// coordinate: on a grid of 8, 11 gives 8, 12 gives 16 and -12 gives -8.
template <typename T>
T nearestGridLine(T value, T grid)
{
    return A<T>::floorDiv(value + A<T>::half(grid), grid) * grid;
}

// One moving edge: a sibling line within the distance, else the grid.
template <typename T>
T snapEdge(T value, const std::vector<T>* lines, const Snap<T>& snap, std::optional<T>& guide)
{
    // A line within reach wins even when a grid line is nearer. The guide is written only on such
    // a hit, so falling back to the grid leaves it as the caller passed it.
    if (snap.distance > 0 && lines) {
        if (const auto line = nearestLine(value, *lines, snap.distance)) {
            guide = line;
            return *line;
        }
    }
    return snap.grid > 0 ? nearestGridLine(value, snap.grid) : value;
}

// The offset that brings the nearest of a span's start, centre and end onto a sibling line.
template <typename T>
std::optional<T> spanOffset(T start, T end, const std::vector<T>& lines, T distance, std::optional<T>& guide)
{
    std::optional<T> best;
    for (T value : {start, start + A<T>::half(end - start), end}) {
        T offset = 0;
        const auto line = nearestLine(value, lines, distance, &offset);
        // Offset and guide change together, so the guide is the line the span really lands on. For
        // the span 10 to 30, lines at 18 and 33 and a distance of 5, the centre's offset of -2
        // beats the end's 3. On a tie the start goes before the centre, and the centre before the
        // end.
        if (line && (!best || A<T>::abs(offset) < A<T>::abs(*best))) {
            best = offset;
            guide = line;
        }
    }
    return best;
}

// The side that changed relatively more since the press leads (at an edge box the dragged
// side); the follower takes the size heightFor or widthFor gives it, placed against its
// fixed edge, or about the centre where it has none.
template <typename T, typename HeightFor, typename WidthFor>
Edges<T> followingLeader(Edges<T> e, const Edges<T>& p, Side column, Side row, bool aboutCentre, HeightFor heightFor,
                         WidthFor widthFor)
{
    // Compares the relative changes by cross-multiplying, so nothing is divided, and a tie goes to
    // the width. From 100x50 to 120x55, 20 * 50 = 1000 against 5 * 100 = 500 lets the width lead.
    // The minimum of 1 keeps a press size of zero from cancelling the other side's change.
    const bool widthLeads =
        row == Side::Middle ||
        (column != Side::Middle && !A<T>::productLess(A<T>::abs(e.width() - p.width()), std::max<T>(p.height(), 1),
                                                      A<T>::abs(e.height() - p.height()), std::max<T>(p.width(), 1)));
    if (widthLeads) {
        const T height = heightFor(e.width());
        // Centring uses the edges at the press, not the proposed ones, so the box does not drift
        // as the drag goes on. With row End the top is already the fixed edge and stays.
        if (aboutCentre || row == Side::Middle) e.top = centredStart(p.top, p.bottom, height);
        else if (row == Side::Start) e.top = e.bottom - height;
        e.bottom = e.top + height;
    } else {
        const T width = widthFor(e.height());
        if (aboutCentre || column == Side::Middle) e.left = centredStart(p.left, p.right, width);
        else if (column == Side::Start) e.left = e.right - width;
        e.right = e.left + width;
    }
    return e;
}

// The range [lo, hi] a coordinate may take, widened to hold where it already is.
template <typename T>
T clampKeeping(T value, T current, T lo, T hi)
{
    // Including current also keeps the bounds passed to std::clamp in order when lo exceeds hi, as
    // happens when a box is larger than its limits; std::clamp is undefined for reversed bounds.
    return std::clamp(value, std::min({lo, hi, current}), std::max({lo, hi, current}));
}

} // namespace

template <typename T>
Edges<T> withModifiers(Edges<T> e, const Edges<T>& p, Side column, Side row, bool keepRatio, bool aboutCentre)
{
    // Mirroring comes before the ratio, since followingLeader compares whole widths and heights.
    // If left goes from 10 to 4, a right edge pressed at 50 goes to 56, and the width grows by 12
    // rather than 6.
    if (aboutCentre) {
        if (column == Side::Start) e.right = p.right - (e.left - p.left);
        if (column == Side::End) e.left = p.left - (e.right - p.right);
        if (row == Side::Start) e.bottom = p.bottom - (e.top - p.top);
        if (row == Side::End) e.top = p.top - (e.bottom - p.bottom);
    }
    // A press size without extent has no ratio to keep and would put a zero divisor into mulDiv.
    if (!keepRatio || p.width() <= 0 || p.height() <= 0) return e;
    return followingLeader(
        e, p, column, row, aboutCentre, [&](T width) { return A<T>::mulDiv(width, p.height(), p.width()); },
        [&](T height) { return A<T>::mulDiv(height, p.width(), p.height()); });
}

template <typename T>
Edges<T> withRatio(Edges<T> e, const Edges<T>& p, Side column, Side row, bool aboutCentre, double ratio)
{
    // Written as a negation so that NaN is turned away along with zero and negative ratios. Unlike
    // withModifiers, this rule does not mirror the leading side: with aboutCentre its edges must
    // already lie evenly about the centre.
    if (!(ratio > 0) || !std::isfinite(ratio)) return e;
    return followingLeader(
        e, p, column, row, aboutCentre, [ratio](T width) { return A<T>::fromDouble(double(width) / ratio); },
        [ratio](T height) { return A<T>::fromDouble(double(height) * ratio); });
}

template <typename T>
Edges<T> fitRatio(Edges<T> e, Side column, Side row, bool aboutCentre, double ratio)
{
    if (!(ratio > 0) || !std::isfinite(ratio) || e.width() <= 0 || e.height() <= 0) return e;
    const T width = A<T>::fromDouble(double(e.height()) * ratio);
    const T height = A<T>::fromDouble(double(e.width()) / ratio);
    // Only ever shrinks one side. At ratio 1.5, 200x100 becomes 150x100; at ratio 2, 100x100 would
    // need a width of 200, so its height drops to 50 instead. Centring is within the proposed
    // edges, as no press bounds are passed in.
    if (width < e.width()) {
        if (aboutCentre || column == Side::Middle) e.left = centredStart(e.left, e.right, width);
        else if (column == Side::Start) e.left = e.right - width;
        e.right = e.left + width;
    } else if (height < e.height()) {
        if (aboutCentre || row == Side::Middle) e.top = centredStart(e.top, e.bottom, height);
        else if (row == Side::Start) e.top = e.bottom - height;
        e.bottom = e.top + height;
    }
    return e;
}

template <typename T>
Edges<T> squareOnGrid(Edges<T> e, Side column, Side row, T grid)
{
    if (grid <= 0 || column == Side::Middle || row == Side::Middle) return e;
    // The width alone stands for the side, so the bounds should already be square when they come
    // in.
    const T side = e.width();
    const auto across = [&](T s) { return column == Side::Start ? e.right - s : e.left + s; };
    const auto down = [&](T s) { return row == Side::Start ? e.bottom - s : e.top + s; };
    const auto sideAcross = [&](T line) { return column == Side::Start ? e.right - line : line - e.left; };
    const auto sideDown = [&](T line) { return row == Side::Start ? e.bottom - line : line - e.top; };
    const auto onGrid = [grid](T v) { return A<T>::floorDiv(v, grid) * grid == v; };
    std::vector<T> sides;
    // Takes the grid lines on both sides of each moving edge and turns them into side lengths. An
    // edge already on a line yields the current side itself as a candidate.
    for (T line : {A<T>::floorDiv(across(side), grid) * grid, (A<T>::floorDiv(across(side), grid) + 1) * grid})
        sides.push_back(sideAcross(line));
    for (T line : {A<T>::floorDiv(down(side), grid) * grid, (A<T>::floorDiv(down(side), grid) + 1) * grid})
        sides.push_back(sideDown(line));
    // With grid 8, side 14 and fixed left 0 and top 3, the candidates are 8, 16, 13 and 21. None
    // puts both edges on the grid, so the nearest, 13, is taken. With top 8 and side 13 they are 8
    // and 16, both fit, and 16 is nearer.
    std::optional<T> both, one;
    for (T s : sides) {
        if (s <= 0) continue;
        const auto nearer = [&](const std::optional<T>& best) { return !best || A<T>::abs(s - side) < A<T>::abs(*best - side); };
        if (onGrid(across(s)) && onGrid(down(s)) && nearer(both)) both = s;
        if (nearer(one)) one = s;
    }
    const std::optional<T> chosen = both ? both : one;
    return chosen ? withSide(e, e, column, row, false, *chosen) : e;
}

template <typename T>
Edges<T> withEqualSides(Edges<T> e, const Edges<T>& p, Side column, Side row, bool aboutCentre)
{
    return withSide(e, p, column, row, aboutCentre, A<T>::half(e.width() + e.height()));
}

template <typename T>
Edges<T> withSide(Edges<T> e, const Edges<T>& p, Side column, Side row, bool aboutCentre, T side)
{
    if (aboutCentre) {
        e.left = centredStart(p.left, p.right, side);
        e.top = centredStart(p.top, p.bottom, side);
    } else {
        // Reads the fixed right and bottom edges before they are rewritten below. Middle behaves
        // like End here: left or top stays and the square grows away from it.
        if (column == Side::Start) e.left = e.right - side;
        if (row == Side::Start) e.top = e.bottom - side;
    }
    e.right = e.left + side;
    e.bottom = e.top + side;
    return e;
}

template <typename T>
Edges<T> snapMove(Edges<T> e, const Snap<T>& snap, Guides<T>& guides)
{
    // Taken before any edge moves, because the far edges are rebuilt from them and a move must not
    // change the size.
    const T width = e.width(), height = e.height();
    std::optional<T> dx, dy;
    if (snap.distance > 0 && snap.lines) {
        dx = spanOffset(e.left, e.right, snap.lines->x, snap.distance, guides.x);
        dy = spanOffset(e.top, e.bottom, snap.lines->y, snap.distance, guides.y);
    }
    if (snap.grid > 0) {
        // Each axis falls back by itself, so x may follow a sibling line while y goes to the grid.
        if (!dx) dx = nearestGridLine(e.left, snap.grid) - e.left;
        if (!dy) dy = nearestGridLine(e.top, snap.grid) - e.top;
    }
    e.left += dx.value_or(0);
    e.top += dy.value_or(0);
    e.right = e.left + width;
    e.bottom = e.top + height;
    return e;
}

template <typename T>
Edges<T> snapResize(Edges<T> e, Side column, Side row, const Snap<T>& snap, Guides<T>& guides)
{
    const std::vector<T>* xs = snap.lines ? &snap.lines->x : nullptr;
    const std::vector<T>* ys = snap.lines ? &snap.lines->y : nullptr;
    if (column == Side::Start) e.left = snapEdge(e.left, xs, snap, guides.x);
    if (column == Side::End) e.right = snapEdge(e.right, xs, snap, guides.x);
    if (row == Side::Start) e.top = snapEdge(e.top, ys, snap, guides.y);
    if (row == Side::End) e.bottom = snapEdge(e.bottom, ys, snap, guides.y);
    return e;
}

template <typename T>
Edges<T> keepMoveInside(Edges<T> e, const Edges<T>& current, const Edges<T>& limits)
{
    const T width = e.width(), height = e.height();
    // The upper bound leaves room for the width: with limits 0 to 100 and a width of 30, left
    // stops at 70. A box now at -10 may stay there or come back, but not go further out.
    e.left = clampKeeping(e.left, current.left, limits.left, limits.right - width);
    e.top = clampKeeping(e.top, current.top, limits.top, limits.bottom - height);
    e.right = e.left + width;
    e.bottom = e.top + height;
    return e;
}

template <typename T>
Edges<T> keepResizeInside(Edges<T> e, const Edges<T>& current, const Edges<T>& limits)
{
    // An edge already past a limit may move back or stay but not go further: with a limit of 100
    // and a current right of 120, a proposed 130 becomes 120.
    const auto keep = [](T value, T now, T lo, T hi) { return value == now ? value : clampKeeping(value, now, lo, hi); };
    e.left = keep(e.left, current.left, limits.left, limits.right);
    e.right = keep(e.right, current.right, limits.left, limits.right);
    e.top = keep(e.top, current.top, limits.top, limits.bottom);
    e.bottom = keep(e.bottom, current.bottom, limits.top, limits.bottom);
    return e;
}

template <typename T>
Edges<T> keepCentredInside(Edges<T> e, const Edges<T>& p, const Edges<T>& current, const Edges<T>& limits)
{
    // Twice the centre and twice the room on its nearer side, in whole pixels.
    const auto axis = [](T& start, T& end, T pressStart, T pressEnd, T nowStart, T nowEnd, T lo, T hi) {
        // Bounds already past a limit on this axis are left as proposed, since shrinking them to
        // the room would make them jump.
        if (nowStart < lo || nowEnd > hi) return;
        const T centre2 = pressStart + pressEnd;
        // Working with doubled values avoids a half-pixel centre. Pressed at 20 to 41 within 0 to
        // 100, centre2 is 61 and the room is min(61, 139) = 61, which gives 0 to 61. A centre
        // outside the limits leaves a room of 0.
        const T room = std::max<T>(0, std::min(centre2 - 2 * lo, 2 * hi - centre2));
        if (end - start <= room) return;
        start = centredStart(pressStart, pressEnd, room);
        end = start + room;
    };
    // An axis counts where its edges move: the dragged one's, or the one a kept ratio centres.
    if (e.left != current.left || e.right != current.right)
        axis(e.left, e.right, p.left, p.right, current.left, current.right, limits.left, limits.right);
    if (e.top != current.top || e.bottom != current.bottom)
        axis(e.top, e.bottom, p.top, p.bottom, current.top, current.bottom, limits.top, limits.bottom);
    return e;
}

template <typename T>
T gridLineFrom(T value, T grid, int steps)
{
    // Flooring going up and ceiling going down make the first step land strictly beyond value. On
    // a grid of 8, 13 steps to 16 or 8, and 16 steps to 24 or 8. The grid must not be zero;
    // steppedEdge checks that before calling.
    if (steps > 0) return (A<T>::floorDiv(value, grid) + steps) * grid;
    if (steps < 0) return (A<T>::ceilDiv(value, grid) + steps) * grid;
    return value;
}

template <typename T>
T steppedEdge(T edge, int direction, int steps, T grid)
{
    if (direction == 0) return edge;
    // The sign of direction carries into the step count, so direction -1 with 3 steps and no grid
    // moves the edge by -3.
    return grid > 0 ? gridLineFrom(edge, grid, direction * steps) : edge + T(direction) * steps;
}

template <typename T>
Edges<T> scaledInto(const Edges<T>& e, const Edges<T>& from, const Edges<T>& to, bool equalSides)
{
    // A group of no extent on an axis only moves along it.
    const auto scaled = [](T value, T fromStart, T fromLength, T toStart, T toLength) {
        if (fromLength <= 0) return toStart + (value - fromStart);
        return toStart + A<T>::mulDiv(value - fromStart, toLength, fromLength);
    };
    Edges<T> out;
    // Edges are scaled one by one rather than as position plus size, so two shapes that share an
    // edge coordinate still share it after rounding.
    out.left = scaled(e.left, from.left, from.width(), to.left, to.width());
    out.top = scaled(e.top, from.top, from.height(), to.top, to.height());
    if (!equalSides) {
        out.right = scaled(e.right, from.left, from.width(), to.left, to.width());
        out.bottom = scaled(e.bottom, from.top, from.height(), to.top, to.height());
        return out;
    }
    // The smaller factor: to.w / from.w against to.h / from.h, compared without division.
    T num = 1, den = 1;
    if (from.width() > 0 && from.height() > 0) {
        // From 100x50 to 200x75 the factors are 2 and 1.5, so the height's is used and a side of
        // 20 becomes 30. The position above still follows each axis's own factor. If the group
        // lacks extent on either axis, the factor stays 1 and the side is kept.
        const bool widthSmaller = !A<T>::productLess(to.height(), from.width(), to.width(), from.height());
        num = widthSmaller ? to.width() : to.height();
        den = widthSmaller ? from.width() : from.height();
    }
    const T side = A<T>::mulDiv(e.width(), num, den);
    out.right = out.left + side;
    out.bottom = out.top + side;
    return out;
}

// Whole pixels for the widgets, floating point for the items and QML types.
#define ZELVO_SIZING_RULES(T) \
    template Edges<T> withModifiers(Edges<T>, const Edges<T>&, Side, Side, bool, bool); \
    template Edges<T> withRatio(Edges<T>, const Edges<T>&, Side, Side, bool, double); \
    template Edges<T> fitRatio(Edges<T>, Side, Side, bool, double); \
    template Edges<T> squareOnGrid(Edges<T>, Side, Side, T); \
    template Edges<T> withEqualSides(Edges<T>, const Edges<T>&, Side, Side, bool); \
    template Edges<T> withSide(Edges<T>, const Edges<T>&, Side, Side, bool, T); \
    template Edges<T> snapMove(Edges<T>, const Snap<T>&, Guides<T>&); \
    template Edges<T> snapResize(Edges<T>, Side, Side, const Snap<T>&, Guides<T>&); \
    template Edges<T> keepMoveInside(Edges<T>, const Edges<T>&, const Edges<T>&); \
    template Edges<T> keepResizeInside(Edges<T>, const Edges<T>&, const Edges<T>&); \
    template Edges<T> keepCentredInside(Edges<T>, const Edges<T>&, const Edges<T>&, const Edges<T>&); \
    template T gridLineFrom(T, T, int); \
    template T steppedEdge(T, int, int, T); \
    template Edges<T> scaledInto(const Edges<T>&, const Edges<T>&, const Edges<T>&, bool);
// The template bodies live in this source file, so callers elsewhere link only against what is
// instantiated here. A new rule needs its own line in the macro, and a new coordinate type its own
// use of it.
ZELVO_SIZING_RULES(i64)
ZELVO_SIZING_RULES(double)
#undef ZELVO_SIZING_RULES

} // namespace Zelvo::SizingRules
