// What editors ask of a gesture: each one reported with its zone, keys, cancellation,
// modifiers and start; the application's bounds filter; Qt's minimum and maximum size;
// AspectRatio; and EnabledBoxes.

#include "ShapeTestHost.h"
#include "TestPixels.h"

#include <FormReader.h>
#include <FormWriter.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSquare.h>

#include <QSignalSpy>

using namespace Zelvo;

namespace {

// Reads the gesture out of the spy's latest emission. The index is the position of the gesture in
// the signal: 1 for sizingStarted(QRect, TZelvoGesture), 2 for sizingFinished(QRect, QRect,
// TZelvoGesture). At least one emission must have been recorded, because last() on an empty list
// is not allowed.
TZelvoGesture gestureOf(const QSignalSpy& spy, int argument)
{
    return spy.last().at(argument).value<TZelvoGesture>();
}

// A left-button move to `to` (control coordinates) carrying modifiers, as a real event would.
void moveWith(ShapeTestHost& host, QWidget* control, QPoint to, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the top-level window, so the point is mapped from the control to the
    // window. The mapping uses the control's position at the time of the call: once a drag has
    // moved the control, the same `to` gives another window point.
    QTest::mouseEvent(QTest::MouseMove, host.window.windowHandle(), Qt::NoButton, modifiers,
                      control->mapTo(&host.window, to));
}

} // namespace

// Qt Test pairs the slots by name: a test runs once for each row its _data slot adds. Each row
// builds its own ShapeTestHost, so one row's shape, filter or siblings do not reach the next.
class EditorApiTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the component classes are registered by
    // the time the form file test reads one back.
    void initTestCase() { RegisterZelvoComponents(); }
    void gestureOfAMouseDrag_data();
    void gestureOfAMouseDrag();
    void gestureOfKeys_data();
    void gestureOfKeys();
    void signalsByName();
    void filterHasTheLastWord_data();
    void filterHasTheLastWord();
    void filterClampsAFastDragExactly();
    void qtLimitsHoldForDragsAndSetters_data();
    void qtLimitsHoldForDragsAndSetters();
    void aspectRatioKept_data();
    void aspectRatioKept();
    void enabledBoxesHitAndDrawn_data();
    void enabledBoxesHitAndDrawn();
    void editorOptionsInFormFiles();
    void optionsHoldTogether_data();
    void optionsHoldTogether();
    void ratioDropsAStepBelowTheMinimum();
};

void EditorApiTest::gestureOfAMouseDrag_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("zone");
    // The rows come from the kinds that shapeKinds() lists, so a kind added there is tested here
    // too, with the zones that the two flags below give it.
    for (const auto& [kind, make] : shapeKinds()) {
        QTest::addRow("%s body", kind) << make << QPoint(50, 50) << int(hzBody);
        // Corner zones are expected of every kind but the ellipse, edge zones of the rect and the
        // ellipse. So the rect gets nine rows with the body, the ellipse five, and any other kind
        // five.
        const bool corners = qstrcmp(kind, "ellipse") != 0;
        const bool edges = qstrcmp(kind, "rect") == 0 || !corners;
        if (corners) {
            QTest::addRow("%s top left", kind) << make << QPoint(1, 1) << int(hzTopLeft);
            QTest::addRow("%s top right", kind) << make << QPoint(99, 1) << int(hzTopRight);
            QTest::addRow("%s bottom left", kind) << make << QPoint(1, 99) << int(hzBottomLeft);
            QTest::addRow("%s bottom right", kind) << make << QPoint(99, 99) << int(hzBottomRight);
        }
        if (edges) {
            QTest::addRow("%s top middle", kind) << make << QPoint(50, 1) << int(hzTopMiddle);
            QTest::addRow("%s middle left", kind) << make << QPoint(1, 50) << int(hzMiddleLeft);
            QTest::addRow("%s middle right", kind) << make << QPoint(99, 50) << int(hzMiddleRight);
            QTest::addRow("%s bottom middle", kind) << make << QPoint(50, 99) << int(hzBottomMiddle);
        }
    }
}

// The zone the press found, not by keys, not cancelled, the last event's modifiers, and the
// bounds at the press; Escape marks it cancelled.
void EditorApiTest::gestureOfAMouseDrag()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, grab);
    QFETCH(int, zone);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    QSignalSpy started(shape, &TZelvoSizingShape::sizingStarted);
    QSignalSpy finished(shape, &TZelvoSizingShape::sizingFinished);

    // The pointer goes to the grab point before the press, and sizingStarted is expected from the
    // press itself: the count is checked before any drag movement.
    host.move(shape, grab);
    host.press(shape, grab);
    QCOMPARE(started.count(), 1);
    TZelvoGesture g = gestureOf(started, 1);
    QCOMPARE(int(g.zone()), zone);
    QVERIFY(!g.byKey() && !g.cancelled());
    QCOMPARE(g.startBounds(), QRect(100, 100, 100, 100));
    // The press carried no modifier, so Shift in the finished gesture proves that the modifiers
    // are taken from a later event and not kept from the start.
    moveWith(host, shape, grab + QPoint(3, 2), Qt::ShiftModifier);
    // The point is mapped after the move, so for a zone that shifts the shape's origin the release
    // lands elsewhere in the window than the move did. The checks that follow therefore look at
    // the gesture and not at the final bounds.
    QTest::mouseRelease(host.window.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                        shape->mapTo(&host.window, grab + QPoint(3, 2)));
    g = gestureOf(finished, 2);
    QCOMPARE(int(g.zone()), zone);
    QCOMPARE(g.modifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QVERIFY(!g.cancelled());
    QCOMPARE(g.startBounds(), QRect(100, 100, 100, 100));

    // Escape: back where the drag began, and cancelled.
    shape->SetBounds(100, 100, 100, 100);
    // Read back from the shape rather than written as a constant, so that the comparisons after
    // Escape use the bounds the drag really starts from.
    const QRect before = boundsOf(*shape);
    host.park();
    host.move(shape, grab);
    host.press(shape, grab);
    host.move(shape, grab + QPoint(5, 5));
    QTest::keyClick(shape, Qt::Key_Escape);
    // One emission came from the release above, the second from Escape. It is counted while the
    // button is still down, so Escape has to end the gesture by itself, without waiting for the
    // release.
    QCOMPARE(finished.count(), 2);
    g = gestureOf(finished, 2);
    QVERIFY(g.cancelled());
    QCOMPARE(g.startBounds(), before);
    // Argument 1 of sizingFinished holds the bounds at the end. After Escape they must equal the
    // starting ones, although the pointer had moved by (5, 5).
    QCOMPARE(finished.last().at(1).toRect(), before);
    host.release();
}

void EditorApiTest::gestureOfKeys_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("zone");
    QTest::newRow("move") << Qt::KeyboardModifiers() << int(hzBody);
    QTest::newRow("move by ten") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(hzBody);
    // A resize by keys has no pressed box, so it reports the bottom-right zone; plain and Control
    // moves report the body, as a mouse move would.
    QTest::newRow("resize") << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(hzBottomRight);
}

void EditorApiTest::gestureOfKeys()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, zone);
    ShapeTestHost host;
    auto* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    QSignalSpy finished(shape, &TZelvoSizingShape::sizingFinished);
    // One key click must make a whole gesture: sizingFinished has to be emitted before this
    // returns, or the spy would be empty on the next line.
    QTest::keyClick(shape, Qt::Key_Right, modifiers);
    const TZelvoGesture g = gestureOf(finished, 2);
    QVERIFY(g.byKey());
    QCOMPARE(int(g.zone()), zone);
    QCOMPARE(g.modifiers(), modifiers);
    // The start bounds are those before the key's step, not the ones it produced.
    QCOMPARE(g.startBounds(), QRect(100, 100, 100, 100));
}

// String-based connections find the signals with and without the gesture.
void EditorApiTest::signalsByName()
{
    ShapeTestHost host;
    auto* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    // A string-based lookup compares the signature as text, so the gesture type has to be written
    // with its namespace, even though this file has a using directive for it.
    QSignalSpy full(shape, SIGNAL(sizingFinished(QRect,QRect,Zelvo::TZelvoGesture)));
    QSignalSpy shorter(shape, SIGNAL(sizingFinished(QRect,QRect)));
    QSignalSpy started(shape, SIGNAL(sizingStarted(QRect,Zelvo::TZelvoGesture)));
    // A spy whose signature matches nothing is invalid and would simply count zero, so the names
    // are checked before the drag.
    QVERIFY(full.isValid() && shorter.isValid() && started.isValid());
    host.park();
    host.drag(shape, {50, 50}, {60, 60});
    // A single drag must reach both forms of sizingFinished once, so receivers connected to the
    // two-argument form keep working.
    QCOMPARE(full.count(), 1);
    QCOMPARE(shorter.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(full.last().at(2).value<TZelvoGesture>().zone(), hzBody);
}

using Filter = TZelvoSizingShape::TBoundsFilter;
// Test data travels as QVariant, so a type used in addColumn and QFETCH needs a metatype. The
// declaration has to stand at global scope, ahead of its first use.
Q_DECLARE_METATYPE(Filter)

void EditorApiTest::filterHasTheLastWord_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("after");
    // Shifts the rectangle instead of cutting it, so the size survives. A proposal with left 110
    // is translated by 40 and ends at 150, still 100 wide.
    const Filter notLeftOf150 = [](const QRect& r, const TZelvoGesture&) {
        return r.left() < 150 ? r.translated(150 - r.left(), 0) : r;
    };
    // Leaves body moves alone and limits the width of resizes. It keeps the top-left corner, so
    // the right edge is the one that gives way.
    const Filter atMost120Wide = [](const QRect& r, const TZelvoGesture& g) {
        return g.zone() == hzBody ? r : QRect(r.topLeft(), QSize(std::min(r.width(), 120), r.height()));
    };
    // An empty filter must act as if none were set: the pointer goes 90 to the left, and the shape
    // follows from 200 to 110.
    const Filter nothing;
    // From (200, 100, 100, 100).
    QTest::newRow("no filter") << nothing << QPoint(50, 50) << QPoint(-40, 50) << QRect(110, 100, 100, 100);
    QTest::newRow("move stops at its limit") << notLeftOf150 << QPoint(50, 50) << QPoint(-40, 50) << QRect(150, 100, 100, 100);
    QTest::newRow("move inside the limit") << notLeftOf150 << QPoint(50, 50) << QPoint(20, 60) << QRect(170, 110, 100, 100);
    // A resized edge goes to the pointer itself, without keeping the offset of the grab. The
    // pointer at x = 180 proposes a width of 180, which the filter cuts to 120; in the next row x
    // = 109 gives 109, although the grab was at 99.
    QTest::newRow("resize limited") << atMost120Wide << QPoint(99, 50) << QPoint(180, 50) << QRect(200, 100, 120, 100);
    QTest::newRow("resize within") << atMost120Wide << QPoint(99, 50) << QPoint(109, 50) << QRect(200, 100, 109, 100);
}

void EditorApiTest::filterHasTheLastWord()
{
    QFETCH(Filter, filter);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(200, 100, 100, 100);
    shape->SetBoundsFilter(filter);
    host.drag(shape, grab, to);
    QCOMPARE(boundsOf(*shape), after);
    // Code that sets the bounds is not filtered.
    shape->SetLeft(10);
    QCOMPARE(shape->Left(), 10);
}

// Each proposal follows the pointer, so a filter that clamps reaches its limit exactly however
// fast the drag, and the keys meet it too.
void EditorApiTest::filterClampsAFastDragExactly()
{
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(200, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    QList<TZelvoGesture> seen;
    // Records the gesture of every call, so that the test can tell later whether the mouse or the
    // keys made the last proposal.
    shape->SetBoundsFilter([&](const QRect& r, const TZelvoGesture& g) {
        seen << g;
        return r.left() < 150 ? r.translated(150 - r.left(), 0) : r;
    });
    host.move(shape, {50, 50});
    host.press(shape, {50, 50});
    host.move(shape, {40, 50});
    // Ten pixels to the left give 190, still right of the limit, so the filter passes the proposal
    // through unchanged. The far jump that follows must stop at exactly 150 and not stay at this
    // last allowed position.
    QCOMPARE(shape->Left(), 190);
    host.move(shape, {-500, 50});
    QCOMPARE(shape->Left(), 150);
    host.move(shape, {-20, 50});
    QCOMPARE(shape->Left(), 150);
    host.release();
    QVERIFY(!seen.isEmpty() && !seen.last().byKey());
    // Control with an arrow moves by ten, so from 150 a click proposes 140 and the filter
    // translates it back by 10. Three clicks show that the shape does not creep past the limit.
    for (int i = 0; i < 3; ++i) QTest::keyClick(shape, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(shape->Left(), 150);
    QVERIFY(seen.last().byKey());
}

void EditorApiTest::qtLimitsHoldForDragsAndSetters_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("after");
    // A 100 x 100 rectangle at (100, 100) that Qt limits to 60..150 each way.
    QTest::newRow("top left inward") << QPoint(1, 1) << QPoint(73, 80) << QRect(140, 140, 60, 60);
    // The pointer asks for a left edge at 20, which is a width of 180. The maximum of 150 from the
    // fixed right edge at 200 gives 50.
    QTest::newRow("top left outward") << QPoint(1, 1) << QPoint(-80, -90) << QRect(50, 50, 150, 150);
    QTest::newRow("bottom right inward") << QPoint(99, 99) << QPoint(27, 20) << QRect(100, 100, 60, 60);
    QTest::newRow("bottom right outward") << QPoint(99, 99) << QPoint(300, 160) << QRect(100, 100, 150, 150);
    QTest::newRow("top middle inward") << QPoint(50, 1) << QPoint(50, 90) << QRect(100, 140, 100, 60);
    QTest::newRow("middle left outward") << QPoint(1, 50) << QPoint(-200, 50) << QRect(50, 100, 150, 100);
    QTest::newRow("middle right inward") << QPoint(99, 50) << QPoint(5, 50) << QRect(100, 100, 60, 100);
    QTest::newRow("bottom middle outward") << QPoint(50, 99) << QPoint(50, 400) << QRect(100, 100, 100, 150);
}

// The dragged edge stops where Qt's limit puts it, the opposite edge stays; the bounds and
// the widget agree.
void EditorApiTest::qtLimitsHoldForDragsAndSetters()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    shape->setMinimumSize(60, 60);
    shape->setMaximumSize(150, 150);
    host.drag(shape, grab, to);
    QCOMPARE(boundsOf(*shape), after);
    // The bounds property and the QWidget geometry are compared separately, because a limit
    // applied to just one of them would let the two drift apart.
    QCOMPARE(shape->geometry(), after);

    // Setters are held to the same limits: a width of 10 becomes 60, a height of 1000 becomes 150.
    shape->SetWidth(10);
    shape->SetHeight(1000);
    QCOMPARE(shape->Width(), 60);
    QCOMPARE(shape->Height(), 150);
    QCOMPARE(shape->size(), QSize(60, 150));
}

void EditorApiTest::aspectRatioKept_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("after");
    // From (100, 122, 200, 100), AspectRatio 2.
    QTest::newRow("rect corner, width leads") << shapeFactory<TZelvoRect>() << QPoint(199, 99) << QPoint(240, 105) << QRect(100, 122, 240, 120);
    QTest::newRow("rect corner, height leads") << shapeFactory<TZelvoRect>() << QPoint(199, 99) << QPoint(210, 150) << QRect(100, 122, 300, 150);
    // The left edge goes to 141, which leaves a width of 159; half of that, 79.5, rounds to 80.
    // The bottom-right corner stays put, so the top is 222 - 80 = 142.
    QTest::newRow("rect top left") << shapeFactory<TZelvoRect>() << QPoint(1, 1) << QPoint(41, 1) << QRect(141, 142, 159, 80);
    // An edge drag has no opposite corner to hold the other side, so the height grows about its
    // middle: the centre is at y = 172, and a height of 120 puts the top at 112.
    QTest::newRow("ellipse edge, the other side centred") << shapeFactory<TZelvoEllipse>() << QPoint(199, 50) << QPoint(240, 50) << QRect(100, 112, 240, 120);
    // Equal sides win on the square and the circle.
    QTest::newRow("square") << shapeFactory<TZelvoSquare>() << QPoint(199, 99) << QPoint(240, 120) << QRect(100, 122, 180, 180);
    QTest::newRow("circ") << shapeFactory<TZelvoCirc>() << QPoint(199, 99) << QPoint(240, 120) << QRect(100, 122, 180, 180);
}

void EditorApiTest::aspectRatioKept()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 122, 200, 100);
    shape->SetAspectRatio(2);
    host.drag(shape, grab, to);
    QCOMPARE(boundsOf(*shape), after);
}

void EditorApiTest::enabledBoxesHitAndDrawn_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("box");
    QTest::addColumn<QPoint>("keptBox");
    QTest::addColumn<TZelvoBoxes>("enabled");
    const TZelvoBoxes topCorners = TZelvoBoxes(TZelvoBox::hzTopLeft) | TZelvoBox::hzTopRight;
    // The first point lies on a box that is switched off, the second on one that stays on. The
    // ellipse has edge boxes instead of corners, so its row needs points and flags of its own.
    QTest::newRow("rect") << shapeFactory<TZelvoRect>() << QPoint(97, 97) << QPoint(2, 2) << topCorners;
    QTest::newRow("square") << shapeFactory<TZelvoSquare>() << QPoint(97, 97) << QPoint(2, 2) << topCorners;
    QTest::newRow("ellipse") << shapeFactory<TZelvoEllipse>() << QPoint(97, 50) << QPoint(50, 2)
                             << TZelvoBoxes(TZelvoBox::hzTopMiddle);
}

// A box left out is neither drawn nor hit: a drag from it moves the body.
void EditorApiTest::enabledBoxesHitAndDrawn()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, box);
    QFETCH(QPoint, keptBox);
    QFETCH(TZelvoBoxes, enabled);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    // A distinct box colour lets one pixel tell whether a box was painted at that place.
    shape->NormalBoxBrush()->SetColor(clRed);
    shape->SetEnabledBoxes(enabled);
    QCOMPARE(shape->EnabledBoxes(), enabled);
    const QImage image = host.grab(shape);
    QCOMPARE(rgbAt(image, keptBox.x(), keptBox.y()), rgbOf(clRed));
    QVERIFY(rgbAt(image, box.x(), box.y()) != rgbOf(clRed));

    // A hit on the disabled box would have changed the size. Moving from x = 100 to 110 with the
    // size unchanged shows that the press fell through to the body.
    host.drag(shape, box, box + QPoint(10, 0));
    QCOMPARE(boundsOf(*shape), QRect(110, 100, 100, 100));
    // Boxes the kind does not have are not taken.
    shape->SetEnabledBoxes(TZelvoBoxes::fromInt(0xFF));
    // A new shape of the same kind serves as the reference, so its default must be the full set of
    // boxes that kind has. Asking for all eight bits must come down to that same set.
    QCOMPARE(shape->EnabledBoxes(), make(host, 0, 0, 10, 10)->EnabledBoxes());
}

// The new options come after KeepInParent, stored only when changed.
void EditorApiTest::editorOptionsInFormFiles()
{
    TZelvoSquare shape;
    shape.setObjectName(QStringLiteral("s"));
    QVERIFY(!WriteComponent(&shape).contains(QLatin1String("EnabledBoxes")));
    // KeepInParent is set so that its line is written too and the order after it can be checked.
    shape.SetKeepInParent(true);
    shape.SetAspectRatio(1.5);
    shape.SetEnabledBoxes(TZelvoBoxes(TZelvoBox::hzTopLeft) | TZelvoBox::hzBottomRight);
    const QString text = WriteComponent(&shape);
    // The ending is compared exactly, which fixes the order of the properties, the spelling of the
    // box names and the number format. A change to any of them changes the form files.
    QVERIFY2(text.endsWith(QLatin1String(
                 "  KeepInParent = True\n  AspectRatio = 1.5\n  EnabledBoxes = [hzTopLeft, hzBottomRight]\nend\n")),
             qPrintable(text));
    // The unique_ptr owns the component that was read, as no parent is given; `copy` is a plain
    // view of it and must not outlive it.
    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    auto* copy = qobject_cast<TZelvoSquare*>(read.get());
    QCOMPARE(copy->EnabledBoxes(), shape.EnabledBoxes());
    QCOMPARE(copy->AspectRatio(), 1.5);
    // Writing the copy must give the same text again, which also covers the properties not
    // compared one by one.
    QCOMPARE(WriteComponent(copy), text);
}

using Setup = std::function<void(ShapeTestHost&, TZelvoSizingShape*)>;
Q_DECLARE_METATYPE(Setup)

void EditorApiTest::optionsHoldTogether_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<int>("guides");
    // From (100, 100, 100, 100) in a 1200 x 900 parent, dragging the bottom-right box.
    const Setup inParent = [](ShapeTestHost&, TZelvoSizingShape* s) {
        s->SetSizingModifiers(true);
        s->SetKeepInParent(true);
    };
    const Setup ratio2InParent = [](ShapeTestHost&, TZelvoSizingShape* s) {
        s->SetAspectRatio(2);
        s->SetKeepInParent(true);
    };
    const Setup grid8 = [](ShapeTestHost&, TZelvoSizingShape* s) { s->SetSnapGrid(8); };
    const Setup ratio2Grid10 = [](ShapeTestHost&, TZelvoSizingShape* s) {
        s->SetAspectRatio(2);
        s->SetSnapGrid(10);
    };
    // The sibling lies far below the shape, so its left edge at x = 300 is the line within reach.
    // A child added to a window that is already visible stays hidden until it is shown. The window
    // owns it.
    const Setup siblingAt300 = [](ShapeTestHost& host, TZelvoSizingShape* s) {
        auto* sibling = new QWidget(&host.window);
        sibling->setGeometry(300, 600, 40, 40);
        sibling->show();
        s->SetSnapDistance(6);
    };
    const Setup ratio2Filtered = [](ShapeTestHost&, TZelvoSizingShape* s) {
        s->SetAspectRatio(2);
        s->SetBoundsFilter([](const QRect& r, const TZelvoGesture&) { return r.adjusted(0, 0, 7, 0); });
    };
    // The filter keeps the shape right of x = 103, whatever the other rules propose: applied
    // as it returns it.
    const auto thenFiltered = [](Setup first) -> Setup {
        return [first](ShapeTestHost& host, TZelvoSizingShape* s) {
            first(host, s);
            s->SetBoundsFilter([](const QRect& r, const TZelvoGesture&) {
                return r.left() < 103 ? r.translated(103 - r.left(), 0) : r;
            });
        };
    };
    const Setup qtLimits = [](ShapeTestHost&, TZelvoSizingShape* s) { s->setMaximumSize(150, 150); };
    const auto none = Qt::KeyboardModifiers();
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    // Right of and below (100, 100) the parent leaves 1100 by 800. Equal sides have to fit in
    // both, so the smaller one, 800, decides.
    QTest::newRow("Shift ratio x parent") << shapeFactory<TZelvoRect>() << inParent << QPoint(1400, 1300) << shift << QRect(100, 100, 800, 800) << 0;
    QTest::newRow("Shift on a square x parent") << shapeFactory<TZelvoSquare>() << inParent << QPoint(1400, 1300) << shift << QRect(100, 100, 800, 800) << 0;
    // With a ratio of 2 the 1100 available across gives a height of 550, which fits within 800, so
    // here the width decides.
    QTest::newRow("AspectRatio x parent") << shapeFactory<TZelvoRect>() << ratio2InParent << QPoint(1400, 1300) << none << QRect(100, 100, 1100, 550) << 0;
    // Alt resizes about the centre at (150, 150). The parent's left and top edges are 150 away, so
    // the shape can reach 300 by 300 and no more, however much room is left on the other side.
    QTest::newRow("centre x parent, rect") << shapeFactory<TZelvoRect>() << inParent << QPoint(1400, 1300) << alt << QRect(0, 0, 300, 300) << 0;
    QTest::newRow("centre x parent, square") << shapeFactory<TZelvoSquare>() << inParent << QPoint(1400, 1300) << alt << QRect(0, 0, 300, 300) << 0;
    // The pointer's 131 by 120 is neither square nor on the grid. With 124 both sides are equal
    // and the far edges lie at 224, which is 28 steps of 8.
    QTest::newRow("equal sides x grid") << shapeFactory<TZelvoSquare>() << grid8 << QPoint(131, 120) << none << QRect(100, 100, 124, 124) << 0;
    QTest::newRow("equal sides x grid, circ") << shapeFactory<TZelvoCirc>() << grid8 << QPoint(131, 120) << none << QRect(100, 100, 124, 124) << 0;
    // Snapping each side alone would give 130 by 60 and break the ratio. At 120 by 60 the ratio
    // holds and both far edges, 220 and 160, are on the grid of 10.
    QTest::newRow("AspectRatio x grid") << shapeFactory<TZelvoRect>() << ratio2Grid10 << QPoint(133, 60) << none << QRect(100, 100, 120, 60) << 0;
    // The right edge snaps to 300, but equal sides take it off the line: no guide there.
    QTest::newRow("equal sides x sibling, no stray guide") << shapeFactory<TZelvoSquare>() << siblingAt300 << QPoint(197, 120) << none << QRect(100, 100, 160, 160) << 0;
    QTest::newRow("rect x sibling, the guide") << shapeFactory<TZelvoRect>() << siblingAt300 << QPoint(197, 120) << none << QRect(100, 100, 200, 120) << 1;
    // The width of 160 sets the height to 80, then the filter adds 7. The ratio is not applied
    // again, so 167 by 80 stands.
    QTest::newRow("filter after the ratio") << shapeFactory<TZelvoRect>() << ratio2Filtered << QPoint(160, 90) << none << QRect(100, 100, 167, 80) << 0;
    QTest::newRow("filter x parent") << shapeFactory<TZelvoRect>() << thenFiltered(inParent) << QPoint(1400, 1300) << shift << QRect(103, 100, 800, 800) << 0;
    // The filter shifts the shape by 3, which puts its right edge at 227, off the grid. That is
    // expected: nothing snaps again after the filter.
    QTest::newRow("filter x equal sides x grid") << shapeFactory<TZelvoSquare>() << thenFiltered(grid8) << QPoint(131, 120) << none << QRect(103, 100, 124, 124) << 0;
    QTest::newRow("filter x Qt's limits") << shapeFactory<TZelvoRect>() << thenFiltered(qtLimits) << QPoint(300, 300) << none << QRect(103, 100, 150, 150) << 0;
    // The guide follows the applied bounds: the filter took the edge off the sibling's line.
    const Setup siblingThenNarrow = [siblingAt300](ShapeTestHost& host, TZelvoSizingShape* s) {
        siblingAt300(host, s);
        s->SetBoundsFilter([](const QRect& r, const TZelvoGesture&) { return QRect(r.topLeft(), QSize(std::min(r.width(), 198), r.height())); });
    };
    QTest::newRow("filter x sibling") << shapeFactory<TZelvoRect>() << siblingThenNarrow << QPoint(197, 120) << none << QRect(100, 100, 198, 120) << 0;
}

// Each rule keeps what the rules before it guarantee, up to the filter.
void EditorApiTest::optionsHoldTogether()
{
    QFETCH(ShapeFactory, make);
    QFETCH(Setup, setup);
    QFETCH(QPoint, to);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, after);
    QFETCH(int, guides);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    setup(host, shape);
    host.move(shape, {99, 99});
    host.press(shape, {99, 99});
    // In the window's coordinates, which a control moving about its centre does not shift;
    // a step short first, so that the last move is not dropped as one to the same point.
    QWindow* window = host.window.windowHandle();
    // Rows give the target relative to the shape's starting corner at (100, 100), so adding that
    // corner gives window coordinates.
    const QPoint target = to + QPoint(100, 100);
    QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, modifiers, target - QPoint(1, 1));
    QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, modifiers, target);
    QCOMPARE(boundsOf(*shape), after);
    int visible = 0;
    // Guide widgets may exist while hidden, so the visible ones are counted and not the ones
    // found. The count is taken before the release, while the drag is still in progress.
    for (QWidget* w : host.window.findChildren<QWidget*>(QStringLiteral("qt_zelvo_snap_guide"))) visible += w->isVisible();
    QCOMPARE(visible, guides);
    // What the user sees: the guide's colour down the sibling's edge, above the shape too.
    const QColor highlight = shape->palette().color(QPalette::Highlight);
    // A column one pixel wide at x = 300 is enough. Its pixel at y = 50 lies above the shape's top
    // at 100 and far from the sibling at 600, so the highlight colour there can come from the
    // guide alone.
    const QImage column = host.window.grab(QRect(300, 0, 1, 900)).toImage();
    QCOMPARE(column.pixelColor(0, 50) == highlight, guides > 0);
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, target);
}

// A kept ratio drops a step that would take either side below the minimum, whole.
void EditorApiTest::ratioDropsAStepBelowTheMinimum()
{
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 100, 40, 20);
    shape->SetAspectRatio(2);
    // A width of 30 gives a height of 15, which is accepted and becomes the start of the second
    // drag.
    host.drag(shape, {39, 19}, {30, 19});
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 30, 15));
    // A width of 17 would need a height of about 8.5. The shape must stay at 30 by 15: neither the
    // width alone nor a size clamped to the minimum is applied.
    host.drag(shape, {29, 14}, {17, 14});
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 30, 15));
}

// The moc include has to follow the class, since a Q_OBJECT class defined in a source file needs
// its generated code in the same translation unit.
QTEST_MAIN(EditorApiTest)
#include "EditorApiTest.moc"
