// The core's painting routine on its own, with Qt Gui only (no widget, no platform library):
// a shape painted into an image, checked pixel by pixel where the rules put the outline, the
// fill, the boxes and the marks.  SamePixelsTest checks that the widgets paint the same.

#include <ZelvoShapePainter.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

using namespace Zelvo;

namespace {

constexpr QRgb kBackground = 0x204060;
constexpr QRgb kOutline = 0x0000FF;
constexpr QRgb kFill = 0xFFFF00;
constexpr QRgb kBoxOutline = 0xFF0000;
constexpr QRgb kBoxFill = 0x00FF00;
constexpr QRgb kMark = 0xFF00FF;
constexpr int kWidth = 100, kHeight = 80;

QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

TZelvoBoxLayout<std::int64_t> layoutOf(TZelvoBody body, TDragBoxPos pos, std::uint16_t boxes = ZelvoBoxes::Corners)
{
    return {body, boxes, 1, kWidth, kHeight, 5, pos};
}

TZelvoShapeLook lookWithCross()
{
    TZelvoShapeLook look;
    look.stroke.color = QColor::fromRgb(kOutline);
    look.fill.color = QColor::fromRgb(kFill);
    look.boxStroke.color = QColor::fromRgb(kBoxOutline);
    look.boxFill.color = QColor::fromRgb(kBoxFill);
    look.centerMark = cmCross;
    look.centerMarkRadius = 9;
    return look;
}

QImage painted(const TZelvoBoxLayout<std::int64_t>& layout, const TZelvoShapeLook& look)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    TZelvoShapePainter(TZelvoPixelPainter(&painter), layout).Paint(look);
    return image;
}

struct Pixel {
    int x, y;
    QRgb rgb;
};

QString mismatches(const QImage& image, const std::vector<Pixel>& expected)
{
    QString wrong;
    for (const Pixel& p : expected)
        if (rgbAt(image, p.x, p.y) != p.rgb)
            wrong += QStringLiteral("(%1,%2) is #%3, not #%4; ")
                         .arg(p.x)
                         .arg(p.y)
                         .arg(rgbAt(image, p.x, p.y), 6, 16, QLatin1Char('0'))
                         .arg(p.rgb, 6, 16, QLatin1Char('0'));
    return wrong;
}

// Records the parts in the order the routine calls them, drawing each as the routine does.
class RecordingPainter : public TZelvoShapePainter {
public:
    using TZelvoShapePainter::TZelvoShapePainter;
    QStringList parts;

    void DrawShape(const TZelvoEdges<std::int64_t>& e, const TZelvoStroke& s, const TZelvoFill& f) override
    {
        parts << "shape";
        TZelvoShapePainter::DrawShape(e, s, f);
    }
    void DrawReadout(const TZelvoReadout& r, int w, const TZelvoFill& f) override
    {
        parts << "readout";
        TZelvoShapePainter::DrawReadout(r, w, f);
    }
    void DrawCenterMark(TCenterMark k, int r, const TZelvoPicture* p, const TZelvoStroke& s, const TZelvoFill& f) override
    {
        parts << "mark";
        TZelvoShapePainter::DrawCenterMark(k, r, p, s, f);
    }
    void DrawSelectedOutline(const QColor& c) override
    {
        parts << "selected";
        TZelvoShapePainter::DrawSelectedOutline(c);
    }
    void DrawBoxes(const TZelvoStroke& s, const TZelvoFill& f) override
    {
        parts << "boxes";
        TZelvoShapePainter::DrawBoxes(s, f);
    }
    void DrawFocusRect() override
    {
        parts << "focus";
        TZelvoShapePainter::DrawFocusRect();
    }
};

} // namespace

Q_DECLARE_METATYPE(Zelvo::TZelvoBody)

class ShapePainterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsTheLayout_data();
    void paintsTheLayout();
    void partsComeInOrder_data();
    void partsComeInOrder();
    void selectedOutlineAndFocusRect();
    void customMarkIsSeeThroughAndFits_data();
    void customMarkIsSeeThroughAndFits();
    void readoutOnlyWhereItFits_data();
    void readoutOnlyWhereItFits();
    void withoutPainterNothingHappens();
};

void ShapePainterTest::paintsTheLayout_data()
{
    QTest::addColumn<TZelvoBody>("body");
    QTest::addColumn<TDragBoxPos>("pos");
    QTest::addColumn<int>("inset");
    const std::pair<const char*, TZelvoBody> bodies[]{
        {"rectangle", TZelvoBody::Rectangle}, {"disc", TZelvoBody::Disc}, {"ellipse", TZelvoBody::Ellipse}};
    const std::tuple<const char*, TDragBoxPos, int> positions[]{
        {"inside", dbpInside, 0}, {"middle", dbpMiddle, 2}, {"outside", dbpOutside, 5}};
    for (const auto& [bodyName, body] : bodies)
        for (const auto& [posName, pos, inset] : positions)
            QTest::addRow("%s, %s", bodyName, posName) << body << pos << inset;
}

// The outline at the inset on all four sides (at the edges' middles, clear of the corner
// boxes), the fill inside it, the boxes at the corners of the bounds, the cross at the centre.
void ShapePainterTest::paintsTheLayout()
{
    QFETCH(TZelvoBody, body);
    QFETCH(TDragBoxPos, pos);
    QFETCH(int, inset);

    const QImage image = painted(layoutOf(body, pos), lookWithCross());
    const int k = inset, r = kWidth - 1 - k, b = kHeight - 1 - k;
    std::vector<Pixel> expected{// outline and what lies either side of it
                                {k, 40, kOutline}, {r, 40, kOutline}, {50, k, kOutline}, {50, b, kOutline},
                                {k + 1, 40, kFill}, {50, b - 1, kFill},
                                // boxes: outline around, fill inside
                                {0, 0, kBoxOutline}, {4, 4, kBoxOutline}, {2, 2, kBoxFill},
                                {99, 79, kBoxOutline}, {95, 75, kBoxOutline}, {97, 77, kBoxFill},
                                // the cross: 2 * (9 / 2) + 1 pixels each way about (50, 40)
                                {50, 36, kOutline}, {50, 44, kOutline}, {46, 40, kOutline}, {54, 40, kOutline},
                                {50, 35, kFill}, {50, 45, kFill}, {45, 40, kFill}, {55, 40, kFill}};
    if (k > 0) expected.push_back({k - 1, 40, kBackground});
    // Off the corner of a round body lies the background; a rectangle fills it.
    expected.push_back({10, 10, body == TZelvoBody::Rectangle ? kFill : kBackground});
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void ShapePainterTest::partsComeInOrder_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("every part") << 9 << QStringList{"shape", "readout", "mark", "selected", "boxes", "focus"};
    // The outline is 70 high inside the boxes: a mark needs it larger than its radius.
    QTest::newRow("mark as large as the outline") << 70 << QStringList{"shape", "readout", "selected", "boxes", "focus"};
}

void ShapePainterTest::partsComeInOrder()
{
    QFETCH(int, radius);
    QFETCH(QStringList, parts);

    TZelvoShapeLook look = lookWithCross();
    look.centerMarkRadius = radius;
    look.selectedOutline = QColor(Qt::cyan);
    look.focusRect = true;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    RecordingPainter recorder(TZelvoPixelPainter(&painter), layoutOf(TZelvoBody::Rectangle, dbpOutside));
    recorder.Paint(look);
    QCOMPARE(recorder.parts, parts);

    look.showBoxes = false;
    look.focusRect = false;
    look.selectedOutline.reset();
    recorder.parts.clear();
    recorder.Paint(look);
    QCOMPARE(recorder.parts, parts.mid(0, parts.indexOf("selected")));
}

// The selected outline around the bounds, under the boxes; the focus rectangle two pixels
// inside the boxes, dots over white.
void ShapePainterTest::selectedOutlineAndFocusRect()
{
    TZelvoShapeLook look = lookWithCross();
    look.selectedOutline = QColor::fromRgb(0x3399FF);
    look.focusRect = true;
    const QImage image = painted(layoutOf(TZelvoBody::Ellipse, dbpOutside), look);
    const std::vector<Pixel> expected{{50, 0, 0x3399FF}, {0, 40, 0x3399FF}, {99, 40, 0x3399FF}, {50, 79, 0x3399FF},
                                      {0, 0, kBoxOutline},
                                      // just outside the focus rectangle's corner, off the ellipse
                                      {6, 7, kBackground}, {7, 6, kBackground}, {93, 73, kBackground}};
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // All along the focus rectangle (7..92 by 7..72): black dots and white between them.
    QList<QRgb> seen;
    for (int x = 7; x <= 92; ++x)
        for (int y : {7, 72}) seen << rgbAt(image, x, y);
    for (int y = 7; y <= 72; ++y)
        for (int x : {7, 92}) seen << rgbAt(image, x, y);
    QVERIFY(seen.contains(0x000000) && seen.contains(0xFFFFFF));
    QCOMPARE(seen.count(0x000000) + seen.count(0xFFFFFF), seen.size());
}

void ShapePainterTest::customMarkIsSeeThroughAndFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawn");
    // Smaller than the bounds less three box sizes (85 x 65).
    QTest::newRow("20 x 10") << QSize(20, 10) << true;
    QTest::newRow("84 x 64") << QSize(84, 64) << true;
    QTest::newRow("85 x 10") << QSize(85, 10) << false;
    QTest::newRow("20 x 65") << QSize(20, 65) << false;
}

// An image without alpha: its bottom-left pixel's colour shows what lies under it.
void ShapePainterTest::customMarkIsSeeThroughAndFits()
{
    QFETCH(QSize, size);
    QFETCH(bool, drawn);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kMark);
    picture.setPixel(0, size.height() - 1, 0x123456);
    picture.setPixel(size.width() - 1, 0, 0x123456);
    const TZelvoImagePicture mark(picture);
    TZelvoShapeLook look = lookWithCross();
    look.centerMark = cmCustom;
    look.centerMarkPicture = &mark;
    look.showBoxes = false;
    const QImage image = painted(layoutOf(TZelvoBody::Rectangle, dbpInside), look);

    const int left = 50 - size.width() / 2, top = 40 - size.height() / 2;
    const int right = left + size.width() - 1, bottom = top + size.height() - 1;
    const std::vector<Pixel> expected = drawn ? std::vector<Pixel>{{left, top, kMark}, {right, bottom, kMark},
                                                                   {left, bottom, kFill}, {right, top, kFill},
                                                                   {left - 1, top, kFill}, {right, bottom + 1, kFill}}
                                              : std::vector<Pixel>{{50, 40, kFill}, {left + 1, top + 1, kFill}};
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void ShapePainterTest::readoutOnlyWhereItFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a short line") << "w: 1" << true;
    QTest::newRow("too many lines") << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12" << false;
    QTest::newRow("too wide") << QString(80, QLatin1Char('W')) << false;
    QTest::newRow("empty") << QString() << false;
}

// Written from (2 * pen + 2 * box, 2 * pen + box) on a solid background of the fill's colour.
void ShapePainterTest::readoutOnlyWhereItFits()
{
    QFETCH(QString, text);
    QFETCH(bool, drawn);

    TZelvoShapeLook look = lookWithCross();
    look.centerMark = cmNone;
    look.fill.color = QColor::fromRgb(kBackground); // shows the text's background apart from the fill
    look.fill.style = Qt::NoBrush;
    look.readout = {text, QFont(QStringLiteral("Liberation Sans"), 12), QColor::fromRgb(kMark)};
    look.stroke.width = 1;
    look.showBoxes = false;
    const QImage image = painted(layoutOf(TZelvoBody::Rectangle, dbpInside), look);
    int inked = 0;
    for (int y = 1; y < kHeight - 1; ++y)
        for (int x = 1; x < kWidth - 1; ++x)
            if (rgbAt(image, x, y) == kMark) {
                ++inked;
                QVERIFY2(x >= 12 && y >= 7, qPrintable(QStringLiteral("ink at (%1,%2)").arg(x).arg(y)));
            }
    QCOMPARE(inked > 0, drawn);
}

void ShapePainterTest::withoutPainterNothingHappens()
{
    TZelvoShapeLook look = lookWithCross();
    look.readout.text = QStringLiteral("text");
    look.focusRect = true;
    TZelvoShapePainter(TZelvoPixelPainter(), layoutOf(TZelvoBody::Ellipse, dbpMiddle)).Paint(look);
    QCOMPARE(TZelvoPixelPainter().DeviceRatio(), 1.0);
}

QTEST_MAIN(ShapePainterTest)
#include "ShapePainterTest.moc"
