#pragma once
// The rules of a gesture one by one, for whole pixels (std::int64_t, so that no sum of
// extreme bounds overflows, products in 128 bits) and for floating point (double): keeping
// the ratio and the centre while a box is dragged, equal sides, snapping edges to a grid and
// to other shapes' lines, keeping the bounds inside limits, a selection's scaling.  Edges are
// in the parent's coordinates; right and bottom are exclusive.  Where whole pixels round,
// floating point is exact.

#include "ZelvoSizingCore.h"

namespace Zelvo::SizingRules {

using i64 = std::int64_t;
using Side = TZelvoSide;
template <typename T> using Edges = TZelvoEdges<T>;
template <typename T> using SnapLines = TZelvoSnapLines<T>;
template <typename T> using Snap = TZelvoSnap<T>;
template <typename T> using Guides = TZelvoGuides<T>;

/// Shift and Alt/Ctrl on a box: with aboutCentre the opposite sides move the other way by as
/// much; with keepRatio the side that changed relatively more leads and the other follows
/// the ratio at the press (at an edge box the dragged side leads), rounded to the nearest
/// pixel, about the centre where the follower has no fixed edge.
template <typename T>
Edges<T> withModifiers(Edges<T> proposed, const Edges<T>& atPress, Side column, Side row, bool keepRatio, bool aboutCentre);

/// A width:height ratio kept on every resize, by the rule keepRatio follows above (the side
/// that changed relatively more since the press leads); ratio 0 or less keeps none.
template <typename T>
Edges<T> withRatio(Edges<T> proposed, const Edges<T>& atPress, Side column, Side row, bool aboutCentre, double ratio);

/// The largest bounds of width:height ratio inside proposed, against the edges opposite the
/// dragged box (centred in proposed where the follower has no fixed edge, or about the centre).
template <typename T>
Edges<T> fitRatio(Edges<T> proposed, Side column, Side row, bool aboutCentre, double ratio);

/// Equal sides on a grid, at a corner box: of the sides that put a moving edge on a grid
/// line next to where it is, the nearest one that puts both there (where the fixed edges
/// allow it), else the nearest that puts one there.
template <typename T>
Edges<T> squareOnGrid(Edges<T> proposed, Side column, Side row, T grid);

/// Equal sides for the square and the circle: the mean of the proposed width and height,
/// placed as withSide places it.
template <typename T>
Edges<T> withEqualSides(Edges<T> proposed, const Edges<T>& atPress, Side column, Side row, bool aboutCentre);

/// A square of the given side, about the centre at the press, or with the edges opposite
/// the dragged box fixed.
template <typename T>
Edges<T> withSide(Edges<T> proposed, const Edges<T>& atPress, Side column, Side row, bool aboutCentre, T side);

/// A move: the nearest sibling line within the distance to an edge or centre line of the
/// bounds wins on each axis; otherwise the left and top edges go to the grid.
template <typename T>
Edges<T> snapMove(Edges<T> bounds, const Snap<T>& snap, Guides<T>& guides);

/// A resize: each moving edge goes to the nearest sibling line within the distance, or else
/// to the grid.
template <typename T>
Edges<T> snapResize(Edges<T> proposed, Side column, Side row, const Snap<T>& snap, Guides<T>& guides);

/// A move inside limits: no edge goes past them, unless it already was.
template <typename T>
Edges<T> keepMoveInside(Edges<T> proposed, const Edges<T>& current, const Edges<T>& limits);

/// A resize inside limits: each edge that moves stops at them, unless it already was past.
template <typename T>
Edges<T> keepResizeInside(Edges<T> proposed, const Edges<T>& current, const Edges<T>& limits);

/// A resize about the centre at the press inside limits: on each axis whose edges move, they
/// stop together where the nearer one meets the limits (unless the bounds already were past them).
template <typename T>
Edges<T> keepCentredInside(Edges<T> proposed, const Edges<T>& atPress, const Edges<T>& current, const Edges<T>& limits);

/// The grid line |steps| lines on from value in the direction of steps' sign, the first
/// one strictly beyond value.
template <typename T>
T gridLineFrom(T value, T grid, int steps);

/// Where a key step takes an edge: steps pixels in direction, or steps grid lines on.
template <typename T>
T steppedEdge(T edge, int direction, int steps, T grid);

/// A selection's proportional resize (ScaledInto).
template <typename T>
Edges<T> scaledInto(const Edges<T>& shape, const Edges<T>& from, const Edges<T>& to, bool equalSides);

} // namespace Zelvo::SizingRules
