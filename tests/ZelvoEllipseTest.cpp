// TZelvoEllipse: the inscribed ellipse, edge-middle boxes that change one dimension each,
// the ellipse as the only body, and hover that follows the hit test.

#include "ShapeTestHost.h"

#include <ZelvoEllipse.h>

#include <climits>

using namespace Zelvo;

namespace {

// Exposes the body test, to try sizes no window can show.
class ProbeEllipse : public TZelvoEllipse {
public:
    using TZelvoEllipse::PointInBody;
};

} // namespace

class ZelvoEllipseTest : public QObject {
    Q_OBJECT
private slots:
    void publishesWithoutReadout();
    void drawsEdgeMiddleBoxes();
    void hitZones_data();
    void hitZones();
    void bodyTestBeyond32Bits_data();
    void bodyTestBeyond32Bits();
    void hoverFollowsTheEllipse();
    void pressOutsideTheEllipseDoesNothing();
    void boxDragChangesOneDimension_data();
    void boxDragChangesOneDimension();
};

void ZelvoEllipseTest::publishesWithoutReadout()
{
    QCOMPARE(ownPropertyNames(TZelvoEllipse::staticMetaObject), kPropertiesWithoutReadout);
}

void ZelvoEllipseTest::drawsEdgeMiddleBoxes()
{
    ShapeTestHost host;
    auto* ellipse = host.create<TZelvoEllipse>(10, 10, 135, 133);
    // Red sets the boxes apart from the white fill of the ellipse and from the parent, so a red
    // pixel can come from a box alone. The sampled points are the box centres: 132 is 135 - 3 and
    // 130 is 133 - 3.
    ellipse->NormalBoxBrush()->SetColor(clRed);
    const QImage image = host.grab(ellipse);
    const QColor red(Qt::red);
    // 135 x 133, BoxSize 5: boxes span W div 2 +- 2 and H div 2 +- 2.
    QCOMPARE(image.pixelColor(67, 2), red);
    QCOMPARE(image.pixelColor(2, 66), red);
    QCOMPARE(image.pixelColor(132, 66), red);
    QCOMPARE(image.pixelColor(67, 130), red);
    // No corner boxes: the parent shows in the corners.
    QCOMPARE(image.pixelColor(2, 2), ShapeTestHost::Background);
    QCOMPARE(image.pixelColor(132, 130), ShapeTestHost::Background);
}

// In the 200 x 100 rows the boxes reach 5 pixels from the middle of each edge. (20, 20) solves the
// ellipse equation exactly, 0.64 + 0.36 = 1, and counts as body; (19, 20) gives about 1.016 and is
// outside. With dbpOutside the horizontal half axis is 95, so x = 6 and x = 194, both 94 from the
// centre, are still body.
void ZelvoEllipseTest::hitZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("boxPos");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursor");

    const int body = crSizeAll, outside = crDefault, we = crSizeWE, ns = crSizeNS;
    const QSize wide(200, 100), tiny(10, 10);
    QTest::newRow("centre") << wide << int(dbpInside) << QPoint(100, 50) << body;
    QTest::newRow("left box") << wide << int(dbpInside) << QPoint(5, 50) << we;
    QTest::newRow("past the left box") << wide << int(dbpInside) << QPoint(6, 50) << body;
    QTest::newRow("right box") << wide << int(dbpInside) << QPoint(195, 50) << we;
    QTest::newRow("top box") << wide << int(dbpInside) << QPoint(100, 5) << ns;
    QTest::newRow("past the top box") << wide << int(dbpInside) << QPoint(100, 6) << body;
    QTest::newRow("bottom box") << wide << int(dbpInside) << QPoint(100, 97) << ns;
    QTest::newRow("exactly on the outline") << wide << int(dbpInside) << QPoint(20, 20) << body;
    QTest::newRow("just outside the outline") << wide << int(dbpInside) << QPoint(19, 20) << outside;
    QTest::newRow("corner") << wide << int(dbpInside) << QPoint(3, 3) << outside;
    QTest::newRow("outside: right inside") << wide << int(dbpOutside) << QPoint(194, 50) << body;
    QTest::newRow("outside: left inside") << wide << int(dbpOutside) << QPoint(6, 50) << body;
    QTest::newRow("outside: right box") << wide << int(dbpOutside) << QPoint(195, 50) << we;
    // On 10 x 10 the reaches overlap and the order of the tests decides. (2, 2) is in reach of
    // left and top, (8, 8) of right and bottom, (5, 5) of all four; the expected cursor shows the
    // horizontal boxes winning.
    QTest::newRow("tiny: left before top") << tiny << int(dbpInside) << QPoint(2, 2) << we;
    QTest::newRow("tiny: all in reach") << tiny << int(dbpInside) << QPoint(5, 5) << we;
    QTest::newRow("tiny: right before bottom") << tiny << int(dbpInside) << QPoint(8, 8) << we;
    // Multiplied out, the ellipse equation needs 480 squared times 300 squared here, about 2.1 x
    // 10^10, which a 32-bit int cannot hold.
    QTest::newRow("large: beyond 32-bit products") << QSize(1000, 600) << int(dbpInside) << QPoint(20, 300) << body;
    QTest::newRow("large: corner") << QSize(1000, 600) << int(dbpInside) << QPoint(10, 10) << outside;
    // x = 0 is within the left box's horizontal reach, but y = 10 is 290 away from the box's
    // middle at 300, so both axes have to match.
    QTest::newRow("large: left edge off-centre") << QSize(1000, 600) << int(dbpInside) << QPoint(0, 10) << outside;
}

void ZelvoEllipseTest::hitZones()
{
    QFETCH(QSize, size);
    QFETCH(int, boxPos);
    QFETCH(QPoint, point);
    QFETCH(int, cursor);

    ShapeTestHost host;
    auto* ellipse = host.create<TZelvoEllipse>(20, 20, size.width(), size.height());
    ellipse->SetBoxPos(TDragBoxPos(boxPos));
    host.move(ellipse, point);
    QCOMPARE(int(ellipse->Cursor()), cursor);
}

// Sizes up to INT_MAX and points down to INT_MIN, where a plain int difference such as INT_MIN -
// INT_MAX / 2 already overflows. (0, 300) lies on the outline and counts as inside; a negative
// size has no body.
void ZelvoEllipseTest::bodyTestBeyond32Bits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("1000 x 600 left edge") << 1000 << 600 << QPoint(0, 300) << true;
    QTest::newRow("1000 x 600 corner") << 1000 << 600 << QPoint(10, 10) << false;
    QTest::newRow("huge centre") << INT_MAX << INT_MAX << QPoint(INT_MAX / 2, INT_MAX / 2) << true;
    QTest::newRow("huge corner") << INT_MAX << INT_MAX << QPoint(0, 0) << false;
    QTest::newRow("huge far away") << INT_MAX << INT_MAX << QPoint(INT_MIN, INT_MIN) << false;
    QTest::newRow("negative size") << INT_MIN << INT_MIN << QPoint(INT_MAX, INT_MIN) << false;
}

void ZelvoEllipseTest::bodyTestBeyond32Bits()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);

    // The ellipse has no parent and is not shown: PointInBody is asked directly, so the bounds can
    // be ones that hitZones could not reach with the mouse.
    ProbeEllipse ellipse;
    ellipse.SetBounds(0, 0, width, height);
    QCOMPARE(ellipse.PointInBody(point.x(), point.y()), inside);
}

void ZelvoEllipseTest::hoverFollowsTheEllipse()
{
    ShapeTestHost host;
    auto* ellipse = host.create<TZelvoEllipse>(20, 20, 200, 100);
    ellipse->SetActiveAnimation(true);
    ellipse->ActiveBrush()->SetColor(clRed);

    host.move(ellipse, {100, 50});
    QCOMPARE(host.grab(ellipse).pixelColor(100, 50), QColor(Qt::red));
    // (3, 3) is still over the widget, so Qt sends no leave here; the active look has to go
    // because the hit test finds neither a box nor the ellipse. The sampled pixel stays the
    // centre, away from the pointer.
    host.move(ellipse, {3, 3});
    QCOMPARE(host.grab(ellipse).pixelColor(100, 50), QColor(Qt::white));
    QCOMPARE(ellipse->Cursor(), crDefault);
}

void ZelvoEllipseTest::pressOutsideTheEllipseDoesNothing()
{
    ShapeTestHost host;
    auto* ellipse = host.create<TZelvoEllipse>(100, 100, 200, 100);
    host.move(ellipse, {3, 3});
    host.press(ellipse, {3, 3});
    // (150, 60) is well inside the ellipse, but a drag takes its zone from where it began, so
    // reaching the body with the button held must not start moving it.
    host.move(ellipse, {150, 60});
    host.release();
    QCOMPARE(boundsOf(*ellipse), QRect(100, 100, 200, 100));
}

// A box changes one axis and keeps the opposite edge. Left box to x = -20: the width grows to 220
// and Left falls to 80, so the right edge stays at 300. Top box to y = 30: height 70, Top 130,
// bottom still at 200. Heights of 9 and of 100 - 95 = 5 are below 2 x BoxSize = 10 and leave the
// bounds alone.
void ZelvoEllipseTest::boxDragChangesOneDimension_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("bounds");

    // The ellipse starts at Left 100, Top 100, 200 x 100, BoxSize 5.
    QTest::newRow("right box") << QPoint(197, 50) << QPoint(150, 50) << QRect(100, 100, 150, 100);
    QTest::newRow("top box") << QPoint(100, 2) << QPoint(100, 30) << QRect(100, 130, 200, 70);
    QTest::newRow("left box, right edge held") << QPoint(2, 50) << QPoint(-20, 50) << QRect(80, 100, 220, 100);
    QTest::newRow("bottom box below minimum") << QPoint(100, 97) << QPoint(100, 9) << QRect(100, 100, 200, 100);
    QTest::newRow("top box below minimum") << QPoint(100, 2) << QPoint(100, 95) << QRect(100, 100, 200, 100);
}

void ZelvoEllipseTest::boxDragChangesOneDimension()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, bounds);

    ShapeTestHost host;
    auto* ellipse = host.create<TZelvoEllipse>(100, 100, 200, 100);
    host.drag(ellipse, grab, target);
    QCOMPARE(boundsOf(*ellipse), bounds);
}

QTEST_MAIN(ZelvoEllipseTest)
#include "ZelvoEllipseTest.moc"
