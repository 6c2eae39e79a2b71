/*
 * Turns mouse, hover and key events into moves, resizes and turns of a Qt Quick item, and paints
 * that item through the core's painter. A press picks a zone by hit test, and startGesture()
 * records the zone, bounds and rotation; later mouse moves work out a rect from that record, pass
 * it through filtered() and set position and size, while a turn sets the rotation directly.
 * finishGesture() closes the gesture with sizingFinished, and a key step runs the same start,
 * change and finish within one event. Hover events keep the zone, the cursor and the active state
 * up to date between gestures, and the painting code picks its looks from that state.
 */
#include "ZelvoQuickShape.h"

#include "ZelvoShapePainter.h"

#include <QCursor>
#include <QJSEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQmlInfo>
#include <QtMath>
#include <cmath>

namespace Zelvo {

namespace {

constexpr THitZone kBoxOrder[] = {hzTopLeft, hzTopMiddle, hzTopRight, hzMiddleLeft,
                                  hzMiddleRight, hzBottomLeft, hzBottomMiddle, hzBottomRight};

// A finger or a pen finds a box within twice the mouse's reach.
int reachOf(const QPointerEvent* event)
{
    // A touch can arrive as a mouse event made from it, so the event's source counts as well as
    // its device. For an event that is no QMouseEvent the cast gives null and the device type
    // alone decides.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    const bool synthesized = mouse && mouse->source() != Qt::MouseEventNotSynthesized;
    return synthesized || event->pointingDevice()->type() != QInputDevice::DeviceType::Mouse ? 2 : 1;
}

QPen penOf(const TZelvoQuickLook& look)
{
    const TZelvoQuickBorder* b = look.border();
    // Qt draws a pen of width 0 as a one-pixel hairline, so a zero width has to become NoPen to
    // show no line.
    if (b->width() == 0 || b->style() == Qt::NoPen) return Qt::NoPen;
    QPen pen(b->color(), b->width(), b->style());
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush brushOf(const TZelvoQuickLook& look)
{
    // Only an alpha of exactly 0 means no fill; an alpha of 1 still gives a solid brush.
    return look.color().alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(look.color());
}

TZelvoStroke strokeOf(const TZelvoQuickLook& look)
{
    const TZelvoQuickBorder* b = look.border();
    TZelvoStroke stroke;
    stroke.color = b->color();
    // The width handed to the core is at least 1, and a missing outline is told by the style
    // alone: border.width 0 gives width 1 with NoPen, border.width 3 gives width 3 with the
    // border's own style.
    stroke.width = std::max(1, int(std::lround(b->width())));
    stroke.style = b->width() == 0 ? Qt::NoPen : b->style();
    return stroke;
}

TZelvoFill fillOf(const TZelvoQuickLook& look)
{
    return {look.color(), look.color().alpha() == 0 ? Qt::NoBrush : Qt::SolidPattern};
}

} // namespace

// ---- the looks ----

void TZelvoQuickBorder::setColor(const QColor& color)
{
    // An equal value returns before either signal, so a binding that writes the same colour back
    // causes no repaint.
    if (color == m_color) return;
    m_color = color;
    Q_EMIT colorChanged();
    Q_EMIT changed();
}

void TZelvoQuickBorder::setWidth(int width)
{
    // Refusing negatives here keeps m_width at 0 or more, which lets penOf() and strokeOf() test
    // for 0 alone.
    if (width < 0) {
        qmlWarning(this) << "border.width must be 0 or more, not " << width;
        return;
    }
    if (width == m_width) return;
    m_width = width;
    Q_EMIT widthChanged();
    Q_EMIT changed();
}

void TZelvoQuickBorder::setStyle(Qt::PenStyle style)
{
    if (style == m_style) return;
    m_style = style;
    Q_EMIT styleChanged();
    Q_EMIT changed();
}

TZelvoQuickLook::TZelvoQuickLook(QObject* parent) : QObject(parent)
{
    // Relays the outline's changes as the look's own, so whoever uses a look needs just one
    // connection to hear of both fill and outline.
    connect(&m_border, &TZelvoQuickBorder::changed, this, &TZelvoQuickLook::changed);
}

void TZelvoQuickLook::setColor(const QColor& color)
{
    if (color == m_color) return;
    m_color = color;
    Q_EMIT colorChanged();
    Q_EMIT changed();
}

// ---- the rotation handle, drawn above the top edge (outside the item's own texture) ----

class TZelvoQuickHandle : public QQuickPaintedItem {
public:
    // As a child item of the shape, the handle moves, turns and scales with it and needs placing
    // anew only when the shape's size or the box size changes.
    explicit TZelvoQuickHandle(TZelvoQuickShape* shape) : QQuickPaintedItem(shape), m_shape(shape) {}
    // The handle's circle and the line down to the top edge's middle.
    void place()
    {
        const qreal box = ItemBoxSize(m_shape->m_settings, m_shape->screenScale());
        const QRectF r = m_shape->localRect();
        const QPointF centre = RotationHandleCentre(r, box);
        // The item spans one box size to each side of the circle's centre and reaches down to the
        // top edge. With box 8 and centre (50, -20) it sits at (42, -28), 16 wide and 0 + 20 + 8 =
        // 28 high, so its lower edge lands on y 0.
        setPosition(QPointF(centre.x() - box, centre.y() - box));
        setSize(QSizeF(2 * box, r.top() - centre.y() + box));
        update();
    }
    void paint(QPainter* painter) override
    {
        const qreal box = ItemBoxSize(m_shape->m_settings, m_shape->screenScale());
        painter->setRenderHint(QPainter::Antialiasing);
        QPen line = penOf(m_shape->m_boxLook);
        // A cosmetic pen keeps its width whatever scale the painter has.
        line.setCosmetic(true);
        painter->setPen(line);
        // Starts at the circle's centre and is drawn first, so that a filled circle covers the
        // line's upper end. The radius of half a box leaves room around the circle for its
        // outline.
        painter->drawLine(QPointF(box, box), QPointF(box, height()));
        painter->setBrush(brushOf(m_shape->m_boxLook));
        painter->drawEllipse(QPointF(box, box), box / 2, box / 2);
    }

private:
    // Not owned: the shape is this item's parent and deletes it.
    TZelvoQuickShape* m_shape;
};

// ---- the shape ----

TZelvoQuickShape::TZelvoQuickShape(const TZelvoShapeTraits& traits, QQuickItem* parent) : QQuickPaintedItem(parent)
{
    m_settings.traits = traits;
    // Starts with every box the kind has; setEnabledBoxes() can only choose among these.
    m_settings.boxes = traits.boxes;
    setImplicitSize(100, 100);
    // QQuickItem delivers neither presses nor hover moves until they are asked for.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    for (TZelvoQuickLook* look : {&m_look, &m_activeLook, &m_boxLook, &m_activeBoxLook})
        connect(look, &TZelvoQuickLook::changed, this, [this] {
            // The handle is an item with a texture of its own, so repainting the shape does not
            // repaint it.
            update();
            if (m_handle) m_handle->update();
        });
    // A box's cursor follows its direction on screen, so a turn under a resting pointer must
    // choose it again without waiting for a hover move.
    connect(this, &QQuickItem::rotationChanged, this, [this] { showCursorFor(m_hovered ? m_zone : hzOutside); });
}

TZelvoQuickShape::~TZelvoQuickShape() = default;

// Each setter stores a changed value, repaints and notifies; `extra` runs before the signal.
#define ZELVO_QUICK_SETTER(Type, setter, field, signal, extra) \
    void TZelvoQuickShape::setter(Type value) \
    { \
        if (field == value) return; \
        field = value; \
        extra; \
        update(); \
        Q_EMIT signal(); \
    }
// An empty last argument adds no step. setRotatable() passes updateHandle(), so the handle is
// already made or gone when rotatableChanged goes out. setKeepInParent() moves nothing by itself;
// the limit is read by later gestures.
ZELVO_QUICK_SETTER(bool, setAutoHideBoxes, m_autoHideBoxes, autoHideBoxesChanged, )
ZELVO_QUICK_SETTER(bool, setActiveAnimation, m_activeAnimation, activeAnimationChanged, )
ZELVO_QUICK_SETTER(bool, setActiveBoxAnimation, m_activeBoxAnimation, activeBoxAnimationChanged, )
ZELVO_QUICK_SETTER(const QFont&, setDisplayFont, m_displayFont, displayFontChanged, )
ZELVO_QUICK_SETTER(const QFont&, setActiveDisplayFont, m_activeDisplayFont, activeDisplayFontChanged, )
ZELVO_QUICK_SETTER(bool, setKeepInParent, m_keepInParent, keepInParentChanged, )
ZELVO_QUICK_SETTER(bool, setRotatable, m_settings.rotatable, rotatableChanged, updateHandle())
#undef ZELVO_QUICK_SETTER

// Values outside the enumeration are refused, so that the core never sees one.
void TZelvoQuickShape::setBoxPos(Quick::BoxPos::Value pos)
{
    // Relies on Inside and Outside being the lowest and highest values, and on the core's
    // enumeration using the same numbers, since the value is simply cast.
    if (pos < Quick::BoxPos::Inside || pos > Quick::BoxPos::Outside) {
        qmlWarning(this) << "boxPos must be a ZelvoBoxPos value, not " << int(pos);
        return;
    }
    if (TDragBoxPos(pos) == m_settings.boxPos) return;
    m_settings.boxPos = TDragBoxPos(pos);
    update();
    Q_EMIT boxPosChanged();
}

void TZelvoQuickShape::setCenterMark(Quick::CenterMark::Value mark)
{
    // The same range test, with Circle and XMark as the ends; a mark added outside them would be
    // refused until this line is changed.
    if (mark < Quick::CenterMark::Circle || mark > Quick::CenterMark::XMark) {
        qmlWarning(this) << "centerMark must be a ZelvoCenterMark value, not " << int(mark);
        return;
    }
    if (TCenterMark(mark) == m_centerMark) return;
    m_centerMark = TCenterMark(mark);
    update();
    Q_EMIT centerMarkChanged();
}

void TZelvoQuickShape::setBoxSize(int size)
{
    if (size < 1) {
        qmlWarning(this) << "boxSize must be 1 or more, not " << size;
        return;
    }
    if (size == m_settings.boxSize) return;
    m_settings.boxSize = size;
    // The handle's size and distance derive from the box size, so it is placed again before the
    // signal.
    updateHandle();
    update();
    Q_EMIT boxSizeChanged();
}

void TZelvoQuickShape::setCenterMarkRadius(int radius)
{
    if (radius < 0) {
        qmlWarning(this) << "centerMarkRadius must be 0 or more, not " << radius;
        return;
    }
    if (radius == m_centerMarkRadius) return;
    m_centerMarkRadius = radius;
    update();
    Q_EMIT centerMarkRadiusChanged();
}

void TZelvoQuickShape::setCenterMarkSource(const QUrl& source)
{
    if (source == m_centerMarkSource) return;
    m_centerMarkSource = source;
    // The source is kept even when its picture cannot be read, so setting the same URL again
    // returns above and does not retry.
    loadCenterMark();
    update();
    Q_EMIT centerMarkSourceChanged();
}

// A local file or a resource, resolved against the QML file that set it; anything else, or
// a file that is not a picture, is reported and leaves no picture.
void TZelvoQuickShape::loadCenterMark()
{
    // Cleared first, so that each early return below leaves no picture of the former source
    // behind.
    m_centerMarkImage = QImage();
    m_centerMarkPicture.reset();
    if (m_centerMarkSource.isEmpty()) return;
    const QQmlContext* context = qmlContext(this);
    // An item created from C++ may have no QML context; its URL is then used as given.
    const QUrl url = context ? context->resolvedUrl(m_centerMarkSource) : m_centerMarkSource;
    const QString path = QQmlFile::urlToLocalFileOrQrc(url);
    if (path.isEmpty()) {
        qmlWarning(this) << "centerMarkSource must be a local file or a resource: " << url.toString();
        return;
    }
    if (!m_centerMarkImage.load(path)) qmlWarning(this) << "centerMarkSource: cannot read a picture from " << path;
    // A failed load leaves the image null and the pointer empty, and paintShape() then hands the
    // core a null picture.
    if (!m_centerMarkImage.isNull()) m_centerMarkPicture = std::make_unique<TZelvoImagePicture>(m_centerMarkImage);
}

void TZelvoQuickShape::setDefaultCursor(Qt::CursorShape cursor)
{
    if (cursor == m_defaultCursor) return;
    m_defaultCursor = cursor;
    // Only a pointer resting on the body shows this cursor, so elsewhere the new value waits until
    // the body is next hit.
    if (m_hovered && m_zone == hzBody) showCursorFor(hzBody);
    Q_EMIT defaultCursorChanged();
}

void TZelvoQuickShape::setAspectRatio(qreal ratio)
{
    // The finite test is needed besides the comparison: NaN < 0 is false and would let NaN
    // through.
    if (!std::isfinite(ratio) || ratio < 0) {
        qmlWarning(this) << "aspectRatio must be 0 (none) or a positive number, not " << ratio;
        return;
    }
    if (ratio == m_settings.aspectRatio) return;
    // Neither resizes nor repaints the item; the ratio counts from the next resize.
    m_settings.aspectRatio = ratio;
    Q_EMIT aspectRatioChanged();
}

void TZelvoQuickShape::setEnabledBoxes(TZelvoBoxes boxes)
{
    // Boxes the kind lacks are dropped without a warning: asking 0b1111 of a kind with 0b0101
    // keeps 0b0101. The comparison comes after the mask, so a request that differs only in dropped
    // boxes emits nothing.
    const auto kept = static_cast<std::uint16_t>(boxes.toInt() & m_settings.traits.boxes);
    if (kept == m_settings.boxes) return;
    m_settings.boxes = kept;
    update();
    Q_EMIT enabledBoxesChanged();
}

void TZelvoQuickShape::setSnapGrid(qreal grid)
{
    if (!std::isfinite(grid) || grid < 0) {
        qmlWarning(this) << "snapGrid must be 0 (none) or a positive number, not " << grid;
        return;
    }
    if (grid == m_snapGrid) return;
    // The item stays where it is, even off the grid, until a gesture moves or resizes it.
    m_snapGrid = grid;
    Q_EMIT snapGridChanged();
}

void TZelvoQuickShape::setKeyboardSizing(bool on)
{
    if (on == m_keyboardSizing) return;
    m_keyboardSizing = on;
    // Key events go to the focused item, so Tab must be able to reach this one while the keys are
    // in use.
    setActiveFocusOnTab(on);
    Q_EMIT keyboardSizingChanged();
}

void TZelvoQuickShape::setBoundsFilter(const QJSValue& filter)
{
    if (!filter.isCallable() && !filter.isUndefined() && !filter.isNull()) {
        qmlWarning(this) << "boundsFilter must be a function(proposed, gesture), undefined or null; the filter is unchanged";
        return;
    }
    // No comparison with the former filter is made, so each accepted write notifies.
    m_boundsFilter = filter;
    Q_EMIT boundsFilterChanged();
}

void TZelvoQuickReadoutShape::setDisplayInfo(bool on)
{
    // The field lives in the base class because paintShape() reads it for all the kinds; where
    // this setter is not published it stays false.
    if (on == m_displayInfo) return;
    m_displayInfo = on;
    update();
    Q_EMIT displayInfoChanged();
}

void TZelvoQuickReadoutShape::setDisplayInfoFormat(const QString& format)
{
    if (format == m_displayInfoFormat) return;
    m_displayInfoFormat = format;
    update();
    Q_EMIT displayInfoFormatChanged();
}

// ---- geometry ----

qreal TZelvoQuickShape::screenScale() const
{
    const QPointF o = mapToScene(QPointF(0, 0));
    const QPointF ex = mapToScene(QPointF(1, 0)) - o;
    const QPointF ey = mapToScene(QPointF(0, 1)) - o;
    // The root of the area a unit square covers in the scene, so rotation has no effect. Under a
    // scale of 2 and a quarter turn, ex is (0, 2) and ey is (-2, 0), the area is 4 and the result
    // 2. Scales of 2 and 8 along the two axes give 4. A collapsed item yields 1, so that callers
    // can divide by the result.
    const qreal s = std::sqrt(std::abs(ex.x() * ey.y() - ex.y() * ey.x()));
    return s > 0 && std::isfinite(s) ? s : 1;
}

Quick::Zone::Value TZelvoQuickShape::hitTest(qreal x, qreal y) const
{
    return Quick::Zone::Value(ItemHitTest(m_settings, localRect(), QPointF(x, y), screenScale()));
}

bool TZelvoQuickShape::contains(const QPointF& point) const
{
    // contains() is not told which device points, so it takes the wider reach of a finger.
    // mousePressEvent() tests again with the device's own reach and ignores a mouse press that
    // falls only in the extra margin.
    return ItemHitTest(m_settings, localRect(), point, screenScale(), 2) != hzOutside;
}

std::optional<QRectF> TZelvoQuickShape::limits() const
{
    const QQuickItem* parent = parentItem();
    // No value means no limit, which also holds for an item without a parent.
    if (!m_keepInParent || !parent) return std::nullopt;
    return QRectF(0, 0, parent->width(), parent->height());
}

QPointF TZelvoQuickShape::toParent(const QPointF& itemPoint) const
{
    return parentItem() ? mapToItem(parentItem(), itemPoint) : mapToScene(itemPoint);
}

void TZelvoQuickShape::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no new handle place, as the handle is a child and goes along;
    // boundsChanged covers both cases.
    if (newGeometry.size() != oldGeometry.size()) updateHandle();
    Q_EMIT boundsChanged();
}

void TZelvoQuickShape::updateHandle()
{
    if (!m_settings.rotatable) {
        delete m_handle;
        // Reset because the looks' change handler and the next call test this pointer.
        m_handle = nullptr;
        return;
    }
    if (!m_handle) m_handle = new TZelvoQuickHandle(this);
    m_handle->place();
}

// ---- gestures ----

void TZelvoQuickShape::startGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers)
{
    m_inGesture = true;
    m_dragCancelled = false;
    m_zone = zone;
    // Kept with its fractions for the signals and for Escape, while the gesture object gets the
    // bounds rounded to whole numbers. All the state is set before sizingStarted, so handlers
    // already see the gesture as running.
    m_boundsAtPress = bounds();
    m_rotationAtPress = rotation();
    m_gesture = TZelvoGesture(zone, byKey, modifiers, m_boundsAtPress.toRect(), m_rotationAtPress);
    Q_EMIT sizingStarted(m_boundsAtPress, Quick::TZelvoQuickGesture(m_gesture));
}

void TZelvoQuickShape::finishGesture()
{
    // Release, lost grab, lost focus and Escape may follow one another for the same drag; only the
    // first gets past this test. The flag falls before the signal, so a handler that sets off
    // another of them causes no second sizingFinished.
    if (!m_inGesture) return;
    m_inGesture = false;
    Q_EMIT sizingFinished(m_boundsAtPress, bounds(), Quick::TZelvoQuickGesture(m_gesture));
}

// Escape puts back the bounds and the rotation the gesture found; the rest of the drag moves nothing.
void TZelvoQuickShape::cancelGesture()
{
    // Marked before finishGesture(), which copies the gesture into the signal. The old bounds are
    // also put back first, directly and not through the filter, so sizingFinished reports the
    // restored rect as its second argument.
    m_gesture.setCancelled(true);
    m_dragCancelled = true;
    setRotation(m_rotationAtPress);
    setPosition(m_boundsAtPress.topLeft());
    setSize(m_boundsAtPress.size());
    finishGesture();
}

// The application's filter has the last word; what it returns that is not a rect is reported
// and the proposal stands.
QRectF TZelvoQuickShape::filtered(const QRectF& proposedInParent)
{
    if (!m_boundsFilter.isCallable()) return proposedInParent;
    QJSEngine* engine = qjsEngine(this);
    // Without an engine no rect can be turned into a script value, so the proposal stands.
    if (!engine) return proposedInParent;
    const QJSValue result = m_boundsFilter.call({engine->toScriptValue(proposedInParent), engine->toScriptValue(Quick::TZelvoQuickGesture(m_gesture))});
    if (result.isError()) {
        qmlWarning(this) << "boundsFilter threw " << result.toString() << "; the proposed rect applies";
        return proposedInParent;
    }
    const QVariant value = result.toVariant();
    // A result of another type becomes a rect with NaN in it, so the test below catches wrong
    // types and bad numbers with one warning. An empty rect of size 0 passes.
    const QRectF r = value.metaType() == QMetaType::fromType<QRectF>() ? value.toRectF()
                     : value.metaType() == QMetaType::fromType<QRect>() ? QRectF(value.toRect())
                                                                        : QRectF(qQNaN(), 0, 0, 0);
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()) ||
        r.width() < 0 || r.height() < 0) {
        qmlWarning(this) << "boundsFilter must return a rect (Qt.rect(x, y, width, height)) of finite, non-negative size, not "
                         << result.toString() << "; the proposed rect applies";
        return proposedInParent;
    }
    return r;
}

void TZelvoQuickShape::moveBodyTo(const QPointF& pointerInParent)
{
    // Reckoned from the press and not from the last step, so snapping errors do not add up. Bounds
    // at (10, 10), pressed at (30, 30) with the pointer now at (50, 35), give (30, 15). The
    // pointer is in the parent's coordinates because the item's own shift as it moves.
    const QPointF topLeft = m_boundsAtPress.topLeft() + pointerInParent - m_pointerAtPress;
    // Only the top left of the filter's rect is used; a move ignores any size it returns.
    setPosition(filtered(ItemMoved(bounds(), topLeft, m_snapGrid, limits())).topLeft());
}

// An unturned item resizes in its parent's frame (where the grid and the limits lie); a turned
// one in its own, with the side opposite the box kept where it is on screen.
void TZelvoQuickShape::resizeByBox(const QPointF& pointer, Qt::KeyboardModifiers modifiers)
{
    const bool inParent = unturned();
    // Adding the position turns item coordinates into the parent's, which holds only without
    // rotation and scale. A turned or scaled item keeps a zero origin and works in its own frame.
    const QPointF origin = inParent ? position() : QPointF();
    TZelvoItemResize step;
    step.zone = m_zone;
    step.current = localRect().translated(origin);
    step.atPress = QRectF(inParent ? m_boundsAtPress.topLeft() : QPointF(), m_boundsAtPress.size());
    // The grab offset aims at the box's point instead of the pointer, so the box does not jump
    // when the drag begins. An item at (40, 20), a pointer at (103, 52) and an offset of (-3, -2)
    // give (140, 70).
    step.target = pointer + m_grabOffset + origin;
    step.modifiers = modifiers;
    step.scale = screenScale();
    if (inParent) {
        step.grid = m_snapGrid;
        step.limits = limits();
    }
    // The filter expects the parent's coordinates. For an unturned item this shift is zero;
    // otherwise the rect is moved by the position here and back again before applyLocalRect().
    const QRectF proposed = ItemResized(m_settings, step).translated(position() - origin);
    const QRectF r = filtered(proposed);
    if (inParent)
        applyParentRect(r);
    else
        applyLocalRect(r.translated(-position()), m_zone);
}

void TZelvoQuickShape::applyParentRect(const QRectF& rect)
{
    // Position and size are set one after the other, so a drag that changes both emits
    // boundsChanged twice, the first time with the old size.
    setPosition(rect.topLeft());
    setSize(rect.size());
}

// rect in the item's present coordinates: the new size, placed so that the anchor of zone
// (the point a drag of it keeps) lands where it is now, under the item's rotation and scale
// about its transform origin.
void TZelvoQuickShape::applyLocalRect(const QRectF& rect, THitZone zone)
{
    // Must be mapped before setSize(), while the item still has its old transform.
    const QPointF anchorNow = toParent(AnchorPoint(rect, zone));
    const QSizeF oldSize = size();
    const QPointF originNow = transformOriginPoint();
    // A transform origin such as the centre moves with the size, so it is carried over as a
    // fraction: 50 of 100 is 0.5, which at a new width of 160 puts it at 80. An empty side takes
    // the middle.
    const QPointF originFraction(oldSize.width() > 0 ? originNow.x() / oldSize.width() : 0.5,
                                 oldSize.height() > 0 ? originNow.y() / oldSize.height() : 0.5);
    const QPointF origin(rect.width() * originFraction.x(), rect.height() * originFraction.y());
    QTransform t;
    // QTransform applies the last call first: a point is taken relative to the origin, scaled,
    // turned and shifted back.
    t.translate(origin.x(), origin.y());
    t.rotate(rotation());
    t.scale(scale(), scale());
    t.translate(-origin.x(), -origin.y());
    const QPointF anchorInNew = t.map(AnchorPoint(QRectF(QPointF(), rect.size()), zone));
    setSize(rect.size());
    // An item of 100 by 100 at (0, 0), turned by 90 degrees about its centre and widened to 140
    // with the middle of its left side as anchor, has that anchor at (50, 0). In the new item it
    // maps to (70, -20), so the position becomes (-20, 20) and the anchor stays put.
    setPosition(anchorNow - anchorInNew);
}

void TZelvoQuickShape::turnToward(const QPointF& pointerInScene, Qt::KeyboardModifiers modifiers)
{
    const QPointF centre = mapToScene(QPointF(width() / 2, height() / 2));
    // A pointer exactly on the centre gives no direction, so the rotation stays.
    if (pointerInScene == centre) return;
    qreal parentRotation = 0;
    if (const QQuickItem* parent = parentItem()) {
        const QPointF d = parent->mapToScene(QPointF(1, 0)) - parent->mapToScene(QPointF(0, 0));
        // The item's rotation is relative to its parent, while both points are in the scene. The
        // parent's turn is read from where its x axis points: (0, 1) means 90 degrees.
        parentRotation = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    }
    setRotation(RotationToward(centre, pointerInScene, parentRotation, modifiers.testFlag(Qt::ShiftModifier)));
}

// Arrows move (Ctrl: ten steps) or go to the next grid line, Shift+arrows resize by the
// bottom-right corner, [ and ] turn; each key is one gesture.
bool TZelvoQuickShape::keyStep(const QKeyEvent* event)
{
    const auto action = KeyActionFor(event->key(), event->modifiers(), m_settings.rotatable, m_settings.traits.equalSides);
    // A false result sends the key on to the base class.
    if (!action) return false;
    if (action->kind == TZelvoKeyAction::Turn) {
        startGesture(hzRotation, true, event->modifiers());
        // Adding 360 keeps a small turn below zero in range: 10 - 15 gives 355, and 350 + 15 gives
        // 5.
        setRotation(std::fmod(rotation() + action->degrees + 360.0, 360.0));
    } else if (action->kind == TZelvoKeyAction::Resize) {
        startGesture(hzBottomRight, true, event->modifiers());
        const QRectF local = KeyResized(m_settings, localRect(), *action, screenScale());
        // Moved by the position for the filter and back for applyLocalRect(), as in a mouse
        // resize. The bottom-right zone keeps the top-left corner in place.
        applyLocalRect(filtered(local.translated(position())).translated(-position()), hzBottomRight);
    } else {
        startGesture(hzBody, true, event->modifiers());
        setPosition(filtered(KeyMoved(bounds(), *action, m_snapGrid, limits())).topLeft());
    }
    finishGesture();
    return true;
}

void TZelvoQuickShape::setActive(bool on)
{
    if (on == m_active) return;
    m_active = on;
    // The active state picks the looks and, with autoHideBoxes, whether the boxes show at all.
    update();
    Q_EMIT activeChanged();
}

// A box shows the size cursor along its direction as it appears on screen, turned or not.
void TZelvoQuickShape::showCursorFor(THitZone zone)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (zone == hzBody) {
        shape = m_defaultCursor;
    } else if (zone == hzRotation) {
        // The closed hand depends on m_inGesture, so a press calls this after startGesture().
        shape = m_inGesture ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    } else if (IsBox(zone)) {
        const QPointF c(width() / 2, height() / 2);
        // The difference of two mapped points leaves just the direction: under a quarter turn (1,
        // 0) becomes (0, 1), and the cursor turns with the box.
        shape = SizeCursorAlong(mapToScene(c + BoxDirection(zone)) - mapToScene(c));
    }
    // Set even when the shape is unchanged, because hoverLeaveEvent() unsets the cursor; only the
    // signal is held back.
    setCursor(shape);
    if (shape == m_cursorShape) return;
    m_cursorShape = shape;
    Q_EMIT cursorShapeChanged();
}

// ---- input ----

void TZelvoQuickShape::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    const THitZone zone = ItemHitTest(m_settings, localRect(), p, screenScale(), reachOf(event));
    if (zone == hzOutside || event->button() != Qt::LeftButton) {
        // Off a circle's or an ellipse's shape: the press belongs to what lies beneath.
        event->ignore();
        return;
    }
    // Ends a gesture still open, before its zone and bounds are overwritten, so that its
    // sizingStarted gets a matching sizingFinished.
    finishGesture();
    forceActiveFocus(Qt::MouseFocusReason);
    m_grabOffset = IsBox(zone) ? BoxPoint(localRect(), zone) - p : QPointF();
    m_pointerAtPress = toParent(p);
    startGesture(zone, false, event->modifiers());
    // Keeps a Flickable or similar parent from taking over the drag.
    setKeepMouseGrab(true);
    setActive(true);
    showCursorFor(zone);
    event->accept();
}

void TZelvoQuickShape::mouseMoveEvent(QMouseEvent* event)
{
    // After Escape the button may still be down; these moves must not touch the restored item.
    if (!m_inGesture || m_dragCancelled) return;
    // Refreshed at each step, so the filter sees the keys held now and not those of the press.
    m_gesture.setModifiers(event->modifiers());
    if (m_zone == hzBody)
        moveBodyTo(toParent(event->position()));
    else if (m_zone == hzRotation)
        turnToward(event->scenePosition(), event->modifiers());
    else if (IsBox(m_zone))
        resizeByBox(event->position(), event->modifiers());
}

void TZelvoQuickShape::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (m_inGesture) m_gesture.setModifiers(event->modifiers());
    m_dragCancelled = false;
    setKeepMouseGrab(false);
    finishGesture();
    // The active look stays while the pointer is over the item.
    if (!m_hovered) setActive(false);
}

// A lost grab (a popup, the item hidden or taken away) ends the gesture where it stands.
void TZelvoQuickShape::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    // Does nothing when a release or Escape has already ended the gesture.
    finishGesture();
    if (!m_hovered) setActive(false);
}

void TZelvoQuickShape::hoverEnterEvent(QHoverEvent* event)
{
    hoverMoveEvent(event);
}

void TZelvoQuickShape::hoverMoveEvent(QHoverEvent* event)
{
    const THitZone zone = ItemHitTest(m_settings, localRect(), event->position(), screenScale());
    m_hovered = zone != hzOutside;
    // During a drag the pointer may stray over other zones, yet mouseMoveEvent() still needs the
    // zone that was pressed.
    if (!m_inGesture) m_zone = zone;
    // Kinds with hoverFollowsZone become active only over a zone that is hit; for the others,
    // hovering anywhere in the item is enough.
    setActive(m_inGesture || (m_settings.traits.hoverFollowsZone ? m_hovered : true));
    showCursorFor(zone);
}

void TZelvoQuickShape::hoverLeaveEvent(QHoverEvent*)
{
    m_hovered = false;
    // A drag that leaves the item stays active; the release then clears it, since m_hovered is
    // false.
    if (!m_inGesture) setActive(false);
    unsetCursor();
    if (m_cursorShape != Qt::ArrowCursor) {
        m_cursorShape = Qt::ArrowCursor;
        Q_EMIT cursorShapeChanged();
    }
}

void TZelvoQuickShape::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_inGesture && !m_gesture.byKey()) {
        cancelGesture();
        event->accept();
        return;
    }
    // Keys are not taken as steps during a drag, which would overwrite the bounds its Escape
    // restores.
    if (m_keyboardSizing && !m_inGesture && keyStep(event)) {
        event->accept();
        return;
    }
    QQuickPaintedItem::keyPressEvent(event);
}

void TZelvoQuickShape::focusOutEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusOutEvent(event);
    // A key gesture is left alone, as keyStep() finishes it itself even when a handler moves the
    // focus away.
    if (m_inGesture && !m_gesture.byKey()) finishGesture();
}

// ---- painting ----

void TZelvoQuickShape::paint(QPainter* painter)
{
    paintShape(painter);
}

// The core's routine, in item units: at scale 1 a type draws exactly the widget's pixels; the
// boxes keep their screen size.
void TZelvoQuickShape::paintShape(QPainter* painter)
{
    const qreal scale = screenScale();
    // The box size is divided by the scale that will enlarge it again: 8 pixels at scale 2 are 4
    // item units.
    const TZelvoBoxLayout<std::int64_t> layout{m_settings.traits.body, m_settings.boxes, m_settings.traits.reachFactor,
                                               std::llround(width()), std::llround(height()),
                                               std::llround(m_settings.boxSize / scale), m_settings.boxPos};
    const bool activeShape = m_active && m_activeAnimation;
    const TZelvoQuickLook& shapeLook = activeShape ? m_activeLook : m_look;
    TZelvoShapeLook look;
    look.stroke = strokeOf(shapeLook);
    look.fill = fillOf(shapeLook);
    if (m_displayInfo) {
        look.readout.text = readoutText(ShapeInset(ItemBoxLayout(m_settings, localRect(), scale)));
        look.readout.font = activeShape ? m_activeDisplayFont : m_displayFont;
    }
    look.centerMark = m_centerMark;
    look.centerMarkRadius = m_centerMarkRadius;
    look.centerMarkPicture = m_centerMarkPicture.get();
    // Hidden boxes are still hit, since the hit test reads m_settings and not this flag.
    look.showBoxes = !m_autoHideBoxes || m_active;
    const TZelvoQuickLook& boxes = m_active && m_activeBoxAnimation ? m_activeBoxLook : m_boxLook;
    look.boxStroke = strokeOf(boxes);
    look.boxFill = fillOf(boxes);
    look.focusRect = m_keyboardSizing && hasActiveFocus();
    TZelvoShapePainter(TZelvoPixelPainter(painter), layout).Paint(look);
}

// The read-out's template with %w, %h, %l and %t (any case): the outline's size and place.
QString TZelvoQuickShape::readoutText(qreal inset) const
{
    const TZelvoBoxLayout<double> layout = ItemBoxLayout(m_settings, localRect(), screenScale());
    // The inset moves the item's corner to the outline's: x 10.3 with an inset of 4 reads 14.
    return ReadoutText(m_displayInfoFormat, qRound(ShapeExtent(layout, width())), qRound(ShapeExtent(layout, height())),
                       qRound(x() + inset), qRound(y() + inset));
}

// ---- the four types ----

TZelvoQuickRect::TZelvoQuickRect(QQuickItem* parent) : TZelvoQuickReadoutShape(ZelvoKinds::Rect, parent) {}
TZelvoQuickSquare::TZelvoQuickSquare(QQuickItem* parent) : TZelvoQuickReadoutShape(ZelvoKinds::Square, parent) {}
// The circle and the ellipse derive from the shape directly, so QML gets no read-out properties on
// them.
TZelvoQuickCircle::TZelvoQuickCircle(QQuickItem* parent) : TZelvoQuickShape(ZelvoKinds::Circ, parent) {}
TZelvoQuickEllipse::TZelvoQuickEllipse(QQuickItem* parent) : TZelvoQuickShape(ZelvoKinds::Ellipse, parent) {}

} // namespace Zelvo
