#include "ZelvoSelection.h"

#include "ZelvoItemGeometry.h"
#include "ZelvoRect.h"
#include "ZelvoSizingShape.h"
#include "ZelvoSnapGuides_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <optional>

namespace Zelvo {

using i64 = std::int64_t;
using Edges = TZelvoEdges<i64>;

namespace {

Edges edgesOf(const QRect& r)
{
    return {r.x(), r.y(), i64{r.x()} + r.width(), i64{r.y()} + r.height()};
}

QRect rectOf(const Edges& e)
{
    return WidgetRectOf({e.left, e.top, e.width(), e.height()});
}

Edges shifted(Edges e, i64 dx, i64 dy)
{
    return {e.left + dx, e.top + dy, e.right + dx, e.bottom + dy};
}

} // namespace

// The frame around two or more selected shapes: a rectangle in the selection look that takes
// no input of its own; the selection hands it the presses on its boxes.  A class of its own,
// so that form files, which store registered classes only, never store it.
class TZelvoSelectionFrame final : public TZelvoRect {
    Q_OBJECT
public:
    explicit TZelvoSelectionFrame(QWidget* area) : TZelvoRect(area)
    {
        setObjectName(QLatin1String(SelectionFrameName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        NormalBrush()->SetStyle(bsClear);
        NormalPen()->SetStyle(psDash);
        takeColours(area->palette());
        SetSizingModifiers(true);
        SetHint(QObject::tr("Selection"));
    }
    // The area's highlight colours, again whenever its palette changes.
    void takeColours(const QPalette& palette)
    {
        NormalPen()->AssignQColor(palette.color(QPalette::Highlight));
        NormalBoxBrush()->AssignQColor(palette.color(QPalette::Highlight));
        NormalBoxPen()->AssignQColor(palette.color(QPalette::HighlightedText));
    }
};

class TZelvoSelectionPrivate {
public:
    TZelvoSelectionPrivate(TZelvoSelection* q, QWidget* area) : q(q), area(area) {}

    struct Member {
        TZelvoSizingShape* shape;
        const QObject* object; // compared once the shape is being destroyed
        QMetaObject::Connection destroyed, moved;
    };
    // What the left press under way does with its events.
    enum class Press { None, Forward, Move, Band, Swallow };
    // What lies under a point of the area for a press: a box of the frame, a shape's body or
    // box, or another widget (the area itself when nothing else).
    struct Target {
        THitZone frameZone = hzOutside;
        TZelvoSizingShape* shape = nullptr;
        THitZone zone = hzOutside;
        QWidget* widget = nullptr;
    };
    // The gesture of the group under way, and each shape's bounds at its start.
    struct Group {
        TZelvoGesture gesture;
        QList<QPointer<TZelvoSizingShape>> shapes;
        QList<QRect> before;
        std::optional<QRect> frameBefore; // a resize by the frame's boxes
        std::optional<QRect> frameApplied;
    };

    TZelvoSelection* q;
    QPointer<QWidget> area;
    QList<Member> members;
    QPointer<TZelvoSelectionFrame> frame;
    QPointer<QRubberBand> band;
    Press press = Press::None;
    // Where the press's events go when not to the widget Qt sends them to; none: nowhere.
    QPointer<QWidget> receiver;
    QPoint pressPoint;
    bool moved = false;
    QPointer<TZelvoSizingShape> pressedShape;
    QList<TZelvoSizingShape*> bandBase;
    std::optional<Group> group;
    // While events are handed on, or the shapes placed, the filter and the frame stay out.
    bool forwarding = false;
    bool placing = false;
    bool rubberBandEnabled = true;
    bool areaCursorSet = false;
    std::optional<QCursor> areaCursorBefore;

    int indexOf(const QObject* object) const
    {
        for (int i = 0; i < members.size(); ++i)
            if (members.at(i).object == object) return i;
        return -1;
    }
    bool contains(const QObject* object) const { return indexOf(object) >= 0; }
    QList<TZelvoSizingShape*> shapes() const
    {
        QList<TZelvoSizingShape*> list;
        list.reserve(members.size());
        for (const Member& m : members) list.append(m.shape);
        return list;
    }
    QRect bounds() const;

    void watch(QObject* child) const
    {
        if (child->isWidgetType()) child->installEventFilter(q);
    }
    bool add(TZelvoSizingShape* shape);
    void removeAt(int index, bool alive);
    void setMembers(const QList<TZelvoSizingShape*>& shapes);
    void changed();
    void updateFrame();
    TZelvoSelectionFrame* ensureFrame();
    void prepareFrame();

    Target targetAt(QPoint p) const;
    QPoint areaPointOf(const QWidget* watched, QPointF position) const;
    bool handOn(QWidget* watched, QMouseEvent* event, QPoint areaPoint);
    bool pressEvent(QWidget* watched, QMouseEvent* event);
    bool moveEvent(QWidget* watched, QMouseEvent* event);
    bool releaseEvent(QWidget* watched, QMouseEvent* event);
    bool hover(QWidget* watched, QMouseEvent* event);
    void restoreAreaCursor();
    bool keyEvent(QWidget* watched, QKeyEvent* event);
    void endPress();

    void startGroup(const TZelvoGesture& gesture);
    void finishGroup();
    void cancelGroup();
    void place(TZelvoSizingShape* shape, const Edges& proposal);
    void keepInside(i64& dx, i64& dy) const;
    void moveBy(i64 dx, i64 dy);
    void dragTo(QPoint p);
    void keyStep(const QWidget* watched, int dx, int dy, int steps, Qt::KeyboardModifiers modifiers);
    void rescale();
    void bandTo(QPoint p);
};

// ---- the set ----

QRect TZelvoSelectionPrivate::bounds() const
{
    if (members.isEmpty()) return {};
    Edges u = edgesOf(members.first().shape->BoundsRect());
    for (const Member& m : members) {
        const Edges e = edgesOf(m.shape->BoundsRect());
        u = {std::min(u.left, e.left), std::min(u.top, e.top), std::max(u.right, e.right), std::max(u.bottom, e.bottom)};
    }
    return rectOf(u);
}

bool TZelvoSelectionPrivate::add(TZelvoSizingShape* shape)
{
    if (!shape || !area || shape->parentWidget() != area || shape == frame || contains(shape)) return false;
    Member m{shape, shape, {}, {}};
    m.destroyed = QObject::connect(shape, &QObject::destroyed, q, [this](QObject* object) {
        if (const int i = indexOf(object); i >= 0) {
            removeAt(i, false);
            changed();
        }
    });
    m.moved = QObject::connect(shape, &TZelvoSizingShape::boundsChanged, q, [this] {
        if (!placing) updateFrame();
    });
    members.append(m);
    shape->setSelectedLook(true);
    return true;
}

void TZelvoSelectionPrivate::removeAt(int index, bool alive)
{
    const Member m = members.takeAt(index);
    QObject::disconnect(m.destroyed);
    QObject::disconnect(m.moved);
    if (alive) m.shape->setSelectedLook(false);
}

void TZelvoSelectionPrivate::setMembers(const QList<TZelvoSizingShape*>& shapes)
{
    // Only the area's own shapes, once each, count in the comparison.
    QList<TZelvoSizingShape*> wanted;
    for (TZelvoSizingShape* shape : shapes)
        if (shape && area && shape->parentWidget() == area && shape != frame && !wanted.contains(shape)) wanted.append(shape);
    if (wanted == this->shapes()) return;
    for (int i = int(members.size()) - 1; i >= 0; --i) removeAt(i, true);
    for (TZelvoSizingShape* shape : wanted) add(shape);
    changed();
}

void TZelvoSelectionPrivate::changed()
{
    updateFrame();
    Q_EMIT q->selectionChanged();
}

TZelvoSelectionFrame* TZelvoSelectionPrivate::ensureFrame()
{
    if (!frame && area) {
        frame = new TZelvoSelectionFrame(area);
        frame->snapGuides().setIgnored([this](const QWidget* w) { return contains(w); });
        QObject::connect(frame, &TZelvoSizingShape::sizingStarted, q, [this](const QRect&, const TZelvoGesture& gesture) {
            startGroup(gesture);
            if (group) group->frameBefore = group->frameApplied = gesture.startBounds();
        });
        QObject::connect(frame, &TZelvoSizingShape::sizingFinished, q,
                         [this](const QRect&, const QRect&, const TZelvoGesture& gesture) {
                             rescale();
                             if (!group) return;
                             group->gesture = gesture;
                             finishGroup();
                         });
    }
    return frame;
}

// The frame shows around two or more shapes and stays above them; during its own resize it
// stays where the pointer puts it.
void TZelvoSelectionPrivate::updateFrame()
{
    if (members.size() < 2) {
        if (frame) frame->hide();
        return;
    }
    if (group && group->frameBefore) return;
    TZelvoSelectionFrame* f = ensureFrame();
    if (!f) return;
    f->SetGeometry(bounds());
    f->raise();
    f->show();
}

// The group's rules for the frame's own resize: the first shape's grid and snapping, the
// parent's edges where any shape keeps to them.
void TZelvoSelectionPrivate::prepareFrame()
{
    const TZelvoSizingShape* first = members.first().shape;
    bool keepInParent = false;
    for (const Member& m : members) keepInParent = keepInParent || m.shape->KeepInParent();
    frame->SetSnapGrid(first->SnapGrid());
    frame->SetSnapDistance(first->SnapDistance());
    frame->SetKeepInParent(keepInParent);
}

// ---- the mouse ----

// The frame's boxes first, then the children from the top down; a shape is there only over
// its body or a box, so that a press off a circle's disc reaches what lies beneath.
TZelvoSelectionPrivate::Target TZelvoSelectionPrivate::targetAt(QPoint p) const
{
    Target t;
    if (frame && frame->isVisible()) {
        const QPoint local = p - frame->pos();
        t.frameZone = frame->hitTest(local.x(), local.y());
        if (IsBox(t.frameZone)) return t;
        t.frameZone = hzOutside;
    }
    const QObjectList& children = area->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(*it);
        if (w == frame || w == band || w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            !w->geometry().contains(p))
            continue;
        if (auto* shape = qobject_cast<TZelvoSizingShape*>(w)) {
            const QPoint local = p - shape->pos();
            const THitZone zone = shape->hitTest(local.x(), local.y());
            if (zone == hzOutside) continue;
            t.shape = shape;
            t.zone = zone;
            t.widget = shape;
            return t;
        }
        QWidget* deepest = w->childAt(p - w->pos());
        t.widget = deepest ? deepest : w;
        return t;
    }
    t.widget = area;
    return t;
}

QPoint TZelvoSelectionPrivate::areaPointOf(const QWidget* watched, QPointF position) const
{
    const QPoint p = position.toPoint();
    return watched == area ? p : watched->mapToParent(p);
}

// Sends the event on to the press's receiver, in its coordinates; true when the watched
// widget must not see it.
bool TZelvoSelectionPrivate::handOn(QWidget* watched, QMouseEvent* event, QPoint areaPoint)
{
    QWidget* to = receiver;
    if (!to) return true;
    if (to == watched) return false;
    const QPointF local = to == area ? QPointF(areaPoint) : QPointF(to->mapFrom(area, areaPoint));
    QMouseEvent copy(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    const QPointer<TZelvoSelection> alive(q);
    forwarding = true;
    QCoreApplication::sendEvent(to, &copy);
    if (alive) forwarding = false;
    return true;
}

// A press on the frame's boxes resizes the group; on a selected shape's body among several,
// moves them; on any other shape, selects it alone and lets it do its own gesture; Ctrl adds
// or removes a shape; on the empty area it clears (Ctrl keeps) and starts a rubber band.
bool TZelvoSelectionPrivate::pressEvent(QWidget* watched, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return false;
    const QPointer<TZelvoSelection> alive(q);
    endPress();
    if (!alive || !area) return false;
    const QPoint p = areaPointOf(watched, event->position());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const Target t = targetAt(p);
    pressPoint = p;
    moved = false;
    if (IsBox(t.frameZone) && !ctrl) {
        prepareFrame();
        press = Press::Forward;
        receiver = frame.data();
        return handOn(watched, event, p);
    }
    if (t.shape && ctrl) {
        press = Press::Swallow;
        receiver = nullptr;
        if (contains(t.shape)) {
            removeAt(indexOf(t.shape), true);
            changed();
        } else if (add(t.shape)) {
            changed();
        }
        return true;
    }
    if (t.shape && contains(t.shape) && members.size() >= 2 && t.zone == hzBody) {
        press = Press::Move;
        receiver = nullptr;
        pressedShape = t.shape;
        startGroup(TZelvoGesture(hzBody, false, event->modifiers(), bounds()));
        return true;
    }
    press = t.shape || !rubberBandEnabled ? Press::Forward : Press::Band;
    receiver = t.widget;
    if (t.shape) {
        setMembers({t.shape});
    } else {
        bandBase = ctrl ? shapes() : QList<TZelvoSizingShape*>{};
        if (!ctrl) setMembers({});
    }
    if (!alive) return true;
    return handOn(watched, event, p);
}

bool TZelvoSelectionPrivate::moveEvent(QWidget* watched, QMouseEvent* event)
{
    const QPoint p = areaPointOf(watched, event->position());
    switch (press) {
    case Press::None: return hover(watched, event);
    case Press::Swallow: return true;
    case Press::Move:
        moved = moved || p != pressPoint;
        if (group && !group->gesture.cancelled()) {
            group->gesture.setModifiers(event->modifiers());
            dragTo(p);
        }
        return true;
    case Press::Band: {
        const QPointer<TZelvoSelection> alive(q);
        const bool consumed = handOn(watched, event, p);
        if (alive) bandTo(p);
        return consumed;
    }
    case Press::Forward: {
        const QPointer<TZelvoSelection> alive(q);
        const bool consumed = handOn(watched, event, p);
        if (alive && receiver && receiver == frame) rescale();
        return consumed;
    }
    }
    return false;
}

bool TZelvoSelectionPrivate::releaseEvent(QWidget* watched, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || press == Press::None) return false;
    const QPointer<TZelvoSelection> alive(q);
    const Press was = press;
    const bool consumed = handOn(watched, event, areaPointOf(watched, event->position()));
    if (!alive) return consumed;
    press = Press::None;
    receiver = nullptr;
    if (was == Press::Move) {
        const QPointer<TZelvoSizingShape> clicked = pressedShape;
        finishGroup();
        // A click without a move on one of several selected shapes selects it alone.
        if (alive && !moved && clicked) setMembers({clicked.data()});
    }
    if (alive && was == Press::Band && band) band->hide();
    if (alive) pressedShape = nullptr;
    return consumed;
}

// A press whose release never came (the mouse taken by a popup) ends here.
void TZelvoSelectionPrivate::endPress()
{
    if (press == Press::Move) finishGroup();
    if (press == Press::Forward && receiver && receiver == frame) frame->CaptureLost(false);
    if (band) band->hide();
    press = Press::None;
    receiver = nullptr;
    pressedShape = nullptr;
}

// Over a box of the frame the pointer takes that box's cursor, whatever lies beneath.
bool TZelvoSelectionPrivate::hover(QWidget* watched, QMouseEvent* event)
{
    const QPoint p = areaPointOf(watched, event->position());
    THitZone zone = hzOutside;
    if (frame && frame->isVisible() && !event->modifiers().testFlag(Qt::ControlModifier)) {
        const QPoint local = p - frame->pos();
        zone = frame->hitTest(local.x(), local.y());
    }
    if (!IsBox(zone)) {
        if (watched == area) restoreAreaCursor();
        return false;
    }
    const TCursor cursor = frame->cursorFor(zone);
    if (auto* shape = qobject_cast<TZelvoSizingShape*>(watched)) {
        shape->SetCursor(cursor);
        // The shape would set its own.
        return true;
    }
    if (watched == area) {
        if (!areaCursorSet) areaCursorBefore = area->testAttribute(Qt::WA_SetCursor) ? std::optional(area->cursor()) : std::nullopt;
        areaCursorSet = true;
        area->setCursor(CursorToShape(cursor));
    }
    return false;
}

void TZelvoSelectionPrivate::restoreAreaCursor()
{
    if (!areaCursorSet || !area) return;
    areaCursorSet = false;
    if (areaCursorBefore)
        area->setCursor(*areaCursorBefore);
    else
        area->unsetCursor();
}

void TZelvoSelectionPrivate::bandTo(QPoint p)
{
    if (!moved) {
        if ((p - pressPoint).manhattanLength() < QApplication::startDragDistance()) return;
        moved = true;
    }
    if (!area) return;
    const QRect r = QRect(pressPoint, p).normalized();
    if (!band) band = new QRubberBand(QRubberBand::Rectangle, area);
    band->setGeometry(r);
    band->raise();
    band->show();
    QList<TZelvoSizingShape*> chosen = bandBase;
    for (QObject* child : area->children()) {
        auto* shape = qobject_cast<TZelvoSizingShape*>(child);
        if (shape && shape != frame && shape->isVisible() && r.contains(shape->geometry()) && !chosen.contains(shape))
            chosen.append(shape);
    }
    setMembers(chosen);
}

// ---- the group's gestures ----

void TZelvoSelectionPrivate::startGroup(const TZelvoGesture& gesture)
{
    group.emplace();
    group->gesture = gesture;
    for (const Member& m : members) {
        group->shapes.append(m.shape);
        group->before.append(m.shape->BoundsRect());
    }
    Q_EMIT q->sizingStarted(gesture.startBounds(), gesture);
}

// The shapes still there, with their bounds before and now.
void TZelvoSelectionPrivate::finishGroup()
{
    if (!group) return;
    const Group g = *group;
    group.reset();
    if (frame) frame->snapGuides().clear();
    updateFrame();
    QList<TZelvoSizingShape*> shapes;
    QList<QRect> before, after;
    for (int i = 0; i < g.shapes.size(); ++i) {
        if (!g.shapes.at(i)) continue;
        shapes.append(g.shapes.at(i));
        before.append(g.before.at(i));
        after.append(g.shapes.at(i)->BoundsRect());
    }
    Q_EMIT q->sizingFinished(shapes, before, after, g.gesture);
}

// Escape: every shape back where the gesture found it.
void TZelvoSelectionPrivate::cancelGroup()
{
    if (!group) return;
    if (group->frameBefore && frame) {
        // The frame puts itself back and finishes; the shapes follow it.
        frame->cancelDrag();
        return;
    }
    group->gesture.setCancelled(true);
    moveBy(0, 0);
    finishGroup();
}

// The shape's own filter has the last word on its bounds, as on its own gestures.
void TZelvoSelectionPrivate::place(TZelvoSizingShape* shape, const Edges& proposal)
{
    const QPointer<TZelvoSizingShape> alive(shape);
    const QRect r = shape->filteredProposal(rectOf(proposal), group->gesture);
    if (alive) shape->SetGeometry(r);
}

// KeepInParent of any shape stops the whole group at the area's edges.
void TZelvoSelectionPrivate::keepInside(i64& dx, i64& dy) const
{
    const Edges limits{0, 0, area->width(), area->height()};
    for (int i = 0; i < group->shapes.size(); ++i) {
        const TZelvoSizingShape* shape = group->shapes.at(i);
        if (!shape || !shape->KeepInParent()) continue;
        const Edges start = edgesOf(group->before.at(i));
        const Edges inside = KeepMoveInside(shifted(start, dx, dy), edgesOf(shape->BoundsRect()), limits);
        dx = inside.left - start.left;
        dy = inside.top - start.top;
    }
}

// Every shape by the same offset from where the gesture found it; the frame follows once.
void TZelvoSelectionPrivate::moveBy(i64 dx, i64 dy)
{
    const QPointer<TZelvoSelection> alive(q);
    placing = true;
    const Group& g = *group;
    for (int i = 0; alive && group && i < g.shapes.size(); ++i)
        if (TZelvoSizingShape* shape = g.shapes.at(i)) place(shape, shifted(edgesOf(g.before.at(i)), dx, dy));
    if (!alive) return;
    placing = false;
    updateFrame();
}

// The group's edges snap as one shape's would, by the pressed shape's settings, to the lines
// of the shapes that are not selected.
void TZelvoSelectionPrivate::dragTo(QPoint p)
{
    const Edges start = edgesOf(group->gesture.startBounds());
    Edges e = shifted(start, p.x() - pressPoint.x(), p.y() - pressPoint.y());
    TZelvoGuides<i64> guides;
    TZelvoSizingShape* lead = pressedShape;
    const bool snap = lead && frame && (lead->SnapGrid() > 0 || lead->SnapDistance() > 0);
    if (snap) {
        const TZelvoSnapLines<i64>* lines = lead->SnapDistance() > 0 ? &frame->snapGuides().siblingLines() : nullptr;
        e = MoveProposal(TZelvoMoveStep<i64>{e, e, {lead->SnapGrid(), lead->SnapDistance(), lines}, {}}, guides);
    }
    i64 dx = e.left - start.left, dy = e.top - start.top;
    keepInside(dx, dy);
    const QPointer<TZelvoSelection> alive(q);
    moveBy(dx, dy);
    if (alive && snap && frame) frame->snapGuides().showOn(edgesOf(bounds()), guides);
}

// One arrow key: one pixel (Ctrl: ten), or grid lines of the focused or first shape, one gesture.
void TZelvoSelectionPrivate::keyStep(const QWidget* watched, int dx, int dy, int steps, Qt::KeyboardModifiers modifiers)
{
    const int i = indexOf(watched);
    const int grid = members.at(i >= 0 ? i : 0).shape->SnapGrid();
    const QPointer<TZelvoSelection> alive(q);
    startGroup(TZelvoGesture(hzBody, true, modifiers, bounds()));
    if (!alive || !group) return;
    const Edges start = edgesOf(group->gesture.startBounds());
    i64 ox = SteppedEdge(start.left, dx, steps, i64{grid}) - start.left;
    i64 oy = SteppedEdge(start.top, dy, steps, i64{grid}) - start.top;
    keepInside(ox, oy);
    moveBy(ox, oy);
    if (alive) finishGroup();
}

// Each shape's edges keep their place in the frame as it is resized.
void TZelvoSelectionPrivate::rescale()
{
    if (!group || !group->frameBefore || !frame) return;
    const QRect now = frame->BoundsRect();
    if (group->frameApplied == now) return;
    group->frameApplied = now;
    const Edges from = edgesOf(*group->frameBefore), to = edgesOf(now);
    const QPointer<TZelvoSelection> alive(q);
    placing = true;
    for (int i = 0; i < group->shapes.size(); ++i) {
        TZelvoSizingShape* shape = group->shapes.at(i);
        if (shape) place(shape, ScaledInto(edgesOf(group->before.at(i)), from, to, shape->keepsEqualSides()));
        if (!alive || !group) return;
    }
    placing = false;
}

// ---- the keys ----

// Arrows move the selection (with the area focused, or a selected shape among several);
// Escape puts back what a drag of the group has moved.
bool TZelvoSelectionPrivate::keyEvent(QWidget* watched, QKeyEvent* event)
{
    if (members.isEmpty()) return false;
    if (event->key() == Qt::Key_Escape) {
        if (!group || press == Press::None) return false;
        cancelGroup();
        if (press == Press::Move) press = Press::Swallow;
        return true;
    }
    const auto action = KeyActionFor(event->key(), event->modifiers(), false, false);
    if (!action) return false;
    const bool forGroup = watched == area || (contains(watched) && members.size() >= 2);
    // Shift+arrows resize a shape of its own.
    if (!forGroup || action->kind != TZelvoKeyAction::Move) return false;
    // During a drag of the group the mouse has it.
    if (press == Press::None) keyStep(watched, action->dx, action->dy, action->steps, event->modifiers());
    return true;
}

} // namespace Zelvo

using namespace Zelvo;

TZelvoSelection::TZelvoSelection(QWidget* area, QObject* parent)
    : QObject(parent), d(std::make_unique<TZelvoSelectionPrivate>(this, area))
{
    if (!area) return;
    area->installEventFilter(this);
    for (QObject* child : area->children()) d->watch(child);
}

TZelvoSelection::~TZelvoSelection()
{
    d->group.reset();
    for (int i = int(d->members.size()) - 1; i >= 0; --i) d->removeAt(i, true);
    d->restoreAreaCursor();
    delete d->frame.data();
    delete d->band.data();
}

QWidget* TZelvoSelection::area() const
{
    return d->area;
}

QList<TZelvoSizingShape*> TZelvoSelection::shapes() const
{
    return d->shapes();
}

bool TZelvoSelection::isSelected(const TZelvoSizingShape* shape) const
{
    return shape && d->contains(shape);
}

void TZelvoSelection::select(TZelvoSizingShape* shape)
{
    if (d->add(shape)) d->changed();
}

void TZelvoSelection::deselect(TZelvoSizingShape* shape)
{
    const int i = shape ? d->indexOf(shape) : -1;
    if (i < 0) return;
    d->removeAt(i, true);
    d->changed();
}

void TZelvoSelection::clear()
{
    d->setMembers({});
}

void TZelvoSelection::setShapes(const QList<TZelvoSizingShape*>& shapes)
{
    d->setMembers(shapes);
}

QRect TZelvoSelection::bounds() const
{
    return d->bounds();
}

bool TZelvoSelection::isRubberBandEnabled() const
{
    return d->rubberBandEnabled;
}

void TZelvoSelection::setRubberBandEnabled(bool enabled)
{
    d->rubberBandEnabled = enabled;
}

bool TZelvoSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (d->forwarding || !d->area || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool fromArea = widget == d->area;
    if (!fromArea && widget->parentWidget() != d->area) return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (fromArea) {
            d->watch(static_cast<QChildEvent*>(event)->child());
            if (d->frame && d->frame->isVisible()) d->frame->raise();
        }
        return false;
    case QEvent::ChildRemoved:
        if (fromArea) {
            if (const int i = d->indexOf(static_cast<QChildEvent*>(event)->child()); i >= 0) {
                d->removeAt(i, true);
                d->changed();
            }
        }
        return false;
    case QEvent::PaletteChange:
        if (fromArea && d->frame) d->frame->takeColours(d->area->palette());
        return false;
    case QEvent::ZOrderChange:
        if (!fromArea && d->frame && d->frame->isVisible() && widget != d->frame) d->frame->raise();
        return false;
    case QEvent::Hide:
        // Hidden by its own hide(), not with its window.
        if (const int i = d->indexOf(widget); i >= 0 && widget->isHidden()) {
            d->removeAt(i, true);
            d->changed();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!fromArea && !qobject_cast<TZelvoSizingShape*>(widget)) return false;
        return d->pressEvent(widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        if (!fromArea && !qobject_cast<TZelvoSizingShape*>(widget)) return false;
        return d->moveEvent(widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (!fromArea && !qobject_cast<TZelvoSizingShape*>(widget)) return false;
        return d->releaseEvent(widget, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return d->keyEvent(widget, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

#include "ZelvoSelection.moc"
