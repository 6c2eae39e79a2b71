#pragma once
// The editor options' geometry, apart from any widget: keeping the ratio and the centre
// while a box is dragged, snapping edges to a grid and to the lines of sibling widgets,
// and keeping the bounds inside the parent.  Edges are in the parent's coordinates, in 64
// bits so that no sum of extreme bounds overflows; right and bottom are exclusive.

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelvo::SizingRules {

using i64 = std::int64_t;

/// Where along one axis a box lies: at the start edge, the middle or the end edge.
enum class Side { Start, Middle, End };

struct Edges {
    i64 left = 0, top = 0, right = 0, bottom = 0;
    i64 width() const { return right - left; }
    i64 height() const { return bottom - top; }
};

/// The lines that edges snap to on one axis: the sibling widgets' edges and centres.
struct SnapLines {
    std::vector<i64> x, y;
};

/// Snapping settings; a grid or distance of 0 or less is off.
struct Snap {
    i64 grid = 0;
    i64 distance = 0;
    const SnapLines* lines = nullptr;
};

/// The sibling lines an edge snapped to, for the guides; none where the grid or nothing did.
struct Guides {
    std::optional<i64> x, y;
};

/// Shift and Alt/Ctrl on a box: with aboutCentre the opposite sides move the other way by as
/// much; with keepRatio the side that changed relatively more leads and the other follows
/// the ratio at the press (at an edge box the dragged side leads), rounded to the nearest
/// pixel, about the centre where the follower has no fixed edge.
Edges withModifiers(Edges proposed, const Edges& atPress, Side column, Side row, bool keepRatio, bool aboutCentre);

/// A width:height ratio kept on every resize, by the rule keepRatio follows above (the side
/// that changed relatively more since the press leads); ratio 0 or less keeps none.
Edges withRatio(Edges proposed, const Edges& atPress, Side column, Side row, bool aboutCentre, double ratio);

/// The largest bounds of width:height ratio inside proposed, against the edges opposite the
/// dragged box (centred in proposed where the follower has no fixed edge, or about the centre).
Edges fitRatio(Edges proposed, Side column, Side row, bool aboutCentre, double ratio);

/// Equal sides on a grid, at a corner box: of the sides that put a moving edge on a grid
/// line next to where it is, the nearest one that puts both there (where the fixed edges
/// allow it), else the nearest that puts one there.
Edges squareOnGrid(Edges proposed, Side column, Side row, i64 grid);

/// Equal sides for the square and the circle: the mean of the proposed width and height,
/// placed as withSide places it.
Edges withEqualSides(Edges proposed, const Edges& atPress, Side column, Side row, bool aboutCentre);

/// A square of the given side, about the centre at the press, or with the edges opposite
/// the dragged box fixed.
Edges withSide(Edges proposed, const Edges& atPress, Side column, Side row, bool aboutCentre, i64 side);

/// A move: the nearest sibling line within the distance to an edge or centre line of the
/// bounds wins on each axis; otherwise the left and top edges go to the grid.
Edges snapMove(Edges bounds, const Snap& snap, Guides& guides);

/// A resize: each moving edge goes to the nearest sibling line within the distance, or else
/// to the grid.
Edges snapResize(Edges proposed, Side column, Side row, const Snap& snap, Guides& guides);

/// A move inside limits: no edge goes past them, unless it already was.
Edges keepMoveInside(Edges proposed, const Edges& current, const Edges& limits);

/// A resize inside limits: each edge that moves stops at them, unless it already was past.
Edges keepResizeInside(Edges proposed, const Edges& current, const Edges& limits);

/// A resize about the centre at the press inside limits: on each axis whose edges move, they
/// stop together where the nearer one meets the limits (unless the bounds already were past them).
Edges keepCentredInside(Edges proposed, const Edges& atPress, const Edges& current, const Edges& limits);

/// The grid line |steps| lines on from value in the direction of steps' sign, the first
/// one strictly beyond value.
i64 gridLineFrom(i64 value, i64 grid, int steps);

/// One coordinate a key step moves an edge to: steps pixels in direction (-1, 0 or 1), or
/// steps grid lines on where there is a grid.
i64 steppedEdge(i64 edge, int direction, int steps, i64 grid);

/// A selection's proportional resize: the shape's edges keep their place relative to the
/// group's bounds as those go from `from` to `to`, rounded to whole pixels, so that edges on
/// the group's bounds stay on them.  With equalSides the top-left corner scales so and the
/// side by the smaller of the two factors.
Edges scaledInto(const Edges& shape, const Edges& from, const Edges& to, bool equalSides);

} // namespace Zelvo::SizingRules
