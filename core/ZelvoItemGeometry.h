#pragma once
// The gestures of the floating-point stacks (Graphics View items, QML types) on top of the
// sizing core: the hit test with the rotation handle and screen-size boxes, a box drag in the
// item's own frame, the turn toward the pointer, the keys, and the cursor a box shows on
// screen.  Each stack maps its events in and applies the results with its own transforms.

#include "ZelvoCoreExport.h"
#include "ZelvoSizingCore.h"

#include <QPointF>
#include <QRectF>
#include <optional>

namespace Zelvo {

/// What a floating-point shape's gestures read of its settings.
struct TZelvoItemSettings {
    TZelvoShapeTraits traits;
    /// The boxes drawn and hit (ZelvoBoxes).
    std::uint16_t boxes = ZelvoBoxes::All;
    /// The side of a box in screen pixels.
    int boxSize = 5;
    TDragBoxPos boxPos = dbpInside;
    double aspectRatio = 0;
    bool rotatable = false;
};

/// The side of a box in item units, at scale screen pixels per item unit.
inline qreal ItemBoxSize(const TZelvoItemSettings& settings, qreal scale) { return settings.boxSize / scale; }
/// The layout of the boxes of rect, relative to its top-left corner, at that scale; reachBoost
/// widens the reach (touch and pen) without drawing the boxes larger.
ZELVO_CORE_EXPORT TZelvoBoxLayout<double> ItemBoxLayout(const TZelvoItemSettings& settings, const QRectF& rect, qreal scale,
                                                        int reachBoost = 1);
/// The centre of the rotation handle: three box sizes above the middle of the top edge.
ZELVO_CORE_EXPORT QPointF RotationHandleCentre(const QRectF& rect, qreal boxSize);
/// What p (item coordinates) hits: the rotation handle, a box, the body, or nothing (outside the
/// rect and its boxes, or off a round shape).
ZELVO_CORE_EXPORT THitZone ItemHitTest(const TZelvoItemSettings& settings, const QRectF& rect, const QPointF& p, qreal scale,
                                       int reachBoost = 1);
/// The point a box is hit around.
ZELVO_CORE_EXPORT QPointF BoxPoint(const QRectF& rect, THitZone zone);
/// The point that stays where it is while that box is dragged: the opposite corner or edge's middle.
ZELVO_CORE_EXPORT QPointF AnchorPoint(const QRectF& rect, THitZone zone);

/// One box drag step of an item, in one frame: the item's own, or its parent's for an item that
/// is not turned (where the grid and the limits lie).
struct TZelvoItemResize {
    THitZone zone = hzBottomRight;
    QRectF current, atPress;
    /// Where the box goes: the pointer plus its offset from the box at the press.
    QPointF target;
    Qt::KeyboardModifiers modifiers;
    double grid = 0;
    std::optional<QRectF> limits;
    qreal scale = 1;
};
/// The rect the rules give for that step (Shift keeps the ratio, Alt or Ctrl resizes about the centre).
ZELVO_CORE_EXPORT QRectF ItemResized(const TZelvoItemSettings& settings, const TZelvoItemResize& step);
/// A move of rect (in the parent's frame) to topLeft, through the grid and the limits.
ZELVO_CORE_EXPORT QRectF ItemMoved(const QRectF& rect, const QPointF& topLeft, double grid, const std::optional<QRectF>& limits);

/// The rotation, in degrees in [0, 360), that points the handle from centre toward pointer (both
/// in the scene), less the parent's own rotation; Shift snaps to 15 degrees.
ZELVO_CORE_EXPORT qreal RotationToward(const QPointF& centre, const QPointF& pointer, qreal parentRotation, bool snap);

/// A key's action on a focused item: arrows move (Ctrl: ten steps), Shift+arrows resize by the
/// bottom-right corner (equal sides together), [ and ] turn by 15 degrees (Shift: 1).
struct TZelvoKeyAction {
    enum Kind { Move, Resize, Turn } kind = Move;
    int dx = 0, dy = 0, steps = 1;
    qreal degrees = 0;
};
/// The action of key with modifiers, if it has one.
ZELVO_CORE_EXPORT std::optional<TZelvoKeyAction> KeyActionFor(int key, Qt::KeyboardModifiers modifiers, bool rotatable,
                                                              bool equalSides);
/// A key resize of rect (in item coordinates).
ZELVO_CORE_EXPORT QRectF KeyResized(const TZelvoItemSettings& settings, const QRectF& rect, const TZelvoKeyAction& action,
                                    qreal scale);
/// A key move of rect (in the parent's frame), to the next grid line where there is a grid.
ZELVO_CORE_EXPORT QRectF KeyMoved(const QRectF& rect, const TZelvoKeyAction& action, double grid,
                                  const std::optional<QRectF>& limits);

/// The size cursor whose line is nearest to a direction on screen.
ZELVO_CORE_EXPORT Qt::CursorShape SizeCursorAlong(const QPointF& direction);
/// The direction, in item coordinates, in which a box points out of the shape: a corner's
/// diagonal, an edge's normal.
ZELVO_CORE_EXPORT QPointF BoxDirection(THitZone zone);

} // namespace Zelvo
