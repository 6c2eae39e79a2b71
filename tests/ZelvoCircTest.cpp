// TZelvoCirc: the inscribed circle, corner boxes reached within 2 x BoxSize, the disc as
// the only body, hover that follows the hit test, and equal sides on resize.

#include "ShapeTestHost.h"

#include <ZelvoCirc.h>

using namespace Zelvo;

namespace {

// Reads the fill at the middle, (50, 50) for a 100 x 100 circle, clear of the outline and the
// corner boxes. It grabs the control again on each call, so the colour belongs to the hover state
// at that moment.
QColor centreColour(ShapeTestHost& host, TZelvoCirc* circle)
{
    return host.grab(circle).pixelColor(circle->Width() / 2, circle->Height() / 2);
}

// Gives the active look a red fill while the normal brush keeps its white default, so the colour
// read by centreColour tells which of the two looks was painted. The one side serves as both width
// and height.
TZelvoCirc* createWithActiveLook(ShapeTestHost& host, int left, int top, int side)
{
    auto* circle = host.create<TZelvoCirc>(left, top, side, side);
    circle->SetActiveAnimation(true);
    circle->ActiveBrush()->SetColor(clRed);
    return circle;
}

} // namespace

class ZelvoCircTest : public QObject {
    Q_OBJECT
private slots:
    void publishesWithoutReadout();
    void paintsInscribedEllipse();
    void hitZones_data();
    void hitZones();
    void hoverFollowsTheDisc();
    void pressOutsideTheDiscDoesNothing();
    void cornerDragKeepsSquare_data();
    void cornerDragKeepsSquare();
    void storedNonSquareBecomesSquare();
};

void ZelvoCircTest::publishesWithoutReadout()
{
    QCOMPARE(ownPropertyNames(TZelvoCirc::staticMetaObject), kPropertiesWithoutReadout);
}

void ZelvoCircTest::paintsInscribedEllipse()
{
    ShapeTestHost host;
    // SetBounds values are taken as they are, so the outline here is an ellipse of 99 x 93 that
    // touches all four sides. The middles are 99 / 2 = 49 and 93 / 2 = 46, the last column is 98
    // and the last row 92.
    auto* circle = host.create<TZelvoCirc>(10, 10, 99, 93);
    const QImage image = host.grab(circle);
    QCOMPARE(image.pixelColor(49, 0), QColor(Qt::black));  // top of the outline
    QCOMPARE(image.pixelColor(0, 46), QColor(Qt::black));  // left of the outline
    QCOMPARE(image.pixelColor(98, 46), QColor(Qt::black)); // right: 99 wide
    QCOMPARE(image.pixelColor(49, 92), QColor(Qt::black)); // bottom: 93 high
    QCOMPARE(image.pixelColor(49, 46), QColor(Qt::white));
    // Between the corner box and the outline the parent shows.
    QCOMPARE(image.pixelColor(10, 2), ShapeTestHost::Background);
}

// Rows for a 100 x 100 circle with BoxSize 5. The corner squares reach 10 pixels, so (10, 10) hits
// and (11, 11) does not. The disc has radius 50 around (50, 50): (14, 14) lies about 50.9 away and
// misses, (15, 15) about 49.5 away and hits. With dbpOutside the radius shrinks to 45, which puts
// x = 95 on the circle and x = 96 past it.
void ZelvoCircTest::hitZones_data()
{
    QTest::addColumn<int>("boxPos");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursor");

    const int body = crSizeAll, outside = crDefault;
    QTest::newRow("centre") << int(dbpInside) << QPoint(50, 50) << body;
    QTest::newRow("corner reach includes 2 x BoxSize") << int(dbpInside) << QPoint(10, 10) << int(crSizeNWSE);
    QTest::newRow("just past the reach") << int(dbpInside) << QPoint(11, 11) << outside;
    QTest::newRow("still outside the disc") << int(dbpInside) << QPoint(14, 14) << outside;
    QTest::newRow("on the disc") << int(dbpInside) << QPoint(15, 15) << body;
    QTest::newRow("bottom-right reach") << int(dbpInside) << QPoint(90, 90) << int(crSizeNWSE);
    QTest::newRow("beside bottom-right") << int(dbpInside) << QPoint(89, 90) << outside;
    QTest::newRow("inside near bottom-right") << int(dbpInside) << QPoint(85, 85) << body;
    QTest::newRow("top-right reach") << int(dbpInside) << QPoint(91, 8) << int(crSizeNESW);
    QTest::newRow("outside: right on circle") << int(dbpOutside) << QPoint(95, 50) << body;
    QTest::newRow("outside: left on circle") << int(dbpOutside) << QPoint(5, 50) << body;
    QTest::newRow("outside: right past circle") << int(dbpOutside) << QPoint(96, 50) << outside;
    QTest::newRow("outside: left past circle") << int(dbpOutside) << QPoint(4, 50) << outside;
}

void ZelvoCircTest::hitZones()
{
    QFETCH(int, boxPos);
    QFETCH(QPoint, point);
    QFETCH(int, cursor);

    ShapeTestHost host;
    auto* circle = host.create<TZelvoCirc>(20, 20, 100, 100);
    circle->SetBoxPos(TDragBoxPos(boxPos));
    host.move(circle, point);
    QCOMPARE(int(circle->Cursor()), cursor);
}

// The three points lie within the control's bounds. (12, 12) is past the 10-pixel corner reach and
// about 53.7 from the centre, so it counts as outside although the pointer never left the widget;
// (8, 8) is in the corner square and brings the active look back.
void ZelvoCircTest::hoverFollowsTheDisc()
{
    ShapeTestHost host;
    auto* circle = createWithActiveLook(host, 20, 20, 100);
    const QColor active(Qt::red), normal(Qt::white);

    host.move(circle, {50, 50});
    QCOMPARE(centreColour(host, circle), active);
    host.move(circle, {12, 12});
    QCOMPARE(centreColour(host, circle), normal);
    QCOMPARE(circle->Cursor(), crDefault);
    host.move(circle, {8, 8});
    QCOMPARE(centreColour(host, circle), active);
    QCOMPARE(circle->Cursor(), crSizeNWSE);
}

void ZelvoCircTest::pressOutsideTheDiscDoesNothing()
{
    ShapeTestHost host;
    auto* circle = host.create<TZelvoCirc>(100, 100, 100, 100);
    int resizes = 0;
    circle->OnResize = [&](TObject*) { ++resizes; };
    host.move(circle, {12, 12});
    host.press(circle, {12, 12});
    // (40, 60) is on the disc, yet the cursor stays crDefault: the zone found before the press
    // holds while the button is down.
    host.move(circle, {40, 60});
    QCOMPARE(circle->Cursor(), crDefault);
    host.release();
    QCOMPARE(boundsOf(*circle), QRect(100, 100, 100, 100));
    QCOMPARE(resizes, 0);
}

// Targets are relative to the origin before the drag, and the new side is the mean of the width
// and height the pointer asks for. Top-left to (-10, 20) asks for 110 x 80, giving 95, and the
// opposite corner stays at (200, 200), so Left and Top become 105. (9, 10) averages below 2 x
// BoxSize = 10 and is refused.
void ZelvoCircTest::cornerDragKeepsSquare_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("bounds");

    // The circle starts at Left 100, Top 100, 100 x 100, BoxSize 5.
    QTest::newRow("top-left") << QPoint(2, 2) << QPoint(-10, 20) << QRect(105, 105, 95, 95);
    QTest::newRow("top-right") << QPoint(97, 2) << QPoint(120, -20) << QRect(100, 80, 120, 120);
    QTest::newRow("bottom-left") << QPoint(2, 97) << QPoint(20, 60) << QRect(130, 100, 70, 70);
    QTest::newRow("below the minimum") << QPoint(97, 97) << QPoint(9, 10) << QRect(100, 100, 100, 100);
    QTest::newRow("the minimum") << QPoint(97, 97) << QPoint(10, 10) << QRect(100, 100, 10, 10);
}

void ZelvoCircTest::cornerDragKeepsSquare()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, bounds);

    ShapeTestHost host;
    auto* circle = host.create<TZelvoCirc>(100, 100, 100, 100);
    host.drag(circle, grab, target);
    QCOMPARE(boundsOf(*circle), bounds);
}

void ZelvoCircTest::storedNonSquareBecomesSquare()
{
    ShapeTestHost host;
    auto* circle = host.create<TZelvoCirc>(40, 30, 99, 93);
    // The pointer asks for 99 x 93, the size the control already has, and the drag still makes it
    // square: (99 + 93) / 2 = 96, with the top-left corner held.
    host.drag(circle, {97, 91}, {99, 93});
    QCOMPARE(boundsOf(*circle), QRect(40, 30, 96, 96));
}

QTEST_MAIN(ZelvoCircTest)
#include "ZelvoCircTest.moc"
