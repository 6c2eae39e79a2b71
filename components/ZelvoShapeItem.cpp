#include "ZelvoShapeItem.h"

#include "ZelvoItemGeometry.h"
#include "ZelvoShapePainter.h"

#include <QGraphicsScene>
#include <QHash>
#include <QPointer>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>
#include <cmath>

namespace Zelvo {

namespace {

const TZelvoShapeTraits& traitsOf(TZelvoShapeItem::TZelvoShapeKind kind)
{
    switch (kind) {
    case TZelvoShapeItem::skRect: return ZelvoKinds::Rect;
    case TZelvoShapeItem::skSquare: return ZelvoKinds::Square;
    case TZelvoShapeItem::skCirc: return ZelvoKinds::Circ;
    case TZelvoShapeItem::skEllipse: return ZelvoKinds::Ellipse;
    }
    return ZelvoKinds::Rect;
}

} // namespace

class TZelvoShapeItemPrivate {
public:
    TZelvoShapeItemPrivate(TZelvoShapeItem* q, TZelvoShapeItem::TZelvoShapeKind kind) : q(q), kind(kind)
    {
        settings.traits = traitsOf(kind);
        settings.boxes = settings.traits.boxes;
    }

    TZelvoShapeItem* q;
    const TZelvoShapeItem::TZelvoShapeKind kind;
    // The kind's traits, the boxes, their size and place, the ratio and the handle.
    TZelvoItemSettings settings;
    QRectF rect{0, 0, 100, 100};
    QPen pen{Qt::black, 1};
    QBrush brush{Qt::white};
    QPen activePen{Qt::black, 1};
    QBrush activeBrush{Qt::white};
    QPen boxPen{Qt::black, 1};
    QBrush boxBrush{Qt::white};
    QPen activeBoxPen{Qt::black, 1};
    QBrush activeBoxBrush{Qt::white};
    bool autoHideBoxes = false;
    bool activeAnimation = false;
    bool activeBoxAnimation = false;
    TCenterMark centerMark = cmNone;
    int centerMarkRadius = 5;
    QPixmap centerMarkPicture;
    QCursor defaultCursor{Qt::SizeAllCursor};
    bool displayInfo = false;
    QString displayInfoFormat = DefaultReadoutFormat();
    QFont displayFont;
    QFont activeDisplayFont;
    qreal snapGrid = 0;
    bool keepInParent = false;
    bool keyboardSizing = false;
    TZelvoShapeItem::TBoundsFilter filter;

    // The gesture under way.
    bool inGesture = false;
    bool cancelled = false;
    TZelvoGesture gesture;
    THitZone zone = hzOutside;
    QRectF rectAtPress;
    QPointF posAtPress;
    qreal rotationAtPress = 0;
    QPointF grabOffset;
    QHash<QGraphicsItem*, QPointF> othersAtPress;
    bool active = false;
    // Screen pixels per item unit in the view that last painted the item.
    qreal lastScale = 1;

    qreal box(qreal scale) const { return ItemBoxSize(settings, scale); }
    THitZone hitTest(const QPointF& p, qreal scale, int reachBoost = 1) const
    {
        return ItemHitTest(settings, rect, p, scale, reachBoost);
    }
    static qreal viewScale(const QGraphicsItem* item, const QWidget* widget);
    QRectF parentRect() const { return rect.translated(q->pos()); }
    bool unturned() const { return q->rotation() == 0 && q->transform().isIdentity() && q->scale() == 1; }
    std::optional<QRectF> limits() const;

    void startGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers);
    void finishGesture();
    void cancel();
    void dragBox(const QPointF& to, Qt::KeyboardModifiers modifiers, qreal scale);
    void turnTo(const QPointF& scenePoint, Qt::KeyboardModifiers modifiers) const;
    void applyRect(const QRectF& newRect, THitZone zone);
    QRectF filtered(const QRectF& proposedInParent) const;
    QPointF placed(const QPointF& proposedPos) const;
    void setActive(bool on);
    Qt::CursorShape cursorFor(THitZone zone, const QWidget* widget) const;
    bool keyStep(const QKeyEvent* event);
    TZelvoShapeLook look(qreal scale, const QStyleOptionGraphicsItem* option) const;
    QString readoutText() const;
    void paintRotationHandle(const TZelvoPixelPainter& pixels, const TZelvoBoxLayout<std::int64_t>& layout) const;
    // The core's pictures of the centre mark, made when the picture is set.
    std::unique_ptr<TZelvoImagePicture> markPicture;

    template <typename T, typename Signal>
    void set(T& field, const T& value, Signal signal, bool geometry = false)
    {
        if (field == value) return;
        if (geometry) q->prepareGeometryChange();
        field = value;
        q->update();
        Q_EMIT(q->*signal)();
    }
};

qreal TZelvoShapeItemPrivate::viewScale(const QGraphicsItem* item, const QWidget* widget)
{
    const auto* view = widget ? qobject_cast<const QGraphicsView*>(widget->parentWidget()) : nullptr;
    if (!view) return 1;
    const QTransform t = item->deviceTransform(view->viewportTransform());
    const qreal scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return scale > 0 ? scale : 1;
}

std::optional<QRectF> TZelvoShapeItemPrivate::limits() const
{
    if (!keepInParent) return std::nullopt;
    if (const QGraphicsItem* parent = q->parentItem()) return parent->boundingRect();
    if (q->scene()) return q->scene()->sceneRect();
    return std::nullopt;
}

void TZelvoShapeItemPrivate::startGesture(THitZone z, bool byKey, Qt::KeyboardModifiers modifiers)
{
    inGesture = true;
    cancelled = false;
    zone = z;
    rectAtPress = rect;
    posAtPress = q->pos();
    rotationAtPress = q->rotation();
    gesture = TZelvoGesture(z, byKey, modifiers, parentRect().toRect(), rotationAtPress);
    // The other selected items that Qt moves along with a body drag, for Escape.
    othersAtPress.clear();
    if (z == hzBody && !byKey && q->scene())
        for (QGraphicsItem* item : q->scene()->selectedItems())
            if (item != q) othersAtPress.insert(item, item->pos());
    Q_EMIT q->sizingStarted(parentRect(), gesture);
}

void TZelvoShapeItemPrivate::finishGesture()
{
    if (!inGesture) return;
    inGesture = false;
    const QRectF before = rectAtPress.translated(posAtPress);
    Q_EMIT q->sizingFinished(before, parentRect(), gesture);
}

// Back to where the gesture found it; the rest of the drag moves nothing.
void TZelvoShapeItemPrivate::cancel()
{
    gesture.setCancelled(true);
    cancelled = true;
    q->setRotation(rotationAtPress);
    q->prepareGeometryChange();
    rect = rectAtPress;
    q->setTransformOriginPoint(rect.center());
    q->setPos(posAtPress);
    // Only items still selected are touched: an item deleted meanwhile has left the selection.
    if (q->scene())
        for (QGraphicsItem* item : q->scene()->selectedItems())
            if (const auto at = othersAtPress.constFind(item); at != othersAtPress.constEnd()) item->setPos(*at);
    othersAtPress.clear();
    Q_EMIT q->rectChanged(rect);
    finishGesture();
}

QRectF TZelvoShapeItemPrivate::filtered(const QRectF& proposedInParent) const
{
    return filter ? filter(proposedInParent, gesture) : proposedInParent;
}

// A move by the user: the grid and the parent's edges, then the filter, on the rect in the
// parent's coordinates.
QPointF TZelvoShapeItemPrivate::placed(const QPointF& proposedPos) const
{
    const QRectF r = filtered(ItemMoved(parentRect(), proposedPos + rect.topLeft(), snapGrid, limits()));
    return r.topLeft() - rect.topLeft();
}

// The dragged box goes to the pointer, kept at its grab offset; the rules run in the parent's
// frame for an unturned item, in its own for a turned one (without the grid and the parent's
// edges, which lie along the parent's axes).
void TZelvoShapeItemPrivate::dragBox(const QPointF& to, Qt::KeyboardModifiers modifiers, qreal scale)
{
    const bool inParent = unturned();
    const QPointF offset = inParent ? q->pos() : QPointF();
    TZelvoItemResize step;
    step.zone = zone;
    step.current = rect.translated(offset);
    step.atPress = rectAtPress.translated(inParent ? posAtPress : QPointF());
    step.target = to + grabOffset + offset;
    step.modifiers = modifiers;
    step.grid = inParent ? snapGrid : 0;
    if (inParent) step.limits = limits();
    step.scale = scale;
    // The filter sees the rect in the parent's coordinates; it may delete the item.
    const QPointer<TZelvoShapeItem> alive(q);
    const QRectF r = filtered(ItemResized(settings, step).translated(q->pos() - offset));
    if (alive) applyRect(r.translated(-q->pos()), zone);
}

// The new rect in item coordinates; the item turns about its centre, and pos() moves so that
// the side opposite the dragged box stays where it is in the scene.
void TZelvoShapeItemPrivate::applyRect(const QRectF& newRect, THitZone z)
{
    if (newRect == rect) return;
    // The point that stays, where the turn about the new centre would take it otherwise: the
    // dragged box's opposite side, which a drag leaves where it is in item coordinates.
    const QPointF anchor = AnchorPoint(newRect, z);
    const QPointF before = q->mapToParent(anchor);
    q->prepareGeometryChange();
    rect = newRect;
    q->setTransformOriginPoint(rect.center());
    const QPointF after = q->mapToParent(anchor);
    if (before != after) q->setPos(q->pos() + before - after);
    Q_EMIT q->rectChanged(rect);
}

// The handle follows the pointer's angle about the centre; Shift snaps to 15 degrees.
void TZelvoShapeItemPrivate::turnTo(const QPointF& scenePoint, Qt::KeyboardModifiers modifiers) const
{
    const QPointF centre = q->mapToScene(rect.center());
    if (scenePoint == centre) return;
    qreal parentRotation = 0;
    if (const QGraphicsItem* parent = q->parentItem()) {
        const QTransform t = parent->sceneTransform();
        parentRotation = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    }
    q->setRotation(RotationToward(centre, scenePoint, parentRotation, modifiers.testFlag(Qt::ShiftModifier)));
}

void TZelvoShapeItemPrivate::setActive(bool on)
{
    if (active == on) return;
    active = on;
    q->update();
}

Qt::CursorShape TZelvoShapeItemPrivate::cursorFor(THitZone z, const QWidget* widget) const
{
    if (z == hzBody) return defaultCursor.shape();
    if (z == hzOutside) return Qt::ArrowCursor;
    if (z == hzRotation) return inGesture ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    // The box's direction out of the shape, as the view shows it.
    const auto* view = widget ? qobject_cast<const QGraphicsView*>(widget->parentWidget()) : nullptr;
    const QTransform t = view ? q->deviceTransform(view->viewportTransform()) : q->sceneTransform();
    const QPointF c = rect.center();
    return SizeCursorAlong(t.map(c + BoxDirection(z)) - t.map(c));
}

// Arrows move by a unit (Ctrl: ten) or to the next grid line, Shift+arrows resize by the
// bottom-right corner, [ and ] turn by 15 degrees (Shift: 1); each key is one gesture.
bool TZelvoShapeItemPrivate::keyStep(const QKeyEvent* event)
{
    const auto action = KeyActionFor(event->key(), event->modifiers(), settings.rotatable, settings.traits.equalSides);
    if (!action) return false;
    const THitZone z = action->kind == TZelvoKeyAction::Turn ? hzRotation : action->kind == TZelvoKeyAction::Resize ? hzBottomRight : hzBody;
    startGesture(z, true, event->modifiers());
    switch (action->kind) {
    case TZelvoKeyAction::Turn:
        q->setRotation(std::fmod(q->rotation() + action->degrees + 360.0, 360.0));
        break;
    case TZelvoKeyAction::Resize: {
        const QRectF r = filtered(KeyResized(settings, rect, *action, lastScale).translated(q->pos()));
        applyRect(r.translated(-q->pos()), hzBottomRight);
        break;
    }
    case TZelvoKeyAction::Move:
        q->setPos(filtered(KeyMoved(parentRect(), *action, snapGrid, limits())).topLeft() - rect.topLeft());
        break;
    }
    finishGesture();
    return true;
}

namespace {

// A pen's stroke on screen: a cosmetic pen keeps its width, another grows with the zoom.
TZelvoStroke strokeOf(const QPen& pen, qreal scale, bool onScreen = false)
{
    TZelvoStroke stroke;
    stroke.color = pen.color();
    stroke.style = pen.brush().style() == Qt::NoBrush ? Qt::NoPen : pen.style();
    stroke.width = pen.isCosmetic() || onScreen ? std::max(1, pen.width()) : std::max(1, int(std::lround(pen.widthF() * scale)));
    return stroke;
}

TZelvoFill fillOf(const QBrush& brush)
{
    return {brush.color(), brush.style()};
}

} // namespace

TZelvoShapeLook TZelvoShapeItemPrivate::look(qreal scale, const QStyleOptionGraphicsItem* option) const
{
    TZelvoShapeLook look;
    const bool activeShape = active && activeAnimation;
    look.stroke = strokeOf(activeShape ? activePen : pen, scale);
    look.fill = fillOf(activeShape ? activeBrush : brush);
    if (displayInfo && settings.traits.body == TZelvoBody::Rectangle) {
        look.readout.text = readoutText();
        look.readout.font = activeShape ? activeDisplayFont : displayFont;
    }
    look.centerMark = centerMark;
    look.centerMarkRadius = centerMarkRadius;
    look.centerMarkPicture = markPicture.get();
    if (q->isSelected() && option) look.selectedOutline = option->palette.color(QPalette::Highlight);
    look.showBoxes = !autoHideBoxes || active;
    const bool activeBoxes = active && activeBoxAnimation;
    // Boxes keep their screen size, and so their pens' width.
    look.boxStroke = strokeOf(activeBoxes ? activeBoxPen : boxPen, scale, true);
    look.boxFill = fillOf(activeBoxes ? activeBoxBrush : boxBrush);
    look.focusRect = keyboardSizing && q->hasFocus();
    return look;
}

// The read-out's template with %w, %h, %l and %t (any case): the outline's size and place in
// the parent's coordinates, in whole units.
QString TZelvoShapeItemPrivate::readoutText() const
{
    const TZelvoBoxLayout<double> layout = ItemBoxLayout(settings, rect, 1);
    const qreal inset = ShapeInset(layout);
    const QPointF topLeft = q->pos() + rect.topLeft() + QPointF(inset, inset);
    return ReadoutText(displayInfoFormat, std::lround(ShapeExtent(layout, rect.width())),
                       std::lround(ShapeExtent(layout, rect.height())), std::lround(topLeft.x()), std::lround(topLeft.y()));
}

// The round handle three box sizes above the middle of the top edge, joined to it by a line,
// in the boxes' look.
void TZelvoShapeItemPrivate::paintRotationHandle(const TZelvoPixelPainter& pixels, const TZelvoBoxLayout<std::int64_t>& layout) const
{
    const std::int64_t x = layout.width / 2, y = -3 * std::int64_t{layout.boxSize};
    const std::int64_t r = std::max<std::int64_t>(2, layout.boxSize / 2 + 1);
    const TZelvoStroke stroke = strokeOf(boxPen, 1, true);
    pixels.Line(x, 0, x, y, stroke);
    pixels.Ellipse({x - r, y - r, x + r + 1, y + r + 1}, stroke, fillOf(boxBrush));
}

// ---- the item ----

TZelvoShapeItem::TZelvoShapeItem(TZelvoShapeKind kind, QGraphicsItem* parent)
    : QGraphicsObject(parent), d(std::make_unique<TZelvoShapeItemPrivate>(this, kind))
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setTransformOriginPoint(d->rect.center());
}

TZelvoShapeItem::~TZelvoShapeItem() = default;

TZelvoShapeItem::TZelvoShapeKind TZelvoShapeItem::kind() const { return d->kind; }
QRectF TZelvoShapeItem::rect() const { return d->rect; }

// A square or circle given unequal sides takes the smaller one.  The top-left corner stays where
// it is in the scene while the item turns about the new centre.
void TZelvoShapeItem::setRect(const QRectF& rect)
{
    // A rect that is not a number anywhere would poison the scene's index.
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return;
    QRectF r = rect.normalized();
    if (d->settings.traits.equalSides) r.setSize(QSizeF(std::min(r.width(), r.height()), std::min(r.width(), r.height())));
    d->applyRect(r, hzBottomRight);
}

QPen TZelvoShapeItem::pen() const { return d->pen; }
void TZelvoShapeItem::setPen(const QPen& pen) { d->set(d->pen, pen, &TZelvoShapeItem::penChanged, true); }
QBrush TZelvoShapeItem::brush() const { return d->brush; }
void TZelvoShapeItem::setBrush(const QBrush& brush) { d->set(d->brush, brush, &TZelvoShapeItem::brushChanged); }
QPen TZelvoShapeItem::activePen() const { return d->activePen; }
void TZelvoShapeItem::setActivePen(const QPen& pen) { d->set(d->activePen, pen, &TZelvoShapeItem::activePenChanged, true); }
QBrush TZelvoShapeItem::activeBrush() const { return d->activeBrush; }
void TZelvoShapeItem::setActiveBrush(const QBrush& brush) { d->set(d->activeBrush, brush, &TZelvoShapeItem::activeBrushChanged); }
QPen TZelvoShapeItem::boxPen() const { return d->boxPen; }
void TZelvoShapeItem::setBoxPen(const QPen& pen) { d->set(d->boxPen, pen, &TZelvoShapeItem::boxPenChanged); }
QBrush TZelvoShapeItem::boxBrush() const { return d->boxBrush; }
void TZelvoShapeItem::setBoxBrush(const QBrush& brush) { d->set(d->boxBrush, brush, &TZelvoShapeItem::boxBrushChanged); }
QPen TZelvoShapeItem::activeBoxPen() const { return d->activeBoxPen; }
void TZelvoShapeItem::setActiveBoxPen(const QPen& pen) { d->set(d->activeBoxPen, pen, &TZelvoShapeItem::activeBoxPenChanged); }
QBrush TZelvoShapeItem::activeBoxBrush() const { return d->activeBoxBrush; }
void TZelvoShapeItem::setActiveBoxBrush(const QBrush& brush)
{
    d->set(d->activeBoxBrush, brush, &TZelvoShapeItem::activeBoxBrushChanged);
}
int TZelvoShapeItem::boxSize() const { return d->settings.boxSize; }
void TZelvoShapeItem::setBoxSize(int size)
{
    d->set(d->settings.boxSize, std::max(0, size), &TZelvoShapeItem::boxSizeChanged, true);
}
TDragBoxPos TZelvoShapeItem::boxPos() const { return d->settings.boxPos; }
void TZelvoShapeItem::setBoxPos(TDragBoxPos pos) { d->set(d->settings.boxPos, pos, &TZelvoShapeItem::boxPosChanged); }
bool TZelvoShapeItem::autoHideBoxes() const { return d->autoHideBoxes; }
void TZelvoShapeItem::setAutoHideBoxes(bool on) { d->set(d->autoHideBoxes, on, &TZelvoShapeItem::autoHideBoxesChanged); }
bool TZelvoShapeItem::activeAnimation() const { return d->activeAnimation; }
void TZelvoShapeItem::setActiveAnimation(bool on) { d->set(d->activeAnimation, on, &TZelvoShapeItem::activeAnimationChanged); }
bool TZelvoShapeItem::activeBoxAnimation() const { return d->activeBoxAnimation; }
void TZelvoShapeItem::setActiveBoxAnimation(bool on)
{
    d->set(d->activeBoxAnimation, on, &TZelvoShapeItem::activeBoxAnimationChanged);
}
TCenterMark TZelvoShapeItem::centerMark() const { return d->centerMark; }
void TZelvoShapeItem::setCenterMark(TCenterMark mark) { d->set(d->centerMark, mark, &TZelvoShapeItem::centerMarkChanged); }
int TZelvoShapeItem::centerMarkRadius() const { return d->centerMarkRadius; }
void TZelvoShapeItem::setCenterMarkRadius(int radius)
{
    d->set(d->centerMarkRadius, radius, &TZelvoShapeItem::centerMarkRadiusChanged);
}
QPixmap TZelvoShapeItem::centerMarkPicture() const { return d->centerMarkPicture; }
void TZelvoShapeItem::setCenterMarkPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == d->centerMarkPicture.cacheKey()) return;
    d->centerMarkPicture = picture;
    d->markPicture = picture.isNull() ? nullptr : std::make_unique<TZelvoImagePicture>(picture.toImage());
    update();
    Q_EMIT centerMarkPictureChanged();
}
QCursor TZelvoShapeItem::defaultCursor() const { return d->defaultCursor; }
void TZelvoShapeItem::setDefaultCursor(const QCursor& cursor)
{
    if (cursor.shape() == d->defaultCursor.shape() && cursor.shape() != Qt::BitmapCursor) return;
    d->defaultCursor = cursor;
    Q_EMIT defaultCursorChanged();
}
bool TZelvoShapeItem::displayInfo() const { return d->displayInfo; }
void TZelvoShapeItem::setDisplayInfo(bool on) { d->set(d->displayInfo, on, &TZelvoShapeItem::displayInfoChanged); }
QString TZelvoShapeItem::displayInfoFormat() const { return d->displayInfoFormat; }
void TZelvoShapeItem::setDisplayInfoFormat(const QString& format)
{
    d->set(d->displayInfoFormat, format, &TZelvoShapeItem::displayInfoFormatChanged);
}
QFont TZelvoShapeItem::displayFont() const { return d->displayFont; }
void TZelvoShapeItem::setDisplayFont(const QFont& font) { d->set(d->displayFont, font, &TZelvoShapeItem::displayFontChanged); }
QFont TZelvoShapeItem::activeDisplayFont() const { return d->activeDisplayFont; }
void TZelvoShapeItem::setActiveDisplayFont(const QFont& font)
{
    d->set(d->activeDisplayFont, font, &TZelvoShapeItem::activeDisplayFontChanged);
}
qreal TZelvoShapeItem::aspectRatio() const { return d->settings.aspectRatio; }
void TZelvoShapeItem::setAspectRatio(qreal ratio)
{
    d->set(d->settings.aspectRatio, std::isfinite(ratio) ? ratio : 0.0, &TZelvoShapeItem::aspectRatioChanged);
}
TZelvoBoxes TZelvoShapeItem::enabledBoxes() const { return TZelvoBoxes::fromInt(d->settings.boxes); }
void TZelvoShapeItem::setEnabledBoxes(TZelvoBoxes boxes)
{
    d->set(d->settings.boxes, std::uint16_t(boxes.toInt() & d->settings.traits.boxes), &TZelvoShapeItem::enabledBoxesChanged);
}
qreal TZelvoShapeItem::snapGrid() const { return d->snapGrid; }
void TZelvoShapeItem::setSnapGrid(qreal grid)
{
    d->set(d->snapGrid, std::isfinite(grid) ? grid : 0.0, &TZelvoShapeItem::snapGridChanged);
}
bool TZelvoShapeItem::keepInParent() const { return d->keepInParent; }
void TZelvoShapeItem::setKeepInParent(bool on) { d->set(d->keepInParent, on, &TZelvoShapeItem::keepInParentChanged); }
bool TZelvoShapeItem::keyboardSizing() const { return d->keyboardSizing; }
void TZelvoShapeItem::setKeyboardSizing(bool on)
{
    setFlag(ItemIsFocusable, on);
    d->set(d->keyboardSizing, on, &TZelvoShapeItem::keyboardSizingChanged);
}
bool TZelvoShapeItem::rotatable() const { return d->settings.rotatable; }
void TZelvoShapeItem::setRotatable(bool on) { d->set(d->settings.rotatable, on, &TZelvoShapeItem::rotatableChanged, true); }
void TZelvoShapeItem::setBoundsFilter(TBoundsFilter filter) { d->filter = std::move(filter); }

THitZone TZelvoShapeItem::hitTest(const QPointF& point, qreal viewScale) const
{
    return d->hitTest(point, viewScale > 0 ? viewScale : 1);
}

// The rect, the boxes' reach around it and the rotation handle, at the scale last painted.
QRectF TZelvoShapeItem::boundingRect() const
{
    const qreal box = d->box(d->lastScale);
    const qreal margin = box * d->settings.traits.reachFactor * 2 + std::max(d->pen.widthF(), d->activePen.widthF()) + 1;
    QRectF r = d->rect.adjusted(-margin, -margin, margin, margin);
    if (d->settings.rotatable) r.setTop(std::min(r.top(), d->rect.top() - 5 * box));
    return r;
}

// What the pointer and a rubber band find: the outline's area, the boxes' reach and the
// rotation handle, at the scale last painted.
QPainterPath TZelvoShapeItem::shape() const
{
    QPainterPath path;
    if (d->settings.traits.body == TZelvoBody::Rectangle)
        path.addRect(d->rect);
    else
        path.addEllipse(d->rect);
    const qreal box = d->box(d->lastScale);
    const qreal reach = box * d->settings.traits.reachFactor;
    for (THitZone zone : {hzTopLeft, hzTopMiddle, hzTopRight, hzMiddleLeft, hzMiddleRight, hzBottomLeft, hzBottomMiddle, hzBottomRight})
        if (d->settings.boxes & ZelvoBoxes::Of(zone))
            path.addRect(QRectF(BoxPoint(d->rect, zone) - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
    if (d->settings.rotatable) path.addEllipse(RotationHandleCentre(d->rect, box), box, box);
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The core's routine in screen pixels: the painter keeps the item's place and turn but not
// its scale, so that the boxes, and cosmetic pens, keep their screen size and a shape at
// scale 1 gets a widget's pixels.
void TZelvoShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QTransform world = painter->worldTransform();
    const qreal scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
    if (scale > 0 && !qFuzzyCompare(scale, d->lastScale)) {
        // The boxes keep their screen size: the bounds change with the zoom.
        prepareGeometryChange();
        d->lastScale = scale;
    }
    if (!(scale > 0)) return;
    QPointF origin = world.map(d->rect.topLeft());
    const QPointF ax = (world.map(d->rect.topLeft() + QPointF(1, 0)) - origin) / scale;
    const QPointF ay = (world.map(d->rect.topLeft() + QPointF(0, 1)) - origin) / scale;
    // Unturned, the shape starts on a whole pixel, as a widget does.
    if (world.type() <= QTransform::TxScale) origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    painter->save();
    painter->setWorldTransform(QTransform(ax.x(), ax.y(), ay.x(), ay.y(), origin.x(), origin.y()));
    const TZelvoBoxLayout<std::int64_t> layout{d->settings.traits.body, d->settings.boxes, d->settings.traits.reachFactor,
                                               std::llround(d->rect.width() * scale), std::llround(d->rect.height() * scale),
                                               d->settings.boxSize, d->settings.boxPos};
    const TZelvoPixelPainter pixels(painter);
    if (d->settings.rotatable) d->paintRotationHandle(pixels, layout);
    TZelvoShapePainter(pixels, layout).Paint(d->look(scale, option));
    painter->restore();
}

// ---- input ----

void TZelvoShapeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const qreal scale = TZelvoShapeItemPrivate::viewScale(this, event->widget());
    // A finger or a pen finds a box within twice the mouse's reach.
    const int reach = event->source() == Qt::MouseEventNotSynthesized ? 1 : 2;
    const THitZone zone = d->hitTest(event->pos(), scale, reach);
    if (zone == hzOutside) {
        // Off a circle's or an ellipse's shape: the press belongs to what lies beneath.
        event->ignore();
        return;
    }
    QGraphicsObject::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    d->finishGesture();
    if (IsBox(zone)) d->grabOffset = BoxPoint(d->rect, zone) - event->pos();
    // A slot may delete the item (deleteLater() is what Qt advises for an item in its handler).
    const QPointer<TZelvoShapeItem> alive(this);
    d->startGesture(zone, false, event->modifiers());
    if (!alive) return;
    d->setActive(true);
    event->accept();
}

void TZelvoShapeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!d->inGesture) {
        if (!d->cancelled) QGraphicsObject::mouseMoveEvent(event);
        return;
    }
    d->gesture.setModifiers(event->modifiers());
    if (d->zone == hzBody) {
        QGraphicsObject::mouseMoveEvent(event);
    } else if (d->zone == hzRotation) {
        d->turnTo(event->scenePos(), event->modifiers());
    } else if (IsBox(d->zone)) {
        d->dragBox(event->pos(), event->modifiers(), TZelvoShapeItemPrivate::viewScale(this, event->widget()));
    }
}

void TZelvoShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    d->cancelled = false;
    if (d->inGesture) d->gesture.setModifiers(event->modifiers());
    d->finishGesture();
}

void TZelvoShapeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    hoverMoveEvent(event);
}

void TZelvoShapeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const THitZone zone = d->hitTest(event->pos(), TZelvoShapeItemPrivate::viewScale(this, event->widget()));
    d->setActive(d->settings.traits.hoverFollowsZone ? zone != hzOutside : true);
    setCursor(d->cursorFor(zone, event->widget()));
}

void TZelvoShapeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (!d->inGesture) d->setActive(false);
    unsetCursor();
}

void TZelvoShapeItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && d->inGesture && !d->gesture.byKey()) {
        d->cancel();
        event->accept();
        return;
    }
    if (d->keyboardSizing && !d->inGesture && d->keyStep(event)) {
        event->accept();
        return;
    }
    QGraphicsObject::keyPressEvent(event);
}

// A lost grab (a popup, the item hidden or taken from the scene) ends the gesture where it stands.
bool TZelvoShapeItem::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::UngrabMouse) {
        d->finishGesture();
        d->setActive(false);
    }
    return QGraphicsObject::sceneEvent(event);
}

// Moves by the user (this item's drag, or another selected item's that Qt moves this one
// with) go through the grid, the parent's edges and the filter; code places the item freely.
QVariant TZelvoShapeItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && scene()) {
        const auto* grabber = dynamic_cast<const TZelvoShapeItem*>(scene()->mouseGrabberItem());
        const bool byUser = grabber && grabber->d->inGesture && grabber->d->zone == hzBody && (grabber == this || isSelected());
        if (byUser && !d->cancelled) return d->placed(value.toPointF());
    }
    if (change == ItemSelectedHasChanged) update();
    return QGraphicsObject::itemChange(change, value);
}

} // namespace Zelvo
