#include "ZelvoSizingShape.h"

#include "ZelvoAccessibleShape_p.h"
#include "ZelvoItemGeometry.h"
#include "ZelvoShapePainter.h"
#include "ZelvoSnapGuides_p.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace Zelvo {

namespace {

using i64 = std::int64_t;
using Edges = TZelvoEdges<i64>;

int sat(i64 v) { return SaturateToInt(v); }

Edges edgesOf(i64 left, i64 top, i64 width, i64 height)
{
    return {left, top, left + width, top + height};
}

// What KeepInParent keeps the control inside: its parent's client area.
Edges clientEdges(const QWidget* parent)
{
    return edgesOf(0, 0, parent->width(), parent->height());
}

Qt::KeyboardModifiers qtModifiersOf(TShiftState shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift.testFlag(ssShift)) modifiers |= Qt::ShiftModifier;
    if (shift.testFlag(ssCtrl)) modifiers |= Qt::ControlModifier;
    if (shift.testFlag(ssAlt)) modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace

TZelvoSizingShape::TZelvoSizingShape(QWidget* owner, const TZelvoShapeTraits& traits)
    : TGraphicControl(owner), m_traits(traits), m_enabledBoxes(traits.boxes)
{
    SetWidth(100);
    SetHeight(100);
    InstallZelvoAccessibility();
}

TZelvoSizingShape::~TZelvoSizingShape() = default;

TZelvoSizingShape::Looks& TZelvoSizingShape::looks() const
{
    if (!m_looks) {
        m_looks = std::make_unique<Looks>();
        // The active looks and the picture repaint nothing when they change: they show at
        // the next repaint.
        auto* self = const_cast<TZelvoSizingShape*>(this);
        self->WatchStyle(m_looks->normalBrush);
        self->WatchStyle(m_looks->normalPen);
        self->WatchStyle(m_looks->normalBoxBrush);
        self->WatchStyle(m_looks->normalBoxPen);
    }
    return *m_looks;
}

const TZelvoSizingShape::Looks& TZelvoSizingShape::looksOrDefaults() const
{
    static const Looks defaults;
    return m_looks ? *m_looks : defaults;
}

void TZelvoSizingShape::SetCustomCenterMark(const TPicture* picture)
{
    if (!picture) return;
    looks().customCenterMark.Assign(*picture);
    Invalidate();
}

QPixmap TZelvoSizingShape::customCenterMarkPixmap() const
{
    const TGraphic* graphic = looksOrDefaults().customCenterMark.Graphic();
    if (!graphic || graphic->Empty()) return {};
    // The image itself: drawing it would key out its transparent colour.
    if (const auto* bitmap = dynamic_cast<const TBitmapGraphic*>(graphic)) return QPixmap::fromImage(bitmap->Image());
    QPixmap pixmap(graphic->Width(), graphic->Height());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    graphic->Draw(painter, 0, 0);
    return pixmap;
}

void TZelvoSizingShape::setCustomCenterMarkPixmap(const QPixmap& pixmap)
{
    const TBitmapGraphic graphic(pixmap.toImage());
    looks().customCenterMark.SetGraphic(pixmap.isNull() ? nullptr : &graphic);
    Invalidate();
}

void TZelvoSizingShape::SetKeyboardSizing(bool on)
{
    m_keyboardSizing = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (!on && hasFocus()) clearFocus();
    if (QAccessible::isActive()) {
        QAccessible::State focusable;
        focusable.focusable = true;
        QAccessibleStateChangeEvent change(this, focusable);
        QAccessible::updateAccessibility(&change);
    }
    Invalidate();
}

void TZelvoSizingShape::SetEnabledBoxes(TZelvoBoxes boxes)
{
    m_enabledBoxes = static_cast<std::uint16_t>(boxes.toInt() & m_traits.boxes);
    Invalidate();
}

void TZelvoSizingShape::SetBoundsFilter(TBoundsFilter filter)
{
    if (!filter && !m_extras) return;
    extras().boundsFilter = filter ? std::make_shared<const TBoundsFilter>(std::move(filter)) : nullptr;
}

void TZelvoSizingShape::SetAspectRatio(double ratio)
{
    if (ratio == 0 && !m_extras) return;
    extras().aspectRatio = ratio;
}

TZelvoSizingShape::Extras& TZelvoSizingShape::extras()
{
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void TZelvoSizingShape::StyleChanged(TGraphicsObject*)
{
    Invalidate();
}

TZelvoBoxLayout<std::int64_t> TZelvoSizingShape::boxLayout() const
{
    return {m_traits.body, m_enabledBoxes, m_traits.reachFactor, Width(), Height(), m_boxSize, m_boxPos};
}

int TZelvoSizingShape::ShapeInset() const
{
    return sat(Zelvo::ShapeInset(boxLayout()));
}

TRect TZelvoSizingShape::ShapeRect() const
{
    const i64 k = ShapeInset();
    return Rect(sat(k), sat(k), sat(Width() - k), sat(Height() - k));
}

int TZelvoSizingShape::ShapeLeft() const { return sat(i64{Left()} + ShapeInset()); }
int TZelvoSizingShape::ShapeTop() const { return sat(i64{Top()} + ShapeInset()); }

// dbpMiddle takes off BoxSize itself, not twice the inset: one less than the drawn
// outline for an odd BoxSize, as the control has always reported.
int TZelvoSizingShape::shapeExtent(int length) const
{
    return sat(ShapeExtent(boxLayout(), length));
}

int TZelvoSizingShape::ShapeWidth() const { return shapeExtent(Width()); }
int TZelvoSizingShape::ShapeHeight() const { return shapeExtent(Height()); }

TPoint TZelvoSizingShape::ShapeCenter() const
{
    return {ShapeWidth() / 2, ShapeHeight() / 2};
}

bool TZelvoSizingShape::ShowsActiveLook(bool animationFlag) const
{
    return m_active && animationFlag && !ComponentState().testFlag(csDesigning);
}

// ---- painting ----

// The routine's order and rules; the shape, the read-out, the centre mark and the boxes come
// from the virtual functions, with the looks set on the canvas as they have always been.
class Q_DECL_HIDDEN TZelvoSizingShape::ControlPainter final : public TZelvoShapePainter {
public:
    ControlPainter(TZelvoSizingShape& shape, TCanvas& canvas)
        : TZelvoShapePainter(canvas.Pixels(), shape.boxLayout()), m_shape(shape), m_canvas(canvas)
    {
    }

    void DrawShape(const TZelvoEdges<std::int64_t>&, const TZelvoStroke&, const TZelvoFill&) override
    {
        const bool active = m_shape.ShowsActiveLook(m_shape.m_activeAnimation);
        const Looks& looks = m_shape.looksOrDefaults();
        m_canvas.SetBrush(active ? &looks.activeBrush : &looks.normalBrush);
        m_canvas.SetPen(active ? &looks.activePen : &looks.normalPen);
        m_shape.DrawShape(&m_canvas, m_shape.ShapeRect());
    }
    void DrawReadout(const TZelvoReadout&, int, const TZelvoFill&) override { m_shape.PaintReadout(); }
    void DrawCenterMark(TCenterMark kind, int, const TZelvoPicture*, const TZelvoStroke&, const TZelvoFill&) override
    {
        m_shape.DrawCenterMark(&m_canvas, kind);
    }
    void DrawBoxes(const TZelvoStroke&, const TZelvoFill&) override
    {
        setBoxLook();
        m_shape.DrawBoxes(&m_canvas);
    }
    // OnPaint finds the canvas with the boxes' look, whether they were drawn or not.
    void setBoxLook()
    {
        const bool active = m_shape.ShowsActiveLook(m_shape.m_activeBoxAnimation);
        const Looks& looks = m_shape.looksOrDefaults();
        m_canvas.SetBrush(active ? &looks.activeBoxBrush : &looks.normalBoxBrush);
        m_canvas.SetPen(active ? &looks.activeBoxPen : &looks.normalBoxPen);
    }

private:
    TZelvoSizingShape& m_shape;
    TCanvas& m_canvas;
};

// The parts say which are drawn; the virtual functions draw them with the control's own
// pens, brushes and fonts.  The selected outline and the focus rectangle are the routine's.
void TZelvoSizingShape::Paint()
{
    TCanvas* canvas = Canvas();
    TZelvoShapeLook look;
    look.centerMark = m_centerMark;
    look.centerMarkRadius = m_centerMarkRadius;
    // In 8 bits, as a pen holds a colour.
    if (m_extras && m_extras->selectedLook)
        look.selectedOutline = QColor::fromRgba(palette().color(QPalette::Highlight).rgba());
    look.showBoxes = !m_autoHideBoxes || m_active;
    look.focusRect = m_keyboardSizing && hasFocus();
    ControlPainter painter(*this, *canvas);
    painter.Paint(look);
    if (!look.showBoxes || look.focusRect) painter.setBoxLook();
    OnPaint(this);
}

void TZelvoSizingShape::setSelectedLook(bool on)
{
    if (on == (m_extras && m_extras->selectedLook)) return;
    extras().selectedLook = on;
    Invalidate();
}

QRect TZelvoSizingShape::filteredProposal(const QRect& proposed, const TZelvoGesture& gesture) const
{
    if (!m_extras || !m_extras->boundsFilter) return proposed;
    // The filter may replace itself: it runs on its own reference.
    const std::shared_ptr<const TBoundsFilter> filter = m_extras->boundsFilter;
    return (*filter)(proposed, gesture);
}

TZelvoSnapGuides& TZelvoSizingShape::snapGuides()
{
    if (!m_guides) m_guides = std::make_unique<TZelvoSnapGuides>(this);
    return *m_guides;
}

namespace {

// The control's rectangles in the core's coordinates.
TZelvoEdges<std::int64_t> edgesOf(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// CustomCenterMark as the routine draws the mark: made see-through first, as the mark always is.
class CustomMark final : public TZelvoPicture {
public:
    explicit CustomMark(TGraphic& graphic) : m_graphic(graphic) {}
    QSize Size() const override { return {m_graphic.Width(), m_graphic.Height()}; }
    void Draw(QPainter& painter, int x, int y) const override
    {
        m_graphic.SetTransparent(true);
        m_graphic.Draw(painter, x, y);
    }

private:
    TGraphic& m_graphic;
};

} // namespace

void TZelvoSizingShape::DrawShape(TCanvas* canvas, const TRect& rect)
{
    TZelvoShapePainter(canvas->Pixels(), boxLayout())
        .DrawShape(edgesOf(rect), canvas->Pen()->ToStroke(), canvas->Brush()->ToFill());
}

void TZelvoSizingShape::DrawCenterMark(TCanvas* canvas, TCenterMark kind)
{
    TGraphic* graphic = m_looks ? m_looks->customCenterMark.Graphic() : nullptr;
    const std::optional<CustomMark> picture = graphic ? std::make_optional<CustomMark>(*graphic) : std::nullopt;
    TZelvoShapePainter(canvas->Pixels(), boxLayout())
        .DrawCenterMark(kind, m_centerMarkRadius, picture ? &*picture : nullptr, canvas->Pen()->ToStroke(),
                        canvas->Brush()->ToFill());
}

void TZelvoSizingShape::DrawBoxes(TCanvas* canvas)
{
    TZelvoShapePainter(canvas->Pixels(), boxLayout()).DrawBoxes(canvas->Pen()->ToStroke(), canvas->Brush()->ToFill());
}

// ---- interaction ----

bool TZelvoSizingShape::PointInBody(int x, int y) const
{
    return InBody(boxLayout(), x, y);
}

THitZone TZelvoSizingShape::hitTest(int x, int y) const
{
    const THitZone box = BoxAt(boxLayout(), x, y);
    if (box != hzBody) return box;
    return PointInBody(x, y) ? hzBody : hzOutside;
}

TCursor TZelvoSizingShape::cursorFor(THitZone zone) const
{
    switch (zone) {
    case hzTopLeft: case hzBottomRight: return crSizeNWSE;
    case hzTopRight: case hzBottomLeft: return crSizeNESW;
    case hzTopMiddle: case hzBottomMiddle: return crSizeNS;
    case hzMiddleLeft: case hzMiddleRight: return crSizeWE;
    case hzBody: return m_defaultCursor;
    case hzOutside: case hzRotation: return crDefault; // widgets do not turn
    }
    return crDefault;
}

void TZelvoSizingShape::setActive(bool active)
{
    if (m_active == active) return;
    m_active = active;
    Invalidate();
}

// The gesture, the bounds Escape restores and the end of a cancelled drag belong to the
// left button; every button presses the control.
void TZelvoSizingShape::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const QPointer<TZelvoSizingShape> alive(this);
    // Synthesised presses and shapes moved under a still pointer come without a move here.
    if (!m_pressed && !pointerSeenAt(x, y)) {
        trackPointer(x, y);
        SetCursor(cursorFor(m_hitZone));
    }
    m_downPoint = {x, y};
    m_pressed = true;
    if (button == mbLeft) {
        m_boundsAtPress = {Left(), Top(), Width(), Height()};
        // A drag whose release never came (the mouse taken by a popup) ends here.
        finishGesture();
        // A handler may have deleted or hidden the control meanwhile (a hide ends the press).
        if (!alive) return;
        if (m_pressed && m_hitZone != hzOutside) startGesture(m_hitZone, false, qtModifiersOf(shift));
        if (!alive) return;
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TZelvoSizingShape::MouseMove(TShiftState shift, int x, int y)
{
    if (!m_pressed) trackPointer(x, y);
    SetCursor(cursorFor(m_hitZone));
    // Only the left press that began a gesture drags, until the gesture ends (release,
    // Escape, input lost): a left button held since a press elsewhere, off a circle's or
    // ellipse's shape, or after the drag ended, moves nothing.
    if (shift.testFlag(ssLeft) && m_inGesture) {
        m_gesture.setModifiers(qtModifiersOf(shift));
        const QPointer<TZelvoSizingShape> alive(this);
        if (m_hitZone == hzBody) {
            dragBody(x, y);
        } else if (m_hitZone != hzOutside) {
            const bool modifiers = m_sizingModifiers;
            dragBox(m_hitZone, x, y,
                    {.keepRatio = modifiers && shift.testFlag(ssShift),
                     .aboutCentre = modifiers && (shift.testFlag(ssAlt) || shift.testFlag(ssCtrl)),
                     .snap = true});
        }
        if (!alive) return;
    }
    m_lastMove = {{x, y}, m_boundsChanges};
    TGraphicControl::MouseMove(shift, x, y);
}

void TZelvoSizingShape::trackPointer(int x, int y)
{
    m_hitZone = hitTest(x, y);
    if (m_traits.hoverFollowsZone) setActive(m_hitZone != hzOutside);
}

bool TZelvoSizingShape::pointerSeenAt(int x, int y) const
{
    return m_lastMove && m_lastMove->point == TPoint{x, y} && m_lastMove->boundsChanges == m_boundsChanges;
}

// Qt sends this control no more of the press: the drag ends where it stands, and the next
// press starts afresh.  Where Qt is still busy with the control, sizingFinished comes from
// the event loop, so that a slot may delete the control.
void TZelvoSizingShape::CaptureLost(bool qtBusy)
{
    if (!m_pressed && !m_inGesture) return;
    m_pressed = false;
    if (m_guides) m_guides->hide();
    if (!qtBusy || !m_inGesture) {
        finishGesture(false);
        return;
    }
    m_inGesture = false;
    QMetaObject::invokeMethod(
        this, [this, gesture = m_gesture, after = BoundsRect()] { Q_EMIT sizingFinished(gesture.startBounds(), after, gesture); },
        Qt::QueuedConnection);
}

bool TZelvoSizingShape::StepGuard::holds() const
{
    return m_shape && (!m_inGesture || m_shape->m_inGesture);
}

// The sibling lines for a drag that snaps to them (gathered at its first step), or none.
const TZelvoSnapLines<std::int64_t>* TZelvoSizingShape::snapLines()
{
    return m_snapDistance > 0 ? &snapGuides().siblingLines() : nullptr;
}

// The body follows the pointer; the snapping and the parent's edges have their say.  An
// aligned control stays where its alignment puts it.
void TZelvoSizingShape::dragBody(int x, int y)
{
    if (AlignSetsPosition()) return;
    const i64 left = sat(i64{Left()} + x - m_downPoint.X);
    const i64 top = sat(i64{Top()} + y - m_downPoint.Y);
    const Edges current = edgesOf(Left(), Top(), Width(), Height());
    TZelvoMoveStep<i64> step{edgesOf(left, top, Width(), Height()), current, {m_snapGrid, m_snapDistance, snapLines()}, {}};
    if (m_keepInParent && parentWidget()) step.limits = clientEdges(parentWidget());
    TZelvoGuides<i64> guides;
    const Edges e = MoveProposal(step, guides);
    const QPointer<TZelvoSizingShape> alive(this);
    applyFiltered(sat(e.left), sat(e.top), Width(), Height());
    if (alive && m_guides) m_guides->showOn(edgesOf(Left(), Top(), Width(), Height()), guides);
}

// The dragged box goes to the pointer, and the rules have their say in their order; an aligned
// control keeps the sides its alignment sets.
void TZelvoSizingShape::dragBox(THitZone zone, int x, int y, const DragOptions& options)
{
    TZelvoResizeStep<i64> step;
    step.zone = zone;
    step.current = edgesOf(Left(), Top(), Width(), Height());
    step.atPress = edgesOf(m_boundsAtPress.left, m_boundsAtPress.top, m_boundsAtPress.width, m_boundsAtPress.height);
    step.x = step.current.left + x;
    step.y = step.current.top + y;
    step.keepRatio = options.keepRatio;
    step.aboutCentre = options.aboutCentre;
    step.snapOn = options.snap;
    step.equalSides = keepsEqualSides();
    step.aspectRatio = AlignSetsPosition() ? 0 : AspectRatio();
    step.snap = {m_snapGrid, options.snap ? m_snapDistance : 0, options.snap ? snapLines() : nullptr};
    if (m_keepInParent && parentWidget()) step.limits = clientEdges(parentWidget());
    step.sizeLimits = {minimumWidth(), minimumHeight(),
                       maximumWidth() < QWIDGETSIZE_MAX ? std::optional<i64>(maximumWidth()) : std::nullopt,
                       maximumHeight() < QWIDGETSIZE_MAX ? std::optional<i64>(maximumHeight()) : std::nullopt};
    step.minimum = 2 * i64{m_boxSize};
    TZelvoGuides<i64> guides;
    const Edges e = ResizeProposal(step, guides);
    const QPointer<TZelvoSizingShape> alive(this);
    applyAligned(sat(e.left), sat(e.top), sat(e.width()), sat(e.height()));
    if (alive && m_guides) m_guides->showOn(edgesOf(Left(), Top(), Width(), Height()), guides);
}

// An aligned square or circle has the unequal sides its alignment gives it, and its free
// side follows the pointer.
bool TZelvoSizingShape::keepsEqualSides() const
{
    return m_traits.equalSides && !AlignSetsPosition();
}

void TZelvoSizingShape::startGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers)
{
    m_inGesture = true;
    m_gesture = TZelvoGesture(zone, byKey, modifiers, BoundsRect());
    Q_EMIT sizingStarted(m_gesture.startBounds(), m_gesture);
}

void TZelvoSizingShape::finishGesture(bool removeGuides)
{
    if (m_guides && removeGuides) m_guides->clear();
    if (!m_inGesture) return;
    m_inGesture = false;
    Q_EMIT sizingFinished(m_gesture.startBounds(), BoundsRect(), m_gesture);
}

void TZelvoSizingShape::BoundsChanged()
{
    Q_EMIT boundsChanged(BoundsRect());
}

// Each coordinate is set on its own (its own Resize), and only when the size that governs
// it reaches 2 * BoxSize; below that the axis stays as it is, unclamped.  The widget moves
// once, to where the setters end.  A zero or negative BoxSize still never lets the mouse
// make a size negative.
void TZelvoSizingShape::ApplyBounds(int left, int top, int width, int height)
{
    const Edges e = KeepMinimum(edgesOf(left, top, width, height), edgesOf(Left(), Top(), Width(), Height()), 2 * i64{m_boxSize});
    applyAligned(sat(e.left), sat(e.top), sat(e.width()), sat(e.height()));
}

// Of an aligned control only the sides its alignment leaves free change; the alignment
// places it from there.
void TZelvoSizingShape::applyAligned(int left, int top, int width, int height)
{
    if (AlignSetsPosition()) {
        left = Left();
        top = Top();
    }
    if (AlignSetsWidth()) width = Width();
    if (AlignSetsHeight()) height = Height();
    applyFiltered(left, top, width, height);
}

// The filter sees the proposal as a widget could hold it, and its answer is read in 64 bits,
// so that any rectangle it returns is safe.  It may replace itself or delete the control: it
// runs on its own reference and a copy of the gesture.
void TZelvoSizingShape::applyFiltered(i64 left, i64 top, i64 width, i64 height)
{
    if (!m_extras || !m_extras->boundsFilter) {
        applyStep(sat(left), sat(top), sat(width), sat(height));
        return;
    }
    const std::shared_ptr<const TBoundsFilter> filter = m_extras->boundsFilter;
    const TZelvoGesture gesture = m_gesture;
    // The filter may also end the gesture (hiding the control): the step then stops.
    const StepGuard guard(this);
    const QRect r = (*filter)(WidgetRectOf({left, top, width, height}), gesture);
    if (!guard.holds()) return;
    applyStep(r.left(), r.top(), sat(i64{r.right()} - r.left() + 1), sat(i64{r.bottom()} - r.top() + 1));
}

// Each changed coordinate through its own setter, in the order left, top, width, height; the
// widget moves once, to where the setters end.
void TZelvoSizingShape::applyStep(int left, int top, int width, int height)
{
    const TPlacementRun run(this, left, top, width, height);
    const StepGuard guard(this);
    if (left != Left()) SetLeft(left);
    if (!guard.holds()) return;
    if (top != Top()) SetTop(top);
    if (!guard.holds()) return;
    if (width != Width()) SetWidth(width);
    if (!guard.holds()) return;
    if (height != Height()) SetHeight(height);
}

void TZelvoSizingShape::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_pressed = false;
    if (button == mbLeft) {
        if (m_inGesture) m_gesture.setModifiers(qtModifiersOf(shift));
        const QPointer<TZelvoSizingShape> alive(this);
        finishGesture();
        if (!alive) return;
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

// TGraphicControl has already asked for the repaint a bounds change needs.
void TZelvoSizingShape::Resize()
{
    ++m_boundsChanges;
    notifyAccessibleBounds();
    TGraphicControl::Resize();
}

void TZelvoSizingShape::notifyAccessibleBounds()
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent location(this, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&location);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

// The object name is the accessible name only while there is no hint.
void TZelvoSizingShape::announceObjectNameAsName()
{
    if (Hint().isEmpty()) AnnounceAccessibleName(this);
}

// The hint is the accessible name whenever there is one.
void TZelvoSizingShape::HintChanged()
{
    AnnounceAccessibleName(this);
    TGraphicControl::HintChanged();
}

// ---- keyboard sizing ----

void TZelvoSizingShape::keyPressEvent(QKeyEvent* event)
{
    if (m_keyboardSizing && sizingKey(event->key(), event->modifiers()))
        event->accept();
    else
        TGraphicControl::keyPressEvent(event);
}

bool TZelvoSizingShape::sizingKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape) {
        // Only a mouse drag is open when a key arrives; a key step ends within its key.
        if (!m_inGesture) return false;
        cancelDrag();
        return true;
    }
    // Equal sides are kept by the resize itself, as a drag of the corner keeps them.
    const auto action = KeyActionFor(key, modifiers, false, false);
    if (!action) return false;
    const bool resize = action->kind == TZelvoKeyAction::Resize;
    // A key during a mouse drag is part of the drag's gesture; a resize acts as a drag of the
    // bottom-right corner.
    const bool gesture = !m_inGesture;
    const QPointer<TZelvoSizingShape> alive(this);
    if (gesture)
        startGesture(resize ? hzBottomRight : hzBody, true, modifiers);
    else
        m_gesture.setModifiers(modifiers);
    if (!alive || (gesture && !m_inGesture)) return true;
    if (resize)
        resizeStep(action->dx, action->dy, action->steps);
    else
        moveStep(action->dx, action->dy, action->steps);
    if (alive && gesture) finishGesture();
    return true;
}

// As a drag of the body: each coordinate through its own setter.
void TZelvoSizingShape::moveStep(int dx, int dy, int steps)
{
    if (AlignSetsPosition()) return;
    const Edges current = edgesOf(Left(), Top(), Width(), Height());
    TZelvoMoveStep<i64> step{edgesOf(SteppedEdge(i64{Left()}, dx, steps, i64{m_snapGrid}),
                                     SteppedEdge(i64{Top()}, dy, steps, i64{m_snapGrid}), Width(), Height()),
                             current, {}, {}};
    if (m_keepInParent && parentWidget()) step.limits = clientEdges(parentWidget());
    TZelvoGuides<i64> guides;
    const Edges e = MoveProposal(step, guides);
    applyFiltered(e.left, e.top, Width(), Height());
}

// As a drag of the bottom-right corner, box or not: the right and bottom edges follow,
// the minimum rule applies, and equal sides grow and shrink together.
void TZelvoSizingShape::resizeStep(int dx, int dy, int steps)
{
    if (keepsEqualSides()) dx = dy = dx + dy;
    const i64 right = SteppedEdge(i64{Left()} + Width(), dx, steps, i64{m_snapGrid});
    const i64 bottom = SteppedEdge(i64{Top()} + Height(), dy, steps, i64{m_snapGrid});
    dragBox(hzBottomRight, sat(right - Left()), sat(bottom - Top()), {});
}

// Back to the bounds at the press, each changed coordinate through its own setter.
void TZelvoSizingShape::cancelDrag()
{
    m_gesture.setCancelled(true);
    const Bounds b = m_boundsAtPress;
    const QPointer<TZelvoSizingShape> alive(this);
    applyStep(b.left, b.top, b.width, b.height);
    if (alive) finishGesture();
}

void TZelvoSizingShape::focusInEvent(QFocusEvent* event)
{
    TGraphicControl::focusInEvent(event);
    Invalidate();
}

void TZelvoSizingShape::focusOutEvent(QFocusEvent* event)
{
    TGraphicControl::focusOutEvent(event);
    Invalidate();
}

// Entering uses the zone of the latest hit test, so a circle or ellipse entered over
// its empty corners stays in its normal look; for the others any zone counts.
void TZelvoSizingShape::MouseEnter()
{
    if (!m_pressed) setActive(m_hitZone != hzOutside);
    OnMouseEnter(this);
}

void TZelvoSizingShape::MouseLeave()
{
    if (!m_pressed) setActive(false);
    OnMouseLeave(this);
}

} // namespace Zelvo
