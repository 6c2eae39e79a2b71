// Measures the controls against plain Qt doing the same visible work, in one run, and
// prints one line per figure: ours, the reference, and the ratio.

#include <FormReader.h>
#include <FormToUi.h>
#include <FormWriter.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSelection.h>
#include <ZelvoSquare.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Zelvo;

namespace {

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

void BM_PaintZelvo(benchmark::State& state, Kind kind)
{
    const int n = static_cast<int>(state.range(0));
    auto shape = makeShape(kind);
    static_cast<TGraphicControl*>(shape.get())->SetBounds(0, 0, n, n);
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        shape->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintQPainter(benchmark::State& state, Kind kind)
{
    const int n = static_cast<int>(state.range(0));
    const int box = 5;
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    const QString text = QStringLiteral("w: %1 h: %2 l: 0 t: 0").arg(n).arg(n);
    std::vector<QPoint> refs;
    const int m = n / 2;
    if (kind == Kind::Rect || kind == Kind::Square || kind == Kind::Circ)
        refs.insert(refs.end(), {{0, 0}, {n, 0}, {0, n}, {n, n}});
    if (kind == Kind::Rect || kind == Kind::Ellipse)
        refs.insert(refs.end(), {{m, 0}, {0, m}, {n, m}, {m, n}});
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        if (kind == Kind::Rect || kind == Kind::Square)
            p.drawRect(0, 0, n - 1, n - 1);
        else
            p.drawEllipse(0, 0, n - 1, n - 1);
        if (kind == Kind::Rect) {
            p.setFont(font);
            p.drawText(QRect(12, 7, 200, 20), 0, text);
        }
        p.drawLine(m, m - 2, m, m + 3);
        p.drawLine(m - 2, m, m + 3, m);
        for (const QPoint& c : refs) {
            const int x = std::clamp(c.x() - box / 2, 0, n - box);
            const int y = std::clamp(c.y() - box / 2, 0, n - box);
            p.drawRect(x, y, box - 1, box - 1);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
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
    for (auto _ : state) {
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

void BM_DragGraphicsView(benchmark::State& state, int siblings)
{
    QGraphicsScene scene(0, 0, 400, 400);
    for (int i = 0; i < siblings; ++i) scene.addRect(250 + (i % 8) * 18, 250 + (i / 8) * 18, 12, 12);
    auto* item = scene.addRect(0, 0, 100, 100, QPen(Qt::black), QBrush(Qt::white));
    item->setPos(100, 100);
    item->setFlag(QGraphicsItem::ItemIsMovable);
    QGraphicsView view(&scene);
    view.resize(420, 420);
    view.show();
    QCoreApplication::processEvents();
    QWidget* vp = view.viewport();
    const QPoint down = view.mapFromScene(QPointF(150, 150));
    sendMouse(vp, QEvent::MouseButtonPress, down, Qt::LeftButton);
    // The item follows the pointer: alternate between two pointer positions.
    bool away = false;
    dragLoop(state, [&](int) {
        away = !away;
        sendMouse(vp, QEvent::MouseMove, down + (away ? QPoint(1, 1) : QPoint(0, 0)), Qt::NoButton);
    });
    sendMouse(vp, QEvent::MouseButtonRelease, down, Qt::LeftButton);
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

constexpr int kFileControls = 10000;

std::unique_ptr<TZelvoRect> buildTree()
{
    auto root = std::make_unique<TZelvoRect>();
    root->setObjectName(QStringLiteral("Root"));
    root->SetBounds(0, 0, 1010, 1010);
    for (int i = 0; i < kFileControls; ++i) {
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
void discardUntimed(benchmark::State& state, T tree)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    tree.reset();
    state.ResumeTiming();
}

void BM_FileWrite(benchmark::State& state)
{
    const auto root = buildTree();
    for (auto _ : state) benchmark::DoNotOptimize(WriteComponent(root.get()).size());
}

void BM_FileRead(benchmark::State& state)
{
    const QString text = WriteComponent(buildTree().get());
    for (auto _ : state) {
        auto tree = ReadComponent(text, nullptr);
        benchmark::DoNotOptimize(tree.get());
        discardUntimed(state, std::move(tree));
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
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(ui);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<QWidget> tree(loader.load(&buffer));
        if (!tree || tree->children().size() < kFileControls) state.SkipWithError("QUiLoader did not build the tree");
        discardUntimed(state, std::move(tree));
    }
}

void BM_FileCode(benchmark::State& state)
{
    for (auto _ : state) {
        auto tree = buildTree();
        benchmark::DoNotOptimize(tree.get());
        discardUntimed(state, std::move(tree));
    }
}

// ---- 5. start-up ----

// Runs `program leading... <fresh folder>` to completion each iteration.
void BM_Process(benchmark::State& state, const char* program, const QStringList& leading)
{
    QTemporaryDir dir;
    const QStringList arguments = leading + QStringList{dir.path()};
    for (auto _ : state) {
        QProcess p;
        p.start(QString::fromLocal8Bit(program), arguments);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) state.SkipWithError("process failed");
    }
}

void BM_StartDemo(benchmark::State& state) { BM_Process(state, ZELVO_DEMO_EXE, {QStringLiteral("--screenshot")}); }

void BM_StartMinimal(benchmark::State& state) { BM_Process(state, ZELVO_MINIMAL_EXE, {}); }

void BM_StartUiLoader(benchmark::State& state) { BM_Process(state, ZELVO_UILOADER_EXE, {}); }

void BM_StartUic(benchmark::State& state) { BM_Process(state, ZELVO_UIC_EXE, {}); }

// ---- the report ----

// A run is reported as "<name>/<arg>", then "/iterations:<n>" when its count is fixed and
// "/real_time" when timed by the wall clock.  The sizes and counts below both register the
// runs and build the names the report looks up, so that the two cannot drift apart into a
// silent "not measured".
constexpr int kPaintSizes[] = {100, 1000};
constexpr int kFileIterations = 3;
constexpr int kStartIterations = 5;
constexpr int kScaleSizes[] = {100, 1000, 10000};
// Fewer rounds of the largest, slowest size.
int scaleIterations(int n) { return n == 10000 ? 5 : 20; }

// The goals each figure is held to: the most each ratio may be.
constexpr double kPaintGoal = 1.2;
constexpr double kDragGoal = 1.2;
constexpr double kDragSelectedGoal = 1.5;
constexpr double kDragGraphicsViewGoal = 0.8;
constexpr double kMemoryGoal = 2.0;
// Linear growth: the time per control grows no faster than a plain QWidget's, within noise.
constexpr double kGrowthGoal = 1.2;
constexpr double kFileWriteGoal = 2.0;
constexpr double kFileReadGoal = 3.0;
// Qt's own route to the same widgets: .ui files read by QUiLoader, or compiled by uic.
constexpr double kFileUiLoaderGoal = 0.5;
constexpr double kStartUiLoaderGoal = 1.0;
constexpr double kStartUicGoal = 1.2;

std::string fixedRunName(const std::string& name, int iterations, bool realTime = false)
{
    return name + "/iterations:" + std::to_string(iterations) + (realTime ? "/real_time" : "");
}

// Keeps every run's time (ms) and counters by name, and prints the usual table too.
class Collector : public benchmark::ConsoleReporter {
public:
    struct Result {
        double ms = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Result> results;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            Result r;
            r.ms = run.GetAdjustedRealTime() * multiplier(run.time_unit) * 1e3;
            for (const auto& [name, counter] : run.counters) r.counters[name] = counter.value;
            results[run.benchmark_name()] = r;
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

// The goal beside a ratio, and a mark when the ratio misses it.
void printGoal(double ratio, double goal)
{
    std::printf(" (goal <= %.2fx)%s\n", goal, ratio <= goal ? "" : "  ** MISSES **");
}

void line(const Collector& c, const std::string& label, const std::string& ours, const std::string& refLabel,
          const std::string& ref, std::optional<double> goal)
{
    const auto a = c.results.find(ours);
    const auto b = c.results.find(ref);
    if (a == c.results.end() || b == c.results.end()) {
        std::printf("%s: not measured\n", label.c_str());
        return;
    }
    const double ratio = a->second.ms / b->second.ms;
    std::printf("%s: %.4g ms vs %s %.4g ms = %.2fx", label.c_str(), a->second.ms, refLabel.c_str(), b->second.ms,
                ratio);
    if (goal)
        printGoal(ratio, *goal);
    else
        std::printf(" (information)\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterZelvoComponents();
    benchmark::Initialize(&argc, argv);

    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Rect, "rect"}, {Kind::Square, "square"}, {Kind::Circ, "circ"}, {Kind::Ellipse, "ellipse"}};
    for (const auto& [kind, name] : kinds) {
        const std::string paint = std::string("paint/") + name;
        for (auto* b : {benchmark::RegisterBenchmark((paint + "/zelvo").c_str(), BM_PaintZelvo, kind),
                        benchmark::RegisterBenchmark((paint + "/qpainter").c_str(), BM_PaintQPainter, kind)}) {
            for (const int n : kPaintSizes) b->Arg(n);
            b->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("drag/move/zelvo", BM_DragZelvo, false, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/move/plain", BM_DragPlain, false, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/move/graphicsview", BM_DragGraphicsView, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/corner/zelvo", BM_DragZelvo, true, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/corner/plain", BM_DragPlain, true, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/editor/move/zelvo", BM_DragZelvo, false, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/editor/move/plain", BM_DragPlain, false, kDragSiblings)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/editor/move/graphicsview", BM_DragGraphicsView, kDragSiblings)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/editor/corner/zelvo", BM_DragZelvo, true, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/editor/corner/plain", BM_DragPlain, true, kDragSiblings)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/selected/zelvo", BM_DragSelected)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("drag/selected/plain", BM_DragPlainGroup)->Unit(benchmark::kMillisecond);
    for (const int n : kScaleSizes) {
        const int iters = scaleIterations(n);
        benchmark::RegisterBenchmark("scale/zelvo", BM_ScaleZelvo)->Arg(n)->Iterations(iters)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("scale/plain", BM_ScalePlain)->Arg(n)->Iterations(iters)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("files/write", BM_FileWrite)->Iterations(kFileIterations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("files/read", BM_FileRead)->Iterations(kFileIterations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("files/uiloader", BM_FileUiLoader)->Iterations(kFileIterations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("files/code", BM_FileCode)->Iterations(kFileIterations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/demo", BM_StartDemo)
        ->Iterations(kStartIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/minimal", BM_StartMinimal)
        ->Iterations(kStartIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/uiloader", BM_StartUiLoader)
        ->Iterations(kStartIterations)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/uic", BM_StartUic)
        ->Iterations(kStartIterations)->UseRealTime()->Unit(benchmark::kMillisecond);

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n");
    for (const auto& [kind, name] : kinds)
        for (const int n : kPaintSizes) {
            const std::string size = std::to_string(n);
            line(collector, std::string("paint ") + name + " " + size + "x" + size,
                 std::string("paint/") + name + "/zelvo/" + size, "QPainter",
                 std::string("paint/") + name + "/qpainter/" + size, kPaintGoal);
        }
    line(collector, "drag step move", "drag/move/zelvo", "plain QWidget", "drag/move/plain", kDragGoal);
    line(collector, "drag step move", "drag/move/zelvo", "QGraphicsView", "drag/move/graphicsview",
         kDragGraphicsViewGoal);
    line(collector, "drag step corner", "drag/corner/zelvo", "plain QWidget", "drag/corner/plain", kDragGoal);
    // Every editor option on, among 50 siblings (the references have them too).
    line(collector, "drag step move, editor options", "drag/editor/move/zelvo", "plain QWidget",
         "drag/editor/move/plain", kDragGoal);
    line(collector, "drag step move, editor options", "drag/editor/move/zelvo", "QGraphicsView",
         "drag/editor/move/graphicsview", kDragGraphicsViewGoal);
    line(collector, "drag step corner, editor options", "drag/editor/corner/zelvo", "plain QWidget",
         "drag/editor/corner/plain", kDragGoal);
    line(collector, "drag step 100 selected", "drag/selected/zelvo", "100 plain QWidget", "drag/selected/plain",
         kDragSelectedGoal);
    std::map<int, std::pair<double, double>> perControl; // n -> (zelvo, plain) microseconds
    for (const int n : kScaleSizes) {
        const auto scaleRun = [n](const std::string& side) {
            return fixedRunName("scale/" + side + "/" + std::to_string(n), scaleIterations(n));
        };
        const auto a = collector.results.find(scaleRun("zelvo"));
        const auto b = collector.results.find(scaleRun("plain"));
        if (a == collector.results.end() || b == collector.results.end()) continue;
        const double ta = a->second.ms * 1e3 / n, tb = b->second.ms * 1e3 / n;
        const double ma = a->second.counters["bytes_per_control"], mb = b->second.counters["bytes_per_control"];
        std::printf("scale %d controls, time per control: %.4g us vs plain QWidget %.4g us = %.2fx\n", n, ta, tb, ta / tb);
        std::printf("scale %d controls, bytes per control: %.0f vs plain QWidget %.0f = %.2fx", n, ma, mb, ma / mb);
        printGoal(ma / mb, kMemoryGoal);
        perControl[n] = {ta, tb};
    }
    if (perControl.count(1000) && perControl.count(10000)) {
        // Linear growth keeps the time per control flat: a ratio near 1.
        const auto [za, pa] = perControl[1000];
        const auto [zb, pb] = perControl[10000];
        std::printf("scale growth 1000 to 10000 controls, time per control: %.2fx vs plain QWidget %.2fx = %.2fx",
                    zb / za, pb / pa, (zb / za) / (pb / pa));
        printGoal((zb / za) / (pb / pa), kGrowthGoal);
    }
    const std::string fileCode = fixedRunName("files/code", kFileIterations);
    line(collector, "files write " + std::to_string(kFileControls), fixedRunName("files/write", kFileIterations),
         "creating in code", fileCode, kFileWriteGoal);
    line(collector, "files read " + std::to_string(kFileControls), fixedRunName("files/read", kFileIterations),
         "creating in code", fileCode, kFileReadGoal);
    line(collector, "files read " + std::to_string(kFileControls), fixedRunName("files/read", kFileIterations),
         "QUiLoader from .ui", fixedRunName("files/uiloader", kFileIterations), kFileUiLoaderGoal);
    const std::string startDemo = fixedRunName("start/demo", kStartIterations, true);
    line(collector, "start-up demo --screenshot", startDemo, "QUiLoader from .ui",
         fixedRunName("start/uiloader", kStartIterations, true), kStartUiLoaderGoal);
    line(collector, "start-up demo --screenshot", startDemo, "uic-compiled .ui",
         fixedRunName("start/uic", kStartIterations, true), kStartUicGoal);
    // Information, with the README's phase table: the least any Qt program with a window costs.
    line(collector, "start-up demo --screenshot", startDemo, "minimal Qt program",
         fixedRunName("start/minimal", kStartIterations, true), std::nullopt);
    return 0;
}
