// What editors built on the controls use: the Qt signals of bounds changes and sizing
// gestures, Shift and Alt/Ctrl on a box (SizingModifiers), snapping to a grid and to
// siblings with a guide line (SnapGrid, SnapDistance), and KeepInParent; all off by default.

#include "ShapeTestHost.h"

#include <FormReader.h>
#include <FormWriter.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSquare.h>

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>

using namespace Zelvo;

namespace {

// The three signals of one control, recorded.
struct Spies {
    // A spy counts from the moment it is built, so the tests create Spies after the shape has its
    // first bounds and settings. Built earlier, it would count the set-up as well.
    explicit Spies(TZelvoSizingShape* shape)
        : changed(shape, &TZelvoSizingShape::boundsChanged), started(shape, &TZelvoSizingShape::sizingStarted),
          finished(shape, &TZelvoSizingShape::sizingFinished)
    {
    }
    // QList::last() needs at least one entry. The tests compare the signal's count first, and a
    // failed QCOMPARE leaves the test before this is reached.
    QRect lastChanged() const { return changed.last().at(0).toRect(); }
    QRect startedWith() const { return started.last().at(0).toRect(); }
    // sizingFinished carries two rectangles, the bounds at the start of the gesture and then those
    // at its end, so one comparison checks both.
    QPair<QRect, QRect> finishedWith() const
    {
        return {finished.last().at(0).toRect(), finished.last().at(1).toRect()};
    }
    QSignalSpy changed, started, finished;
};

// A popup takes the mouse as the left button comes up: the control never hears the release.
void loseRelease(ShapeTestHost& host, QPoint at)
{
    QWidget popup(nullptr, Qt::Popup);
    popup.setGeometry(QRect(host.window.mapToGlobal(QPoint(1100, 800)), QSize(20, 20)));
    popup.show();
    QTest::mouseRelease(host.window.windowHandle(), Qt::LeftButton, {}, at);
    popup.close();
}

// A widget in the host at the given geometry: a sibling for the controls to snap to.
QWidget* addSibling(ShapeTestHost& host, const QRect& geometry, Qt::WindowFlags flags = {})
{
    auto* sibling = new QWidget(&host.window, flags);
    sibling->setGeometry(geometry);
    sibling->show();
    return sibling;
}

// A left-button move to `to` (control coordinates) carrying modifiers, as a real event would.
void moveWith(ShapeTestHost& host, QWidget* control, QPoint to, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the native window and Qt passes it on to the control, so the position must
    // be in window coordinates. mapTo() uses the control's place before this move, so `to` is
    // relative to where the control stands at the call.
    QTest::mouseEvent(QTest::MouseMove, host.window.windowHandle(), Qt::NoButton, modifiers,
                      control->mapTo(&host.window, to));
}

} // namespace


class EditorOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterZelvoComponents(); }
    void gestureSignals_data();
    void gestureSignals();
    void escapeFinishesOnce_data() { kinds_data(); }
    void escapeFinishesOnce();
    void keyStepIsAGesture_data();
    void keyStepIsAGesture();
    void codeChangesRaiseOnlyBoundsChanged_data() { kinds_data(); }
    void codeChangesRaiseOnlyBoundsChanged();
    void noSignalWhileReading();
    void modifiers_data();
    void modifiers();
    void squareStaysSquareWithModifiers();
    void snapGrid_data();
    void snapGrid();
    void snapGridKeys();
    void snapToSiblingShowsGuide();
    void keepInParent_data();
    void keepInParent();
    void keepInParentKeysButNotCode();
    void storedAfterKeyboardSizing();
    void lostReleaseEndsAtTheNextPress_data() { kinds_data(); }
    void lostReleaseEndsAtTheNextPress();
    void keyStepDuringDragBelongsToIt_data();
    void keyStepDuringDragBelongsToIt();
    void otherButtonsDuringDrag_data();
    void otherButtonsDuringDrag();
    void dragEndedEarlyStaysEnded_data();
    void dragEndedEarlyStaysEnded();
    void snapsToCentreLines_data();
    void snapsToCentreLines();
    void snapsOnlyToVisibleSiblings_data();
    void snapsOnlyToVisibleSiblings();
    void otherControlsGuidesAreNoSiblings();

private:
    // A plain private function and not a slot, so it runs only through the _data slots that call
    // it.
    void kinds_data();
};

void EditorOptionsTest::kinds_data()
{
    shapeKindRows();
}

void EditorOptionsTest::gestureSignals_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("after");
    // From (100, 100, 100, 100): the body moved by (30, 20), or a box dragged.
    QTest::newRow("rect body") << shapeFactory<TZelvoRect>() << QPoint(50, 50) << QPoint(80, 70) << QRect(130, 120, 100, 100);
    // A dragged edge goes to the pointer itself: x 130 and y 120 in the control's coordinates give
    // a size of 130 x 120, not 100 plus the distances of 31 and 21.
    QTest::newRow("rect corner") << shapeFactory<TZelvoRect>() << QPoint(99, 99) << QPoint(130, 120) << QRect(100, 100, 130, 120);
    QTest::newRow("square body") << shapeFactory<TZelvoSquare>() << QPoint(50, 50) << QPoint(80, 70) << QRect(130, 120, 100, 100);
    // The pointer asks for 130 x 120. A square takes the mean of the two, 125, for both sides, and
    // the top-left corner stays.
    QTest::newRow("square corner") << shapeFactory<TZelvoSquare>() << QPoint(99, 99) << QPoint(130, 120) << QRect(100, 100, 125, 125);
    QTest::newRow("circ body") << shapeFactory<TZelvoCirc>() << QPoint(50, 50) << QPoint(80, 70) << QRect(130, 120, 100, 100);
    // The box in the middle of the right edge changes the width alone, and an ellipse, unlike a
    // circle, keeps its old height.
    QTest::newRow("ellipse edge") << shapeFactory<TZelvoEllipse>() << QPoint(99, 50) << QPoint(140, 50) << QRect(100, 100, 140, 100);
}

// A drag: started with the bounds at the press, one change per step, finished with both ends.
void EditorOptionsTest::gestureSignals()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    int resizes = 0;
    // Only a lower bound is checked for this counter. OnResize comes per changed coordinate, so
    // its number differs between the rows, while boundsChanged comes once per step.
    shape->OnResize = [&](TObject*) { ++resizes; };
    Spies spies(shape);

    host.move(shape, grab);
    host.press(shape, grab);
    // The press alone starts the gesture, before the pointer has moved.
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.startedWith(), QRect(100, 100, 100, 100));
    host.move(shape, target);
    // One signal even where the step changes two coordinates, as with a body going from (100, 100)
    // to (130, 120).
    QCOMPARE(spies.changed.count(), 1);
    QCOMPARE(spies.lastChanged(), after);
    QCOMPARE(spies.finished.count(), 0);
    host.release();
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), after));
    QCOMPARE(boundsOf(*shape), after);
    // The class-library event still comes for each changed coordinate.
    QVERIFY(resizes >= 1);

    // A click on the body that moves nothing is a gesture too, ending where it began.
    host.move(shape, QPoint(50, 50));
    // The first drag left no row smaller than 100 x 100, so (50, 50) still lies inside the shape.
    host.press(shape, QPoint(50, 50));
    host.release();
    QCOMPARE(spies.started.count(), 2);
    // The start is taken afresh at each press: it is now `after`, not the (100, 100, 100, 100) of
    // the first gesture.
    QCOMPARE(spies.finishedWith(), qMakePair(after, after));
    QCOMPARE(spies.changed.count(), 1);
}

void EditorOptionsTest::escapeFinishesOnce()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    Spies spies(shape);
    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    // Moves the body by (40, 10), to (140, 110), so that Escape has something to undo. This is the
    // first of the two changes counted below.
    host.move(shape, QPoint(90, 60));
    // The button is still held here. Escape puts back the bounds of the press and ends the gesture
    // at once, so finished reports the same rectangle twice.
    QTest::keyClick(shape, Qt::Key_Escape);
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), QRect(100, 100, 100, 100)));
    // The way back is one change.
    QCOMPARE(spies.changed.count(), 2);
    // The gesture is already over, so the release that follows must not finish it a second time.
    host.release();
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.started.count(), 1);
}

void EditorOptionsTest::keyStepIsAGesture_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("after");
    // A plain arrow moves by one pixel, and the size stays.
    QTest::newRow("rect right") << shapeFactory<TZelvoRect>() << int(Qt::Key_Right) << Qt::KeyboardModifiers() << QRect(101, 100, 100, 100);
    // Ctrl makes the step ten pixels: the top goes from 100 to 90.
    QTest::newRow("rect ctrl up") << shapeFactory<TZelvoRect>() << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << QRect(100, 90, 100, 100);
    // Shift resizes instead of moving, at the right or bottom edge, so the position stays at (100,
    // 100).
    QTest::newRow("ellipse shift down") << shapeFactory<TZelvoEllipse>() << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QRect(100, 100, 100, 101);
    // A circle keeps equal sides, so one step to the right adds a pixel to the height as well.
    QTest::newRow("circ shift right") << shapeFactory<TZelvoCirc>() << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QRect(100, 100, 101, 101);
}

void EditorOptionsTest::keyStepIsAGesture()
{
    QFETCH(ShapeFactory, make);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, after);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    Spies spies(shape);
    // One key click is a complete gesture with one start, one change and one finish, so an editor
    // can handle it like a drag, for instance as one undo step.
    QTest::keyClick(shape, Qt::Key(key), modifiers);
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.startedWith(), QRect(100, 100, 100, 100));
    QCOMPARE(spies.changed.count(), 1);
    QCOMPARE(spies.lastChanged(), after);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), after));
}

void EditorOptionsTest::codeChangesRaiseOnlyBoundsChanged()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    Spies spies(shape);
    shape->SetLeft(120);
    QCOMPARE(spies.changed.count(), 1);
    QCOMPARE(spies.lastChanged(), QRect(120, 100, 100, 100));
    shape->SetBounds(1, 2, 30, 40);
    QCOMPARE(spies.changed.count(), 2);
    shape->SetBounds(1, 2, 30, 40);
    QCOMPARE(spies.changed.count(), 2);
    shape->setGeometry(5, 6, 70, 80);
    QCOMPARE(spies.changed.count(), 3);
    QCOMPARE(spies.lastChanged(), QRect(5, 6, 70, 80));
    // Qt's calls on a hidden control: the bounds read the change at once, but reading has
    // no side effects; the control announces it when Qt tells it, as it is shown.
    shape->hide();
    shape->move(9, 9);
    QCOMPARE(shape->Left(), 9);
    QCOMPARE(spies.changed.count(), 3);
    shape->show();
    QCOMPARE(spies.changed.count(), 4);
    QCOMPARE(spies.lastChanged(), QRect(9, 9, 70, 80));
    QCOMPARE(spies.started.count(), 0);
    QCOMPARE(spies.finished.count(), 0);
}

void EditorOptionsTest::noSignalWhileReading()
{
    TZelvoRect shape;
    Spies spies(&shape);
    // Top and Height are not in the text and keep the values of a new control, 0 and 100. The
    // bounds do change here, but silently, because the control is being loaded.
    ReadComponentInto(&shape, QStringLiteral("object s: TZelvoRect\n  Left = 50\n  Width = 30\nend\n"));
    QCOMPARE(boundsOf(shape), QRect(50, 0, 30, 100));
    QCOMPARE(spies.changed.count(), 0);
}

void EditorOptionsTest::modifiers_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("expected");
    // Boxes of the 200 x 100 rectangle: the bottom-right corner, the middle of the right edge and
    // the middle of the top edge.
    const QPoint corner(199, 99), rightEdge(199, 50), topEdge(100, 0);
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier), alt(Qt::AltModifier), ctrl(Qt::ControlModifier);
    // A rectangle at (100, 122, 200, 100); targets in its coordinates at the press.
    QTest::newRow("shift, width leads") << true << corner << QPoint(240, 105) << shift << QRect(100, 122, 240, 120);
    QTest::newRow("shift, height leads") << true << corner << QPoint(210, 150) << shift << QRect(100, 122, 300, 150);
    // The corner goes out by 10 and 6, and the opposite corner goes out by as much: 220 x 112 from
    // (90, 116), still about the centre (200, 172).
    QTest::newRow("alt, about the centre") << true << corner << QPoint(210, 106) << alt << QRect(90, 116, 220, 112);
    QTest::newRow("ctrl, about the centre") << true << corner << QPoint(210, 106) << ctrl << QRect(90, 116, 220, 112);
    // Mirroring gives 280 x 110. The width leads, so the height becomes 140, and both sides are
    // laid about the centre: 200 - 140 = 60 and 172 - 70 = 102.
    QTest::newRow("shift+alt") << true << corner << QPoint(240, 105) << (shift | alt) << QRect(60, 102, 280, 140);
    // An edge has no second direction of its own, so the height of 130 that follows is spread
    // evenly about the middle: 172 - 65 = 107. The left edge stays.
    QTest::newRow("shift, right edge") << true << rightEdge << QPoint(260, 50) << shift << QRect(100, 107, 260, 130);
    // The top goes to 102 and the bottom stays at 222, so the height is 120. The width follows
    // with 240 about the middle at 200, which puts the left edge at 80.
    QTest::newRow("shift, top edge") << true << topEdge << QPoint(100, -20) << shift << QRect(80, 102, 240, 120);
    // The side that changed more leads, not the larger one. The width halves while the height
    // loses a tenth, so the result is 100 x 50.
    QTest::newRow("shift, shrinking") << true << corner << QPoint(100, 90) << shift << QRect(100, 122, 100, 50);
    QTest::newRow("no modifier") << true << corner << QPoint(240, 105) << Qt::KeyboardModifiers() << QRect(100, 122, 240, 105);
    QTest::newRow("off, shift") << false << corner << QPoint(240, 105) << shift << QRect(100, 122, 240, 105);
    QTest::newRow("off, alt") << false << corner << QPoint(210, 106) << alt << QRect(100, 122, 210, 106);
}

void EditorOptionsTest::modifiers()
{
    QFETCH(bool, enabled);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, expected);
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 122, 200, 100);
    shape->SetSizingModifiers(enabled);
    host.move(shape, grab);
    host.press(shape, grab);
    // The modifiers come with the move only, so the shape has to take them from each move event,
    // and pressing a key in mid-drag takes effect.
    moveWith(host, shape, target, modifiers);
    // Compared while the button is still down, so the release has no part in the result.
    QCOMPARE(boundsOf(*shape), expected);
    host.release();
}

void EditorOptionsTest::squareStaysSquareWithModifiers()
{
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoSquare>(100, 100, 100, 100);
    shape->SetSizingModifiers(true);
    host.move(shape, QPoint(99, 99));
    host.press(shape, QPoint(99, 99));
    // The pointer asks for 120 x 140, which is 20 and 40 more than the square has.
    moveWith(host, shape, QPoint(120, 140), Qt::AltModifier);
    // Mirrored to (80, 60, 140, 180), then equal sides of 160 about the same centre.
    QCOMPARE(boundsOf(*shape), QRect(70, 70, 160, 160));
    host.release();
}

void EditorOptionsTest::snapGrid_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("expected");
    // A rectangle at (100, 122, 200, 100) on a grid of 8.
    QTest::newRow("move") << QPoint(50, 50) << QPoint(63, 55) << QRect(112, 128, 200, 100);
    // The corner would be at (-25, -78). Rounding goes to the nearest line on the negative side
    // too, giving -24 and -80; cutting toward zero would give -72 for the top.
    QTest::newRow("move, negative") << QPoint(50, 50) << QPoint(-75, -150) << QRect(-24, -80, 200, 100);
    // The dragged edges snap, not the size: 331 goes to 328 and 239 to 240, so the size is 228 x
    // 118. The left and top edges are not dragged and stay off the grid.
    QTest::newRow("resize corner") << QPoint(199, 99) << QPoint(231, 117) << QRect(100, 122, 228, 118);
    // Left 95 goes to 96 and top 125 to 128, while the right edge at 300 and the bottom at 222
    // stay, so 204 x 94 is left.
    QTest::newRow("resize top-left") << QPoint(0, 0) << QPoint(-5, 3) << QRect(96, 128, 204, 94);
}

void EditorOptionsTest::snapGrid()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, expected);
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 122, 200, 100);
    shape->SetSnapGrid(8);
    host.drag(shape, grab, target);
    QCOMPARE(boundsOf(*shape), expected);
}

// Arrows step to the next grid line in their direction; a negative grid is no grid.
void EditorOptionsTest::snapGridKeys()
{
    ShapeTestHost host;
    auto* shape = host.create<TZelvoRect>(100, 122, 200, 100);
    shape->SetKeyboardSizing(true);
    shape->SetSnapGrid(8);
    QTest::keyClick(shape, Qt::Key_Right);
    QCOMPARE(boundsOf(*shape), QRect(104, 122, 200, 100));
    QTest::keyClick(shape, Qt::Key_Up);
    QCOMPARE(boundsOf(*shape), QRect(104, 120, 200, 100));
    // The right edge is at 304, already on a line, so it goes on to the next one at 312.
    QTest::keyClick(shape, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(boundsOf(*shape), QRect(104, 120, 208, 100));
    // The bottom edge goes from 220, which is off the grid, to 224.
    QTest::keyClick(shape, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(boundsOf(*shape), QRect(104, 120, 208, 104));
    // With a grid, Ctrl goes ten lines, here 80 pixels.
    QTest::keyClick(shape, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(boundsOf(*shape), QRect(24, 120, 208, 104));
    // The next step is one pixel again, from 24 to 25, and leaves the grid.
    shape->SetSnapGrid(-8);
    QTest::keyClick(shape, Qt::Key_Right);
    QCOMPARE(boundsOf(*shape), QRect(25, 120, 208, 104));
}

// A sibling's edge within the distance wins over the grid, and a guide line runs across the
// parent along it, above the sibling and taking no mouse input, until the release.
void EditorOptionsTest::snapToSiblingShowsGuide()
{
    ShapeTestHost host;
    auto* sibling = new QWidget(&host.window);
    sibling->setGeometry(400, 300, 50, 50);
    // The sibling must paint itself for the pixel checks to tell it from the guide and from the
    // background.
    sibling->setAutoFillBackground(true);
    QPalette palette = sibling->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    sibling->setPalette(palette);
    sibling->show();
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 96, 100, 100);
    shape->SetSnapDistance(6);
    shape->SetSnapGrid(8);
    const QColor guide = shape->palette().color(QPalette::Highlight);
    // grab() renders the window with its children into an image, so the check does not depend on
    // what lies over the window on the screen.
    const auto pixel = [&](int x, int y) { return host.window.grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); };

    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    host.move(shape, QPoint(247, 50)); // right edge to 397, three pixels before the sibling
    // The left edge would be at 297. The grid alone would pull it to 296; the sibling's edge at
    // 400 puts the right edge there and the left at 300.
    QCOMPARE(boundsOf(*shape), QRect(300, 96, 100, 100));
    // The first and last rows of the window, and a row inside the sibling, show that the line runs
    // the full height and lies on top.
    for (int y : {0, 320, 899}) QCOMPARE(pixel(400, y), guide);
    QCOMPARE(pixel(401, 320), QColor(Qt::yellow));
    QCOMPARE(pixel(399, 10), ShapeTestHost::Background);
    // childAt() passes over widgets that are transparent to the mouse, so null means that the
    // guide takes no clicks.
    QCOMPARE(host.window.childAt(400, 10), nullptr);
    // Away from every line the guide goes, and the grid takes over.
    host.move(shape, QPoint(31, 50));
    QCOMPARE(boundsOf(*shape), QRect(280, 96, 100, 100));
    QCOMPARE(pixel(400, 10), ShapeTestHost::Background);
    host.move(shape, QPoint(70, 50));
    QCOMPARE(pixel(400, 10), guide);

    host.release();
    QCOMPARE(pixel(400, 10), ShapeTestHost::Background);
    QCOMPARE(pixel(400, 320), QColor(Qt::yellow));
    // Hidden children would be found too, so two, the sibling and the shape, means that the guide
    // widget is gone and not merely hidden.
    QCOMPARE(host.window.findChildren<QWidget*>().count(), 2);
}

void EditorOptionsTest::keepInParent_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("expected");
    // A rectangle at (10, 10, 100, 100) in a parent of 1200 x 900.
    QTest::newRow("move past top-left") << QPoint(50, 50) << QPoint(0, 0) << QRect(0, 0, 100, 100);
    // The furthest position is the parent's size less the control's: 1200 - 100 and 900 - 100.
    QTest::newRow("move past bottom-right") << QPoint(50, 50) << QPoint(1250, 950) << QRect(1100, 800, 100, 100);
    // Only the dragged edges stop, at 1200 and 900. The corner at (10, 10) stays, which leaves
    // 1190 x 890.
    QTest::newRow("resize past bottom-right") << QPoint(99, 99) << QPoint(1300, 1000) << QRect(10, 10, 1190, 890);
    // The left and top edges stop at 0 while the right and bottom edges stay at 110, so the size
    // grows by 10 and not by 30.
    QTest::newRow("resize past top-left") << QPoint(0, 0) << QPoint(-30, -30) << QRect(0, 0, 110, 110);
}

void EditorOptionsTest::keepInParent()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, expected);
    ShapeTestHost host;
    host.park();
    auto* shape = host.create<TZelvoRect>(10, 10, 100, 100);
    shape->SetKeepInParent(true);
    host.drag(shape, grab, target);
    QCOMPARE(boundsOf(*shape), expected);
}

void EditorOptionsTest::keepInParentKeysButNotCode()
{
    ShapeTestHost host;
    // The square touches the left edge, and its bottom is at 800 + 100 = 900, the parent's height,
    // so the next three keys have no room.
    auto* shape = host.create<TZelvoSquare>(0, 800, 100, 100);
    shape->SetKeyboardSizing(true);
    shape->SetKeepInParent(true);
    QTest::keyClick(shape, Qt::Key_Left);
    QTest::keyClick(shape, Qt::Key_Down);
    // The height cannot grow, and as the sides stay equal the width does not grow either.
    QTest::keyClick(shape, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(boundsOf(*shape), QRect(0, 800, 100, 100));
    QTest::keyClick(shape, Qt::Key_Right);
    QCOMPARE(boundsOf(*shape), QRect(1, 800, 100, 100));
    // The limit holds for gestures only. The setters put the control wherever code says, even
    // wholly outside its parent.
    shape->SetLeft(-20);
    shape->SetTop(2000);
    QCOMPARE(boundsOf(*shape), QRect(-20, 2000, 100, 100));
}

void EditorOptionsTest::storedAfterKeyboardSizing()
{
    TZelvoEllipse shape;
    shape.setObjectName(QStringLiteral("s"));
    const QString defaults = WriteComponent(&shape);
    // A property still at its default is not written, so forms that do not use these options gain
    // no lines.
    for (const char* name : {"SizingModifiers", "SnapGrid", "SnapDistance", "KeepInParent"})
        QVERIFY2(!defaults.contains(QLatin1String(name)), name);

    shape.SetKeyboardSizing(true);
    shape.SetSizingModifiers(true);
    shape.SetSnapGrid(8);
    shape.SetSnapDistance(6);
    shape.SetKeepInParent(true);
    const QString text = WriteComponent(&shape);
    // Comparing the end of the text fixes the order of the five properties as well as their
    // values.
    QVERIFY2(text.endsWith(QLatin1String("  KeyboardSizing = True\n  SizingModifiers = True\n  SnapGrid = 8\n"
                                         "  SnapDistance = 6\n  KeepInParent = True\nend\n")),
             qPrintable(text));
    // With no parent given, the unique_ptr is the sole owner; `copy` below only borrows the
    // object.
    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    auto* copy = qobject_cast<TZelvoEllipse*>(read.get());
    QVERIFY(copy);
    QVERIFY(copy->SizingModifiers() && copy->KeepInParent());
    QCOMPARE(copy->SnapGrid(), 8);
    QCOMPARE(copy->SnapDistance(), 6);
    // Writing the copy must give the same text, which also covers what is not compared singly,
    // such as KeyboardSizing.
    QCOMPARE(WriteComponent(copy), text);
}

// ---- how gestures end ----

// A drag whose release went to a popup ends as the next left press begins a new one.
void EditorOptionsTest::lostReleaseEndsAtTheNextPress()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    Spies spies(shape);
    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    host.move(shape, QPoint(80, 70));
    const QRect dragged(130, 120, 100, 100);
    QCOMPARE(boundsOf(*shape), dragged);
    loseRelease(host, shape->mapTo(&host.window, QPoint(50, 50)));

    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toRect(), QRect(100, 100, 100, 100));
    QCOMPARE(spies.finished.first().at(1).toRect(), dragged);
    QCOMPARE(spies.started.count(), 2);
    QCOMPARE(spies.startedWith(), dragged);
    host.move(shape, QPoint(60, 50));
    host.release();
    QCOMPARE(spies.finished.count(), 2);
    QCOMPARE(spies.finishedWith(), qMakePair(dragged, QRect(140, 120, 100, 100)));
}

void EditorOptionsTest::keyStepDuringDragBelongsToIt_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("afterKey");
    // Dragged by (30, 20) to (130, 120, 100, 100), then a Right or a Shift+Right.
    const auto rows = [](const char* kind, const ShapeFactory& make, bool equalSides) {
        QTest::addRow("%s right", kind) << make << 0 << QRect(131, 120, 100, 100);
        QTest::addRow("%s shift+right", kind)
            << make << int(Qt::ShiftModifier) << QRect(130, 120, 101, equalSides ? 101 : 100);
    };
    rows("rect", shapeFactory<TZelvoRect>(), false);
    rows("square", shapeFactory<TZelvoSquare>(), true);
    rows("circ", shapeFactory<TZelvoCirc>(), true);
    rows("ellipse", shapeFactory<TZelvoEllipse>(), false);
}

// A key during a mouse drag is a step of the drag: no gesture of its own, one sizingFinished
// at the release with the press's bounds and the last ones.
void EditorOptionsTest::keyStepDuringDragBelongsToIt()
{
    QFETCH(ShapeFactory, make);
    QFETCH(int, modifiers);
    QFETCH(QRect, afterKey);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    Spies spies(shape);
    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    host.move(shape, QPoint(80, 70));
    QTest::keyClick(shape, Qt::Key_Right, Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(boundsOf(*shape), afterKey);
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 0);
    host.release();
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), afterKey));
}

void EditorOptionsTest::otherButtonsDuringDrag_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<Qt::MouseButton>("button");
    const auto rows = [](const char* kind, const ShapeFactory& make) {
        QTest::addRow("%s right", kind) << make << Qt::RightButton;
        QTest::addRow("%s middle", kind) << make << Qt::MiddleButton;
    };
    for (const auto& [kind, make] : shapeKinds()) rows(kind, make);
}

// A right or middle click during a left drag neither starts nor finishes a gesture; the
// drag goes on and ends at the left release.
void EditorOptionsTest::otherButtonsDuringDrag()
{
    QFETCH(ShapeFactory, make);
    QFETCH(Qt::MouseButton, button);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    Spies spies(shape);
    QWindow* window = host.window.windowHandle();
    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    host.move(shape, QPoint(80, 70));
    const QPoint at = shape->mapTo(&host.window, QPoint(50, 50));
    QTest::mousePress(window, button, {}, at);
    QTest::mouseRelease(window, button, {}, at);
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 0);
    QCOMPARE(boundsOf(*shape), QRect(130, 120, 100, 100));
    host.move(shape, QPoint(60, 50));
    QCOMPARE(boundsOf(*shape), QRect(140, 120, 100, 100));
    QCOMPARE(spies.finished.count(), 0);
    host.release();
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), QRect(140, 120, 100, 100)));
}

void EditorOptionsTest::dragEndedEarlyStaysEnded_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QRect>("after");
    // Dragged by (30, 20) from (100, 100, 100, 100): Escape goes back, the others leave it there.
    const QRect start(100, 100, 100, 100), dragged(130, 120, 100, 100);
    const auto rows = [&](const char* kind, const ShapeFactory& make) {
        QTest::addRow("%s escape", kind) << make << "escape" << start;
        QTest::addRow("%s right click, escape", kind) << make << "right click, escape" << start;
        QTest::addRow("%s hide", kind) << make << "hide" << dragged;
        QTest::addRow("%s disable", kind) << make << "disable" << dragged;
    };
    for (const auto& [kind, make] : shapeKinds()) rows(kind, make);
}

// Escape, hiding or disabling ends a drag with one sizingFinished; a right click before
// Escape changes nothing of that.  Until the left button goes down again, moves with it held
// change nothing, and a right click does not bring the drag back.
void EditorOptionsTest::dragEndedEarlyStaysEnded()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QString, end);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    Spies spies(shape);
    QWindow* window = host.window.windowHandle();
    const auto rightClick = [&] {
        const QPoint at = shape->mapTo(&host.window, QPoint(50, 50));
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
    };
    host.move(shape, QPoint(50, 50));
    host.press(shape, QPoint(50, 50));
    host.move(shape, QPoint(80, 70));
    QCOMPARE(boundsOf(*shape), QRect(130, 120, 100, 100));

    if (end == QLatin1String("right click, escape")) {
        rightClick();
        QCOMPARE(spies.finished.count(), 0);
    }
    if (end.endsWith(QLatin1String("escape"))) {
        QTest::keyClick(shape, Qt::Key_Escape);
    } else if (end == QLatin1String("hide")) {
        shape->hide();
        shape->show();
    } else {
        shape->setEnabled(false);
        shape->setEnabled(true);
    }
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), after));
    QCOMPARE(boundsOf(*shape), after);

    host.move(shape, QPoint(70, 60));
    rightClick();
    host.move(shape, QPoint(90, 80));
    QCOMPARE(boundsOf(*shape), after);
    host.release();
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    // The next drag moves it again.
    host.drag(shape, QPoint(50, 50), QPoint(60, 50));
    QCOMPARE(boundsOf(*shape), after.translated(10, 0));
    QCOMPARE(spies.started.count(), 2);
    QCOMPARE(spies.finished.count(), 2);
}

// ---- what snapping snaps to ----

void EditorOptionsTest::snapsToCentreLines_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("expected");
    // A 70 x 70 shape at (100, 100) and a sibling at (400, 300, 200, 60), whose lines are
    // x 400, 500, 600 and y 300, 330, 360; snapping within 4 pixels.  Every other edge and
    // centre line of the shape stays well away from them.
    const QPoint body(35, 35);
    const auto moves = [&](const char* kind, const ShapeFactory& make) {
        QTest::addRow("%s move, left edge to the sibling's centre x", kind)
            << make << body << body + QPoint(403, 0) << QRect(500, 100, 70, 70);
        QTest::addRow("%s move, own centre x to the sibling's left edge", kind)
            << make << body << body + QPoint(268, 0) << QRect(365, 100, 70, 70);
        QTest::addRow("%s move, top edge to the sibling's centre y", kind)
            << make << body << body + QPoint(0, 233) << QRect(100, 330, 70, 70);
        QTest::addRow("%s move, own centre y to the sibling's top edge", kind)
            << make << body << body + QPoint(0, 167) << QRect(100, 265, 70, 70);
    };
    moves("rect", shapeFactory<TZelvoRect>());
    moves("square", shapeFactory<TZelvoSquare>());
    moves("circ", shapeFactory<TZelvoCirc>());
    moves("ellipse", shapeFactory<TZelvoEllipse>());
    // An edge box takes its edge to the pointer; the edge snaps to the sibling's centre line.
    for (const auto& [kind, make] :
         {std::pair{"rect", shapeFactory<TZelvoRect>()}, std::pair{"ellipse", shapeFactory<TZelvoEllipse>()}}) {
        QTest::addRow("%s resize, right edge to the sibling's centre x", kind)
            << make << QPoint(69, 35) << QPoint(397, 35) << QRect(100, 100, 400, 70);
        QTest::addRow("%s resize, bottom edge to the sibling's centre y", kind)
            << make << QPoint(35, 69) << QPoint(35, 232) << QRect(100, 100, 70, 230);
    }
}

// A dragged edge snaps to a sibling's centre line, and in a move the shape's own centre line
// snaps to a sibling's edge.
void EditorOptionsTest::snapsToCentreLines()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, expected);
    ShapeTestHost host;
    addSibling(host, QRect(400, 300, 200, 60));
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 70, 70);
    shape->SetSnapDistance(4);
    host.drag(shape, grab, target);
    QCOMPARE(boundsOf(*shape), expected);
}

void EditorOptionsTest::snapsOnlyToVisibleSiblings_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("snaps");
    QTest::newRow("a visible sibling") << "sibling" << true;
    QTest::newRow("a hidden sibling") << "hidden" << false;
    QTest::newRow("a child that is a window") << "window" << false;
    QTest::newRow("the control itself") << "itself" << false;
}

// A 70 x 70 rectangle at (100, 100) moved so that its left edge comes 3 pixels right of the
// widget's left edge, within the snap distance of 6: only a visible sibling pulls it there.
void EditorOptionsTest::snapsOnlyToVisibleSiblings()
{
    QFETCH(QString, widget);
    QFETCH(bool, snaps);
    ShapeTestHost host;
    int line = 100; // the control's own left edge
    if (widget != QLatin1String("itself")) {
        QWidget* w =
            addSibling(host, QRect(400, 300, 200, 60), widget == QLatin1String("window") ? Qt::Window : Qt::Widget);
        if (widget == QLatin1String("hidden")) w->hide();
        QVERIFY(w->isVisible() == (widget != QLatin1String("hidden")));
        line = w->geometry().x();
    }
    host.park();
    auto* shape = host.create<TZelvoRect>(100, 100, 70, 70);
    shape->SetSnapDistance(6);
    host.drag(shape, QPoint(35, 35), QPoint(35 + line + 3 - 100, 35));
    QCOMPARE(boundsOf(*shape), QRect(snaps ? line : line + 3, 100, 70, 70));
}

// The guide line another control left standing (its drag's release went to a popup) is
// no sibling to snap to either.
void EditorOptionsTest::otherControlsGuidesAreNoSiblings()
{
    ShapeTestHost host;
    QWidget* sibling = addSibling(host, QRect(400, 300, 200, 60));
    host.park();
    auto* first = host.create<TZelvoRect>(100, 100, 70, 70);
    first->SetSnapDistance(6);
    host.move(first, QPoint(35, 35));
    host.press(first, QPoint(35, 35));
    host.move(first, QPoint(35 + 297, 35)); // left edge to 397: snaps to the sibling at 400
    QCOMPARE(boundsOf(*first), QRect(400, 100, 70, 70));
    loseRelease(host, first->mapTo(&host.window, QPoint(35, 35)));
    const QList<QWidget*> guides = host.window.findChildren<QWidget*>(QStringLiteral("qt_zelvo_snap_guide"));
    QVERIFY(std::any_of(guides.begin(), guides.end(), [](QWidget* g) { return g->isVisible() && g->x() == 400; }));
    // Only the guide stays at 400.
    sibling->hide();
    first->SetLeft(0);

    auto* second = host.create<TZelvoRect>(100, 200, 70, 70);
    second->SetSnapDistance(6);
    host.drag(second, QPoint(35, 35), QPoint(35 + 303, 35)); // left edge to 403
    QCOMPARE(boundsOf(*second), QRect(403, 200, 70, 70));
}

QTEST_MAIN(EditorOptionsTest)
#include "EditorOptionsTest.moc"
