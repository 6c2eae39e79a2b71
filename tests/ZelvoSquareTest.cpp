// TZelvoSquare: the rectangle's design with four corner boxes and equal sides on resize.

#include "ShapeTestHost.h"

#include <ZelvoSquare.h>

using namespace Zelvo;

// Drives the control through a ShapeTestHost and checks its property list, painted pixels, hit
// zones and drag results. QTest runs each private slot as a test, and a slot ending in _data first
// fills the rows that its namesake fetches one at a time. Every test builds its own host and
// square, so no state passes between them. The drag tests show that a dragged corner makes the
// sides equal, while the last test shows that setting the width from code does not.
class ZelvoSquareTest : public QObject {
    Q_OBJECT
private slots:
    void publishesTheRectangleProperties();
    void drawsOnlyCornerBoxes();
    void hitZones_data();
    void hitZones();
    void cornerDragKeepsSquare_data();
    void cornerDragKeepsSquare();
    void unequalSidesBecomeSquareOnFirstDrag_data();
    void unequalSidesBecomeSquareOnFirstDrag();
    void setWidthByCodeKeepsHeight();
};

// The comparison covers order as well as content, so adding, removing or moving a published
// property means updating this list.
void ZelvoSquareTest::publishesTheRectangleProperties()
{
    const QStringList expected{
        "NormalBrush", "NormalPen", "ActiveBrush", "ActivePen", "NormalBoxBrush", "NormalBoxPen",
        "ActiveBoxAnimation", "ActiveBoxBrush", "ActiveBoxPen", "BoxSize", "BoxPos", "AutoHideBoxes",
        "DisplayInfo", "NormalDisplayFont", "ActiveDisplayFont", "ActiveAnimation", "DefaultCursor",
        "CenterMark", "CenterMarkRadius", "DisplayInfoFormat", "CustomCenterMark", "Anchors", "Align",
        "PopupMenu", "ShowHint", "ParentShowHint",
        "OnResize", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter", "OnMouseLeave", "OnPaint", "OnContextPopup"};
    QCOMPARE(ownPropertyNames(TZelvoSquare::staticMetaObject), expected);
}

void ZelvoSquareTest::drawsOnlyCornerBoxes()
{
    ShapeTestHost host;
    auto* square = host.create<TZelvoSquare>(10, 10, 100, 100);
    square->NormalBoxBrush()->SetColor(clRed);
    const QImage image = host.grab(square);
    const QColor red(Qt::red);
    // A side of 100 spans pixels 0 to 99, so 2 and 97 lie equally far in from opposite edges.
    for (QPoint corner : {QPoint(2, 2), QPoint(97, 2), QPoint(2, 97), QPoint(97, 97)})
        QCOMPARE(image.pixelColor(corner), red);
    // Where the rectangle has its edge-middle boxes, the square has plain fill.
    for (QPoint middle : {QPoint(50, 2), QPoint(2, 50), QPoint(97, 50), QPoint(50, 97)})
        QCOMPARE(image.pixelColor(middle), QColor(Qt::white));
}

// Points are relative to the control's own top-left corner. Column names and types must match the
// QFETCH lines in hitZones, which looks them up by name at run time.
void ZelvoSquareTest::hitZones_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("overBox");

    QTest::newRow("top-left") << 100 << QPoint(3, 4) << int(crSizeNWSE) << true;
    QTest::newRow("top-right") << 100 << QPoint(97, 2) << int(crSizeNESW) << true;
    QTest::newRow("bottom-left") << 100 << QPoint(2, 97) << int(crSizeNESW) << true;
    QTest::newRow("bottom-right") << 100 << QPoint(97, 97) << int(crSizeNWSE) << true;
    QTest::newRow("top edge middle is body") << 100 << QPoint(50, 2) << int(crSizeAll) << false;
    QTest::newRow("left edge middle is body") << 100 << QPoint(2, 50) << int(crSizeAll) << false;
    // On a side of 10 the centre is within reach of every corner box, so the order of the hit
    // checks decides the result.
    QTest::newRow("all corners in reach resolve top-left") << 10 << QPoint(5, 5) << int(crSizeNWSE) << true;
}

void ZelvoSquareTest::hitZones()
{
    QFETCH(int, side);
    QFETCH(QPoint, point);
    QFETCH(int, cursor);
    QFETCH(bool, overBox);

    ShapeTestHost host;
    auto* square = host.create<TZelvoSquare>(50, 50, side, side);
    host.move(square, point);
    QCOMPARE(int(square->Cursor()), cursor);
    QCOMPARE(square->IsOverBox(), overBox);
}

// The expected side is half the sum of the width and height the pointer asks for, and the opposite
// corner stays fixed. For the first row, (100 - 10 + 100 - 20) / 2 = 85, so Left and Top become
// 150 - 85 = 65. The resizes column matches the number of Left, Top, Width and Height values that
// change.
void ZelvoSquareTest::cornerDragKeepsSquare_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("resizes");

    // The square starts at Left 50, Top 50, 100 x 100, BoxSize 5.
    QTest::newRow("top-left in") << QPoint(2, 2) << QPoint(10, 20) << QRect(65, 65, 85, 85) << 4;
    QTest::newRow("top-left out") << QPoint(2, 2) << QPoint(-30, -10) << QRect(30, 30, 120, 120) << 4;
    // Left stays at 50, so three values change: width 120 and height 100 + 20 average to 120, and
    // Top becomes 150 - 120 = 30.
    QTest::newRow("top-right") << QPoint(97, 2) << QPoint(120, -20) << QRect(50, 30, 120, 120) << 3;
    QTest::newRow("bottom-left") << QPoint(2, 97) << QPoint(20, 60) << QRect(80, 50, 70, 70) << 3;
    // (98 + 99) / 2 truncates to 98, although the pointer moved only one pixel from where it
    // pressed.
    QTest::newRow("bottom-right follows the pointer, not the grab offset")
        << QPoint(97, 99) << QPoint(98, 99) << QRect(50, 50, 98, 98) << 2;
    QTest::newRow("half of 201 truncates to no change") << QPoint(97, 99) << QPoint(101, 100)
                                                        << QRect(50, 50, 100, 100) << 0;
    // (12 + 6) / 2 = 9 is refused outright, not clamped to 10; the next row's (12 + 8) / 2 = 10 is
    // accepted.
    QTest::newRow("below the minimum changes nothing") << QPoint(97, 97) << QPoint(12, 6)
                                                       << QRect(50, 50, 100, 100) << 0;
    QTest::newRow("exactly the minimum is taken") << QPoint(97, 97) << QPoint(12, 8) << QRect(50, 50, 10, 10)
                                                  << 2;
}

void ZelvoSquareTest::cornerDragKeepsSquare()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, bounds);
    QFETCH(int, resizes);

    ShapeTestHost host;
    auto* square = host.create<TZelvoSquare>(50, 50, 100, 100);
    int resizeCount = 0;
    // Attached after creation, so the count covers only what the drag causes.
    square->OnResize = [&](TObject*) { ++resizeCount; };
    host.drag(square, grab, target);
    QCOMPARE(boundsOf(*square), bounds);
    QCOMPARE(resizeCount, resizes);
}

void ZelvoSquareTest::unequalSidesBecomeSquareOnFirstDrag_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("bounds");

    // Stored as 120 x 80 at (200, 200); the corner opposite the dragged one stays put.
    QTest::newRow("bottom-right") << QPoint(117, 77) << QPoint(118, 78) << QRect(200, 200, 98, 98);
    // The pointer asks for 118 x 78, which averages to 98. The fixed corner is (320, 280), giving
    // Left 222 and Top 182, so Top moves up although the pointer moved down.
    QTest::newRow("top-left") << QPoint(1, 1) << QPoint(2, 2) << QRect(222, 182, 98, 98);
}

void ZelvoSquareTest::unequalSidesBecomeSquareOnFirstDrag()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, bounds);

    ShapeTestHost host;
    auto* square = host.create<TZelvoSquare>(200, 200, 120, 80);
    host.drag(square, grab, target);
    QCOMPARE(boundsOf(*square), bounds);
}

void ZelvoSquareTest::setWidthByCodeKeepsHeight()
{
    ShapeTestHost host;
    auto* square = host.create<TZelvoSquare>(10, 10, 100, 100);
    square->SetWidth(150);
    QCOMPARE(square->Height(), 100);
    // The outline follows the unequal bounds: the right edge is at 149.
    QCOMPARE(host.grab(square).pixelColor(149, 50), QColor(Qt::black));
}

// Supplies the program's main; the .moc include below is needed because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(ZelvoSquareTest)
#include "ZelvoSquareTest.moc"
