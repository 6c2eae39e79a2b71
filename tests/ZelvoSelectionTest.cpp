// The selection as a user drives it, through the host window: clicks, Ctrl-clicks, the
// rubber band, group moves and resizes by the frame's boxes, keys and Escape, and what the
// signals tell an undo stack.

#include "ShapeTestHost.h"

#include <ZelvoSelection.h>

#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Zelvo;

// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace below. The using directive above lets it name the type without its namespace.
Q_DECLARE_METATYPE(THitZone)

namespace {

using Rects = QList<QRect>;

// Press, move in two steps and release, in the host window's (the area's) coordinates.
void drag(ShapeTestHost& host, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    // Events go to the native window, not to a shape, so Qt itself decides which widget is hit.
    // That is what lets the tests check masks, stacking and mouse capture.
    QWindow* window = host.window.windowHandle();
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, modifiers, from);
    // The halfway stop makes every drag two moves: from (330, 150) to (370, 130) it passes (350,
    // 140). groupMove() counts on exactly two steps.
    QTest::mouseMove(window, from + (to - from) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, to);
}

// Press and release fall on the same point, so no movement can turn the click into a drag.
void click(ShapeTestHost& host, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    QWindow* window = host.window.windowHandle();
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, modifiers, at);
}

// Keeps the order of the shapes, so the result can be compared directly with the lists the signals
// carry.
Rects boundsOf(const QList<TZelvoSizingShape*>& shapes)
{
    Rects rects;
    for (const TZelvoSizingShape* s : shapes) rects << s->geometry();
    return rects;
}

// Finds the frame by its object name and gives null while none has been created. Callers that may
// run before that check for it.
QWidget* frameOf(const ShapeTestHost& host)
{
    return host.window.findChild<QWidget*>(QStringLiteral("qt_zelvo_selection_frame"));
}

// Counts the shapes' own gesture signals, which a group gesture must leave silent.
struct OwnSignals {
    // The lambdas hold this object's address and stay connected as long as the shapes live. Keep
    // it in place, uncopied, until the last gesture of the test is over.
    explicit OwnSignals(const QList<TZelvoSizingShape*>& shapes)
    {
        for (TZelvoSizingShape* s : shapes) {
            QObject::connect(s, &TZelvoSizingShape::sizingStarted, [this] { ++started; });
            QObject::connect(s, &TZelvoSizingShape::sizingFinished, [this] { ++finished; });
        }
    }
    int started = 0;
    int finished = 0;
};

} // namespace

// Each test drives the window of a fresh host and checks three things: the shapes' geometry, the
// selected list and the arguments of the signals. The selection is a local of the test, so it is
// destroyed before the host that owns the area and its shapes.
class ZelvoSelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row, not just every test, so a row does not see shapes or window
    // sizes left by the one before.
    void init() { m_host = std::make_unique<ShapeTestHost>(); }
    void cleanup() { m_host.reset(); }

    void clicksSelect_data();
    void clicksSelect();
    void rubberBand_data();
    void rubberBand();
    void groupMove();
    void groupMoveRules_data();
    void groupMoveRules();
    void frameBoxScales_data();
    void frameBoxScales();
    void frameLooksAndStaysOut();
    void escapeRestoresGroup_data();
    void escapeRestoresGroup();
    void arrowKeysMoveGroup_data();
    void arrowKeysMoveGroup();
    void shapesLeave_data();
    void shapesLeave();
    void handlerDeletesShapeDuringGroupMove();
    void pressFallsThroughCorners();
    void oneSelectedShapeUsesItsOwnBoxes();

private:
    std::unique_ptr<ShapeTestHost> m_host;
};

// Three shapes in a row, 100 wide with gaps of 50; clicks at their centres or on empty space.
void ZelvoSelectionTest::clicksSelect_data()
{
    // The lists hold indexes into the three shapes. Their centres are (150, 150), (300, 150) and
    // (450, 150), and (600, 400) is empty.
    QTest::addColumn<QList<int>>("initial");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("click selects alone") << QList<int>{0, 1} << QPoint(450, 150) << false << QList<int>{2};
    QTest::newRow("click on a selected one among several selects it alone") << QList<int>{0, 1} << QPoint(300, 150) << false << QList<int>{1};
    QTest::newRow("ctrl-click adds") << QList<int>{0} << QPoint(450, 150) << true << QList<int>{0, 2};
    // Ctrl toggles: the click on shape 1 takes it out and leaves the other two in their order.
    QTest::newRow("ctrl-click removes") << QList<int>{0, 1, 2} << QPoint(300, 150) << true << QList<int>{0, 2};
    QTest::newRow("empty click clears") << QList<int>{0, 2} << QPoint(600, 400) << false << QList<int>{};
    QTest::newRow("ctrl on empty keeps") << QList<int>{0, 2} << QPoint(600, 400) << true << QList<int>{0, 2};
}

void ZelvoSelectionTest::clicksSelect()
{
    QFETCH(QList<int>, initial);
    QFETCH(QPoint, at);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, expected);
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 100), host.create<TZelvoCirc>(250, 100, 100, 100),
                                           host.create<TZelvoEllipse>(400, 100, 100, 100)};
    TZelvoSelection selection(&host.window);
    QList<TZelvoSizingShape*> chosen;
    for (int i : initial) chosen << shapes.at(i);
    selection.setShapes(chosen);
    const Rects before = boundsOf(shapes);
    // Created after setShapes(), so the preparation is not counted.
    QSignalSpy changed(&selection, &TZelvoSelection::selectionChanged);
    click(host, at, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QList<TZelvoSizingShape*> want;
    for (int i : expected) want << shapes.at(i);
    QCOMPARE(selection.shapes(), want);
    // The signal reports a real change only. In the row "ctrl on empty keeps" the list stays the
    // same and no signal may come.
    QCOMPARE(changed.count(), initial == expected ? 0 : 1);
    // A click moves nothing, and a Ctrl-click starts no drag.
    QCOMPARE(boundsOf(shapes), before);
    // isSelected() must agree with the list for the shapes left out as well as for those taken.
    for (TZelvoSizingShape* s : shapes) QCOMPARE(selection.isSelected(s), want.contains(s));
}

// The shapes span 100 to 200, 250 to 350 and 400 to 500 across, and 100 to 200 down. Shape 0 is
// selected beforehand in each row, which is what tells adding from replacing.
void ZelvoSelectionTest::rubberBand_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("bandOn");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("wholly inside") << QPoint(90, 90) << QPoint(360, 210) << false << true << QList<int>{0, 1};
    QTest::newRow("dragged up and left") << QPoint(360, 210) << QPoint(90, 90) << false << true << QList<int>{0, 1};
    // The band ends at x = 300, in the middle of shape 1, and a shape must lie wholly inside to be
    // taken.
    QTest::newRow("partly inside is not") << QPoint(90, 90) << QPoint(300, 210) << false << true << QList<int>{0};
    QTest::newRow("ctrl adds to the selection") << QPoint(240, 90) << QPoint(510, 210) << true << true << QList<int>{0, 1, 2};
    QTest::newRow("without ctrl replaces it") << QPoint(240, 90) << QPoint(510, 210) << false << true << QList<int>{1, 2};
    // The press on empty space still clears the selection of shape 0, but no band appears and
    // nothing is taken.
    QTest::newRow("switched off: the press only clears") << QPoint(240, 90) << QPoint(510, 210) << false << false << QList<int>{};
}

void ZelvoSelectionTest::rubberBand()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, ctrl);
    QFETCH(bool, bandOn);
    QFETCH(QList<int>, expected);
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 100), host.create<TZelvoSquare>(250, 100, 100, 100),
                                           host.create<TZelvoEllipse>(400, 100, 100, 100)};
    TZelvoSelection selection(&host.window);
    selection.setRubberBandEnabled(bandOn);
    selection.select(shapes.at(0));
    const Rects before = boundsOf(shapes);
    QWindow* window = host.window.windowHandle();
    // Sent step by step instead of through drag(), because the band has to be examined before the
    // button is released.
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, from);
    QTest::mouseMove(window, to);
    // The band shows while the button is held.
    const auto* band = host.window.findChild<QRubberBand*>();
    QCOMPARE(band && band->isVisible(), bandOn);
    // normalized() lets the same check serve the row that drags up and to the left.
    if (band) QCOMPARE(band->geometry(), QRect(from, to).normalized());
    // Released without a modifier even in the Ctrl row, so whether to add must be settled when the
    // button goes down.
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    // The band may be deleted or merely hidden at the end.
    QVERIFY(!band || !band->isVisible());
    QList<TZelvoSizingShape*> want;
    for (int i : expected) want << shapes.at(i);
    QCOMPARE(selection.shapes(), want);
    QCOMPARE(boundsOf(shapes), before);
}

// Mixed kinds move by one offset as one gesture; the shapes' own pairs stay silent.
void ZelvoSelectionTest::groupMove()
{
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 80), host.create<TZelvoCirc>(300, 120, 60, 60),
                                           host.create<TZelvoSquare>(150, 300, 70, 70)};
    TZelvoSizingShape* unselected = host.create<TZelvoEllipse>(600, 100, 80, 40);
    TZelvoSelection selection(&host.window);
    selection.setShapes(shapes);
    // The union of the three: the circle reaches furthest right, to 360, and the square furthest
    // down, to 370, hence 260 by 270.
    QCOMPARE(selection.bounds(), QRect(100, 100, 260, 270));
    QSignalSpy started(&selection, &TZelvoSelection::sizingStarted);
    QSignalSpy finished(&selection, &TZelvoSelection::sizingFinished);
    OwnSignals own(shapes);
    QSignalSpy moved(shapes.at(1), &TZelvoSizingShape::boundsChanged);
    // The offset is (40, -20), applied alike to all three: the rectangle goes from (100, 100) to
    // (140, 80). The ellipse is not selected and must stay.
    drag(host, QPoint(330, 150), QPoint(370, 130)); // the circle's centre
    QCOMPARE(boundsOf(shapes), (Rects{{140, 80, 100, 80}, {340, 100, 60, 60}, {190, 280, 70, 70}}));
    QCOMPARE(unselected->geometry(), QRect(600, 100, 80, 40));
    QCOMPARE(selection.shapes(), shapes);
    QCOMPARE(started.count(), 1);
    // The bounds passed at the start are those before the movement, although the signal is read
    // after it.
    QCOMPARE(started.at(0).at(0).toRect(), QRect(100, 100, 260, 270));
    QCOMPARE(started.at(0).at(1).value<TZelvoGesture>().zone(), hzBody);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<QList<TZelvoSizingShape*>>(), shapes);
    // Old and new bounds come as two lists in the order of the shapes, so an undo command can pair
    // them by index.
    QCOMPARE(finished.at(0).at(1).value<Rects>(), (Rects{{100, 100, 100, 80}, {300, 120, 60, 60}, {150, 300, 70, 70}}));
    QCOMPARE(finished.at(0).at(2).value<Rects>(), boundsOf(shapes));
    QCOMPARE(own.started, 0);
    QCOMPARE(own.finished, 0);
    // The pressed shape reports its bounds at (20, -10) and at (40, -20), while its sizing signals
    // stay silent.
    QCOMPARE(moved.count(), 2); // one per step
    QCOMPARE(frameOf(host)->geometry(), selection.bounds());
}

// The shapes' rules on the group as one: KeepInParent of one stops all, the pressed shape's
// snapping acts on the group's edges, and each shape's filter has its say.
void ZelvoSelectionTest::groupMoveRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Rects>("expected");
    // Shapes at (100, 100, 100, 100) and (300, 150, 50, 50), pressed at the first one's centre
    // (150, 150); an unselected one at (700, 500, 50, 50) to snap to.
    QTest::newRow("keep in parent stops the group") << "keep" << QPoint(250, 150) << Rects{{150, 100, 100, 100}, {350, 150, 50, 50}};
    // The pointer goes 240 down, but the circle's bottom at 200 has only 200 left in a window 400
    // high, so both shapes move by 200.
    QTest::newRow("keep in parent, each axis") << "keep" << QPoint(150, 390) << Rects{{100, 300, 100, 100}, {300, 350, 50, 50}};
    // The offset of 397 puts the group's right edge at 747, within 5 of the target's right edge at
    // 750, so the whole group moves by 400.
    QTest::newRow("snap by the group's right edge") << "snap" << QPoint(547, 150) << Rects{{500, 100, 100, 100}, {700, 150, 50, 50}};
    // The offset of 596 puts the left edge at 696, and snapping to the target's left edge at 700
    // makes it 600.
    QTest::newRow("snap by the group's left edge") << "snap" << QPoint(746, 150) << Rects{{700, 100, 100, 100}, {900, 150, 50, 50}};
    // A shift of 3 lies within the snap distance of where the group started. It must still go
    // through, so the moving shapes and the frame may not serve as snap targets.
    QTest::newRow("never to itself or its frame") << "snap" << QPoint(153, 150) << Rects{{103, 100, 100, 100}, {303, 150, 50, 50}};
    QTest::newRow("each shape's filter") << "filter" << QPoint(170, 160) << Rects{{120, 110, 100, 100}, {320, 150, 50, 50}};
}

void ZelvoSelectionTest::groupMoveRules()
{
    QFETCH(QString, rule);
    QFETCH(QPoint, to);
    QFETCH(Rects, expected);
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 100), host.create<TZelvoCirc>(300, 150, 50, 50)};
    // Not selected, so it stays put as the target of the snap rows.
    host.create<TZelvoRect>(700, 500, 50, 50);
    // The first may go where it likes: the group stops for the one that keeps inside.
    if (rule == "keep") {
        // The group's right edge is at 350, so the smaller window leaves 50 to move: a drag of 100
        // is cut to 50 for both shapes.
        host.window.resize(400, 400);
        shapes.at(1)->SetKeepInParent(true);
    }
    if (rule == "snap") shapes.at(0)->SetSnapDistance(5);
    // The circle keeps its vertical place.
    if (rule == "filter")
        shapes.at(1)->SetBoundsFilter([](const QRect& proposed, const TZelvoGesture& gesture) {
            // In a group gesture startBounds() is the rectangle of the whole group, whose top is
            // 100, so adding 50 gives the circle's own 150. The circle's bounds would give 200
            // here.
            return QRect(QPoint(proposed.x(), gesture.startBounds().y() + 50), proposed.size());
        });
    TZelvoSelection selection(&host.window);
    selection.setShapes(shapes);
    if (rule == "keep") {
        // Confirms that shrinking the window and turning the rule on have not moved anything
        // before the drag begins.
        QCOMPARE(selection.bounds(), QRect(100, 100, 250, 100));
    }
    drag(host, QPoint(150, 150), to);
    QCOMPARE(boundsOf(shapes), expected);
}

// Shapes at (100, 100, 50, 50) and (200, 150, 100, 50): the frame is (100, 100, 200, 100);
// each box is dragged from its point on the frame.
void ZelvoSelectionTest::frameBoxScales_data()
{
    QTest::addColumn<bool>("square");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<Rects>("expected");
    // The frame grows from 200 x 100 to 300 x 200, factors 1.5 and 2. Sizes and distances from the
    // fixed corner both scale: the second shape's offset of (100, 50) becomes (150, 100), so it
    // lands at (250, 200).
    QTest::newRow("bottom-right") << false << QPoint(300, 200) << QPoint(400, 300) << QRect(100, 100, 300, 200)
                                  << Rects{{100, 100, 75, 100}, {250, 200, 150, 100}};
    // The bottom-right corner (300, 200) stays fixed and both factors are 1.5. Positions are
    // measured from the new top-left: 0 + 150 and 50 + 75 give (150, 125).
    QTest::newRow("top-left") << false << QPoint(100, 100) << QPoint(0, 50) << QRect(0, 50, 300, 150)
                              << Rects{{0, 50, 75, 75}, {150, 125, 150, 75}};
    // A middle box scales one axis only: heights double while the horizontal places and widths
    // stay.
    QTest::newRow("top-middle") << false << QPoint(200, 100) << QPoint(200, 0) << QRect(100, 0, 200, 200)
                                << Rects{{100, 0, 50, 100}, {200, 100, 100, 100}};
    QTest::newRow("top-right") << false << QPoint(300, 100) << QPoint(400, 0) << QRect(100, 0, 300, 200)
                               << Rects{{100, 0, 75, 100}, {250, 100, 150, 100}};
    // The width shrinks from 200 to 150, a factor of 0.75, and 50 * 0.75 = 37.5 becomes 38.
    QTest::newRow("middle-left, halves rounded away") << false << QPoint(100, 150) << QPoint(150, 150) << QRect(150, 100, 150, 100)
                                                      << Rects{{150, 100, 38, 50}, {225, 150, 75, 50}};
    QTest::newRow("middle-right") << false << QPoint(300, 150) << QPoint(200, 150) << QRect(100, 100, 100, 100)
                                  << Rects{{100, 100, 25, 50}, {150, 150, 50, 50}};
    QTest::newRow("bottom-left") << false << QPoint(100, 200) << QPoint(0, 300) << QRect(0, 100, 300, 200)
                                 << Rects{{0, 100, 75, 100}, {150, 200, 150, 100}};
    QTest::newRow("bottom-middle") << false << QPoint(200, 200) << QPoint(200, 150) << QRect(100, 100, 200, 50)
                                   << Rects{{100, 100, 50, 25}, {200, 125, 100, 25}};
    // The factors are 1.5 and 2. The square takes 1.5 for both sides and becomes 75 x 75, while
    // the rectangle scales freely and keeps the frame at its full 300 x 200.
    QTest::newRow("a square by the smaller factor") << true << QPoint(300, 200) << QPoint(400, 300) << QRect(100, 100, 300, 200)
                                                    << Rects{{100, 100, 75, 75}, {250, 200, 150, 100}};
}

void ZelvoSelectionTest::frameBoxScales()
{
    QFETCH(bool, square);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, frame);
    QFETCH(Rects, expected);
    ShapeTestHost& host = *m_host;
    // The cast gives both branches of the conditional one common type. The ellipse stands in when
    // no square is wanted, since it may take unequal sides.
    TZelvoSizingShape* first = square ? static_cast<TZelvoSizingShape*>(host.create<TZelvoSquare>(100, 100, 50, 50))
                                      : host.create<TZelvoEllipse>(100, 100, 50, 50);
    const QList<TZelvoSizingShape*> shapes{first, host.create<TZelvoRect>(200, 150, 100, 50)};
    TZelvoSelection selection(&host.window);
    selection.setShapes(shapes);
    QCOMPARE(selection.bounds(), QRect(100, 100, 200, 100));
    QSignalSpy started(&selection, &TZelvoSelection::sizingStarted);
    QSignalSpy finished(&selection, &TZelvoSelection::sizingFinished);
    OwnSignals own(shapes);
    drag(host, from, to);
    QCOMPARE(boundsOf(shapes), expected);
    QCOMPARE(frameOf(host)->geometry(), frame);
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<QList<TZelvoSizingShape*>>(), shapes);
    // The old bounds must be those from before the press, not from the halfway step of the drag.
    QCOMPARE(finished.at(0).at(1).value<Rects>(), (Rects{{100, 100, 50, 50}, {200, 150, 100, 50}}));
    QCOMPARE(finished.at(0).at(2).value<Rects>(), expected);
    // The gesture tells a resize from a move by its zone, which is hzBody for a move.
    QVERIFY(finished.at(0).at(3).value<TZelvoGesture>().zone() != hzBody);
    QCOMPARE(own.started + own.finished, 0);
    QCOMPARE(selection.shapes(), shapes);
}

// The frame shows with two or more shapes in the selection look and is never selected or
// banded; the selected shapes carry the highlight outline, the others not.
void ZelvoSelectionTest::frameLooksAndStaysOut()
{
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 100), host.create<TZelvoCirc>(300, 100, 100, 100)};
    TZelvoSizingShape* other = host.create<TZelvoRect>(100, 400, 100, 100);
    TZelvoSelection selection(&host.window);
    selection.select(shapes.at(0));
    // With one shape the frame may not exist yet or may be hidden; either is accepted.
    QVERIFY(!frameOf(host) || !frameOf(host)->isVisible());
    const QColor highlight = host.window.palette().color(QPalette::Highlight);
    // select() adds to what is selected, so from here on there are two shapes and the frame must
    // appear.
    selection.select(shapes.at(1));
    QWidget* frame = frameOf(host);
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(100, 100, 300, 100));
    const QImage image = host.window.grab().toImage();
    QCOMPARE(image.pixelColor(300, 120), highlight); // the outline along the circle's bounds, by its empty corner
    QVERIFY(image.pixelColor(100, 420) != highlight); // the unselected one has none
    QCOMPARE(image.pixelColor(102, 102), highlight); // a box of the frame
    // A band over everything takes the shapes, never the frame.
    drag(host, QPoint(50, 50), QPoint(450, 550));
    QCOMPARE(selection.shapes(), (QList<TZelvoSizingShape*>{shapes.at(0), shapes.at(1), other}));
    // The frame is reused as the selection grows, not created again.
    QCOMPARE(host.window.findChildren<QWidget*>(QStringLiteral("qt_zelvo_selection_frame")).size(), 1);
    // The frame follows the area's palette.
    QPalette palette = host.window.palette();
    palette.setColor(QPalette::Highlight, QColor(0x10, 0xa0, 0x30));
    host.window.setPalette(palette);
    QCOMPARE(host.window.grab().toImage().pixelColor(102, 102), QColor(0x10, 0xa0, 0x30));
    // Shapes of another area, and the same shape twice, change nothing.
    QSignalSpy changed(&selection, &TZelvoSelection::selectionChanged);
    QWidget elsewhere;
    auto* stranger = new TZelvoRect(&elsewhere);
    // The selection already holds these three shapes. Once the stranger and the repeated shape are
    // dropped the list is the same, so no signal may follow.
    selection.setShapes({stranger, shapes.at(0), shapes.at(1), other, other});
    QCOMPARE(changed.count(), 0);
    selection.clear();
    // Clearing hides the frame without deleting it, so the pointer taken earlier is still valid.
    QVERIFY(!frame->isVisible());
    for (TZelvoSizingShape* s : shapes) QVERIFY(host.grab(s).pixelColor(0, 20) != highlight);
}

void ZelvoSelectionTest::escapeRestoresGroup_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("toArea");
    QTest::newRow("move, Escape to the area") << QPoint(150, 150) << true;
    QTest::newRow("move, Escape to the shape") << QPoint(150, 150) << false;
    // (300, 200) is the bottom-right corner of the frame around both shapes, so this row cancels a
    // resize rather than a move.
    QTest::newRow("frame box, Escape to the area") << QPoint(300, 200) << true;
}

void ZelvoSelectionTest::escapeRestoresGroup()
{
    QFETCH(QPoint, from);
    QFETCH(bool, toArea);
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(100, 100, 100, 100), host.create<TZelvoSquare>(250, 150, 50, 50)};
    // With its own keyboard handling on, the first shape could consume the Escape itself. The
    // group gesture must be cancelled all the same.
    shapes.at(0)->SetKeyboardSizing(true);
    TZelvoSelection selection(&host.window);
    selection.setShapes(shapes);
    const Rects before = boundsOf(shapes);
    QSignalSpy finished(&selection, &TZelvoSelection::sizingFinished);
    QWindow* window = host.window.windowHandle();
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + QPoint(40, 30));
    // Makes sure a gesture is really under way; otherwise the comparison after Escape would prove
    // nothing.
    QVERIFY(boundsOf(shapes) != before);
    QTest::keyClick(toArea ? static_cast<QWidget*>(&host.window) : shapes.at(0), Qt::Key_Escape);
    QCOMPARE(boundsOf(shapes), before);
    QCOMPARE(finished.count(), 1);
    // A cancelled gesture still reports its finish, with the new bounds equal to the old ones, so
    // each start has its matching end.
    QCOMPARE(finished.at(0).at(2).value<Rects>(), finished.at(0).at(1).value<Rects>());
    QVERIFY(finished.at(0).at(3).value<TZelvoGesture>().cancelled());
    // The rest of the drag moves nothing, and starts nothing new.
    QTest::mouseMove(window, from + QPoint(80, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(80, 60));
    QCOMPARE(boundsOf(shapes), before);
    QCOMPARE(finished.count(), 1);
}

// A plain key moves by 1 and Ctrl by 10. With a grid of 8 the group's top-left corner goes to the
// next grid line in the key's direction.
void ZelvoSelectionTest::arrowKeysMoveGroup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("right") << int(Qt::Key_Right) << false << 0 << QPoint(1, 0);
    QTest::newRow("up, ctrl") << int(Qt::Key_Up) << true << 0 << QPoint(0, -10);
    QTest::newRow("left on a grid") << int(Qt::Key_Left) << false << 8 << QPoint(-5, 0);  // 101 -> 96
    QTest::newRow("down on a grid") << int(Qt::Key_Down) << false << 8 << QPoint(0, 3);   // 101 -> 104
}

void ZelvoSelectionTest::arrowKeysMoveGroup()
{
    QFETCH(int, key);
    QFETCH(bool, ctrl);
    QFETCH(int, grid);
    QFETCH(QPoint, offset);
    ShapeTestHost& host = *m_host;
    const QList<TZelvoSizingShape*> shapes{host.create<TZelvoRect>(101, 101, 100, 100), host.create<TZelvoEllipse>(250, 150, 60, 40)};
    // Both shapes get the same grid; 0 leaves the keys moving by single pixels.
    for (TZelvoSizingShape* s : shapes) s->SetSnapGrid(grid);
    TZelvoSelection selection(&host.window);
    selection.setShapes(shapes);
    QSignalSpy started(&selection, &TZelvoSelection::sizingStarted);
    QSignalSpy finished(&selection, &TZelvoSelection::sizingFinished);
    QTest::keyClick(&host.window, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // The group moves as one: the ellipse shifts by the same -5 from 250 to 245, although that is
    // not on the grid.
    QCOMPARE(boundsOf(shapes), (Rects{QRect(101, 101, 100, 100).translated(offset), QRect(250, 150, 60, 40).translated(offset)}));
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(3).value<TZelvoGesture>().byKey());
    // Each key press is a gesture of its own, so a second one brings a second finish.
    QTest::keyClick(&host.window, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(finished.count(), 2);
}

void ZelvoSelectionTest::shapesLeave_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("deleted") << "delete" << true;
    QTest::newRow("hidden") << "hide" << true;
    QTest::newRow("moved to another parent") << "reparent" << true;
    // The shapes are out of sight only because their window is. They were not hidden themselves,
    // so they stay selected.
    QTest::newRow("its window hidden") << "window" << false;
}

void ZelvoSelectionTest::shapesLeave()
{
    QFETCH(QString, how);
    QFETCH(bool, leaves);
    ShapeTestHost& host = *m_host;
    // Declared before the selection, so it is destroyed after it. The reparented shape dies with
    // this widget, when the selection is no longer there to notice.
    QWidget elsewhere;
    TZelvoSizingShape* first = host.create<TZelvoRect>(100, 100, 100, 100);
    TZelvoSizingShape* second = host.create<TZelvoCirc>(300, 100, 100, 100);
    TZelvoSelection selection(&host.window);
    selection.setShapes({first, second});
    QSignalSpy changed(&selection, &TZelvoSelection::selectionChanged);
    // Deleting through QWidget works because its destructor is virtual.
    if (how == "delete") delete static_cast<QWidget*>(second);
    if (how == "hide") second->hide();
    if (how == "reparent") second->setParent(&elsewhere);
    if (how == "window") host.window.hide();
    QCOMPARE(changed.count(), leaves ? 1 : 0);
    QCOMPARE(selection.shapes().size(), leaves ? 1 : 2);
    if (leaves) {
        QCOMPARE(selection.bounds(), QRect(100, 100, 100, 100));
        // One shape is left, and the frame is shown only for two or more.
        QVERIFY(!frameOf(host)->isVisible());
    }
}

// A slot that deletes a shape as the group starts: the others move, the finish lists them only.
void ZelvoSelectionTest::handlerDeletesShapeDuringGroupMove()
{
    ShapeTestHost& host = *m_host;
    TZelvoSizingShape* kept = host.create<TZelvoRect>(100, 100, 100, 100);
    TZelvoSizingShape* doomed = host.create<TZelvoCirc>(300, 100, 100, 100);
    TZelvoSelection selection(&host.window);
    selection.setShapes({kept, doomed});
    // The slot runs in the middle of the gesture's start, before any shape has moved. The
    // selection must not touch the deleted shape when it goes on to apply the offset.
    connect(&selection, &TZelvoSelection::sizingStarted, [doomed] { delete static_cast<QWidget*>(doomed); });
    QSignalSpy finished(&selection, &TZelvoSelection::sizingFinished);
    drag(host, QPoint(150, 150), QPoint(170, 150));
    QCOMPARE(kept->geometry(), QRect(120, 100, 100, 100));
    QCOMPARE(finished.count(), 1);
    // The deleted shape must be missing from the list of the finish signal too, or a receiver
    // would get a dangling pointer.
    QCOMPARE(finished.at(0).at(0).value<QList<TZelvoSizingShape*>>(), (QList<TZelvoSizingShape*>{kept}));
    QCOMPARE(selection.shapes(), (QList<TZelvoSizingShape*>{kept}));
}

// A press on a circle's empty corner reaches the rectangle beneath it and drags that.
void ZelvoSelectionTest::pressFallsThroughCorners()
{
    ShapeTestHost& host = *m_host;
    TZelvoSizingShape* beneath = host.create<TZelvoRect>(50, 50, 100, 100);
    // Created second, so it is stacked above the rectangle where the two overlap.
    TZelvoSizingShape* circle = host.create<TZelvoCirc>(100, 100, 100, 100);
    // Without boxes the corner belongs to no part of the circle, so a press there is not taken as
    // a resize.
    circle->SetEnabledBoxes(TZelvoBoxes{});
    TZelvoSelection selection(&host.window);
    // (112, 112) is 38 away from the centre on each axis, about 53.7 in all, which is outside the
    // radius of 50. The rectangle beneath is selected and moves by (20, 10) in the same drag.
    drag(host, QPoint(112, 112), QPoint(132, 122));
    QCOMPARE(selection.shapes(), (QList<TZelvoSizingShape*>{beneath}));
    QCOMPARE(beneath->geometry(), QRect(70, 60, 100, 100));
    QCOMPARE(circle->geometry(), QRect(100, 100, 100, 100));
    // A corner over nothing reaches the area: it clears.
    drag(host, QPoint(190, 190), QPoint(190, 190));
    // (190, 190) is about 56.6 from the circle's centre, and the rectangle, now ending at (170,
    // 160), does not reach it either.
    QVERIFY(selection.shapes().isEmpty());
}

// With one shape selected its own boxes resize it, as its own gesture.
void ZelvoSelectionTest::oneSelectedShapeUsesItsOwnBoxes()
{
    ShapeTestHost& host = *m_host;
    TZelvoSizingShape* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    // Nothing is selected at first. The one press both selects the shape and starts the resize.
    TZelvoSelection selection(&host.window);
    QSignalSpy groupStarted(&selection, &TZelvoSelection::sizingStarted);
    OwnSignals own({shape});
    // (199, 199) is the shape's last pixel, within its bottom-right box. The edge is placed at the
    // pointer rather than moved by its offset: 249 - 100 gives a width of 149, not 150.
    drag(host, QPoint(199, 199), QPoint(249, 219));
    QCOMPARE(shape->geometry(), QRect(100, 100, 149, 119)); // the right edge goes to the pointer
    QCOMPARE(selection.shapes(), (QList<TZelvoSizingShape*>{shape}));
    QCOMPARE(own.started, 1);
    QCOMPARE(own.finished, 1);
    // The shape's own pair of signals reports this gesture, so an undo stack has to listen to both
    // the shapes and the selection.
    QCOMPARE(groupStarted.count(), 0);
}

QTEST_MAIN(ZelvoSelectionTest)
#include "ZelvoSelectionTest.moc"
