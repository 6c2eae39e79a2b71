#include "GraphicControl.h"

#include "ExceptionHandler.h"
#include "PopupMenu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace Zelvo {

namespace {

template <typename B>
QRect widgetGeometryFor(const B& b)
{
    return WidgetRectOf({b.left, b.top, b.width, b.height});
}

bool mouseButtonOf(Qt::MouseButton qt, TMouseButton& button)
{
    switch (qt) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

} // namespace

TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

TGraphicControl::TGraphicControl(QWidget* owner)
    : QWidget(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    m_placed = geometry();
    m_bounds = {m_placed.x(), m_placed.y(), m_placed.width(), m_placed.height()};
}

TGraphicControl::~TGraphicControl() = default;

QRect TGraphicControl::BoundsRect() const
{
    return widgetGeometryFor(bounds());
}

void TGraphicControl::SetLeft(int left) { changeBounds({left, Top(), Width(), Height()}); }
void TGraphicControl::SetTop(int top) { changeBounds({Left(), top, Width(), Height()}); }
void TGraphicControl::SetWidth(int width) { changeBounds({Left(), Top(), width, Height()}); }
void TGraphicControl::SetHeight(int height) { changeBounds({Left(), Top(), Width(), height}); }

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    changeBounds({left, top, width, height});
}

void TGraphicControl::SetHint(const QString& hint)
{
    // Controls may set it on every mouse move; only a new text is news.
    if (hint == m_hint) return;
    m_hint = hint;
    HintChanged();
}

void TGraphicControl::SetHelpKeyword(const QString& keyword)
{
    m_helpKeyword = keyword;
    if (!keyword.isEmpty() && !Loading()) m_helpType = htKeyword;
}

void TGraphicControl::SetHelpContext(int context)
{
    m_helpContext = context;
    if (!Loading()) m_helpType = htContext;
}

void TGraphicControl::changeBounds(const Bounds& requested)
{
    // A move Qt made meanwhile is a change of its own, announced first.
    if (!m_placing && geometry() != m_placed && !adoptWidgetGeometry()) return;
    // The sizes an application gave Qt as limits hold for the bounds too, so that they and
    // the widget agree; Qt's defaults limit nothing.
    Bounds bounds = requested;
    bounds.width = SaturateToInt(WithinSizeLimits(bounds.width, Qt::Horizontal));
    bounds.height = SaturateToInt(WithinSizeLimits(bounds.height, Qt::Vertical));
    if (placedByAlignment()) {
        // The new bounds are the control's place among the others of its kind and its free
        // side; the parent's alignment places it from there, through PlaceAnchored().
        m_anchoring.realign(TPlacedBounds{bounds.left, bounds.top, bounds.width, bounds.height});
        return;
    }
    if (bounds == m_bounds) return;
    m_bounds = bounds;
    if (Loading()) {
        // A form file sets each coordinate on its own: the widget is placed once, when the
        // whole file is in (PropertiesApplied).
        m_placeWhenApplied = true;
        return;
    }
    // A second request for a widget Qt already repaints would cost a pass over the dirty
    // widgets on every step of a drag.
    if (!placeWidget() || !qtRepaintsWhenPlaced()) Invalidate();
    if (notifyResize()) boundsChangeDone();
}

void TGraphicControl::PropertiesApplied()
{
    if (!m_placeWhenApplied) return;
    m_placeWhenApplied = false;
    if (!placeWidget() || !qtRepaintsWhenPlaced()) Invalidate();
}

std::int64_t TGraphicControl::WithinSizeLimits(std::int64_t size, Qt::Orientation orientation) const
{
    const bool across = orientation == Qt::Horizontal;
    const int minimum = across ? minimumWidth() : minimumHeight();
    const int maximum = across ? maximumWidth() : maximumHeight();
    if (minimum > 0) size = std::max<std::int64_t>(size, minimum);
    if (maximum < QWIDGETSIZE_MAX) size = std::min<std::int64_t>(size, maximum);
    return size;
}

bool TGraphicControl::placedByAlignment() const
{
    const QWidget* parent = parentWidget();
    return m_align != alNone && !Loading() && parent && !m_anchoring.aligning() && TakesRoomInParent(this);
}

TPlacedBounds TGraphicControl::PlacedBounds() const
{
    const Bounds b = bounds();
    return {b.left, b.top, b.width, b.height};
}

void TGraphicControl::PlaceAnchored(const TPlacedBounds& b)
{
    changeBounds({SaturateToInt(b.left), SaturateToInt(b.top), SaturateToInt(b.width), SaturateToInt(b.height)});
}

void TGraphicControl::SetAnchors(TAnchors anchors)
{
    m_anchors = anchors;
    if (Loading()) m_anchorsLoaded = true;
}

void TGraphicControl::SetAlign(TAlign align)
{
    const TAlign old = m_align;
    m_align = align;
    if (Loading()) {
        // Loaded() aligns once the whole file is read, with the Anchors it gave, if any.
        if (!m_anchorsLoaded) m_anchors = AnchorsOfAlign(align);
        return;
    }
    m_anchors = AnchorsOfAlign(align);
    const auto across = [](TAlign a) { return a == alTop || a == alBottom; };
    const auto upright = [](TAlign a) { return a == alLeft || a == alRight; };
    Bounds b = bounds();
    if ((across(old) && upright(align)) || (upright(old) && across(align))) std::swap(b.width, b.height);
    if (align == alNone) {
        // The others close up where it stood.
        if (old != alNone) m_anchoring.realign();
        return;
    }
    changeBounds(b);
    // A hidden control only stores its bounds; the others of its parent still align.
    if (!placedByAlignment() && old != alNone) m_anchoring.realign();
}

void TGraphicControl::Loaded()
{
    m_anchorsLoaded = false;
    if (m_align != alNone) m_anchoring.realign();
}

void TGraphicControl::boundsChangeDone()
{
    if (m_runs > 0)
        m_changedInRuns = true;
    else
        BoundsChanged();
}

// Counts the depth, so that a placement run can tell its own setters from a handler's.
bool TGraphicControl::notifyResize()
{
    struct Depth {
        QPointer<TGraphicControl> control;
        explicit Depth(TGraphicControl* c) : control(c) { ++c->m_resizeDepth; }
        ~Depth()
        {
            if (control) --control->m_resizeDepth;
        }
    } depth(this);
    Resize();
    return !depth.control.isNull();
}

void TGraphicControl::beginPlacementRun(const Bounds& end)
{
    ++m_runs;
    m_run.reset();
    const bool moved = setWidgetGeometry(widgetGeometryFor(end));
    m_run = PlacementRun{m_resizeDepth, moved};
}

// Normally the setters have reached the run's end; after an error in a handler they may
// have stopped short, and the widget goes back to the bounds.
void TGraphicControl::endPlacementRun()
{
    m_run.reset();
    GuardEvent([this] {
        if (placeWidget() && !qtRepaintsWhenPlaced()) Invalidate();
    });
    if (--m_runs > 0 || !m_changedInRuns) return;
    m_changedInRuns = false;
    if (!Loading()) GuardEvent([this] { BoundsChanged(); });
}

bool TGraphicControl::placeWidget()
{
    if (m_run) {
        if (m_run->depth == m_resizeDepth) return m_run->moved;
        m_run.reset();
    }
    return setWidgetGeometry(widgetGeometryFor(m_bounds));
}

bool TGraphicControl::setWidgetGeometry(const QRect& target)
{
    if (target == geometry()) return false;
    m_placing = true;
    // setGeometry would also send a QMoveEvent for the unchanged position of a pure resize.
    if (target.topLeft() == pos() && testAttribute(Qt::WA_WState_Created) && !isWindow()) {
        setAttribute(Qt::WA_Moved);
        resize(target.size());
    } else {
        setGeometry(target);
    }
    m_placing = false;
    m_placed = geometry();
    return true;
}

// Qt repaints all of a visible child it moves or resizes, except one that keeps its pixels
// (opaque ones are scrolled on a move, static contents keep theirs on a resize) or is kept
// off the screen.
bool TGraphicControl::qtRepaintsWhenPlaced() const
{
    return isVisible() && !isWindow() && !autoFillBackground() &&
           !testAttribute(Qt::WA_OpaquePaintEvent) && !testAttribute(Qt::WA_PaintOnScreen) &&
           !testAttribute(Qt::WA_StaticContents) && !testAttribute(Qt::WA_DontShowOnScreen) &&
           !testAttribute(Qt::WA_OutsideWSRange);
}

// Someone moved the widget through Qt (a layout, a designer): take its geometry as the bounds.
bool TGraphicControl::adoptWidgetGeometry()
{
    const QRect g = geometry();
    if (g == m_placed) return true;
    m_placed = g;
    m_run.reset();
    m_bounds = boundsOf(g);
    if (!qtRepaintsWhenPlaced()) Invalidate();
    if (Loading()) return true;
    if (!notifyResize()) return false;
    boundsChangeDone();
    return true;
}

void TGraphicControl::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_placing) adoptWidgetGeometry();
}

void TGraphicControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_placing) adoptWidgetGeometry();
}

void TGraphicControl::SetCursor(TCursor cursor)
{
    // Shapes set the cursor on every mouse move; Qt would rebuild and resend it each time.
    if (cursor == m_cursor) return;
    m_cursor = cursor;
    if (cursor == crDefault)
        unsetCursor();
    else
        setCursor(QCursor(CursorToShape(cursor)));
}

bool TGraphicControl::ShowHint() const
{
    if (!m_parentShowHint) return m_showHint;
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        const QVariant v = p->property("ShowHint");
        if (v.isValid()) return v.toBool();
    }
    return false;
}

void TGraphicControl::SetShowHint(bool show)
{
    m_showHint = show;
    m_parentShowHint = false;
}

void TGraphicControl::SetDesigning(bool designing)
{
    m_state.setFlag(csDesigning, designing);
    Invalidate();
}

void TGraphicControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TGraphicControl::MouseMove(TShiftState shift, int x, int y)
{
    OnMouseMove(this, shift, x, y);
}

void TGraphicControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseUp(this, button, shift, x, y);
}

void TGraphicControl::Resize()
{
    OnResize(this);
}

// Every Qt event is a boundary: an error from a handler is reported, never thrown into Qt.
bool TGraphicControl::event(QEvent* event)
{
    m_anchoring.controlEvent(event);
    if (bool qtBusy = false; losesCapture(event, qtBusy)) {
        const QPointer<TGraphicControl> alive(this);
        GuardEvent([this, qtBusy] { CaptureLost(qtBusy); });
        if (!alive) return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (!ShowHint() || m_hint.isEmpty()) {
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_hint, this);
        return true;
    }
    bool handled = false;
    GuardEvent([&] { handled = QWidget::event(event); });
    return handled;
}

void TGraphicControl::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        const QPointer<TGraphicControl> alive(this);
        GuardEvent([this] { CaptureLost(false); });
        if (!alive) return;
    }
    QWidget::setVisible(visible);
}

// Qt sends no button-up to a control once it is hidden, disabled or reparented, or while a
// modal window blocks its window; a deactivated window may never see it either.  A hide
// that arrives as an event, not through setVisible(), is its parent's: Qt sends it in the
// middle of its own work on the control.
bool TGraphicControl::losesCapture(const QEvent* event, bool& qtBusy) const
{
    switch (event->type()) {
    case QEvent::Hide:
        qtBusy = true;
        return true;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        return true;
    case QEvent::EnabledChange:
        return !isEnabled();
    default:
        return false;
    }
}

TCanvas* TGraphicControl::Canvas() const
{
    if (m_paintCanvas) return m_paintCanvas;
    if (!m_canvas) m_canvas = std::make_unique<TCanvas>();
    return m_canvas.get();
}

void TGraphicControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A control keeps no canvas of its own until code asks for one outside a paint: every
    // paint sets the looks it draws with, and thousands of controls would each hold one.
    std::optional<TCanvas> paintOnly;
    TCanvas* canvas = m_canvas ? m_canvas.get() : &paintOnly.emplace();
    canvas->Bind(&painter);
    TCanvas* const outer = std::exchange(m_paintCanvas, canvas); // a paint within a paint
    const QPointer<TGraphicControl> alive(this);
    GuardEvent([this] { Paint(); });
    // A handler may have deleted the control, and its own canvas with it.
    if (alive) m_paintCanvas = outer;
    if (alive || paintOnly) canvas->Unbind();
}

void TGraphicControl::mousePressEvent(QMouseEvent* event)
{
    TMouseButton button;
    if (!mouseButtonOf(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event->buttons(), event->modifiers()), p.x(), p.y());
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    TMouseButton button;
    if (!mouseButtonOf(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event->buttons(), event->modifiers()) | ssDouble, p.x(), p.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseMove(ShiftStateOf(event->buttons(), event->modifiers()), p.x(), p.y());
}

// The context menu of a right click opens once the button is up and MouseUp has run, so
// the control has finished with the press before the menu takes the mouse.
void TGraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    TMouseButton button;
    if (!mouseButtonOf(event->button(), button)) return;
    const QPoint p = event->position().toPoint();
    const QPointer<TGraphicControl> alive(this);
    MouseUp(button, ShiftStateOf(event->buttons(), event->modifiers()), p.x(), p.y());
    if (alive && button == mbRight && rect().contains(p)) contextPopup(p, event->globalPosition().toPoint());
}

void TGraphicControl::enterEvent(QEnterEvent*)
{
    MouseEnter();
}

void TGraphicControl::leaveEvent(QEvent*)
{
    MouseLeave();
}

// Qt asks for a mouse's context menu as the button goes down (on most systems); the
// release opens it instead.  The keyboard's menu key opens it at once.
void TGraphicControl::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse) contextPopup(event->pos(), event->globalPos());
}

void TGraphicControl::contextPopup(QPoint at, QPoint global)
{
    bool handled = false;
    OnContextPopup(this, TPoint{at.x(), at.y()}, handled);
    if (handled || !m_popupMenu) return;
    m_popupMenu->Popup(global.x(), global.y());
}

} // namespace Zelvo
