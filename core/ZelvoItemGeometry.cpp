/*
 * Turns pointer and key input on floating-point shapes into zones, rects, angles and cursors.
 * Rects are converted to edges for the sizing core's proposals, and the answer is converted back.
 * A key goes through KeyActionFor first; a Move or Resize action then feeds KeyMoved or
 * KeyResized, which end in the same ItemMoved and ItemResized as a drag. Nothing is kept between
 * calls, so callers pass in all that a step depends on.
 */
#include "ZelvoItemGeometry.h"

#include <QtMath>
#include <cmath>

namespace Zelvo {

namespace {

using Edges = TZelvoEdges<double>;

Edges edgesOf(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
QRectF rectOf(const Edges& e) { return QRectF(QPointF(e.left, e.top), QPointF(e.right, e.bottom)); }

qreal along(TZelvoSide side, qreal start, qreal end)
{
    return side == TZelvoSide::Start ? start : side == TZelvoSide::End ? end : (start + end) / 2;
}

// A middle is its own opposite, so an edge box's anchor stays centred along that edge.
TZelvoSide opposite(TZelvoSide side)
{
    return side == TZelvoSide::Start ? TZelvoSide::End : side == TZelvoSide::End ? TZelvoSide::Start : TZelvoSide::Middle;
}

std::optional<Edges> edgesOf(const std::optional<QRectF>& r)
{
    return r ? std::optional<Edges>(edgesOf(*r)) : std::nullopt;
}

} // namespace

TZelvoBoxLayout<double> ItemBoxLayout(const TZelvoItemSettings& s, const QRectF& rect, qreal scale, int reachBoost)
{
    return {s.traits.body, s.boxes, s.traits.reachFactor * reachBoost, rect.width(), rect.height(), ItemBoxSize(s, scale), s.boxPos};
}

QPointF RotationHandleCentre(const QRectF& rect, qreal boxSize)
{
    return {rect.center().x(), rect.top() - 3 * boxSize};
}

THitZone ItemHitTest(const TZelvoItemSettings& s, const QRectF& rect, const QPointF& p, qreal scale, int reachBoost)
{
    const qreal box = ItemBoxSize(s, scale);
    // The handle is tried first and so wins where it overlaps a box. With 5-pixel boxes at scale 2
    // and no boost, it is hit within 2.5 units of a point 7.5 above the top edge.
    if (s.rotatable) {
        const QPointF d = p - RotationHandleCentre(rect, box);
        if (std::hypot(d.x(), d.y()) <= box * reachBoost) return hzRotation;
    }
    const QPointF local = p - rect.topLeft();
    const THitZone zone = HitTest(ItemBoxLayout(s, rect, scale, reachBoost), local.x(), local.y());
    // Beyond its boxes the item ends at its rect.
    if (zone == hzBody && !rect.contains(p)) return hzOutside;
    return zone;
}

QPointF BoxPoint(const QRectF& r, THitZone zone)
{
    return {along(ColumnOf(zone), r.left(), r.right()), along(RowOf(zone), r.top(), r.bottom())};
}

// For a 100 by 50 rect at the origin, dragging hzMiddleRight holds (0, 25).
QPointF AnchorPoint(const QRectF& r, THitZone zone)
{
    return {along(opposite(ColumnOf(zone)), r.left(), r.right()), along(opposite(RowOf(zone)), r.top(), r.bottom())};
}

QRectF ItemResized(const TZelvoItemSettings& s, const TZelvoItemResize& in)
{
    TZelvoResizeStep<double> step;
    step.zone = in.zone;
    step.current = edgesOf(in.current);
    step.atPress = edgesOf(in.atPress);
    step.x = in.target.x();
    step.y = in.target.y();
    step.keepRatio = in.modifiers.testFlag(Qt::ShiftModifier);
    step.aboutCentre = in.modifiers.testFlag(Qt::AltModifier) || in.modifiers.testFlag(Qt::ControlModifier);
    step.snapOn = in.grid > 0;
    step.snap.grid = in.grid;
    step.equalSides = s.traits.equalSides;
    step.aspectRatio = s.aspectRatio;
    step.limits = edgesOf(in.limits);
    // Two boxes' worth in item units, so it shrinks as the scale grows: 5-pixel boxes at scale 2
    // give 5.
    step.minimum = 2 * ItemBoxSize(s, in.scale);
    TZelvoGuides<double> guides;
    return rectOf(ResizeProposal(step, guides));
}

QRectF ItemMoved(const QRectF& rect, const QPointF& topLeft, double grid, const std::optional<QRectF>& limits)
{
    const TZelvoMoveStep<double> step{edgesOf(QRectF(topLeft, rect.size())), edgesOf(rect), {grid, 0, nullptr}, edgesOf(limits)};
    TZelvoGuides<double> guides;
    return rectOf(MoveProposal(step, guides));
}

qreal RotationToward(const QPointF& centre, const QPointF& pointer, qreal parentRotation, bool snap)
{
    const QPointF d = pointer - centre;
    // The handle sits above the centre: straight up is no rotation.
    qreal angle = qRadiansToDegrees(std::atan2(d.y(), d.x())) + 90 - parentRotation;
    // Rounding comes after the parent's rotation is taken off, so the steps count from the
    // parent's axes, and before the wrap, so 360 ends up as 0.
    if (snap) angle = std::round(angle / 15) * 15;
    angle = std::fmod(angle, 360.0);
    return angle < 0 ? angle + 360 : angle;
}

std::optional<TZelvoKeyAction> KeyActionFor(int key, Qt::KeyboardModifiers modifiers, bool rotatable, bool equalSides)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    TZelvoKeyAction a;
    switch (key) {
    // Shift turns a bracket into a brace on many keyboards, so both codes count as one key.
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft:
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: {
        if (!rotatable) return std::nullopt;
        const bool back = key == Qt::Key_BracketLeft || key == Qt::Key_BraceLeft;
        a.kind = TZelvoKeyAction::Turn;
        a.degrees = (back ? -1 : 1) * (shift ? 1 : 15);
        return a;
    }
    case Qt::Key_Left: a.dx = -1; break;
    case Qt::Key_Right: a.dx = 1; break;
    case Qt::Key_Up: a.dy = -1; break;
    case Qt::Key_Down: a.dy = 1; break;
    default: return std::nullopt;
    }
    a.steps = modifiers.testFlag(Qt::ControlModifier) ? 10 : 1;
    a.kind = shift ? TZelvoKeyAction::Resize : TZelvoKeyAction::Move;
    // One of the two is 0, so the sum is the pressed direction: Left gives -1 for both.
    if (shift && equalSides) a.dx = a.dy = a.dx + a.dy;
    return a;
}

QRectF KeyResized(const TZelvoItemSettings& s, const QRectF& rect, const TZelvoKeyAction& action, qreal scale)
{
    TZelvoItemResize step;
    step.zone = hzBottomRight;
    step.current = step.atPress = rect;
    // The step's modifiers stay empty, or the Shift that chose a resize would also keep the ratio.
    step.target = {SteppedEdge(rect.right(), action.dx, action.steps, 0.0), SteppedEdge(rect.bottom(), action.dy, action.steps, 0.0)};
    step.scale = scale;
    return ItemResized(s, step);
}

QRectF KeyMoved(const QRectF& rect, const TZelvoKeyAction& action, double grid, const std::optional<QRectF>& limits)
{
    const QPointF to(SteppedEdge(rect.left(), action.dx, action.steps, grid), SteppedEdge(rect.top(), action.dy, action.steps, grid));
    // The target has already been stepped with the grid, hence the 0 here.
    return ItemMoved(rect, to, 0, limits);
}

Qt::CursorShape SizeCursorAlong(const QPointF& direction)
{
    // Opposite directions share a cursor, so angles fold into half a turn: with y downward, (-1,
    // -1) is 225 degrees, folds to 45 and gets SizeFDiagCursor, as (1, 1) does.
    qreal angle = std::fmod(qRadiansToDegrees(std::atan2(direction.y(), direction.x())) + 360.0, 180.0);
    if (angle < 22.5 || angle >= 157.5) return Qt::SizeHorCursor;
    if (angle < 67.5) return Qt::SizeFDiagCursor;
    if (angle < 112.5) return Qt::SizeVerCursor;
    return Qt::SizeBDiagCursor;
}

QPointF BoxDirection(THitZone zone)
{
    // With y downward, hzTopRight gives (1, -1); the length is not normalised.
    const auto unit = [](TZelvoSide side) { return side == TZelvoSide::Start ? -1.0 : side == TZelvoSide::End ? 1.0 : 0.0; };
    return {unit(ColumnOf(zone)), unit(RowOf(zone))};
}

} // namespace Zelvo
