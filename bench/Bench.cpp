// Measures the controls against plain Qt doing the same visible work, in one run, and
// prints one line per figure: ours, the reference, and the ratio.  Run under callgrind with
// --instructions (bench/run --instructions), it counts instructions instead of timing, for
// the figures whose time swings from run to run.

#include <FormReader.h>
#include <FormToUi.h>
#include <FormWriter.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSelection.h>
#include <ZelvoShapeItem.h>
#include <ZelvoSquare.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Zelvo;

namespace {

// ---- what this run measures ----

struct Options {
    // --instructions=FILE: counting under callgrind, which bench/run starts with
    // --callgrind-out-file=FILE --instr-atstart=no, so that its dumps are FILE.1, FILE.2, ...
    std::string callgrindOut;
    // --small (with --instructions): smaller sizes and fewer steps, for CI's Debug tree.
    bool small = false;
    // --ratios=FILE: each ratio line also as one JSON object a line, for bench/run --repeat.
    std::string ratiosFile;

    bool counting() const { return !callgrindOut.empty(); }
} g_options;

// Sizes and counts: timing lets Google Benchmark choose the paint and drag steps; counting
// fixes every count, as instructions repeat and valgrind is some 50 times slower.
struct Plan {
    std::vector<int> paintSizes{100, 1000};
    int paintSteps = 0; // 0: Google Benchmark's choice
    int dragSteps = 0;
    int fileControls = 10000;
    int fileIterations = 3;
    int startIterations = 21; // timed rounds of the four start-up programs
    std::vector<int> scaleSizes{100, 1000, 10000};
} g_plan;

Plan countingPlan(bool small)
{
    Plan p;
    // Memory is counted exactly already, and the growth figure is about time.
    p.scaleSizes.clear();
    p.startIterations = 1;
    if (small) {
        p.paintSizes = {100};
        p.paintSteps = 3;
        p.dragSteps = 5;
        p.fileControls = 500;
        p.fileIterations = 2;
    } else {
        p.paintSteps = 5;
        p.dragSteps = 21;
    }
    return p;
}

// ---- counting instructions ----

// The "totals:" line of one callgrind output file; when trigger is given, the file must be
// the dump that client request made, or a stale or foreign file would pass for ours.
std::optional<double> callgrindTotal(const QString& path, const QByteArray& trigger = {})
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    bool ours = trigger.isEmpty();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line == "desc: Trigger: Client Request: " + trigger) ours = true;
        if (line.startsWith("totals: ")) {
            bool ok = false;
            const double total = line.mid(8).toDouble(&ok);
            if (ok && ours) return total;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Dumps what callgrind counted since its last dump and reads it back.
std::optional<double> dumpInstructions()
{
    static int dumps = 0;
    const QByteArray trigger = "zelvo-" + QByteArray::number(++dumps);
    CALLGRIND_DUMP_STATS_AT(trigger.constData());
    return callgrindTotal(QString::fromStdString(g_options.callgrindOut) + QLatin1Char('.') + QString::number(dumps),
                          trigger);
}

// Counts a measured loop's instructions per step when counting, and does nothing when
// timing.  The first step is left out, as it pays first-use costs (the font database, a
// control's canvas, the reader's caches) that a timed figure spreads over many steps; so
// are the set-up and whatever the loop leaves untimed (pause() to resume()).
class Meter {
public:
    explicit Meter(benchmark::State& state) : m_state(state) {}
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter()
    {
        if (g_options.counting()) finish();
    }

    // First thing in each step.
    void step()
    {
        if (g_options.counting() && ++m_steps == 2) on();
    }
    void pause()
    {
        m_state.PauseTiming();
        off();
    }
    void resume()
    {
        if (m_steps >= 2) on();
        m_state.ResumeTiming();
    }

private:
    void on()
    {
        CALLGRIND_START_INSTRUMENTATION;
        m_on = true;
    }
    void off()
    {
        if (!m_on) return;
        CALLGRIND_STOP_INSTRUMENTATION;
        m_on = false;
    }
    void finish()
    {
        off();
        if (m_steps < 2) {
            m_state.SkipWithError("counting needs two steps or more");
            return;
        }
        const std::optional<double> total = dumpInstructions();
        if (!total) {
            m_state.SkipWithError("callgrind's dump could not be read");
            return;
        }
        m_state.counters["instructions"] = *total / double(m_steps - 1);
    }

    benchmark::State& m_state;
    long m_steps = 0;
    bool m_on = false;
};

// Bytes the heap holds (small blocks and mmapped ones), so that freed memory reused by the
// next iteration is not mistaken for none at all, as resident size would be.
double heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// ---- 1. paint ----

enum class Kind { Rect, Square, Circ, Ellipse };

// Held as a QWidget: the shared base's destructor is not public.
std::unique_ptr<QWidget> makeShape(Kind kind)
{
    TZelvoSizingShape* s = nullptr;
    switch (kind) {
    case Kind::Rect: {
        auto* r = new TZelvoRect;
        r->SetDisplayInfo(true);
        s = r;
        break;
    }
    case Kind::Square: s = new TZelvoSquare; break;
    case Kind::Circ: s = new TZelvoCirc; break;
    case Kind::Ellipse: s = new TZelvoEllipse; break;
    }
    s->SetCenterMark(cmCross);
    return std::unique_ptr<QWidget>(s);
}

// Each step renders widget, placed in a shown window already, into an image of its size: in
// a shown window, as a control is painted, since a widget that no window holds finds its
// device's metrics by searching the screens at every painter it begins.
void renderEachStep(benchmark::State& state, QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        image.fill(Qt::white);
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintZelvo(benchmark::State& state, Kind kind)
{
    const int n = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(n, n);
    window.show();
    auto shape = makeShape(kind);
    shape->setParent(&window);
    shape->show();
    static_cast<TGraphicControl*>(shape.get())->SetBounds(0, 0, n, n);
    renderEachStep(state, *shape);
}

// The control's drawing at its defaults, with QPainter as a Qt program would write it.
class ReferenceDrawing {
public:
    ReferenceDrawing(Kind kind, int n)
        : m_kind(kind), m_n(n), m_text(QStringLiteral("w: %1 h: %2 l: 0 t: 0").arg(n).arg(n))
    {
        const int m = n / 2;
        if (kind == Kind::Rect || kind == Kind::Square || kind == Kind::Circ)
            m_refs.insert(m_refs.end(), {{0, 0}, {n, 0}, {0, n}, {n, n}});
        if (kind == Kind::Rect || kind == Kind::Ellipse)
            m_refs.insert(m_refs.end(), {{m, 0}, {0, m}, {n, m}, {m, n}});
    }

    void draw(QPainter& p) const
    {
        const int n = m_n, m = n / 2, box = 5;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        if (m_kind == Kind::Rect || m_kind == Kind::Square)
            p.drawRect(0, 0, n - 1, n - 1);
        else
            p.drawEllipse(0, 0, n - 1, n - 1);
        if (m_kind == Kind::Rect) {
            p.setFont(m_font);
            p.drawText(QRect(12, 7, 200, 20), 0, m_text);
        }
        p.drawLine(m, m - 2, m, m + 3);
        p.drawLine(m - 2, m, m + 3, m);
        for (const QPoint& c : m_refs) {
            const int x = std::clamp(c.x() - box / 2, 0, n - box);
            const int y = std::clamp(c.y() - box / 2, 0, n - box);
            p.drawRect(x, y, box - 1, box - 1);
        }
    }

private:
    Kind m_kind;
    int m_n;
    QFont m_font{QStringLiteral("Liberation Sans"), 8};
    QString m_text;
    std::vector<QPoint> m_refs;
};

void BM_PaintQPainter(benchmark::State& state, Kind kind)
{
    const int n = static_cast<int>(state.range(0));
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    const ReferenceDrawing drawing(kind, n);
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        image.fill(Qt::white);
        QPainter p(&image);
        drawing.draw(p);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The same drawing in a widget's paintEvent, as a Qt program's own shape widget would paint
// it: the route a control's paint takes too, which a painter on an image does not.
class ReferenceWidget : public QWidget {
public:
    ReferenceWidget(Kind kind, int n) : m_drawing(kind, n)
    {
        // Window-less over its parent, as a control: no background of its own.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_drawing.draw(p);
    }

private:
    ReferenceDrawing m_drawing;
};

void BM_PaintWidget(benchmark::State& state, Kind kind)
{
    const int n = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(n, n);
    window.show();
    auto* widget = new ReferenceWidget(kind, n);
    widget->setParent(&window);
    widget->setGeometry(0, 0, n, n);
    widget->show();
    renderEachStep(state, *widget);
}

// ---- 2. drag step ----

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, modifiers);
    QCoreApplication::sendEvent(target, &e);
}

// A widget that follows the dragging pointer and paints one rectangle: the least a
// movable, resizable shape could do.
class PlainMover : public QWidget {
public:
    using QWidget::QWidget;
    bool resizeFromCorner = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    void mousePressEvent(QMouseEvent* e) override { m_down = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton)) return;
        // Like the controls: a dragged corner goes to the pointer, the body keeps the offset.
        const QPoint p = e->position().toPoint();
        if (resizeFromCorner)
            setGeometry(geometry().adjusted(p.x(), p.y(), 0, 0));
        else
            move(pos() + p - m_down);
    }

private:
    QPoint m_down;
};

// The editor options' figure drags among this many siblings, which it snaps to.
constexpr int kDragSiblings = 50;

struct DragWindow {
    QWidget window;
    // siblings: small widgets in the lower right, whose lines are all farther than the snap
    // distance from the dragged shape's, so that each step still moves it.
    explicit DragWindow(int siblings = 0)
    {
        window.resize(400, 400);
        for (int i = 0; i < siblings; ++i) {
            auto* sibling = new QWidget(&window);
            sibling->setGeometry(250 + (i % 8) * 18, 250 + (i / 8) * 18, 12, 12);
        }
        window.show();
        QCoreApplication::processEvents();
    }
};

// Alternate +1 and -1 so that every step changes the bounds and the control stays put.
template <typename Step>
void dragLoop(benchmark::State& state, Step step)
{
    int sign = 1;
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        step(sign);
        QCoreApplication::processEvents();
        sign = -sign;
    }
}

// Where the press lands: a corner's sizing box, or the body.
QPoint pressPoint(bool corner) { return corner ? QPoint(2, 2) : QPoint(50, 50); }

// The timed part of a drag begun at `down`, then the release.  A dragged corner goes to the
// pointer, so the corner steps alternate around the corner itself.
void dragAndRelease(benchmark::State& state, QWidget* target, QPoint down, bool corner,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    dragLoop(state, [&](int s) {
        sendMouse(target, QEvent::MouseMove, (corner ? QPoint() : down) + QPoint(s, s), Qt::NoButton,
                  Qt::LeftButton, modifiers);
    });
    sendMouse(target, QEvent::MouseButtonRelease, down, Qt::LeftButton);
}

// editor: every editor option on, Shift held on a corner (the ratio kept), among siblings.
void BM_DragZelvo(benchmark::State& state, bool corner, bool editor)
{
    DragWindow w(editor ? kDragSiblings : 0);
    auto* shape = new TZelvoRect(&w.window);
    shape->SetBounds(100, 100, 100, 100);
    shape->SetCenterMark(cmCross);
    if (editor) {
        shape->SetSizingModifiers(true);
        shape->SetSnapGrid(1); // every pixel a line: each step still moves, through the grid's rounding
        shape->SetSnapDistance(6);
        shape->SetKeepInParent(true);
    }
    shape->show();
    QCoreApplication::processEvents();
    const QPoint down = pressPoint(corner);
    sendMouse(shape, QEvent::MouseMove, down, Qt::NoButton, Qt::NoButton); // hit test before the press
    sendMouse(shape, QEvent::MouseButtonPress, down, Qt::LeftButton);
    // Each step must change the bounds, or the figure would measure nothing.
    long resizes = 0;
    shape->OnResize = [&resizes](TObject*) { ++resizes; };
    const QRect start = shape->geometry();
    dragAndRelease(state, shape, down, corner, editor && corner ? Qt::ShiftModifier : Qt::NoModifier);
    if (resizes < state.iterations()) state.SkipWithError("the drag did not change the bounds");
    state.counters["resizes_per_step"] = double(resizes) / double(state.iterations());
    state.counters["drift"] = (shape->geometry().topLeft() - start.topLeft()).manhattanLength();
}

void BM_DragPlain(benchmark::State& state, bool corner, int siblings)
{
    DragWindow w(siblings);
    auto* mover = new PlainMover(&w.window);
    mover->resizeFromCorner = corner;
    mover->setGeometry(100, 100, 100, 100);
    mover->show();
    QCoreApplication::processEvents();
    const QPoint down = pressPoint(corner);
    sendMouse(mover, QEvent::MouseButtonPress, down, Qt::LeftButton);
    dragAndRelease(state, mover, down, corner);
}

// 100 shapes in a 10 x 10 grid, all selected, one of them dragged by its body.
constexpr int kGroupSide = 10;
QRect groupCell(int i) { return QRect(5 + (i % kGroupSide) * 38, 5 + (i / kGroupSide) * 38, 30, 30); }

void BM_DragSelected(benchmark::State& state)
{
    DragWindow w;
    QList<TZelvoSizingShape*> shapes;
    for (int i = 0; i < kGroupSide * kGroupSide; ++i) {
        auto* shape = new TZelvoRect(&w.window);
        const QRect r = groupCell(i);
        shape->SetBounds(r.x(), r.y(), r.width(), r.height());
        shape->show();
        shapes.append(shape);
    }
    TZelvoSelection selection(&w.window);
    selection.setShapes(shapes);
    QCoreApplication::processEvents();
    TZelvoSizingShape* pressed = shapes.at(44);
    const QPoint down(15, 15);
    sendMouse(pressed, QEvent::MouseMove, down, Qt::NoButton, Qt::NoButton);
    sendMouse(pressed, QEvent::MouseButtonPress, down, Qt::LeftButton);
    const QRect start = shapes.back()->geometry();
    long steps = 0;
    QObject::connect(shapes.back(), &TZelvoSizingShape::boundsChanged, [&steps] { ++steps; });
    dragLoop(state, [&](int s) { sendMouse(pressed, QEvent::MouseMove, down + QPoint(s, s), Qt::NoButton); });
    sendMouse(pressed, QEvent::MouseButtonRelease, down, Qt::LeftButton);
    if (steps < state.iterations()) state.SkipWithError("the group did not move at every step");
    state.counters["drift"] = (shapes.back()->geometry().topLeft() - start.topLeft()).manhattanLength();
}

// The plain reference: the pressed widget moves itself and its 99 siblings by the pointer's offset.
class PlainGroupMover : public PlainMover {
public:
    using PlainMover::PlainMover;

protected:
    void mousePressEvent(QMouseEvent* e) override { m_down = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton)) return;
        const QPoint delta = e->position().toPoint() - m_down;
        for (QObject* child : parentWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(child)) w->move(w->pos() + delta);
    }

private:
    QPoint m_down;
};

void BM_DragPlainGroup(benchmark::State& state)
{
    DragWindow w;
    QList<QWidget*> movers;
    for (int i = 0; i < kGroupSide * kGroupSide; ++i) {
        auto* mover = new PlainGroupMover(&w.window);
        mover->setGeometry(groupCell(i));
        mover->show();
        movers.append(mover);
    }
    QCoreApplication::processEvents();
    QWidget* pressed = movers.at(44);
    const QPoint down(15, 15);
    sendMouse(pressed, QEvent::MouseButtonPress, down, Qt::LeftButton);
    dragLoop(state, [&](int s) { sendMouse(pressed, QEvent::MouseMove, down + QPoint(s, s), Qt::NoButton); });
    sendMouse(pressed, QEvent::MouseButtonRelease, down, Qt::LeftButton);
}

// ---- 2b. Graphics View items ----

// One item dragged in a view (among small siblings that snap nothing), by its body or its
// bottom-right box: ours, or a QGraphicsRectItem that Qt's ItemIsMovable drags (Qt has no
// resize of its own to compare a box with).
void BM_DragItem(benchmark::State& state, bool ours, bool corner, int siblings)
{
    QGraphicsScene scene(0, 0, 400, 400);
    for (int i = 0; i < siblings; ++i) scene.addRect(250 + (i % 8) * 18, 250 + (i / 8) * 18, 12, 12);
    if (ours) {
        auto* shape = new TZelvoShapeItem(TZelvoShapeItem::skRect);
        shape->setPos(100, 100);
        scene.addItem(shape);
    } else {
        auto* rect = scene.addRect(0, 0, 100, 100, QPen(Qt::black), QBrush(Qt::white));
        rect->setPos(100, 100);
        rect->setFlag(QGraphicsItem::ItemIsMovable);
    }
    QGraphicsView view(&scene);
    view.resize(420, 420);
    view.show();
    QCoreApplication::processEvents();
    QWidget* vp = view.viewport();
    const QPoint down = view.mapFromScene(ours && corner ? QPointF(199, 199) : QPointF(150, 150));
    sendMouse(vp, QEvent::MouseMove, down, Qt::NoButton, Qt::NoButton);
    sendMouse(vp, QEvent::MouseButtonPress, down, Qt::LeftButton);
    // The item follows the pointer: alternate between two pointer positions.
    bool away = false;
    dragLoop(state, [&](int) {
        away = !away;
        sendMouse(vp, QEvent::MouseMove, down + (away ? QPoint(1, 1) : QPoint(0, 0)), Qt::NoButton);
    });
    sendMouse(vp, QEvent::MouseButtonRelease, down, Qt::LeftButton);
}

// ---- 2c. QML ----

void sendWindowMouse(QQuickWindow* window, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, local, window->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}

// One ZelvoRect dragged by its body in a Qt Quick window, against a Rectangle that a
// DragHandler moves, with the same outline and fill.  The drag first goes past the handler's
// threshold, so that each timed step moves the item.
void BM_DragQuick(benchmark::State& state, bool ours)
{
    QQuickWindow window;
    window.resize(420, 420);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZELVO_QML_DIR));
    QQmlComponent component(&engine);
    component.setData(ours ? "import Zelvo\nZelvoRect { x: 100; y: 100 }"
                           : "import QtQuick\nRectangle { x: 100; y: 100; width: 100; height: 100; color: 'white';"
                             " border.color: 'black'; DragHandler {} }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    QPointF at(150, 150);
    sendWindowMouse(&window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        at += QPointF(10, 10);
        sendWindowMouse(&window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    // Each step renders its frame now, as the widgets' steps paint theirs: Qt Quick would
    // otherwise wait for the platform's next frame and render many steps at once.
    dragLoop(state, [&](int s) {
        at += QPointF(s, s);
        sendWindowMouse(&window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &frame);
    });
    sendWindowMouse(&window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A scene of 1,000 items of one kind, 24 x 24 in a grid, rendered onto one image.
constexpr int kItemsPainted = 1000;
QPointF itemCell(int i) { return QPointF(4 + (i % 40) * 30, 4 + (i / 40) * 30); }

template <typename Fill>
void BM_PaintItems(benchmark::State& state, Fill fill)
{
    QGraphicsScene scene(0, 0, 1210, 760);
    fill(scene);
    QImage image(1210, 760, QImage::Format_ARGB32_Premultiplied);
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1210, 760), QRectF(0, 0, 1210, 760));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintItemsZelvo(benchmark::State& state, Kind kind)
{
    const auto shapeKind = kind == Kind::Rect     ? TZelvoShapeItem::skRect
                           : kind == Kind::Square ? TZelvoShapeItem::skSquare
                           : kind == Kind::Circ   ? TZelvoShapeItem::skCirc
                                                  : TZelvoShapeItem::skEllipse;
    BM_PaintItems(state, [shapeKind](QGraphicsScene& scene) {
        for (int i = 0; i < kItemsPainted; ++i) {
            auto* item = new TZelvoShapeItem(shapeKind);
            item->setRect(0, 0, 24, 24);
            item->setPos(itemCell(i));
            scene.addItem(item);
        }
    });
}

void BM_PaintItemsQt(benchmark::State& state, Kind kind)
{
    BM_PaintItems(state, [kind](QGraphicsScene& scene) {
        for (int i = 0; i < kItemsPainted; ++i) {
            QAbstractGraphicsShapeItem* item = kind == Kind::Rect || kind == Kind::Square
                                                   ? static_cast<QAbstractGraphicsShapeItem*>(scene.addRect(0, 0, 24, 24))
                                                   : scene.addEllipse(0, 0, 24, 24);
            item->setPen(QPen(Qt::black));
            item->setBrush(QBrush(Qt::white));
            item->setPos(itemCell(i));
        }
    });
}

// ---- 3. scale ----

// The controls go into a fresh container in one window that stays shown, and are painted
// onto one surface: a new 1010 x 1010 window and picture each round would add the window
// system's and the allocator's page faults, which vary by milliseconds from run to run.
template <typename Make>
void scaleLoop(benchmark::State& state, Make make)
{
    const int n = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(1010, 1010);
    window.show();
    QImage surface(window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto fill = [&](int count) {
        auto container = std::make_unique<QWidget>(&window);
        container->setGeometry(window.rect());
        for (int i = 0; i < count; ++i) make(container.get(), (i % 100) * 10, (i / 100 % 100) * 10);
        container->show();
        surface.fill(Qt::white);
        container->render(&surface);
        return container;
    };
    // The first control of a kind loads fonts and builds class data, and the first round at
    // a size grows the heap to hold it (page by page, on the kernel's time): neither is the
    // cost of making controls, so one untimed round at the run's own size goes first. The
    // kinds run one after the other, so without it a kind would inherit the heap the
    // previous run grew and seem to scale better.
    auto warmUp = fill(n);
    QCoreApplication::processEvents();
    warmUp.reset();
    double bytes = 0;
    for (auto _ : state) {
        // mallinfo2 walks the allocator's free lists, which can take milliseconds: not timed.
        state.PauseTiming();
        const double before = heapBytes();
        state.ResumeTiming();
        auto container = fill(n);
        benchmark::DoNotOptimize(surface.constBits());
        state.PauseTiming();
        bytes = heapBytes() - before;
        // Delivered first, the controls' pending events no longer make destroying them
        // quadratic (see discardUntimed).
        QCoreApplication::processEvents();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_control"] = bytes / n;
}

void BM_ScaleZelvo(benchmark::State& state)
{
    scaleLoop(state, [](QWidget* parent, int x, int y) {
        auto* r = new TZelvoRect(parent);
        r->SetBounds(x, y, 20, 20);
    });
}

void BM_ScalePlain(benchmark::State& state)
{
    scaleLoop(state, [](QWidget* parent, int x, int y) { (new QWidget(parent))->setGeometry(x, y, 20, 20); });
}

// ---- 4. files ----

std::unique_ptr<TZelvoRect> buildTree()
{
    auto root = std::make_unique<TZelvoRect>();
    root->setObjectName(QStringLiteral("Root"));
    root->SetBounds(0, 0, 1010, 1010);
    for (int i = 0; i < g_plan.fileControls; ++i) {
        auto* r = new TZelvoRect(root.get());
        r->setObjectName(QStringLiteral("Shape%1").arg(i));
        r->SetBounds((i % 100) * 10, (i / 100) * 10, 20, 20);
        r->SetCenterMark(cmCross);
        r->SetDisplayInfo(true);
        r->SetBoxSize(4);
    }
    return root;
}

// Destroying widgets that never saw the event loop costs Qt time in the square of their
// number (each removes its pending polish request from one shared queue), for a plain
// QWidget as much as for ours; the figures are about making the tree, so it is not timed.
template <typename T>
void discardUntimed(Meter& meter, T tree)
{
    meter.pause();
    QCoreApplication::processEvents();
    tree.reset();
    meter.resume();
}

void BM_FileWrite(benchmark::State& state)
{
    const auto root = buildTree();
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        benchmark::DoNotOptimize(WriteComponent(root.get()).size());
    }
}

void BM_FileRead(benchmark::State& state)
{
    const QString text = WriteComponent(buildTree().get());
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        auto tree = ReadComponent(text, nullptr);
        benchmark::DoNotOptimize(tree.get());
        discardUntimed(meter, std::move(tree));
    }
}

// The same tree as Designer's .ui file, through QFormBuilder, for QUiLoader to read.
QByteArray treeAsUi()
{
    QBuffer ui;
    ui.open(QIODevice::WriteOnly);
    QString error;
    if (!SaveAsUi(buildTree().get(), &ui, {QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR)}, &error))
        qFatal("Cannot convert the tree to a .ui file: %s", qPrintable(error));
    return ui.data();
}

void BM_FileUiLoader(benchmark::State& state)
{
    const QByteArray ui = treeAsUi();
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    // Loading the plugin is start-up's cost, not reading's: the reader's classes are registered already.
    loader.availableWidgets();
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        QBuffer buffer;
        buffer.setData(ui);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<QWidget> tree(loader.load(&buffer));
        if (!tree || tree->children().size() < g_plan.fileControls) state.SkipWithError("QUiLoader did not build the tree");
        discardUntimed(meter, std::move(tree));
    }
}

void BM_FileCode(benchmark::State& state)
{
    Meter meter(state);
    for (auto _ : state) {
        meter.step();
        auto tree = buildTree();
        benchmark::DoNotOptimize(tree.get());
        discardUntimed(meter, std::move(tree));
    }
}

// ---- 5. start-up ----

// Runs `program leading... <fresh folder>` to completion each iteration; when counting, each
// run goes through callgrind of its own, and the figure is a whole process's instructions.
// The start-up programs, each with its run's name and its arguments before the output folder.
struct StartProgram {
    const char* name;
    const char* exe;
    QStringList leading;
};
const StartProgram kStartPrograms[] = {{"start/demo", ZELVO_DEMO_EXE, {QStringLiteral("--screenshot")}},
                                       {"start/minimal", ZELVO_MINIMAL_EXE, {}},
                                       {"start/uiloader", ZELVO_UILOADER_EXE, {}},
                                       {"start/uic", ZELVO_UIC_EXE, {}}};

bool runOnce(const StartProgram& program, double* seconds)
{
    QTemporaryDir dir;
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(QString::fromLocal8Bit(program.exe), program.leading + QStringList{dir.path()});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *seconds = clock.nsecsElapsed() * 1e-9;
    return ok;
}

// A start-up takes some 30 ms, and how fast the machine is swings over a second or two:
// the programs run in turn, round after round, so that a slow moment slows each of them
// alike, and each figure is the median of its rounds.  Measured once, for all four.
const std::map<std::string, double>& startupMedians()
{
    static const std::map<std::string, double> medians = [] {
        std::map<std::string, std::vector<double>> rounds;
        for (int round = 0; round < g_plan.startIterations; ++round)
            for (const StartProgram& program : kStartPrograms) {
                double seconds = 0;
                if (!runOnce(program, &seconds)) return std::map<std::string, double>();
                rounds[program.exe].push_back(seconds);
            }
        std::map<std::string, double> result;
        for (auto& [exe, times] : rounds) {
            std::sort(times.begin(), times.end());
            const std::size_t n = times.size();
            result[exe] = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        }
        return result;
    }();
    return medians;
}

void BM_Process(benchmark::State& state, const StartProgram& program)
{
    if (!g_options.counting()) {
        const auto& medians = startupMedians();
        const auto it = medians.find(program.exe);
        if (it == medians.end()) {
            state.SkipWithError("process failed");
            return;
        }
        for (auto _ : state) state.SetIterationTime(it->second);
        return;
    }
    // Counted: each run under a callgrind of its own, whose output is read back.
    QTemporaryDir dir;
    static int processes = 0;
    const QString out = QString::fromStdString(g_options.callgrindOut) + QStringLiteral(".process%1").arg(++processes);
    const QStringList arguments = QStringList{QStringLiteral("-q"), QStringLiteral("--tool=callgrind"),
                                              QStringLiteral("--callgrind-out-file=") + out,
                                              QString::fromLocal8Bit(program.exe)}
                                  + program.leading + QStringList{dir.path()};
    double instructions = 0;
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("valgrind"), arguments);
        // Under callgrind a start-up takes seconds, and more in a Debug tree.
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("process failed");
            return;
        }
        const std::optional<double> total = callgrindTotal(out);
        if (!total) {
            state.SkipWithError("callgrind's output could not be read");
            return;
        }
        instructions += *total;
    }
    state.counters["instructions"] = instructions / double(state.iterations());
}

// ---- the report ----

// The goals each figure is held to: the most each ratio may be.
constexpr double kPaintGoal = 1.0;
constexpr double kDragGoal = 1.2;
constexpr double kDragSelectedGoal = 1.5;
constexpr double kPaintItemsGoal = 1.5;
constexpr double kDragGraphicsViewGoal = 0.8;
constexpr double kMemoryGoal = 1.5;
// Linear growth: the time per control grows no faster than a plain QWidget's, within noise.
constexpr double kGrowthGoal = 1.2;
constexpr double kFileWriteGoal = 2.0;
constexpr double kFileReadGoal = 3.0;
// Qt's own route to the same widgets: .ui files read by QUiLoader, or compiled by uic.
constexpr double kFileUiLoaderGoal = 0.5;
constexpr double kStartUiLoaderGoal = 1.0;
constexpr double kStartUicGoal = 1.1;

// Keeps every run's figure and counters by "<name>" or "<name>/<arg>", and prints the usual
// table too.  The name leaves out the "/iterations:<n>" and "/real_time" Google Benchmark
// adds, so that the report looks runs up by what they measure, whatever their counts.
class Collector : public benchmark::ConsoleReporter {
public:
    struct Result {
        double value = 0; // ms when timing, instructions per step when counting
        std::map<std::string, double> counters;
    };
    std::map<std::string, Result> results;
    // Runs that stopped with an error (a process that failed, say): they fail the whole run,
    // so that a figure that can no longer be measured does not pass for a filtered one.
    std::vector<std::string> failed;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            Result r;
            for (const auto& [name, counter] : run.counters) r.counters[name] = counter.value;
            if (g_options.counting()) {
                const auto instructions = r.counters.find("instructions");
                if (instructions == r.counters.end()) continue;
                r.value = instructions->second;
            } else {
                r.value = run.GetAdjustedRealTime() * multiplier(run.time_unit) * 1e3;
            }
            const std::string& args = run.run_name.args;
            results[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = r;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1;
        }
    }
};

// One ratio line: ours, the reference and their ratio, then the goal or "(information)" or
// nothing, and a mark when the goal is missed.
struct Ratio {
    std::string label;
    std::string refLabel;
    const char* format = "%.4g ms"; // of either figure
    std::optional<double> ours, ref; // none: not measured
    std::optional<double> goal;
    bool information = false;
};

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// JSON's string escapes, for labels written to --ratios.
std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += formatted("\\u%04x", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Full precision, or null where JSON has no number (a reference of zero makes an infinite ratio).
std::string jsonNumber(std::optional<double> v)
{
    return v && std::isfinite(*v) ? formatted("%.17g", *v) : std::string("null");
}

class Report {
public:
    explicit Report(std::FILE* ratios) : m_ratios(ratios) {}

    int unmeasured = 0;

    void print(const Ratio& r)
    {
        if (!r.ours || !r.ref) {
            std::printf("%s: not measured\n", r.label.c_str());
            ++unmeasured;
        } else {
            const double ratio = *r.ours / *r.ref;
            std::string text = r.label + ": " + formatted(r.format, *r.ours) + " vs " + r.refLabel + " "
                + formatted(r.format, *r.ref) + " = " + formatted("%.2fx", ratio);
            if (r.goal)
                text += " (goal <= " + formatted("%.2fx", *r.goal) + ")";
            else if (r.information)
                text += " (information)";
            if (g_options.counting()) text += " [instructions]";
            if (r.goal && !(ratio <= *r.goal)) text += "  ** MISSES **";
            std::printf("%s\n", text.c_str());
        }
        if (!m_ratios) return;
        const bool measured = r.ours && r.ref;
        std::fprintf(m_ratios,
                     "{\"label\": %s, \"ref_label\": %s, \"format\": %s, \"measured\": %s, \"ours\": %s, "
                     "\"ref\": %s, \"ratio\": %s, \"goal\": %s, \"information\": %s}\n",
                     jsonString(r.label).c_str(), jsonString(r.refLabel).c_str(), jsonString(r.format).c_str(),
                     measured ? "true" : "false", jsonNumber(r.ours).c_str(), jsonNumber(r.ref).c_str(),
                     jsonNumber(measured ? std::optional<double>(*r.ours / *r.ref) : std::nullopt).c_str(),
                     jsonNumber(r.goal).c_str(), r.information ? "true" : "false");
    }

private:
    std::FILE* m_ratios;
};

std::optional<double> figure(const Collector& c, const std::string& name)
{
    const auto it = c.results.find(name);
    if (it == c.results.end()) return std::nullopt;
    return it->second.value;
}

// The figure of run `ours` against that of run `ref`.
Ratio ratio(const Collector& c, const std::string& label, const std::string& ours, const std::string& refLabel,
            const std::string& ref, std::optional<double> goal)
{
    Ratio r;
    r.label = label;
    r.refLabel = refLabel;
    if (g_options.counting()) r.format = "%.0f";
    r.ours = figure(c, ours);
    r.ref = figure(c, ref);
    r.goal = goal;
    r.information = !goal;
    return r;
}

// Takes the options of ours out of argv, before Qt and Google Benchmark read the rest.
bool takeOptions(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--instructions=", 15) == 0)
            g_options.callgrindOut = arg + 15;
        else if (std::strcmp(arg, "--small") == 0)
            g_options.small = true;
        else if (std::strncmp(arg, "--ratios=", 9) == 0)
            g_options.ratiosFile = arg + 9;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (g_options.small && !g_options.counting()) {
        std::fprintf(stderr, "ZelvoBench: --small goes with --instructions=FILE\n");
        return false;
    }
    if (g_options.counting() && !RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "ZelvoBench: --instructions counts under callgrind: run bench/run --instructions\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!takeOptions(argc, argv)) return 2;
    if (g_options.counting()) g_plan = countingPlan(g_options.small);
    std::FILE* ratios = nullptr;
    if (!g_options.ratiosFile.empty()) {
        ratios = std::fopen(g_options.ratiosFile.c_str(), "w");
        if (!ratios) {
            std::fprintf(stderr, "ZelvoBench: cannot write %s: %s\n", g_options.ratiosFile.c_str(),
                         std::strerror(errno));
            return 2;
        }
    }
    QApplication app(argc, argv);
    RegisterZelvoComponents();
    benchmark::Initialize(&argc, argv);

    // A count of 0 leaves the steps to Google Benchmark.
    const auto steps = [](benchmark::internal::Benchmark* b, int count) {
        b->Unit(benchmark::kMillisecond);
        if (count > 0) b->Iterations(count);
        return b;
    };
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Rect, "rect"}, {Kind::Square, "square"}, {Kind::Circ, "circ"}, {Kind::Ellipse, "ellipse"}};
    for (const auto& [kind, name] : kinds) {
        const std::string paint = std::string("paint/") + name;
        for (auto* b : {benchmark::RegisterBenchmark((paint + "/zelvo").c_str(), BM_PaintZelvo, kind),
                        benchmark::RegisterBenchmark((paint + "/qpainter").c_str(), BM_PaintQPainter, kind),
                        benchmark::RegisterBenchmark((paint + "/widget").c_str(), BM_PaintWidget, kind)}) {
            for (const int n : g_plan.paintSizes) b->Arg(n);
            steps(b, g_plan.paintSteps);
        }
    }
    const int drag = g_plan.dragSteps;
    steps(benchmark::RegisterBenchmark("drag/move/zelvo", BM_DragZelvo, false, false), drag);
    steps(benchmark::RegisterBenchmark("drag/move/plain", BM_DragPlain, false, 0), drag);
    steps(benchmark::RegisterBenchmark("drag/move/graphicsview", BM_DragItem, false, false, 0), drag);
    steps(benchmark::RegisterBenchmark("drag/corner/zelvo", BM_DragZelvo, true, false), drag);
    steps(benchmark::RegisterBenchmark("drag/corner/plain", BM_DragPlain, true, 0), drag);
    steps(benchmark::RegisterBenchmark("drag/editor/move/zelvo", BM_DragZelvo, false, true), drag);
    steps(benchmark::RegisterBenchmark("drag/editor/move/plain", BM_DragPlain, false, kDragSiblings), drag);
    steps(benchmark::RegisterBenchmark("drag/editor/move/graphicsview", BM_DragItem, false, false, kDragSiblings), drag);
    steps(benchmark::RegisterBenchmark("drag/editor/corner/zelvo", BM_DragZelvo, true, true), drag);
    steps(benchmark::RegisterBenchmark("drag/editor/corner/plain", BM_DragPlain, true, kDragSiblings), drag);
    steps(benchmark::RegisterBenchmark("drag/selected/zelvo", BM_DragSelected), drag);
    steps(benchmark::RegisterBenchmark("drag/selected/plain", BM_DragPlainGroup), drag);
    steps(benchmark::RegisterBenchmark("drag/item/move/zelvo", BM_DragItem, true, false, 0), drag);
    steps(benchmark::RegisterBenchmark("drag/item/corner/zelvo", BM_DragItem, true, true, 0), drag);
    steps(benchmark::RegisterBenchmark("drag/quick/zelvo", BM_DragQuick, true), drag);
    steps(benchmark::RegisterBenchmark("drag/quick/qt", BM_DragQuick, false), drag);
    for (const auto& [kind, name] : kinds) {
        const std::string items = std::string("paint/items/") + name;
        steps(benchmark::RegisterBenchmark((items + "/zelvo").c_str(), BM_PaintItemsZelvo, kind), g_plan.paintSteps);
        steps(benchmark::RegisterBenchmark((items + "/qt").c_str(), BM_PaintItemsQt, kind), g_plan.paintSteps);
    }
    // Fewer rounds of the largest, slowest size.
    const auto scaleIterations = [](int n) { return n == 10000 ? 5 : 20; };
    for (const int n : g_plan.scaleSizes) {
        const int iters = scaleIterations(n);
        steps(benchmark::RegisterBenchmark("scale/zelvo", BM_ScaleZelvo)->Arg(n), iters);
        steps(benchmark::RegisterBenchmark("scale/plain", BM_ScalePlain)->Arg(n), iters);
    }
    const int files = g_plan.fileIterations;
    steps(benchmark::RegisterBenchmark("files/write", BM_FileWrite), files);
    steps(benchmark::RegisterBenchmark("files/read", BM_FileRead), files);
    steps(benchmark::RegisterBenchmark("files/uiloader", BM_FileUiLoader), files);
    steps(benchmark::RegisterBenchmark("files/code", BM_FileCode), files);
    // Timed, each figure is the median of the interleaved rounds (startupMedians), reported
    // as one iteration; counted, each program runs once under callgrind.
    const int start = g_options.counting() ? g_plan.startIterations : 1;
    for (const StartProgram& program : kStartPrograms) {
        auto* b = benchmark::RegisterBenchmark(program.name, BM_Process, program);
        steps(g_options.counting() ? b->UseRealTime() : b->UseManualTime(), start);
    }

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    Report report(ratios);
    const auto line = [&](const std::string& label, const std::string& ours, const std::string& refLabel,
                          const std::string& ref, std::optional<double> goal) {
        report.print(ratio(collector, label, ours, refLabel, ref, goal));
    };
    std::printf("\n");
    // Every kind and size against one reference (the suffix of its run names).
    const auto paintLines = [&](const std::string& refLabel, const std::string& ref, std::optional<double> goal) {
        for (const auto& [kind, name] : kinds)
            for (const int n : g_plan.paintSizes) {
                const std::string size = std::to_string(n);
                const std::string paint = std::string("paint/") + name;
                line(std::string("paint ") + name + " " + size + "x" + size, paint + "/zelvo/" + size, refLabel,
                     paint + "/" + ref + "/" + size, goal);
            }
    };
    paintLines("QPainter", "qpainter", kPaintGoal);
    // The same drawing in a plain widget's paintEvent: what a widget's own paint route costs
    // over a painter on an image, which the lines above count against the control.
    paintLines("QPainter in a widget's paintEvent", "widget", std::nullopt);
    line("drag step move", "drag/move/zelvo", "plain QWidget", "drag/move/plain", kDragGoal);
    line("drag step move", "drag/move/zelvo", "QGraphicsView", "drag/move/graphicsview", kDragGraphicsViewGoal);
    line("drag step corner", "drag/corner/zelvo", "plain QWidget", "drag/corner/plain", kDragGoal);
    // Every editor option on, among 50 siblings (the references have them too).
    line("drag step move, editor options", "drag/editor/move/zelvo", "plain QWidget", "drag/editor/move/plain",
         kDragGoal);
    line("drag step move, editor options", "drag/editor/move/zelvo", "QGraphicsView",
         "drag/editor/move/graphicsview", kDragGraphicsViewGoal);
    line("drag step corner, editor options", "drag/editor/corner/zelvo", "plain QWidget",
         "drag/editor/corner/plain", kDragGoal);
    line("drag step 100 selected", "drag/selected/zelvo", "100 plain QWidget", "drag/selected/plain", kDragSelectedGoal);
    line("drag step item move", "drag/item/move/zelvo", "QGraphicsRectItem", "drag/move/graphicsview", kDragGoal);
    line("drag step item corner", "drag/item/corner/zelvo", "QGraphicsRectItem", "drag/move/graphicsview", kDragGoal);
    line("drag step QML", "drag/quick/zelvo", "QML Rectangle with DragHandler", "drag/quick/qt", kDragGoal);
    for (const auto& [kind, name] : kinds) {
        const std::string items = std::string("paint/items/") + name;
        const bool round = kind == Kind::Circ || kind == Kind::Ellipse;
        line(std::string("paint 1000 items ") + name, items + "/zelvo", round ? "QGraphicsEllipseItem" : "QGraphicsRectItem",
             items + "/qt", kPaintItemsGoal);
    }
    std::map<int, std::pair<double, double>> perControl; // n -> (zelvo, plain) microseconds
    for (const int n : g_plan.scaleSizes) {
        const auto a = collector.results.find("scale/zelvo/" + std::to_string(n));
        const auto b = collector.results.find("scale/plain/" + std::to_string(n));
        if (a == collector.results.end() || b == collector.results.end()) continue;
        const std::string scale = "scale " + std::to_string(n) + " controls, ";
        Ratio time{scale + "time per control", "plain QWidget", "%.4g us", a->second.value * 1e3 / n,
                   b->second.value * 1e3 / n, std::nullopt, false};
        report.print(time);
        report.print({scale + "bytes per control", "plain QWidget", "%.0f", a->second.counters["bytes_per_control"],
                      b->second.counters["bytes_per_control"], kMemoryGoal, false});
        perControl[n] = {*time.ours, *time.ref};
    }
    if (perControl.count(1000) && perControl.count(10000)) {
        // Linear growth keeps the time per control flat: a ratio near 1.
        const auto [za, pa] = perControl[1000];
        const auto [zb, pb] = perControl[10000];
        report.print({"scale growth 1000 to 10000 controls, time per control", "plain QWidget", "%.2fx", zb / za,
                      pb / pa, kGrowthGoal, false});
    }
    const std::string controls = std::to_string(g_plan.fileControls);
    line("files write " + controls, "files/write", "creating in code", "files/code", kFileWriteGoal);
    line("files read " + controls, "files/read", "creating in code", "files/code", kFileReadGoal);
    line("files read " + controls, "files/read", "QUiLoader from .ui", "files/uiloader", kFileUiLoaderGoal);
    line("start-up demo --screenshot", "start/demo", "QUiLoader from .ui", "start/uiloader", kStartUiLoaderGoal);
    line("start-up demo --screenshot", "start/demo", "uic-compiled .ui", "start/uic", kStartUicGoal);
    // Information, with the phase table in docs/performance.md: the least any Qt program with
    // a window costs.
    line("start-up demo --screenshot", "start/demo", "minimal Qt program", "start/minimal", std::nullopt);
    if (ratios && std::fclose(ratios) != 0) {
        std::fprintf(stderr, "ZelvoBench: cannot write %s\n", g_options.ratiosFile.c_str());
        return 1;
    }
    for (const std::string& failure : collector.failed)
        std::fprintf(stderr, "ZelvoBench: failed: %s\n", failure.c_str());
    // Unfiltered, every line has its figures: one without means the report looks up a run
    // that is no longer registered under that name.
    const std::string filter = benchmark::GetBenchmarkFilter();
    const bool everything = filter.empty() || filter == "." || filter == "all";
    if (everything && report.unmeasured > 0)
        std::fprintf(stderr, "ZelvoBench: %d ratio lines not measured in an unfiltered run\n", report.unmeasured);
    return collector.failed.empty() && !(everything && report.unmeasured > 0) ? 0 : 1;
}
