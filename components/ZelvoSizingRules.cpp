/*
 * Works out where the edges of a box go while it is dragged, stepped or scaled, using plain
 * functions that take edges by value or const reference and keep no state between calls. Ratio
 * handling goes through followingLeader, which picks the axis that leads and places the other; the
 * equal-side rules end in withSide. Snapping tries sibling lines before the grid and reports the
 * lines it hit through the caller's Guides. The limiting functions run on proposed edges and
 * compare them with the current ones, so a box already outside is not pulled in by force.
 * Divisions that may see negative coordinates round explicitly, because built-in division
 * truncates toward zero.
 */
#include "ZelvoSizingRules_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zelvo::SizingRules {

namespace {

// Products of extreme bounds need more than 64 bits.
using i128 = __int128;

// a / b rounded to the nearest whole number, halves away from zero; b > 0.
i64 roundedDiv(i128 a, i128 b)
{
    // Adding half the divisor before dividing rounds to nearest; a negative value is negated first
    // so that it mirrors the positive case. 5 / 2 gives 12 / 4 = 3, and -5 / 2 gives -3.
    return static_cast<i64>(a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b)));
}

// a / b rounded toward minus infinity; b > 0.
i64 floorDiv(i64 a, i64 b)
{
    const i64 q = a / b;
    // Truncation has already rounded a negative inexact quotient up, so one is taken off: -3 / 2
    // truncates to -1 and becomes -2.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The start of a span of `size` centred on the span [start, end).
i64 centredStart(i64 start, i64 end, i64 size)
{
    // When the spare room is odd, the extra pixel falls after the span: size 2 in [0, 5) starts at
    // 1. Flooring keeps this the same at negative coordinates.
    return floorDiv(start + end - size, 2);
}

// The line within distance of value nearest to it, or none.
std::optional<i64> nearestLine(i64 value, const std::vector<i64>& lines, i64 distance, i64* offset = nullptr)
{
    std::optional<i64> best;
    for (i64 line : lines) {
        const i64 d = std::llabs(line - value);
        // The strict comparison lets the earlier line in the list win a tie, and a line exactly at
        // the distance still counts.
        if (d <= distance && (!best || d < std::llabs(*best - value))) best = line;
    }
    if (best && offset) *offset = *best - value;
    return best;
}

i64 nearestGridLine(i64 value, i64 grid)
{
    // A value halfway between two lines of an even grid goes to the higher one: with grid 8, 4
    // goes to 8 and -4 goes to 0.
    return floorDiv(value + grid / 2, grid) * grid;
}

// One moving edge: a sibling line within the distance, else the grid.
i64 snapEdge(i64 value, const std::vector<i64>* lines, const Snap& snap, std::optional<i64>& guide)
{
    // A sibling line beats the grid even when the grid line is nearer, and only a sibling line
    // sets the guide.
    if (snap.distance > 0 && lines) {
        if (const auto line = nearestLine(value, *lines, snap.distance)) {
            guide = line;
            return *line;
        }
    }
    return snap.grid > 0 ? nearestGridLine(value, snap.grid) : value;
}

// The offset that brings the nearest of a span's start, centre and end onto a sibling line.
std::optional<i64> spanOffset(i64 start, i64 end, const std::vector<i64>& lines, i64 distance, std::optional<i64>& guide)
{
    std::optional<i64> best;
    // The strict comparison below prefers start, then centre, then end on equal offsets. With a
    // line at 138 and distance 5, the span 100 to 140 matches by its end and gets offset -2.
    for (i64 value : {start, start + (end - start) / 2, end}) {
        i64 offset = 0;
        const auto line = nearestLine(value, lines, distance, &offset);
        if (line && (!best || std::llabs(offset) < std::llabs(*best))) {
            best = offset;
            guide = line;
        }
    }
    return best;
}

// The range [lo, hi] a coordinate may take, widened to hold where it already is.
i64 clampKeeping(i64 value, i64 current, i64 lo, i64 hi)
{
    // Taking the minimum and maximum of all three also keeps the range in order when the box is
    // larger than its limits. A width of 120 in 0 to 100 gives lo 0 and hi -20, which std::clamp
    // must not receive in that order.
    return std::clamp(value, std::min({lo, hi, current}), std::max({lo, hi, current}));
}

// The side that changed relatively more since the press leads (at an edge box the dragged
// side); the follower takes the size heightFor or widthFor gives it, placed against its
// fixed edge, or about the centre where it has none.
template <typename HeightFor, typename WidthFor>
Edges followingLeader(Edges e, const Edges& p, Side column, Side row, bool aboutCentre, HeightFor heightFor, WidthFor widthFor)
{
    // Relative changes are compared by cross-multiplying, so nothing is divided and a tie goes to
    // the width. From 100 x 50 to 120 x 55, 20 * 50 exceeds 5 * 100, so the width leads. The floor
    // of 1 keeps an empty press size from wiping out the other side's change.
    const bool widthLeads = row == Side::Middle ||
        (column != Side::Middle &&
         i128{std::llabs(e.width() - p.width())} * std::max<i64>(p.height(), 1) >=
             i128{std::llabs(e.height() - p.height())} * std::max<i64>(p.width(), 1));
    if (widthLeads) {
        const i64 height = heightFor(e.width());
        // For a start box the opposite edge is still untouched here, so it serves as the anchor;
        // the line after the branches then recomputes the same value for it.
        if (aboutCentre || row == Side::Middle) e.top = centredStart(p.top, p.bottom, height);
        else if (row == Side::Start) e.top = e.bottom - height;
        e.bottom = e.top + height;
    } else {
        const i64 width = widthFor(e.height());
        if (aboutCentre || column == Side::Middle) e.left = centredStart(p.left, p.right, width);
        else if (column == Side::Start) e.left = e.right - width;
        e.right = e.left + width;
    }
    return e;
}

// A double's nearest whole number, inside what 64 bits hold.
i64 roundedToInt64(double v)
{
    // The limit lies just below 2^63, about 9.22e18, so the rounded result fits the integer type.
    constexpr double limit = 9.0e18;
    return static_cast<i64>(std::llround(std::clamp(v, -limit, limit)));
}

} // namespace

Edges withModifiers(Edges e, const Edges& p, Side column, Side row, bool keepRatio, bool aboutCentre)
{
    // The opposite edge moves by the same amount the other way, measured from the press: if left
    // goes from 10 to 4, a right edge at 50 goes to 56 and the centre stays at 30.
    if (aboutCentre) {
        if (column == Side::Start) e.right = p.right - (e.left - p.left);
        if (column == Side::End) e.left = p.left - (e.right - p.right);
        if (row == Side::Start) e.bottom = p.bottom - (e.top - p.top);
        if (row == Side::End) e.top = p.top - (e.bottom - p.bottom);
    }
    // An empty size at the press has no ratio to keep, and returning here also upholds the
    // positive divisor that roundedDiv needs.
    if (!keepRatio || p.width() <= 0 || p.height() <= 0) return e;
    return followingLeader(
        e, p, column, row, aboutCentre, [&](i64 width) { return roundedDiv(i128{width} * p.height(), p.width()); },
        [&](i64 height) { return roundedDiv(i128{height} * p.width(), p.height()); });
}

Edges withRatio(Edges e, const Edges& p, Side column, Side row, bool aboutCentre, double ratio)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // ratios.
    if (!(ratio > 0) || !std::isfinite(ratio)) return e;
    return followingLeader(
        e, p, column, row, aboutCentre, [ratio](i64 width) { return roundedToInt64(double(width) / ratio); },
        [ratio](i64 height) { return roundedToInt64(double(height) * ratio); });
}

Edges fitRatio(Edges e, Side column, Side row, bool aboutCentre, double ratio)
{
    if (!(ratio > 0) || !std::isfinite(ratio) || e.width() <= 0 || e.height() <= 0) return e;
    // Both candidates come from the proposed size, and at most one side shrinks. At 200 x 100 with
    // ratio 1.5 the width becomes 150; the height candidate of 133 is not needed.
    const i64 width = roundedToInt64(double(e.height()) * ratio);
    const i64 height = roundedToInt64(double(e.width()) / ratio);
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

Edges squareOnGrid(Edges e, Side column, Side row, i64 grid)
{
    if (grid <= 0 || column == Side::Middle || row == Side::Middle) return e;
    // The edges must already be square, since the width stands for both sides.
    const i64 side = e.width();
    const auto across = [&](i64 s) { return column == Side::Start ? e.right - s : e.left + s; };
    const auto down = [&](i64 s) { return row == Side::Start ? e.bottom - s : e.top + s; };
    const auto sideAcross = [&](i64 line) { return column == Side::Start ? e.right - line : line - e.left; };
    const auto sideDown = [&](i64 line) { return row == Side::Start ? e.bottom - line : line - e.top; };
    const auto onGrid = [grid](i64 v) { return floorDiv(v, grid) * grid == v; };
    std::vector<i64> sides;
    // Each moving edge offers the grid line at or before it and the next one, turned into side
    // lengths. With grid 10, left 0, top 3 and side 24 at the bottom-right box, the candidates are
    // 20 and 30 across, 17 and 27 down. None puts both edges on lines, so 27, the nearest to 24,
    // is chosen.
    for (i64 line : {floorDiv(across(side), grid) * grid, (floorDiv(across(side), grid) + 1) * grid})
        sides.push_back(sideAcross(line));
    for (i64 line : {floorDiv(down(side), grid) * grid, (floorDiv(down(side), grid) + 1) * grid})
        sides.push_back(sideDown(line));
    std::optional<i64> both, one;
    for (i64 s : sides) {
        // A line on or beyond the fixed edge would give an empty or inverted square.
        if (s <= 0) continue;
        const auto nearer = [&](const std::optional<i64>& best) { return !best || std::llabs(s - side) < std::llabs(*best - side); };
        if (onGrid(across(s)) && onGrid(down(s)) && nearer(both)) both = s;
        if (nearer(one)) one = s;
    }
    const std::optional<i64> chosen = both ? both : one;
    // The press edges matter only about the centre, so the proposed ones can stand in for them
    // here.
    return chosen ? withSide(e, e, column, row, false, *chosen) : e;
}

Edges withEqualSides(Edges e, const Edges& p, Side column, Side row, bool aboutCentre)
{
    // An odd sum drops the half pixel: 30 x 21 gives a side of 25.
    return withSide(e, p, column, row, aboutCentre, (e.width() + e.height()) / 2);
}

Edges withSide(Edges e, const Edges& p, Side column, Side row, bool aboutCentre, i64 side)
{
    if (aboutCentre) {
        e.left = centredStart(p.left, p.right, side);
        e.top = centredStart(p.top, p.bottom, side);
    } else {
        // The start edges are set from the old right and bottom, so this must come before those
        // two are overwritten. A middle side is treated like an end side and keeps its start edge.
        if (column == Side::Start) e.left = e.right - side;
        if (row == Side::Start) e.top = e.bottom - side;
    }
    e.right = e.left + side;
    e.bottom = e.top + side;
    return e;
}

Edges snapMove(Edges e, const Snap& snap, Guides& guides)
{
    // The size is saved before any edge moves, so that snapping shifts the bounds without resizing
    // them.
    const i64 width = e.width(), height = e.height();
    std::optional<i64> dx, dy;
    if (snap.distance > 0 && snap.lines) {
        dx = spanOffset(e.left, e.right, snap.lines->x, snap.distance, guides.x);
        dy = spanOffset(e.top, e.bottom, snap.lines->y, snap.distance, guides.y);
    }
    if (snap.grid > 0) {
        // An offset of 0 from a sibling line still counts as snapped, so the grid cannot pull that
        // axis off the line.
        if (!dx) dx = nearestGridLine(e.left, snap.grid) - e.left;
        if (!dy) dy = nearestGridLine(e.top, snap.grid) - e.top;
    }
    e.left += dx.value_or(0);
    e.top += dy.value_or(0);
    e.right = e.left + width;
    e.bottom = e.top + height;
    return e;
}

Edges snapResize(Edges e, Side column, Side row, const Snap& snap, Guides& guides)
{
    const std::vector<i64>* xs = snap.lines ? &snap.lines->x : nullptr;
    const std::vector<i64>* ys = snap.lines ? &snap.lines->y : nullptr;
    if (column == Side::Start) e.left = snapEdge(e.left, xs, snap, guides.x);
    if (column == Side::End) e.right = snapEdge(e.right, xs, snap, guides.x);
    if (row == Side::Start) e.top = snapEdge(e.top, ys, snap, guides.y);
    if (row == Side::End) e.bottom = snapEdge(e.bottom, ys, snap, guides.y);
    return e;
}

Edges keepMoveInside(Edges e, const Edges& current, const Edges& limits)
{
    const i64 width = e.width(), height = e.height();
    // The upper limit for the start edge leaves room for the whole size, so the end edge stays
    // inside too.
    e.left = clampKeeping(e.left, current.left, limits.left, limits.right - width);
    e.top = clampKeeping(e.top, current.top, limits.top, limits.bottom - height);
    e.right = e.left + width;
    e.bottom = e.top + height;
    return e;
}

Edges keepResizeInside(Edges e, const Edges& current, const Edges& limits)
{
    const auto keep = [](i64 value, i64 now, i64 lo, i64 hi) {
        // The range reaches out to the current edge, so an edge already past the limit may come
        // back but not go further. With a limit of 200 and an edge at 230, 240 gives 230 and 210
        // stays 210.
        return value == now ? value : clampKeeping(value, now, lo, hi);
    };
    e.left = keep(e.left, current.left, limits.left, limits.right);
    e.right = keep(e.right, current.right, limits.left, limits.right);
    e.top = keep(e.top, current.top, limits.top, limits.bottom);
    e.bottom = keep(e.bottom, current.bottom, limits.top, limits.bottom);
    return e;
}

Edges keepCentredInside(Edges e, const Edges& p, const Edges& current, const Edges& limits)
{
    // Twice the centre and twice the room on its nearer side, in whole pixels.
    const auto axis = [](i64& start, i64& end, i64 pressStart, i64 pressEnd, i64 nowStart, i64 nowEnd, i64 lo, i64 hi) {
        if (nowStart < lo || nowEnd > hi) return;
        const i64 centre2 = pressStart + pressEnd;
        // Doubling the centre avoids half pixels. A press span of 10 to 31 in limits 0 to 100 has
        // a doubled centre of 41, so the room is 41 and the widest span is 0 to 41. A centre
        // outside the limits leaves no room.
        const i64 room = std::max<i64>(0, std::min(centre2 - 2 * lo, 2 * hi - centre2));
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

i64 gridLineFrom(i64 value, i64 grid, int steps)
{
    if (steps > 0) return (floorDiv(value, grid) + steps) * grid;
    // Flooring value - 1 and adding 1 rounds up, so a value already on a line moves a full line
    // back: with grid 10 and one step, 23 goes to 20 and 20 goes to 10.
    if (steps < 0) return (floorDiv(value - 1, grid) + 1 + steps) * grid;
    return value;
}

i64 steppedEdge(i64 edge, int direction, int steps, i64 grid)
{
    if (direction == 0) return edge;
    // The grid must be positive for the line arithmetic, which this test ensures.
    return grid > 0 ? gridLineFrom(edge, grid, direction * steps) : edge + i64{direction} * steps;
}

Edges scaledInto(const Edges& e, const Edges& from, const Edges& to, bool equalSides)
{
    // A group of no extent on an axis only moves along it.
    const auto scaled = [](i64 value, i64 fromStart, i64 fromLength, i64 toStart, i64 toLength) {
        if (fromLength <= 0) return toStart + (value - fromStart);
        // Equal input coordinates give equal results, so edges that touch before scaling still
        // touch after it. Going from 0 to 100 into 0 to 150, an edge at 33 lands on 50 for every
        // shape that shares it.
        return toStart + roundedDiv(i128{value - fromStart} * toLength, fromLength);
    };
    Edges out;
    out.left = scaled(e.left, from.left, from.width(), to.left, to.width());
    out.top = scaled(e.top, from.top, from.height(), to.top, to.height());
    if (!equalSides) {
        out.right = scaled(e.right, from.left, from.width(), to.left, to.width());
        out.bottom = scaled(e.bottom, from.top, from.height(), to.top, to.height());
        return out;
    }
    // The smaller factor: to.w / from.w against to.h / from.h, compared without division.
    i64 num = 1, den = 1;
    // If the group is empty on either axis the factor stays 1 and the side is kept.
    if (from.width() > 0 && from.height() > 0) {
        const bool widthSmaller = i128{to.width()} * from.height() <= i128{to.height()} * from.width();
        num = widthSmaller ? to.width() : to.height();
        den = widthSmaller ? from.width() : from.height();
    }
    // From 100 x 100 to 150 x 120 the height factor is the smaller, so a side of 40 becomes 48.
    const i64 side = roundedDiv(i128{e.width()} * num, den);
    out.right = out.left + side;
    out.bottom = out.top + side;
    return out;
}

} // namespace Zelvo::SizingRules
