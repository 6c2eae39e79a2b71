#pragma once
// The sizing core: what a gesture does to a shape's geometry, written once for every stack of
// the pack, the widgets in whole pixels (std::int64_t) and the Graphics View items and QML
// types in floating point (double).  Qt Core only: each stack brings its events, places the
// shape and applies the application's filter itself.
//
// A pointer or key step goes through the rules in this order, each keeping what the ones
// before it guarantee: the pointer's proposal; the centre and the ratio (Shift, a kept aspect
// ratio) or equal sides; snapping; the limits (the parent); Qt's minimum and maximum size;
// the minimum of 2 * box size (a kept ratio or square drops a step that fails it whole).
// Edges are in the parent's coordinates; right and bottom are exclusive.

#include "ZelvoCoreExport.h"
#include "ZelvoTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelvo {

/// Sets of sizing boxes, one bit per THitZone.
namespace ZelvoBoxes {
/// The bit of one box.
constexpr std::uint16_t Of(THitZone zone) { return static_cast<std::uint16_t>(1u << zone); }
/// The four corner boxes.
constexpr std::uint16_t Corners = Of(hzTopLeft) | Of(hzTopRight) | Of(hzBottomLeft) | Of(hzBottomRight);
/// The four edge-middle boxes.
constexpr std::uint16_t EdgeMiddles = Of(hzTopMiddle) | Of(hzMiddleLeft) | Of(hzMiddleRight) | Of(hzBottomMiddle);
/// All eight boxes.
constexpr std::uint16_t All = Corners | EdgeMiddles;
} // namespace ZelvoBoxes

/// The outline, and the part of the shape that drags it.
enum class TZelvoBody : std::uint8_t {
    Rectangle, ///< the outline is the shape rectangle; the whole shape is body
    Disc,      ///< the inscribed ellipse is drawn; the body is the disc of diameter ShapeWidth
    Ellipse,   ///< the inscribed ellipse is drawn and is the body
};

/// What sets one kind apart from the others: its body, its boxes and their behaviour.
struct ZELVO_CORE_EXPORT TZelvoShapeTraits {
    /// The outline, and the part of the shape that drags it.
    TZelvoBody body;
    /// Which boxes the kind has (ZelvoBoxes).
    std::uint16_t boxes;
    /// A box is hit within reachFactor * box size of its reference point.
    int reachFactor;
    /// A box drag makes the shape a square (side: half the proposed width plus height).
    bool equalSides;
    /// Hover follows the hit test (active only over the body or a box), not mere presence.
    bool hoverFollowsZone;
    /// What the kind is, in words, for assistive tools ("rectangle").
    const char* kind;
};

/// The four kinds: their bodies, boxes and behaviour.
namespace ZelvoKinds {
/// Eight boxes, a size read-out.
inline constexpr TZelvoShapeTraits Rect{TZelvoBody::Rectangle, ZelvoBoxes::All, 1, false, false, "rectangle"};
/// Four corner boxes, equal sides.
inline constexpr TZelvoShapeTraits Square{TZelvoBody::Rectangle, ZelvoBoxes::Corners, 1, true, false, "square"};
/// Four corner boxes reaching twice as far, equal sides, the disc as body.
inline constexpr TZelvoShapeTraits Circ{TZelvoBody::Disc, ZelvoBoxes::Corners, 2, true, true, "circle"};
/// Four edge-middle boxes, the ellipse as body.
inline constexpr TZelvoShapeTraits Ellipse{TZelvoBody::Ellipse, ZelvoBoxes::EdgeMiddles, 1, false, true, "ellipse"};
} // namespace ZelvoKinds

/// Bounds by their edges; right and bottom are exclusive.
template <typename T>
struct TZelvoEdges {
    T left{}, top{}, right{}, bottom{};
    /// right - left.
    T width() const { return right - left; }
    /// bottom - top.
    T height() const { return bottom - top; }
    /// Equal when all four edges are.
    friend bool operator==(const TZelvoEdges& a, const TZelvoEdges& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    /// Different when an edge is.
    friend bool operator!=(const TZelvoEdges& a, const TZelvoEdges& b) { return !(a == b); }
};

/// Where along one axis a box lies: at the start edge, the middle or the end edge.
enum class TZelvoSide : std::uint8_t { Start, Middle, End };
/// Whether a zone is one of the eight boxes (not the body, nothing, or the rotation handle).
constexpr bool IsBox(THitZone zone) { return zone <= hzBottomRight; }
/// The column of a box.
ZELVO_CORE_EXPORT TZelvoSide ColumnOf(THitZone zone);
/// The row of a box.
ZELVO_CORE_EXPORT TZelvoSide RowOf(THitZone zone);

/// The lines that edges snap to on each axis: other shapes' edges and centres.
template <typename T>
struct TZelvoSnapLines {
    std::vector<T> x, y;
};

/// Snapping: a grid, and lines within a distance; a grid or distance of 0 or less is off.
template <typename T>
struct TZelvoSnap {
    T grid{};
    T distance{};
    const TZelvoSnapLines<T>* lines = nullptr;
};

/// The lines an edge snapped to, for guides; none where the grid or nothing did.
template <typename T>
struct TZelvoGuides {
    std::optional<T> x, y;
};

/// Qt's size limits: a minimum of 0 or less and an absent maximum hold nothing.
template <typename T>
struct TZelvoSizeLimits {
    T minWidth{}, minHeight{};
    std::optional<T> maxWidth, maxHeight;
};

/// Where a shape's boxes and outline lie in its own coordinates, (0, 0) at its top-left.
template <typename T>
struct TZelvoBoxLayout {
    TZelvoBody body = TZelvoBody::Rectangle;
    /// The boxes drawn and hit (ZelvoBoxes).
    std::uint16_t boxes = ZelvoBoxes::All;
    int reachFactor = 1;
    T width{}, height{};
    T boxSize{};
    TDragBoxPos boxPos = dbpInside;
};

/// One mouse or key move: the bounds the pointer or key proposes, and the rules that hold.
template <typename T>
struct TZelvoMoveStep {
    TZelvoEdges<T> proposed, current;
    TZelvoSnap<T> snap;
    /// What KeepInParent keeps the bounds inside, if it is on.
    std::optional<TZelvoEdges<T>> limits;
};

/// One mouse or key resize by a box, and the rules that hold.
template <typename T>
struct TZelvoResizeStep {
    THitZone zone = hzBottomRight;
    TZelvoEdges<T> current, atPress;
    /// Where the dragged box goes, in the parent's coordinates (only its moving axes count).
    T x{}, y{};
    /// Shift's ratio of the bounds at the press, and Alt's or Ctrl's resize about the centre.
    bool keepRatio = false, aboutCentre = false;
    /// Whether the snapping below applies (a key step snaps nowhere).
    bool snapOn = false;
    bool equalSides = false;
    /// A width:height ratio kept on every resize; 0 or less: none.
    double aspectRatio = 0;
    TZelvoSnap<T> snap;
    std::optional<TZelvoEdges<T>> limits;
    TZelvoSizeLimits<T> sizeLimits;
    /// Twice the box size: an axis below it stays as it is.
    T minimum{};
};

/// @{ The outline's inset from the bounds on each side, from the box position.
ZELVO_CORE_EXPORT std::int64_t ShapeInset(const TZelvoBoxLayout<std::int64_t>& layout);
ZELVO_CORE_EXPORT double ShapeInset(const TZelvoBoxLayout<double>& layout);
/// @}
/// @{ The outline's extent along an axis of that length (in the middle position, one box
/// size less, which whole pixels have always reported for an odd box size).
ZELVO_CORE_EXPORT std::int64_t ShapeExtent(const TZelvoBoxLayout<std::int64_t>& layout, std::int64_t length);
ZELVO_CORE_EXPORT double ShapeExtent(const TZelvoBoxLayout<double>& layout, double length);
/// @}
/// @{ The square a box is drawn in.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> BoxRect(const TZelvoBoxLayout<std::int64_t>& layout, THitZone zone);
ZELVO_CORE_EXPORT TZelvoEdges<double> BoxRect(const TZelvoBoxLayout<double>& layout, THitZone zone);
/// @}
/// @{ The box at (x, y), corners first: hzBody when the point is over none.
ZELVO_CORE_EXPORT THitZone BoxAt(const TZelvoBoxLayout<std::int64_t>& layout, std::int64_t x, std::int64_t y);
ZELVO_CORE_EXPORT THitZone BoxAt(const TZelvoBoxLayout<double>& layout, double x, double y);
/// @}
/// @{ Whether (x, y) is over the part of the shape that drags it (points on the outline count).
ZELVO_CORE_EXPORT bool InBody(const TZelvoBoxLayout<std::int64_t>& layout, std::int64_t x, std::int64_t y);
ZELVO_CORE_EXPORT bool InBody(const TZelvoBoxLayout<double>& layout, double x, double y);
/// @}
/// @{ What (x, y) hits: a box, the body, or (circle and ellipse) nothing.
ZELVO_CORE_EXPORT THitZone HitTest(const TZelvoBoxLayout<std::int64_t>& layout, std::int64_t x, std::int64_t y);
ZELVO_CORE_EXPORT THitZone HitTest(const TZelvoBoxLayout<double>& layout, double x, double y);
/// @}

/// @{ A move: snapping (the nearest line within the distance to an edge or centre line wins
/// on each axis, else the left and top edges go to the grid), then the limits.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> MoveProposal(const TZelvoMoveStep<std::int64_t>& step,
                                                          TZelvoGuides<std::int64_t>& guides);
ZELVO_CORE_EXPORT TZelvoEdges<double> MoveProposal(const TZelvoMoveStep<double>& step, TZelvoGuides<double>& guides);
/// @}
/// @{ A resize by a box, through every rule in the order above.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> ResizeProposal(const TZelvoResizeStep<std::int64_t>& step,
                                                            TZelvoGuides<std::int64_t>& guides);
ZELVO_CORE_EXPORT TZelvoEdges<double> ResizeProposal(const TZelvoResizeStep<double>& step, TZelvoGuides<double>& guides);
/// @}
/// @{ A move inside limits: no edge goes past them, unless it already was.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> KeepMoveInside(const TZelvoEdges<std::int64_t>& proposed,
                                                            const TZelvoEdges<std::int64_t>& current,
                                                            const TZelvoEdges<std::int64_t>& limits);
ZELVO_CORE_EXPORT TZelvoEdges<double> KeepMoveInside(const TZelvoEdges<double>& proposed, const TZelvoEdges<double>& current,
                                                      const TZelvoEdges<double>& limits);
/// @}
/// @{ Each axis whose size is below the minimum (0 where it is less) stays at current.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> KeepMinimum(const TZelvoEdges<std::int64_t>& proposed,
                                                         const TZelvoEdges<std::int64_t>& current, std::int64_t minimum);
ZELVO_CORE_EXPORT TZelvoEdges<double> KeepMinimum(const TZelvoEdges<double>& proposed, const TZelvoEdges<double>& current,
                                                   double minimum);
/// @}
/// @{ Where a key step takes an edge: steps pixels in direction (-1, 0 or 1), or steps grid
/// lines on where there is a grid.
ZELVO_CORE_EXPORT std::int64_t SteppedEdge(std::int64_t edge, int direction, int steps, std::int64_t grid);
ZELVO_CORE_EXPORT double SteppedEdge(double edge, int direction, int steps, double grid);
/// @}
/// @{ A selection's proportional resize: the shape's edges keep their place relative to the
/// group's bounds as those go from `from` to `to` (in whole pixels rounded, so that edges on the
/// group's bounds stay on them); with equalSides the top-left corner scales so and the side by
/// the smaller of the two factors.
ZELVO_CORE_EXPORT TZelvoEdges<std::int64_t> ScaledInto(const TZelvoEdges<std::int64_t>& shape,
                                                        const TZelvoEdges<std::int64_t>& from,
                                                        const TZelvoEdges<std::int64_t>& to, bool equalSides);
ZELVO_CORE_EXPORT TZelvoEdges<double> ScaledInto(const TZelvoEdges<double>& shape, const TZelvoEdges<double>& from,
                                                  const TZelvoEdges<double>& to, bool equalSides);
/// @}
/// @{ The guides that the applied bounds lie on: the rules after snapping (equal sides, the
/// limits, the filter) may have taken an edge off its line.
ZELVO_CORE_EXPORT TZelvoGuides<std::int64_t> GuidesOn(const TZelvoEdges<std::int64_t>& applied,
                                                       const TZelvoGuides<std::int64_t>& guides);
ZELVO_CORE_EXPORT TZelvoGuides<double> GuidesOn(const TZelvoEdges<double>& applied, const TZelvoGuides<double>& guides);
/// @}

} // namespace Zelvo
