// The sizing core without any widget: the hit test, the move and resize proposals through the
// rules in their order, a selection's scaling and key steps, in whole pixels and in floating
// point.

#include <ZelvoSizingCore.h>

#include <QTest>

using namespace Zelvo;
using i64 = std::int64_t;
using Edges = TZelvoEdges<i64>;
using EdgesF = TZelvoEdges<double>;

// Qt Test carries table values by meta-type, so these types are declared at global scope before
// addColumn and QFETCH name them in the tests below.
Q_DECLARE_METATYPE(THitZone)
Q_DECLARE_METATYPE(TZelvoBody)
Q_DECLARE_METATYPE(TDragBoxPos)
Q_DECLARE_METATYPE(Edges)

namespace {

// Takes a position and a size, as the rows are written, and stores edges. The right and bottom are
// one past the last pixel: rect(100, 100, 100, 50) holds 100, 100, 200, 150.
Edges rect(i64 x, i64 y, i64 w, i64 h) { return {x, y, x + w, y + h}; }

EdgesF toF(const Edges& e) { return {double(e.left), double(e.top), double(e.right), double(e.bottom)}; }

} // namespace

namespace QTest {
// QCOMPARE picks this specialisation up to print both values when Edges differ. It has to stand in
// namespace QTest, ahead of the first comparison of Edges.
template <>
char* toString(const Edges& e)
{
    // The text is built in temporaries that die with this statement, so a heap copy is returned;
    // Qt Test frees it. The form is x, y, width x height, like the arguments of rect().
    return qstrdup(QByteArray("(" + QByteArray::number(qint64(e.left)) + ", " + QByteArray::number(qint64(e.top)) + ", " +
                              QByteArray::number(qint64(e.width())) + " x " + QByteArray::number(qint64(e.height())) + ")")
                       .constData());
}
} // namespace QTest

// Qt Test runs a slot once for each row of the _data slot that shares its name, so every row
// starts with freshly built locals. Q_OBJECT in a .cpp file needs the moc include at the end.
class SizingCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hitTest_data();
    void hitTest();
    void resizeProposal_data();
    void resizeProposal();
    void floatingPointIsExact();
    void moveProposal_data();
    void moveProposal();
    void scaledInto_data();
    void scaledInto();
    void steppedEdge_data();
    void steppedEdge();
};

// A 100 x 60 shape with boxes of 6: corners win over edge middles, the round bodies leave
// their corners empty, and a box reaches reachFactor * boxSize around its point.
void SizingCoreTest::hitTest_data()
{
    QTest::addColumn<TZelvoBody>("body");
    QTest::addColumn<int>("reach");
    QTest::addColumn<TDragBoxPos>("boxPos");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<THitZone>("zone");
    // The mask travels as int because a row's values must have exactly the column's type;
    // hitTest() casts it back to 16 bits.
    const int all = ZelvoBoxes::All;
    QTest::newRow("top-left corner") << TZelvoBody::Rectangle << 1 << dbpInside << all << QPoint(3, 3) << hzTopLeft;
    // Reach counts from the corner of the bounds, not from the box's middle: with 1 * 6 pixels, x
    // = 7 is one too far, while 2 * 6 in the next row still takes x = 12.
    QTest::newRow("just past its reach") << TZelvoBody::Rectangle << 1 << dbpInside << all << QPoint(7, 3) << hzBody;
    QTest::newRow("reach twice the box") << TZelvoBody::Rectangle << 2 << dbpInside << all << QPoint(12, 3) << hzTopLeft;
    QTest::newRow("bottom-right corner") << TZelvoBody::Rectangle << 1 << dbpInside << all << QPoint(100, 60) << hzBottomRight;
    QTest::newRow("edge middle") << TZelvoBody::Rectangle << 1 << dbpInside << all << QPoint(50, 58) << hzBottomMiddle;
    QTest::newRow("a box left out finds the body") << TZelvoBody::Rectangle << 1 << dbpInside << int(ZelvoBoxes::Corners)
                                                   << QPoint(50, 58) << hzBody;
    // Measured from the centre (50, 30) with half axes 50 and 30, the point gives (42/50)² +
    // (22/30)², about 1.24, so it is off the ellipse. It is also out of reach of the edge-middle
    // boxes.
    QTest::newRow("ellipse's empty corner") << TZelvoBody::Ellipse << 1 << dbpInside << int(ZelvoBoxes::EdgeMiddles)
                                           << QPoint(8, 8) << hzOutside;
    QTest::newRow("ellipse's outline") << TZelvoBody::Ellipse << 1 << dbpInside << 0 << QPoint(0, 30)
                                      << hzBody;
    // The disc takes its diameter from the width alone: centre (50, 50), radius 50. So y = 90 is a
    // hit although the layout is 60 high; at (90, 90) the distance is about 56.6, a miss.
    QTest::newRow("disc of the width") << TZelvoBody::Disc << 1 << dbpInside << 0 << QPoint(50, 90) << hzBody;
    QTest::newRow("disc, outside it") << TZelvoBody::Disc << 1 << dbpInside << 0 << QPoint(90, 90) << hzOutside;
    // Boxes outside inset the body by one box size, 6, which leaves a half axis of 44. At x = 6
    // the point is exactly on the outline and counts as body; x = 5 does not.
    QTest::newRow("boxes outside: the ellipse is inset") << TZelvoBody::Ellipse << 1 << dbpOutside << 0 << QPoint(6, 30)
                                                        << hzBody;
    QTest::newRow("boxes outside: left of the inset ellipse") << TZelvoBody::Ellipse << 1 << dbpOutside << 0 << QPoint(5, 30)
                                                             << hzOutside;
}

void SizingCoreTest::hitTest()
{
    QFETCH(TZelvoBody, body);
    QFETCH(int, reach);
    QFETCH(TDragBoxPos, boxPos);
    QFETCH(int, boxes);
    QFETCH(QPoint, at);
    QFETCH(THitZone, zone);
    const TZelvoBoxLayout<i64> whole{body, std::uint16_t(boxes), reach, 100, 60, 6, boxPos};
    // The layout's origin is (0, 0), so the points in the table are relative to the shape's own
    // top-left corner.
    QCOMPARE(HitTest(whole, at.x(), at.y()), zone);
    // Floating point agrees wherever whole pixels do not halve an odd number.
    const TZelvoBoxLayout<double> exact{body, std::uint16_t(boxes), reach, 100, 60, 6, boxPos};
    QCOMPARE(HitTest(exact, at.x(), at.y()), zone);
}

// Bounds (100, 100, 100, 50), pressed there; the bottom-right box unless the row says.
void SizingCoreTest::resizeProposal_data()
{
    QTest::addColumn<THitZone>("zone");
    QTest::addColumn<QPoint>("to");
    // Words that resizeProposal() looks for one by one, so a row can combine several, as "ratio
    // limits" does. An empty string leaves the optional rules off.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<Edges>("expected");
    QTest::newRow("the box follows the pointer") << hzBottomRight << QPoint(230, 170) << "" << rect(100, 100, 130, 70);
    QTest::newRow("top-left, the opposite corner stays") << hzTopLeft << QPoint(90, 80) << "" << rect(90, 80, 110, 70);
    QTest::newRow("an edge box moves one edge") << hzMiddleRight << QPoint(250, 400) << "" << rect(100, 100, 150, 50);
    // The width of 133 leads, and half of it, 66.5, rounds up to 67; the height of 60 under the
    // pointer gives way.
    QTest::newRow("shift keeps the ratio, rounded") << hzBottomRight << QPoint(233, 160) << "ratio" << rect(100, 100, 133, 67);
    QTest::newRow("alt about the centre") << hzBottomRight << QPoint(220, 160) << "centre" << rect(80, 90, 140, 70);
    // The pointer asks for 140 x 70, and (140 + 70) / 2 is 105 for both sides.
    QTest::newRow("equal sides: the mean") << hzBottomRight << QPoint(240, 170) << "square" << rect(100, 100, 105, 105);
    QTest::newRow("aspect ratio 2: height follows") << hzBottomRight << QPoint(240, 160) << "aspect" << rect(100, 100, 140, 70);
    // The moved edges snap, not the size: 229 goes to 232 and 171 to 168, the nearest multiples of
    // 8, which makes 132 x 68 from the fixed corner.
    QTest::newRow("grid of 8") << hzBottomRight << QPoint(229, 171) << "grid" << rect(100, 100, 132, 68);
    QTest::newRow("limits stop the edge") << hzBottomRight << QPoint(400, 170) << "limits" << rect(100, 100, 200, 70);
    // From the fixed corner (100, 100) the limits leave 200 x 100, which a 2 : 1 shape fills
    // exactly.
    QTest::newRow("limits with a ratio fit it") << hzBottomRight << QPoint(400, 300) << "ratio limits" << rect(100, 100, 200, 100);
    QTest::newRow("Qt's maximum width") << hzBottomRight << QPoint(400, 170) << "max" << rect(100, 100, 120, 70);
    // A width of 10 is raised to 80 by moving the dragged left edge back to 120; the right edge
    // stays at 200. The height of 10 equals step.minimum and is accepted.
    QTest::newRow("Qt's minimum, dragged from the left") << hzTopLeft << QPoint(190, 140) << "min" << rect(120, 140, 80, 10);
    // Unlike the size limits, step.minimum does not clamp: a width of 5 is refused and the current
    // 100 kept, while the height still follows to 70.
    QTest::newRow("below twice the box an axis stays") << hzBottomRight << QPoint(105, 170) << "" << rect(100, 100, 100, 70);
    // Changing the height alone would break the ratio, so the refused width holds back the height
    // too.
    QTest::newRow("a kept ratio drops the step whole") << hzBottomRight << QPoint(105, 170) << "ratio" << rect(100, 100, 100, 50);
}

void SizingCoreTest::resizeProposal()
{
    QFETCH(THitZone, zone);
    QFETCH(QPoint, to);
    QFETCH(QString, rules);
    QFETCH(Edges, expected);
    TZelvoResizeStep<i64> step;
    step.zone = zone;
    // The current bounds equal those at the press, as on the first step of a drag, so a refused
    // axis and a fixed edge both refer to the same rectangle.
    step.current = step.atPress = rect(100, 100, 100, 50);
    step.x = to.x();
    step.y = to.y();
    step.keepRatio = rules.contains("ratio");
    step.aboutCentre = rules.contains("centre");
    step.equalSides = rules.contains("square");
    step.aspectRatio = rules.contains("aspect") ? 2.0 : 0.0;
    // On for every row, so the rows without "grid" also show that snapping with no grid set leaves
    // the edges where the pointer put them.
    step.snapOn = true;
    if (rules.contains("grid")) step.snap.grid = 8;
    if (rules.contains("limits")) step.limits = rect(0, 0, 300, 200);
    if (rules.contains("max")) step.sizeLimits.maxWidth = 120;
    if (rules.contains("min")) step.sizeLimits.minWidth = 80;
    step.minimum = 10;
    TZelvoGuides<i64> guides;
    QCOMPARE(ResizeProposal(step, guides), expected);
}

// The same rules in floating point keep fractions where whole pixels round.
void SizingCoreTest::floatingPointIsExact()
{
    TZelvoResizeStep<double> step;
    step.zone = hzBottomRight;
    // Written as edges, not as position and size: this is the same 100 x 50 shape as in the
    // whole-pixel table.
    step.current = step.atPress = {100, 100, 200, 150};
    step.x = 233;
    step.y = 160;
    step.keepRatio = true;
    step.minimum = 10;
    TZelvoGuides<double> guides;
    const EdgesF e = ResizeProposal(step, guides);
    QCOMPARE(e.width(), 133.0);
    QCOMPARE(e.height(), 66.5);
    // About the centre, an odd change splits in halves.
    step.keepRatio = false;
    step.aboutCentre = true;
    step.x = 201;
    step.y = 151;
    const EdgesF c = ResizeProposal(step, guides);
    // The right edge goes from 200 to 201 and the left mirrors it about the centre at 150, to 99,
    // so the width grows by 2.
    QCOMPARE(c.left, 99.0);
    QCOMPARE(c.width(), 102.0);
    // The arguments are the shape, the group before and the group after. The group shrinks from
    // 300 to 100, so the shape's width of 100 becomes 33.33 and is not rounded. QCOMPARE on
    // doubles allows for a tiny relative error.
    const EdgesF scaled = ScaledInto(EdgesF{100, 100, 200, 200}, EdgesF{100, 100, 400, 400}, EdgesF{100, 100, 200, 200}, false);
    QCOMPARE(scaled.right, 100 + 100.0 / 3);
}

void SizingCoreTest::moveProposal_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("limits");
    QTest::addColumn<Edges>("expected");
    // -1 stands for no guide, since no line in this test lies there.
    QTest::addColumn<int>("guideX");
    // From (100, 100, 100, 50); lines at x = 305 (another shape's left edge) and y = 400.
    QTest::newRow("free") << QPoint(7, 3) << 0 << 0 << false << rect(107, 103, 100, 50) << -1;
    QTest::newRow("grid of 10") << QPoint(7, 3) << 10 << 0 << false << rect(110, 100, 100, 50) << -1;
    // The moved right edge is at 302, 3 short of the line and within the distance of 5, so the
    // whole shape shifts by 3 and its left edge lands on 205.
    QTest::newRow("right edge onto a line") << QPoint(102, 0) << 0 << 5 << false << rect(205, 100, 100, 50) << 305;
    // The centre is at 300, exactly 5 from the line: the snapping distance is inclusive.
    QTest::newRow("centre onto a line") << QPoint(150, 0) << 0 << 5 << false << rect(255, 100, 100, 50) << 305;
    // The grid alone would take the left edge from 202 to 200, but the line at 305 puts it on 205,
    // which is no multiple of 10.
    QTest::newRow("a line wins over the grid") << QPoint(102, 0) << 10 << 5 << false << rect(205, 100, 100, 50) << 305;
    // The shape is pushed back whole, keeping its size: left from -50 to 0, and top from 600 to
    // 300 - 50 = 250.
    QTest::newRow("limits stop it") << QPoint(-150, 500) << 0 << 0 << true << rect(0, 250, 100, 50) << -1;
}

void SizingCoreTest::moveProposal()
{
    QFETCH(QPoint, by);
    QFETCH(int, grid);
    QFETCH(int, distance);
    QFETCH(bool, limits);
    QFETCH(Edges, expected);
    QFETCH(int, guideX);
    const TZelvoSnapLines<i64> lines{{305}, {400}};
    const Edges current = rect(100, 100, 100, 50);
    // The step holds the snap lines by pointer, so they must outlive it. The empty last member
    // means no limits.
    TZelvoMoveStep<i64> step{rect(100 + by.x(), 100 + by.y(), 100, 50), current, {grid, distance, &lines}, {}};
    if (limits) step.limits = rect(0, 0, 400, 300);
    TZelvoGuides<i64> guides;
    const Edges e = MoveProposal(step, guides);
    QCOMPARE(e, expected);
    // QCOMPARE wants the same type on both sides, hence the i64 around the int from the table.
    QCOMPARE(guides.x.value_or(-1), i64{guideX});
    QCOMPARE(GuidesOn(e, guides).x.value_or(-1), i64{guideX});
    // A guide whose line the applied bounds left is not shown.
    QVERIFY(!GuidesOn(rect(0, 0, 10, 10), guides).x);
}

// Shapes (100, 100, 50, 50) and (200, 150, 100, 50) in a group (100, 100, 200, 100) that grows
// to (100, 100, 300, 200).
void SizingCoreTest::scaledInto_data()
{
    QTest::addColumn<Edges>("shape");
    QTest::addColumn<bool>("equalSides");
    QTest::addColumn<Edges>("expected");
    QTest::newRow("first") << rect(100, 100, 50, 50) << false << rect(100, 100, 75, 100);
    // The factors are 300 / 200 = 1.5 across and 200 / 100 = 2 down, applied to offsets as well as
    // sizes: left 100 + 100 * 1.5 = 250, top 100 + 50 * 2 = 200. The far edges stay on the
    // group's, at 400 and 300.
    QTest::newRow("second, on the far edges") << rect(200, 150, 100, 50) << false << rect(250, 200, 150, 100);
    QTest::newRow("a square takes the smaller factor") << rect(100, 100, 50, 50) << true << rect(100, 100, 75, 75);
}

void SizingCoreTest::scaledInto()
{
    QFETCH(Edges, shape);
    QFETCH(bool, equalSides);
    QFETCH(Edges, expected);
    QCOMPARE(ScaledInto(shape, rect(100, 100, 200, 100), rect(100, 100, 300, 200), equalSides), expected);
    // The expected edges come out as whole numbers before any rounding, so the floating-point
    // result must match them too.
    const EdgesF exact = ScaledInto(toF(shape), toF(rect(100, 100, 200, 100)), toF(rect(100, 100, 300, 200)), equalSides);
    QCOMPARE(exact.left, double(expected.left));
    QCOMPARE(exact.right, double(expected.right));
}

void SizingCoreTest::steppedEdge_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("steps");
    // 0 means no grid, and the edge moves by direction * steps pixels. With a grid it goes to the
    // next line in that direction, and an edge already on a line leaves it.
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("expected");
    QTest::newRow("one pixel") << 101 << 1 << 1 << 0 << 102;
    QTest::newRow("ten back") << 101 << -1 << 10 << 0 << 91;
    QTest::newRow("next grid line") << 101 << 1 << 1 << 8 << 104;
    QTest::newRow("from a line to the next") << 104 << 1 << 1 << 8 << 112;
    QTest::newRow("back to the line below") << 101 << -1 << 1 << 8 << 96;
    QTest::newRow("back from a line") << 96 << -1 << 1 << 8 << 88;
    // The line below -3 is -8. Integer division that truncates toward zero would find 0 instead,
    // so the grid has to be rounded down for negative coordinates.
    QTest::newRow("negative coordinates") << -3 << -1 << 1 << 8 << -8;
}

void SizingCoreTest::steppedEdge()
{
    QFETCH(int, edge);
    QFETCH(int, direction);
    QFETCH(int, steps);
    QFETCH(int, grid);
    QFETCH(int, expected);
    QCOMPARE(SteppedEdge(i64{edge}, direction, steps, i64{grid}), i64{expected});
    QCOMPARE(SteppedEdge(double(edge), direction, steps, double(grid)), double(expected));
}

// The core needs no event loop or window, so the test runs without creating an application object.
QTEST_APPLESS_MAIN(SizingCoreTest)
#include "SizingCoreTest.moc"
