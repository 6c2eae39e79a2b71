// TGraphicControl: when Resize() runs, how Qt's mouse reaches the platform's handlers
// (with capture while a button is held), and that the default handlers raise the events.

#include "TestControls.h"

#include <GraphicControl.h>

#include <QApplication>
#include <QtTest>

#include <climits>

using namespace Zelvo;

namespace {

// One recorded mouse call, in the control's own coordinates, with its arguments as the handler
// received them. Keeping all three kinds in one type lets a single list preserve their order.
struct MouseCall {
    QString kind; // "down", "move", "up"
    int button;   // -1 for moves
    TShiftState shift;
    int x, y;
};

// Counts or records each virtual call it overrides, then hands it on to the base class, so the
// control still behaves as it would without the recording. Loaded() and Paint() are the
// exceptions: they do not call the base.
class Probe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    int resizes = 0;
    int loadedCalls = 0;
    int enters = 0;
    int leaves = 0;
    QList<MouseCall> mouse;

    // Picks the moves out in the order they came, so a test can match them one by one against the
    // path it sent, whatever presses and releases lie between.
    QList<MouseCall> moves() const
    {
        QList<MouseCall> result;
        for (const MouseCall& c : mouse)
            if (c.kind == QLatin1String("move")) result << c;
        return result;
    }

protected:
    void Resize() override
    {
        // Counted before the base runs, so an OnResize handler would already see the new count.
        ++resizes;
        TGraphicControl::Resize();
    }
    void Loaded() override { ++loadedCalls; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        mouse << MouseCall{QStringLiteral("down"), int(button), shift, x, y};
        TGraphicControl::MouseDown(button, shift, x, y);
    }
    void MouseMove(TShiftState shift, int x, int y) override
    {
        mouse << MouseCall{QStringLiteral("move"), -1, shift, x, y};
        TGraphicControl::MouseMove(shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        mouse << MouseCall{QStringLiteral("up"), int(button), shift, x, y};
        TGraphicControl::MouseUp(button, shift, x, y);
    }
    void MouseEnter() override
    {
        ++enters;
        TGraphicControl::MouseEnter();
    }
    void MouseLeave() override
    {
        ++leaves;
        TGraphicControl::MouseLeave();
    }
    // Draws over its whole bounds, so extreme bounds reach the canvas too.
    void Paint() override
    {
        // Kept so that a test can compare by address which canvas a paint used; each paint
        // overwrites it.
        paintCanvas = Canvas();
        // Nothing is set on the canvas here, so the outline and the filling show the pen and brush
        // it came with. canvasSettingsMadeOutsidePaintLast reads its pixels from this rectangle.
        Canvas()->Rectangle(0, 0, Width(), Height());
    }

public:
    // Null until the first paint. It is only borrowed: the probe never deletes it.
    TCanvas* paintCanvas = nullptr;
};

// A shown top-level parent with the probe at (20, 30), 60 x 40.
struct Scene {
    QWidget parent;
    // The parent owns the probe and deletes it. The parent must stay declared first, because
    // members are built in order and the probe's constructor is given its address.
    Probe* probe = new Probe(&parent);

    // Must be called before window(), since a widget that was never shown may have no window
    // handle yet. It returns false if the window is not exposed in time, which is why the tests
    // wrap it in QVERIFY.
    bool show()
    {
        parent.resize(240, 180);
        probe->SetBounds(20, 30, 60, 40);
        // Placing the probe is itself a change of bounds; starting again from zero leaves only the
        // changes the test makes.
        probe->resizes = 0;
        parent.show();
        return QTest::qWaitForWindowExposed(&parent);
    }
    // Mouse input goes through the window, so Qt picks the widget under the pointer and
    // keeps sending to the pressed one, as it does for real input.
    QWindow* window() const { return parent.windowHandle(); }
};

} // namespace

// Each test, and each data row, builds its own Scene, so counts and bounds never carry over. The
// pointer's position is not part of the Scene, so tests that depend on it move the pointer to a
// known place first.
class GraphicControlTest : public QObject {
    Q_OBJECT
private slots:
    void resizeOncePerChangedCoordinate_data();
    void resizeOncePerChangedCoordinate();
    void noResizeWhileLoading();
    void dragKeepsMouseOutsideBounds();
    void enterAndLeaveReachHandlers();
    void defaultHandlersRaiseEvents();
    void extremeBoundsAreStored_data();
    void extremeBoundsAreStored();
    void canvasSettingsMadeOutsidePaintLast_data();
    void canvasSettingsMadeOutsidePaintLast();
};

// Each row changes one coordinate of the starting bounds (20, 30, 60 x 40) and expects the other
// three untouched. The value must differ from the starting one, or there would be no change to
// count.
void GraphicControlTest::resizeOncePerChangedCoordinate_data()
{
    QTest::addColumn<QString>("coordinate");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Left") << "Left" << 35 << QRect(35, 30, 60, 40);
    QTest::newRow("Top") << "Top" << 5 << QRect(20, 5, 60, 40);
    QTest::newRow("Width") << "Width" << 90 << QRect(20, 30, 90, 40);
    QTest::newRow("Height") << "Height" << 12 << QRect(20, 30, 60, 12);
}

void GraphicControlTest::resizeOncePerChangedCoordinate()
{
    QFETCH(QString, coordinate);
    QFETCH(int, value);
    QFETCH(QRect, geometry);
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    // Run twice with the same value: the first call is a change, the second is not and must leave
    // the count at 1.
    auto set = [&] {
        if (coordinate == QLatin1String("Left")) probe.SetLeft(value);
        if (coordinate == QLatin1String("Top")) probe.SetTop(value);
        if (coordinate == QLatin1String("Width")) probe.SetWidth(value);
        if (coordinate == QLatin1String("Height")) probe.SetHeight(value);
    };
    set();
    QCOMPARE(probe.resizes, 1);
    QCOMPARE(boundsOf(probe), geometry);
    QCOMPARE(probe.geometry(), geometry);
    // Events Qt sends for the new geometry must not count as a second change.
    QCoreApplication::processEvents();
    QCOMPARE(probe.resizes, 1);
    set();
    QCOMPARE(probe.resizes, 1);
}

void GraphicControlTest::noResizeWhileLoading()
{
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    // From here to EndLoading() five setter calls change the bounds, and none may run Resize().
    probe.BeginLoading();
    QVERIFY(probe.ComponentState().testFlag(csLoading));
    probe.SetLeft(1);
    probe.SetTop(2);
    probe.SetWidth(3);
    probe.SetHeight(4);
    probe.SetBounds(5, 6, 7, 8);
    // Events are delivered before the count is read, so a Resize() that came late through Qt would
    // be caught too.
    QCoreApplication::processEvents();
    QCOMPARE(probe.resizes, 0);
    QCOMPARE(probe.loadedCalls, 0);
    probe.EndLoading();
    QCOMPARE(probe.loadedCalls, 1);
    QVERIFY(!probe.ComponentState().testFlag(csLoading));
    // The last SetBounds made while loading is what remains.
    QCOMPARE(boundsOf(probe), QRect(5, 6, 7, 8));
    probe.SetWidth(9);
    // Exactly 1 also shows that EndLoading() did not make up for the calls held back while
    // loading.
    QCOMPARE(probe.resizes, 1);
    // All four coordinates change here, from (5, 6, 9, 8) to (1, 2, 3, 4), yet this is one call
    // and adds one Resize().
    probe.SetBounds(1, 2, 3, 4);
    QCOMPARE(probe.resizes, 2);
}

void GraphicControlTest::dragKeepsMouseOutsideBounds()
{
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    QWindow* window = scene.window();

    // The pointer is brought to the press point before the list is cleared, so that the press is
    // the only call recorded next.
    QTest::mouseMove(window, QPoint(30, 40));
    probe.mouse.clear();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(probe.mouse.size(), 1);
    QCOMPARE(probe.mouse[0].kind, QStringLiteral("down"));
    QCOMPARE(probe.mouse[0].button, int(mbLeft));
    QVERIFY(probe.mouse[0].shift.testFlag(ssLeft));
    // The control sits at (20, 30), so the window's (30, 40) is its (10, 10).
    QCOMPARE(QPoint(probe.mouse[0].x, probe.mouse[0].y), QPoint(10, 10));

    // Inside, then right of and below the control, then above and left of it: all still its own.
    const QList<QPoint> path{{50, 55}, {200, 150}, {5, 8}};
    for (const QPoint& p : path) QTest::mouseMove(window, p);
    QList<MouseCall> moves = probe.moves();
    QCOMPARE(moves.size(), path.size());
    for (int i = 0; i < path.size(); ++i) {
        QVERIFY2(moves[i].shift.testFlag(ssLeft), qPrintable(QStringLiteral("move %1 without ssLeft").arg(i)));
        // Outside the control the coordinates run past its size or below zero: (200, 150) arrives
        // as (180, 120), and (5, 8) as (-15, -22).
        QCOMPARE(QPoint(moves[i].x, moves[i].y), path[i] - QPoint(20, 30));
    }

    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 150));
    // The release is at another point than the last move, so a move may be recorded before it; the
    // last entry is the release itself.
    const MouseCall up = probe.mouse.last();
    QCOMPARE(up.kind, QStringLiteral("up"));
    QCOMPARE(up.button, int(mbLeft));
    // The shift state is that after the event: a press already includes its button, and a release
    // no longer does.
    QVERIFY(!up.shift.testFlag(ssLeft));
    QCOMPARE(QPoint(up.x, up.y), QPoint(180, 120));

    // Released: outside moves no longer reach the control, inside ones do without ssLeft.
    probe.mouse.clear();
    QTest::mouseMove(window, QPoint(210, 160));
    QVERIFY(probe.moves().isEmpty());
    QTest::mouseMove(window, QPoint(40, 50));
    moves = probe.moves();
    QCOMPARE(moves.size(), 1);
    QVERIFY(!moves[0].shift.testFlag(ssLeft));
    QCOMPARE(QPoint(moves[0].x, moves[0].y), QPoint(20, 20));
}

void GraphicControlTest::enterAndLeaveReachHandlers()
{
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    QWindow* window = scene.window();

    // Starts outside the control, so that the next move is certain to cross its edge.
    QTest::mouseMove(window, QPoint(5, 5));
    QCOMPARE(probe.enters, 0);
    QTest::mouseMove(window, QPoint(40, 50));
    QCOMPARE(probe.enters, 1);
    QCOMPARE(probe.leaves, 0);
    // A move from one inside point to another is not a second entry.
    QTest::mouseMove(window, QPoint(45, 52));
    QCOMPARE(probe.enters, 1);
    QTest::mouseMove(window, QPoint(150, 150));
    QCOMPARE(probe.leaves, 1);

    // The events on their own, as a window system sends them.
    QEnterEvent enter(QPointF(3, 3), QPointF(23, 33), QPointF(23, 33));
    QApplication::sendEvent(&probe, &enter);
    QCOMPARE(probe.enters, 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&probe, &leave);
    QCOMPARE(probe.leaves, 2);
}

void GraphicControlTest::defaultHandlersRaiseEvents()
{
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    // Every event becomes a line of text in one list, so a single comparison checks the order, the
    // sender and the arguments, and also that nothing extra was raised.
    QStringList raised;
    auto senderName = [&](TObject* sender) { return sender == &probe ? QStringLiteral("probe") : QStringLiteral("other"); };
    // The size is read from the control inside the handler, so "70x40" shows that the new width is
    // already stored when the event runs.
    probe.OnResize = [&](TObject* sender) { raised << QStringLiteral("resize %1 %2x%3").arg(senderName(sender)).arg(probe.Width()).arg(probe.Height()); };
    probe.OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        raised << QStringLiteral("down %1 %2 %3 %4,%5").arg(senderName(sender)).arg(int(button)).arg(shift.testFlag(ssLeft)).arg(x).arg(y);
    };
    probe.OnMouseMove = [&](TObject* sender, TShiftState shift, int x, int y) {
        raised << QStringLiteral("move %1 %2 %3,%4").arg(senderName(sender)).arg(shift.testFlag(ssLeft)).arg(x).arg(y);
    };
    probe.OnMouseUp = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        raised << QStringLiteral("up %1 %2 %3 %4,%5").arg(senderName(sender)).arg(int(button)).arg(shift.testFlag(ssLeft)).arg(x).arg(y);
    };

    probe.SetWidth(70);
    // With only the right button held, ssLeft must stay clear in the press, the move and the
    // release; the left button's turn below sets it.
    QTest::mousePress(scene.window(), Qt::RightButton, {}, QPoint(25, 35));
    QTest::mouseMove(scene.window(), QPoint(28, 39));
    QTest::mouseRelease(scene.window(), Qt::RightButton, {}, QPoint(28, 39));
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseMove(scene.window(), QPoint(31, 42));
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, QPoint(31, 42));

    // The pointer reaches each press point with a move of its own, as a real mouse does.
    const QStringList expected{
        QStringLiteral("resize probe 70x40"),
        QStringLiteral("move probe 0 5,5"),
        QStringLiteral("down probe %1 0 5,5").arg(int(mbRight)),
        QStringLiteral("move probe 0 8,9"),
        QStringLiteral("up probe %1 0 8,9").arg(int(mbRight)),
        QStringLiteral("move probe 0 10,10"),
        QStringLiteral("down probe %1 1 10,10").arg(int(mbLeft)),
        QStringLiteral("move probe 1 11,12"),
        QStringLiteral("up probe %1 0 11,12").arg(int(mbLeft)),
    };
    QCOMPARE(raised, expected);
}

// No row may reuse a starting value (20, 30, 60 or 40) in its own column: the test expects four
// changes from four setters.
void GraphicControlTest::extremeBoundsAreStored_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("max position") << INT_MAX << INT_MAX << 10 << 10;
    QTest::newRow("min position") << INT_MIN << INT_MIN << 10 << 10;
    QTest::newRow("max size") << 0 << 0 << INT_MAX << INT_MAX;
    QTest::newRow("min size") << 5 << 5 << INT_MIN << INT_MIN;
    QTest::newRow("negative size") << 5 << 5 << -40 << -1;
    QTest::newRow("max position and size") << INT_MAX << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("min position, max size") << INT_MIN << INT_MIN << INT_MAX << INT_MAX;
}

void GraphicControlTest::extremeBoundsAreStored()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;

    // One coordinate at a time, and all at once.
    probe.SetLeft(left);
    probe.SetTop(top);
    probe.SetWidth(width);
    probe.SetHeight(height);
    // Compared as four numbers rather than as a QRect, which stores its right and bottom edges:
    // INT_MAX plus a width of INT_MAX does not fit in an int.
    QCOMPARE(QList<int>({probe.Left(), probe.Top(), probe.Width(), probe.Height()}), QList<int>({left, top, width, height}));
    QCOMPARE(probe.resizes, 4);
    // Moves every coordinate away first, so that the SetBounds after it has all four to change.
    probe.SetBounds(1, 2, 3, 4);
    probe.SetBounds(left, top, width, height);
    QCOMPARE(QList<int>({probe.Left(), probe.Top(), probe.Width(), probe.Height()}), QList<int>({left, top, width, height}));

    // Painting and geometry events from Qt leave the stored bounds alone.
    const QImage shot = scene.parent.grab().toImage();
    // The grab ran Paint(), which draws a rectangle of the extreme width and height.
    QVERIFY(!shot.isNull());
    QCoreApplication::processEvents();
    QCOMPARE(QList<int>({probe.Left(), probe.Top(), probe.Width(), probe.Height()}), QList<int>({left, top, width, height}));
}

void GraphicControlTest::canvasSettingsMadeOutsidePaintLast_data()
{
    QTest::addColumn<bool>("setOutside");
    QTest::addColumn<QColor>("inside");
    QTest::newRow("never asked for outside a paint") << false << QColor(Qt::white);
    QTest::newRow("brush set outside a paint") << true << QColor(Qt::red);
}

// A canvas asked for outside a paint is the one every later paint draws on, with what was
// set on it; without one, a paint draws with the default looks.
void GraphicControlTest::canvasSettingsMadeOutsidePaintLast()
{
    QFETCH(bool, setOutside);
    QFETCH(QColor, inside);
    Scene scene;
    QVERIFY(scene.show());
    Probe& probe = *scene.probe;
    // Asking for the canvas is itself the condition under test, so the first row must not call
    // Canvas() here at all.
    TCanvas* outside = setOutside ? probe.Canvas() : nullptr;
    if (outside) outside->Brush()->SetColor(clRed);
    // Painted twice, because a setting could survive the first paint and be lost by the second.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage shot = scene.parent.grab().toImage();
        // The middle of the control in the parent's picture: its corner (20, 30) plus half of 60 x
        // 40, which is (50, 50). The filling shows there.
        QCOMPARE(shot.pixelColor(20 + 30, 30 + 20), inside);
        // The control's top-left pixel lies on the outline, which stays black in both rows because
        // only the brush is changed.
        QCOMPARE(shot.pixelColor(20, 30), QColor(Qt::black));
        QVERIFY(probe.paintCanvas);
        if (outside) QCOMPARE(probe.paintCanvas, outside);
    }
}

QTEST_MAIN(GraphicControlTest)
#include "GraphicControlTest.moc"
