// Pixel rules of TCanvas, checked on a QImage: which pixels each primitive touches, how the
// pen mode combines with what is already there, and what the brush styles leave showing.

#include "TestPixels.h"

#include <Canvas.h>
#include <Color.h>

#include <QImage>
#include <QtTest>

#include <functional>

using namespace Zelvo;

namespace {

// The top byte is zero, and firstMismatch compares whole QRgb values, so colours compared with
// this one must carry a zero top byte too.
constexpr QRgb kBackground = 0x204060;
// The pen, the brush and the background differ from one another in each of the three channels, so
// the colour of a pixel alone tells which of them painted it.
constexpr TColor kPen = RGBColor(0xE0, 0x10, 0x30);
constexpr TColor kBrush = RGBColor(0x30, 0xD0, 0x50);

// The default of 64 x 48 is what the clipping rows count on: a box reaching x = 70 or y = 60
// leaves the image at the right or bottom. Changing it means going over those rows.
QImage blank(int w = 64, int h = 48, QRgb background = kBackground)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Compares every pixel with expected(x, y) and names the first that differs.
QString firstMismatch(const QImage& image, const std::function<QRgb(int, int)>& expected)
{
    // Goes row by row, so the pixel reported is the topmost that differs and the leftmost in its
    // row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The expectation may read the tested image itself. A caller that returns rgbAt(image,
            // x, y) for a region thereby leaves that region out of the check, which is how the
            // tests look only at what lies outside a box.
            const QRgb want = expected(x, y), got = rgbAt(image, x, y);
            if (want != got)
                return QStringLiteral("pixel (%1,%2) is %3, expected %4").arg(x).arg(y).arg(hex(got), hex(want));
        }
    // An empty string means that the whole image matched; callers test isEmpty() and otherwise
    // print the text.
    return {};
}

// Sets the two colours only. Style, width, mode and alpha stay as a new canvas has them, so a test
// that needs others sets them after this call.
void setUp(TCanvas& canvas, TColor pen, TColor brush)
{
    canvas.Pen()->SetColor(pen);
    canvas.Brush()->SetColor(brush);
}

// Half-open on both axes: the left and top edges belong to the box, the right and bottom ones do
// not. A box from 10 to 40 covers columns 10 to 39, and one with x2 <= x1 holds no pixel.
bool inBox(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x < x2 && y >= y1 && y < y2; }

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// adds, so column names and types must agree with the QFETCH lines. Each test draws through a
// TCanvas in an inner scope and reads the pixels after the scope ends, when the canvas no longer
// exists and the image is complete.
class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void rectangleCoversExactBox_data();
    void rectangleCoversExactBox();
    void ellipseStaysInsideBox_data();
    void ellipseStaysInsideBox();
    void lineToLeavesOutEndPixel_data();
    void lineToLeavesOutEndPixel();
    void penModeIsRasterOperation_data();
    void penModeIsRasterOperation();
    void hatchedBrushLeavesBackground_data();
    void hatchedBrushLeavesBackground();
    void clearStylesDrawNothing_data();
    void clearStylesDrawNothing();
    void textRectClipsAndPaintsCells_data();
    void textRectClipsAndPaintsCells();
    void changedSettingsReachNextPrimitive_data();
    void changedSettingsReachNextPrimitive();
    void alphaBlendsInCopyMode_data();
    void alphaBlendsInCopyMode();
};

void CanvasTest::rectangleCoversExactBox_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::newRow("wide") << 10 << 8 << 40 << 20;
    QTest::newRow("tall") << 5 << 3 << 12 << 45;
    // Columns and rows 20 to 22 are covered, the outer ones by the pen, which leaves only (21,21)
    // to the brush.
    QTest::newRow("3x3, one inner pixel") << 20 << 20 << 23 << 23;
    // Here x1 and x2 - 1 are neighbours (30 and 31), so each pixel lies on an edge and no brush
    // colour may show.
    QTest::newRow("2x2, outline only") << 30 << 30 << 32 << 32;
    // With x1 = 7 and x2 = 8 the left and right edges are the same column, which the pen fills
    // from row 10 to row 29.
    QTest::newRow("one column") << 7 << 10 << 8 << 30;
    QTest::newRow("one row") << 7 << 10 << 30 << 11;
    // The left and top edges fall outside the image. What shows is brush colour up to 8 and the
    // pen in column 9 and row 9.
    QTest::newRow("clipped at top left") << -5 << -5 << 10 << 10;
    QTest::newRow("clipped at bottom right") << 50 << 40 << 70 << 60;
    // All four edges lie outside the 64 x 48 image, so every pixel has to be brush colour.
    QTest::newRow("clipped on all sides") << -3 << -3 << 70 << 60;
}

void CanvasTest::rectangleCoversExactBox()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QImage image = blank();
    {
        TCanvas canvas(&image);
        setUp(canvas, kPen, kBrush);
        canvas.Rectangle(x1, y1, x2, y2);
    }
    // The whole image is compared, so every pixel just inside and just outside each edge is too.
    const QString mismatch = firstMismatch(image, [&](int x, int y) {
        if (!inBox(x, y, x1, y1, x2, y2)) return kBackground;
        // The right and bottom edges are drawn at x2 - 1 and y2 - 1, the last column and row that
        // the half-open box contains.
        const bool border = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
        return border ? rgbOf(kPen) : rgbOf(kBrush);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CanvasTest::ellipseStaysInsideBox_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    // 21 x 15 pixels, so there is a single middle column and row; the next row is 40 x 20 and has
    // two of each.
    QTest::newRow("odd sizes") << 10 << 10 << 31 << 25;
    QTest::newRow("even sizes") << 4 << 6 << 44 << 26;
    QTest::newRow("circle") << 20 << 5 << 41 << 26;
    QTest::newRow("narrow") << 30 << 2 << 37 << 46;
}

void CanvasTest::ellipseStaysInsideBox()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QImage image = blank();
    {
        TCanvas canvas(&image);
        setUp(canvas, kPen, kBrush);
        canvas.Ellipse(x1, y1, x2, y2);
    }
    const QRgb pen = rgbOf(kPen);
    // Inside the box the expected value is the pixel itself, so only paint outside the box can
    // fail here. The shape within is judged by the edge, corner and centre checks below.
    const QString outside = firstMismatch(image, [&](int x, int y) {
        return inBox(x, y, x1, y1, x2, y2) ? rgbAt(image, x, y) : kBackground;
    });
    QVERIFY2(outside.isEmpty(), qPrintable(outside));

    // An even side has two middle pixels; the outline reaches the edge at one of them at least.
    const int w = x2 - x1, h = y2 - y1;
    // For an odd width both entries are the same column: x1 = 10, w = 21 gives 20 and 20. For an
    // even one they are the two middle columns: x1 = 4, w = 40 gives 23 and 24.
    const QList<int> midX{x1 + (w - 1) / 2, x1 + w / 2};
    const QList<int> midY{y1 + (h - 1) / 2, y1 + h / 2};
    // Asks for the exact pen colour, so an outline pixel blended with its surroundings does not
    // count as reaching the edge.
    auto reaches = [&](const QList<QPoint>& candidates) {
        for (const QPoint& p : candidates)
            if (rgbAt(image, p.x(), p.y()) == pen) return true;
        return false;
    };
    QVERIFY2(reaches({{midX[0], y1}, {midX[1], y1}}), "top edge not reached");
    QVERIFY2(reaches({{midX[0], y2 - 1}, {midX[1], y2 - 1}}), "bottom edge not reached");
    QVERIFY2(reaches({{x1, midY[0]}, {x1, midY[1]}}), "left edge not reached");
    QVERIFY2(reaches({{x2 - 1, midY[0]}, {x2 - 1, midY[1]}}), "right edge not reached");

    // The four corner pixels belong to the box but not to the ellipse, so a shape filled out to
    // the full box fails here.
    for (const QPoint corner : {QPoint(x1, y1), QPoint(x2 - 1, y1), QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)})
        QCOMPARE(hex(rgbAt(image, corner.x(), corner.y())), hex(kBackground));
    // The centre must be pure brush colour, which shows that the ellipse was filled and not only
    // outlined.
    QCOMPARE(hex(rgbAt(image, (x1 + x2) / 2, (y1 + y2) / 2)), hex(rgbOf(kBrush)));
}

// Rows must be level, upright or exactly diagonal, because the test works out the expected pixels
// by stepping one whole pixel at a time along x, y or both.
void CanvasTest::lineToLeavesOutEndPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(10, 20) << QPoint(30, 20);
    QTest::newRow("left") << QPoint(30, 20) << QPoint(10, 20);
    QTest::newRow("down") << QPoint(15, 5) << QPoint(15, 40);
    QTest::newRow("up") << QPoint(15, 40) << QPoint(15, 5);
    QTest::newRow("diagonal down-right") << QPoint(5, 5) << QPoint(25, 25);
    QTest::newRow("diagonal up-left") << QPoint(40, 30) << QPoint(20, 10);
    QTest::newRow("diagonal down-left") << QPoint(40, 10) << QPoint(20, 30);
    QTest::newRow("single step") << QPoint(8, 8) << QPoint(9, 8);
    // Only columns 30 down to 0 can be seen. The end pixel lies off the image, so this row checks
    // that clipping neither shortens the line nor shifts it.
    QTest::newRow("left off the image") << QPoint(30, 20) << QPoint(-10, 20);
    QTest::newRow("up off the image") << QPoint(15, 30) << QPoint(15, -10);
    QTest::newRow("right into and past the image") << QPoint(-10, 7) << QPoint(80, 7);
}

void CanvasTest::lineToLeavesOutEndPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage image = blank();
    {
        TCanvas canvas(&image);
        canvas.Pen()->SetColor(kPen);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        // The pen position becomes the end point although that pixel is not painted, so a
        // following LineTo would start there and paint it.
        QCOMPARE(canvas.PenPos(), Point(to.x(), to.y()));
    }
    // The difference of the two comparisons is the sign of the direction: 1, 0 or -1.
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    // The longer side gives the number of pixels, start included and end left out. From (5,5) to
    // (25,25) there are 20 steps, and the last pixel is (24,24).
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QSet<QPair<int, int>> line;
    // Points off the image go into the set as well; they do no harm, since firstMismatch asks only
    // about pixels the image has.
    for (int i = 0; i < steps; ++i) line.insert({from.x() + i * dx, from.y() + i * dy});
    const QString mismatch = firstMismatch(image, [&](int x, int y) {
        return line.contains({x, y}) ? rgbOf(kPen) : kBackground;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CanvasTest::penModeIsRasterOperation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRgb>("expected");
    // 0xCC over 0xAA in red holds every pen/destination bit pair; green and blue differ so a
    // swapped channel shows.
    constexpr QRgb P = 0xCC3CF0, D = 0xAA5A0F, M = 0xFFFFFF;
    // The sixteen rows are all the Boolean functions of a pen bit and a destination bit. In the
    // red channel, for example, pmMask gives 0x88, pmMerge 0xEE, pmXor 0x66 and pmMaskPenNot 0x44.
    const QList<std::pair<TPenMode, QRgb>> rows{
        {pmBlack, 0},          {pmWhite, M},          {pmNop, D},            {pmNot, ~D},
        {pmCopy, P},           {pmNotCopy, ~P},       {pmMergePenNot, P | ~D}, {pmMaskPenNot, P & ~D},
        {pmMergeNotPen, ~P | D}, {pmMaskNotPen, ~P & D}, {pmMerge, P | D},      {pmNotMerge, ~(P | D)},
        {pmMask, P & D},       {pmNotMask, ~(P & D)}, {pmXor, P ^ D},        {pmNotXor, ~(P ^ D)},
    };
    const QMetaEnum names = QMetaEnum::fromType<TPenMode>();
    // A complement also sets the top byte, which the mask M removes: ~D is 0xFF55A5F0 and the row
    // expects 0x55A5F0.
    for (const auto& [mode, value] : rows)
        QTest::newRow(names.valueToKey(mode)) << int(mode) << QRgb(value & M);
}

void CanvasTest::penModeIsRasterOperation()
{
    QFETCH(int, mode);
    QFETCH(QRgb, expected);
    // The destination here and the pen below must equal D and P in the data function, since the
    // expected values were computed from those.
    constexpr QRgb D = 0xAA5A0F;
    const TColor pen = QColorToColor(QColor::fromRgb(0xCC3CF0));
    QImage image = blank(48, 32, D);
    {
        TCanvas canvas(&image);
        canvas.Pen()->SetMode(TPenMode(mode));
        canvas.Pen()->SetColor(pen);
        canvas.MoveTo(2, 3);
        canvas.LineTo(40, 3);
        // The brush of a rectangle goes through the same operation; every pixel of the
        // box, corners included, is combined exactly once.
        canvas.Brush()->SetColor(pen);
        // Pen and brush share one colour, so outline and interior must give the same result. Under
        // pmXor a pixel combined twice would fall back to its old value (0xAA ^ 0xCC = 0x66, 0x66
        // ^ 0xCC = 0xAA in red), which is how an overlap of outline and fill would show.
        canvas.Rectangle(5, 10, 25, 28);
    }
    // The first, a middle and the last pixel of the line are combined; the end pixel (40,3) and
    // the row below keep the destination. The full comparison that follows covers these too, but
    // these checks fail first and point at the line.
    QCOMPARE(hex(rgbAt(image, 2, 3)), hex(expected));
    QCOMPARE(hex(rgbAt(image, 20, 3)), hex(expected));
    QCOMPARE(hex(rgbAt(image, 39, 3)), hex(expected));
    QCOMPARE(hex(rgbAt(image, 40, 3)), hex(D));
    QCOMPARE(hex(rgbAt(image, 20, 4)), hex(D));
    const QString mismatch = firstMismatch(image, [&](int x, int y) {
        if (y == 3 && x >= 2 && x < 40) return expected;
        return inBox(x, y, 5, 10, 25, 28) ? expected : D;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CanvasTest::hatchedBrushLeavesBackground_data()
{
    // Directions (dx, dy) of the hatch lines: every hatch pixel lies on a whole line of one of them.
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<QPoint>>("directions");
    QTest::newRow("bsHorizontal") << int(bsHorizontal) << QList<QPoint>{{1, 0}};
    QTest::newRow("bsVertical") << int(bsVertical) << QList<QPoint>{{0, 1}};
    QTest::newRow("bsFDiagonal") << int(bsFDiagonal) << QList<QPoint>{{1, 1}};   // "\"
    QTest::newRow("bsBDiagonal") << int(bsBDiagonal) << QList<QPoint>{{1, -1}};  // "/"
    QTest::newRow("bsCross") << int(bsCross) << QList<QPoint>{{1, 0}, {0, 1}};
    QTest::newRow("bsDiagCross") << int(bsDiagCross) << QList<QPoint>{{1, 1}, {1, -1}};
}

void CanvasTest::hatchedBrushLeavesBackground()
{
    QFETCH(int, style);
    QFETCH(QList<QPoint>, directions);
    QImage image = blank();
    {
        TCanvas canvas(&image);
        setUp(canvas, kPen, kBrush);
        // Without an outline, any pixel inside the box that is not background must come from the
        // brush.
        canvas.Pen()->SetStyle(psClear);
        canvas.Brush()->SetStyle(TBrushStyle(style));
        canvas.Rectangle(4, 4, 44, 44);
    }
    const QRgb hatch = rgbOf(kBrush);
    // Covers 8 to 39 in a box of 4 to 43, so the box's edges have no influence on which pixels
    // count as hatch.
    const QRect area(8, 8, 32, 32); // well inside the box
    int hatchPixels = 0, backgroundPixels = 0;
    // Walks from p along d and then against it until it leaves the area, and fails at the first
    // pixel that is not hatch. A line therefore counts only if it crosses the area without a gap.
    auto wholeLine = [&](QPoint p, QPoint d) {
        for (int sign : {1, -1})
            for (QPoint q = p; area.contains(q); q += sign * d)
                if (rgbAt(image, q.x(), q.y()) != hatch) return false;
        return true;
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = rgbAt(image, x, y);
            if (c == kBackground) {
                ++backgroundPixels;
                continue;
            }
            // Neither background nor exact brush colour means a blended or foreign pixel, which a
            // hatch must not contain.
            QVERIFY2(c == hatch, qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(hex(c))));
            ++hatchPixels;
            bool onLine = false;
            // One direction is enough: in the crossed styles a pixel may belong to either set of
            // lines.
            for (const QPoint& d : directions) onLine = onLine || wholeLine({x, y}, d);
            QVERIFY2(onLine, qPrintable(QStringLiteral("hatch pixel (%1,%2) is on no hatch line").arg(x).arg(y)));
        }
    // Needed because the loop above demands nothing of an area that is all background; the next
    // check likewise rejects a solid fill.
    QVERIFY(hatchPixels > 0);
    QVERIFY(backgroundPixels > hatchPixels);
    // Each direction contributes lines of its own.
    for (const QPoint& d : directions) {
        // Looks for a starting pixel on the middle row, then on the middle column. Upright lines
        // cross the row and level lines cross the column, so neither scan alone would find both.
        // This also catches a crossed style that draws only one of its two directions.
        bool found = false;
        for (int x = area.left(); x <= area.right() && !found; ++x) found = wholeLine({x, area.center().y()}, d);
        for (int y = area.top(); y <= area.bottom() && !found; ++y) found = wholeLine({area.center().x(), y}, d);
        QVERIFY2(found, qPrintable(QStringLiteral("no hatch line along (%1,%2)").arg(d.x()).arg(d.y())));
    }
}

void CanvasTest::clearStylesDrawNothing_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<bool>("outlineDrawn");
    QTest::addColumn<bool>("filled");
    QTest::newRow("rectangle psClear") << "rectangle" << int(psClear) << int(bsSolid) << false << true;
    QTest::newRow("ellipse psClear") << "ellipse" << int(psClear) << int(bsSolid) << false << true;
    QTest::newRow("line psClear") << "line" << int(psClear) << int(bsSolid) << false << false;
    QTest::newRow("rectangle bsClear") << "rectangle" << int(psSolid) << int(bsClear) << true << false;
    QTest::newRow("ellipse bsClear") << "ellipse" << int(psSolid) << int(bsClear) << true << false;
    QTest::newRow("rectangle both clear") << "rectangle" << int(psClear) << int(bsClear) << false << false;
    // FillRect uses no pen, so even with psSolid no outline is expected and the image must stay
    // untouched.
    QTest::newRow("fill rect bsClear") << "fillrect" << int(psSolid) << int(bsClear) << false << false;
}

void CanvasTest::clearStylesDrawNothing()
{
    QFETCH(QString, shape);
    QFETCH(int, penStyle);
    QFETCH(int, brushStyle);
    QFETCH(bool, outlineDrawn);
    QFETCH(bool, filled);
    QImage image = blank();
    {
        TCanvas canvas(&image);
        setUp(canvas, kPen, kBrush);
        canvas.Pen()->SetStyle(TPenStyle(penStyle));
        canvas.Brush()->SetStyle(TBrushStyle(brushStyle));
        if (shape == QLatin1String("rectangle")) canvas.Rectangle(10, 10, 40, 30);
        if (shape == QLatin1String("ellipse")) canvas.Ellipse(10, 10, 40, 30);
        if (shape == QLatin1String("fillrect")) canvas.FillRect(Rect(10, 10, 40, 30));
        if (shape == QLatin1String("line")) {
            canvas.MoveTo(10, 20);
            canvas.LineTo(40, 20);
        }
    }
    int penPixels = 0;
    // Each comparison adds 0 or 1, so this counts the pixels that have exactly the pen colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) penPixels += rgbAt(image, x, y) == rgbOf(kPen);
    QCOMPARE(penPixels > 0, outlineDrawn);
    // (25,20) is inside the rectangle and the ellipse and also on the path of the line, so one
    // probe serves all the shapes. For the clear line it must still be background.
    QCOMPARE(hex(rgbAt(image, 25, 20)), hex(filled ? rgbOf(kBrush) : kBackground));
    // Whatever was drawn stays inside the box.
    const QString outside = firstMismatch(image, [&](int x, int y) {
        return inBox(x, y, 10, 10, 40, 30) ? rgbAt(image, x, y) : kBackground;
    });
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

void CanvasTest::textRectClipsAndPaintsCells_data()
{
    QTest::addColumn<int>("brushStyle");
    QTest::newRow("bsSolid") << int(bsSolid);
    QTest::newRow("bsClear") << int(bsClear);
}

void CanvasTest::textRectClipsAndPaintsCells()
{
    QFETCH(int, brushStyle);
    const bool opaque = brushStyle == bsSolid;
    constexpr QRgb white = 0xFFFFFF;
    QImage image = blank(160, 80, white);
    int lineHeight = 0, shortWidth = 0;
    QRect r;
    {
        TCanvas canvas(&image);
        canvas.Font()->SetColor(clBlack);
        canvas.Font()->SetHeight(-14);
        canvas.Brush()->SetColor(kBrush);
        canvas.Brush()->SetStyle(TBrushStyle(brushStyle));
        // The sizes are measured on the canvas that draws, with the font already set, so the
        // expectations below adapt to whatever font the machine supplies.
        lineHeight = canvas.TextHeight(QStringLiteral("Hg"));
        shortWidth = canvas.TextWidth(QStringLiteral("Hi"));
        QVERIFY(lineHeight > 4);
        // The upper limit keeps the strip checked to the right of the first cell within the
        // rectangle: at a width of 39 it runs from column 61 to 80, and the rectangle ends at 89.
        QVERIFY(shortWidth > 2 && shortWidth < 40);
        // Two whole lines and the top half of the third fit; the long line runs past the right edge.
        r = QRect(20, 10, 70, 2 * lineHeight + lineHeight / 2);
        // QRect::right() and bottom() name the last pixel included, while this rectangle excludes
        // its right and bottom edges, hence the + 1. The "\r\n" has to count as a single break: as
        // two it would leave the second line empty, and the check for text on each line would
        // fail.
        canvas.TextRect(Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1),
                        QStringLiteral("Hi\r\nWWWWWWWWWWWWWWWWWWWW\nHHHH\rHHHH"));
    }
    const QString outside = firstMismatch(image, [&](int x, int y) {
        return r.contains(x, y) ? rgbAt(image, x, y) : white;
    });
    QVERIFY2(outside.isEmpty(), qPrintable(outside));

    // Counts the pixels of an area, both end rows and columns included, that satisfy the
    // predicate.
    auto count = [&](const QRect& area, const std::function<bool(QRgb)>& match) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += match(rgbAt(image, x, y));
        return n;
    };
    const auto isBrush = [](QRgb c) { return c == rgbOf(kBrush); };
    // Ink is whatever is neither paper nor brush, so the blended edge pixels of smoothed
    // characters count as well as pure black.
    const auto isInk = [](QRgb c) { return c != white && c != rgbOf(kBrush); };

    // Each of the three lines shows characters, the third only as far as the rectangle reaches.
    for (int line = 0; line < 3; ++line) {
        // Intersecting with r cuts the third row to its top half, the only part that may show.
        const QRect row = QRect(r.left(), r.top() + line * lineHeight, r.width(), lineHeight) & r;
        QVERIFY2(count(row, isInk) > 0, qPrintable(QStringLiteral("line %1 shows no text").arg(line)));
    }
    // The first line's cell is "Hi" wide: behind the characters a solid brush paints its
    // colour, and right of the cell the background stays.
    const QRect firstCell(r.left(), r.top(), shortWidth, lineHeight);
    const int brushInCell = count(firstCell, isBrush);
    // A third of the cell is enough because the characters cover some of it. With a clear brush
    // its colour may not appear anywhere in the image.
    if (opaque)
        QVERIFY2(brushInCell > firstCell.width() * firstCell.height() / 3,
                 qPrintable(QStringLiteral("only %1 brush pixels behind \"Hi\"").arg(brushInCell)));
    else
        QCOMPARE(count(image.rect(), isBrush), 0);
    // Starts two columns past the cell, so a character that overhangs slightly does not fail the
    // check.
    const QRect rightOfCell(r.left() + shortWidth + 2, r.top(), 20, lineHeight);
    QCOMPARE(count(rightOfCell, [](QRgb c) { return c != white; }), 0);
    // The long second line's cell reaches the clip edge.
    const QRect lastColumn(r.right(), r.top() + lineHeight, 1, lineHeight);
    // Asks for some brush pixels and not a full column, since strokes of the long line may cover
    // part of the clip edge.
    QCOMPARE(count(lastColumn, isBrush) > 0, opaque);
}

namespace {

// The names must be spelt as in the data rows: an unknown one draws nothing. The same goes for the
// setting names in changeSetting.
void drawShape(TCanvas& canvas, const QString& shape)
{
    if (shape == QLatin1String("rectangle")) canvas.Rectangle(10, 8, 40, 30);
    if (shape == QLatin1String("ellipse")) canvas.Ellipse(10, 8, 40, 30);
    if (shape == QLatin1String("line")) {
        canvas.MoveTo(5, 20);
        canvas.LineTo(50, 20);
    }
}

// Sets one setting to another value than setUp's, or back to setUp's.
void changeSetting(TCanvas& canvas, const QString& change, bool changed)
{
    if (change == QLatin1String("pen colour")) canvas.Pen()->SetColor(changed ? clBlue : kPen);
    if (change == QLatin1String("pen width")) canvas.Pen()->SetWidth(changed ? 3 : 1);
    if (change == QLatin1String("pen style")) canvas.Pen()->SetStyle(changed ? psDash : psSolid);
    if (change == QLatin1String("pen mode")) canvas.Pen()->SetMode(changed ? pmXor : pmCopy);
    if (change == QLatin1String("brush colour")) canvas.Brush()->SetColor(changed ? clYellow : kBrush);
    if (change == QLatin1String("brush style")) canvas.Brush()->SetStyle(changed ? bsDiagCross : bsSolid);
    if (change == QLatin1String("pen alpha")) canvas.Pen()->SetAlpha(changed ? 100 : 255);
    if (change == QLatin1String("brush alpha")) canvas.Brush()->SetAlpha(changed ? 100 : 255);
}

} // namespace

void CanvasTest::changedSettingsReachNextPrimitive_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("change");
    QTest::addColumn<qreal>("ratio");
    // Pairs each shape with each setting and both ratios, 3 x 8 x 2 = 48 rows, including settings
    // the shape does not use, such as a brush colour for a line.
    for (const char* shape : {"rectangle", "ellipse", "line"})
        for (const char* change : {"pen colour", "pen width", "pen style", "pen mode", "brush colour", "brush style",
                                   "pen alpha", "brush alpha"})
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s, %s, ratio %g", shape, change, ratio) << QString::fromLatin1(shape)
                                                                         << QString::fromLatin1(change) << ratio;
}

// One canvas draws a shape, again with one setting changed, and again with it put back;
// each must come out as a fresh canvas with those settings draws it.
void CanvasTest::changedSettingsReachNextPrimitive()
{
    QFETCH(QString, shape);
    QFETCH(QString, change);
    QFETCH(qreal, ratio);
    // The image grows with the ratio, 128 x 96 device pixels at 2, while its device pixel ratio
    // keeps the canvas coordinates at 64 x 48, so drawShape needs no scaling.
    auto image = [&] {
        QImage i = blank(qRound(64 * ratio), qRound(48 * ratio));
        i.setDevicePixelRatio(ratio);
        return i;
    };
    QImage reused = image(), fresh = image();
    {
        TCanvas canvas(&reused);
        setUp(canvas, kPen, kBrush);
        // The final false matters as much as the change: it shows whether the canvas drops the
        // changed setting again and does not keep drawing with it.
        for (bool changed : {false, true, false}) {
            changeSetting(canvas, change, changed);
            drawShape(canvas, shape);
        }
    }
    // The same three layers go onto one image in the same order, since results such as pmXor
    // depend on what is already there. Each pass has a canvas of its own, so nothing but pixels
    // carries over.
    for (bool changed : {false, true, false}) {
        TCanvas canvas(&fresh);
        setUp(canvas, kPen, kBrush);
        changeSetting(canvas, change, changed);
        drawShape(canvas, shape);
    }
    const QString mismatch = firstMismatch(reused, [&](int x, int y) { return rgbAt(fresh, x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CanvasTest::alphaBlendsInCopyMode_data()
{
    // What is drawn, and a canvas pixel that only the pen or only the brush covers.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("byPen");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<qreal>("ratio");
    // The pmXor rows at the end pick entries 1, 2 and 6 by position, so a new entry belongs after
    // those or the indexes must be adjusted.
    const struct {
        const char* name;
        const char* shape;
        QPoint pixel;
        bool byPen;
    } parts[] = {
        // A small box is drawn otherwise than a large one.
        {"small rectangle fill", "small rectangle", {15, 15}, false},
        {"small rectangle outline", "small rectangle", {15, 10}, true},
        {"large rectangle fill", "large rectangle", {30, 25}, false},
        {"large rectangle outline", "large rectangle", {2, 25}, true},
        {"ellipse fill", "ellipse", {30, 25}, false},
        {"fill rect", "fill rect", {50, 10}, false},
        {"level line", "level line", {20, 40}, true},
        {"wide line", "wide line", {20, 44}, true},
        {"text cell", "text cell", {41, 11}, false},
    };
    // Alpha 128 needs a real blend, 255 has to replace the background and 0 has to leave it as it
    // was, each at both ratios: 9 x 3 x 2 = 54 rows.
    for (const auto& part : parts)
        for (int alpha : {128, 255, 0})
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s, alpha %d, ratio %g", part.name, alpha, ratio)
                    << QString::fromLatin1(part.shape) << part.pixel << part.byPen << int(pmCopy) << alpha << ratio;
    // A raster operation combines the colour's bits whatever its alpha.
    for (const auto& part : {parts[1], parts[2], parts[6]})
        QTest::addRow("%s, pmXor, alpha 128", part.name)
            << QString::fromLatin1(part.shape) << part.pixel << part.byPen << int(pmXor) << 128 << 1.0;
}

// In copy mode a pen or brush of alpha a paints a * colour + (255 - a) * what was there,
// over 255, within one step a channel; opaque, it paints its colour exactly.
void CanvasTest::alphaBlendsInCopyMode()
{
    QFETCH(QString, shape);
    QFETCH(QPoint, pixel);
    QFETCH(bool, byPen);
    QFETCH(int, mode);
    QFETCH(int, alpha);
    QFETCH(qreal, ratio);
    QImage image = blank(qRound(64 * ratio), qRound(48 * ratio));
    image.setDevicePixelRatio(ratio);
    {
        TCanvas canvas(&image);
        setUp(canvas, kPen, kBrush);
        canvas.Pen()->SetMode(TPenMode(mode));
        // Pen and brush get the same alpha, so the expected value depends only on which of them
        // covers the probed pixel.
        canvas.Pen()->SetAlpha(alpha);
        canvas.Brush()->SetAlpha(alpha);
        if (shape == QLatin1String("small rectangle")) canvas.Rectangle(10, 10, 30, 30);
        if (shape == QLatin1String("large rectangle")) canvas.Rectangle(2, 2, 62, 46);
        if (shape == QLatin1String("ellipse")) canvas.Ellipse(10, 10, 50, 40);
        if (shape == QLatin1String("fill rect")) canvas.FillRect(Rect(44, 4, 60, 20));
        if (shape == QLatin1String("level line")) {
            canvas.MoveTo(5, 40);
            canvas.LineTo(50, 40);
        }
        if (shape == QLatin1String("wide line")) {
            canvas.Pen()->SetWidth(3);
            canvas.MoveTo(5, 44);
            canvas.LineTo(50, 44);
        }
        // Spaces leave no ink, so the probed pixel shows the cell's brush colour alone.
        if (shape == QLatin1String("text cell")) canvas.TextRect(Rect(40, 10, 60, 30), QStringLiteral("    "));
    }
    const QRgb source = rgbOf(byPen ? kPen : kBrush);
    // A canvas pixel's first device pixel: the whole of it is covered at any ratio.
    const QRgb got = rgbAt(image, qRound(pixel.x() * ratio), qRound(pixel.y() * ratio));
    QRgb want = 0;
    if (mode == pmXor) {
        // The alpha plays no part here: the pen over the background gives 0xE01030 ^ 0x204060 =
        // 0xC05050.
        want = (source ^ kBackground) & 0xFFFFFF;
    } else {
        // Blends one channel and shifts it back into place. For the pen's red at alpha 128 this is
        // (224 * 128 + 32 * 127) / 255 = 128.4, rounded to 128. Alpha 255 yields the source and 0
        // the background with no rounding at all.
        const auto channel = [&](int shift) {
            const int s = (source >> shift) & 0xFF, d = (kBackground >> shift) & 0xFF;
            return QRgb(qRound((s * alpha + d * (255 - alpha)) / 255.0)) << shift;
        };
        want = channel(16) | channel(8) | channel(0);
    }
    // Only a true blend may be off by one through rounding; the opaque, fully transparent and
    // pmXor results must match exactly.
    const int tolerance = alpha == 255 || alpha == 0 || mode != pmCopy ? 0 : 1;
    for (int shift : {16, 8, 0}) {
        // The channels are compared one at a time, and as int, because QRgb is unsigned and a
        // negative difference would wrap to a huge value.
        const int difference = int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF);
        QVERIFY2(std::abs(difference) <= tolerance, qPrintable(QStringLiteral("%1, expected %2").arg(hex(got), hex(want))));
    }
}

// Supplies a main() that creates the application object, which Qt needs before fonts can be used.
// The moc include has to follow the class because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
