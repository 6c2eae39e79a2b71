// The four controls on devices with 1, 1.5 and 2 device pixels per pixel: every outline,
// box and mark as wide as the ratio, curves smoothed and box edges sharp above 1.

#include "TestPixels.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>

using namespace Zelvo;

namespace {

using Factory = std::function<TZelvoSizingShape*()>;

template <typename Control>
Factory factory()
{
    return [] { return new Control; };
}

const QColor kBackground(0xFF, 0xFF, 0xC0);

// The control as a device of that ratio receives it, over a light background.
QImage render(TZelvoSizingShape* shape, qreal ratio)
{
    QImage image(QSize(shape->Width(), shape->Height()) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    shape->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool dark(QRgb c) { return qGray(c) < 128; }

// The lengths of the runs of dark device pixels along a device row.
QList<int> darkRuns(const QImage& image, int y)
{
    QList<int> runs;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (dark(image.pixel(x, y))) {
            ++run;
        } else if (run) {
            runs << run;
            run = 0;
        }
    }
    if (run) runs << run;
    return runs;
}

// Pixels that are neither the background nor the black pen nor the white fill: the
// blend of an antialiased edge.
int blendedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            n += c != 0 && c != 0xFFFFFFu && c != (kBackground.rgb() & 0xFFFFFFu);
        }
    return n;
}

void addShapeRows(const std::function<void(const char*, const Factory&, bool curved, int runsOnMiddleRow)>& row)
{
    // Dark runs along the middle row: the outline's two sides, plus for the rectangle and
    // the ellipse the far edges of their edge-middle boxes.
    row("rect", factory<TZelvoRect>(), false, 4);
    row("square", factory<TZelvoSquare>(), false, 2);
    row("circ", factory<TZelvoCirc>(), true, 2);
    row("ellipse", factory<TZelvoEllipse>(), true, 4);
}

} // namespace

Q_DECLARE_METATYPE(Factory)

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void outlineWeight_data();
    void outlineWeight();
    void markWeight_data();
    void markWeight();
    void crossWeight_data();
    void crossWeight();
    void curvesSmoothedEdgesSharp_data();
    void curvesSmoothedEdgesSharp();
    void ratioOneIsTheFamiliarImage_data();
    void ratioOneIsTheFamiliarImage();
};

void HighDpiTest::outlineWeight_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("thinnest");
    QTest::addColumn<int>("thickest");
    addShapeRows([](const char* name, const Factory& make, bool curved, int runs) {
        QTest::addRow("%s at 1", name) << make << 1.0 << runs << 1 << 1;
        // 1.5 device pixels: whole device pixels for the boxes, a blend for the curves.
        QTest::addRow("%s at 1.5", name) << make << 1.5 << runs << (curved ? 1 : 2) << 2;
        QTest::addRow("%s at 2", name) << make << 2.0 << runs << 2 << 2;
    });
}

// A 1-pixel pen across the middle row: each side of the outline and each box edge is
// ratio device pixels wide, for the curves as for the rectangles.
void HighDpiTest::outlineWeight()
{
    QFETCH(Factory, make);
    QFETCH(qreal, ratio);
    QFETCH(int, runs);
    QFETCH(int, thinnest);
    QFETCH(int, thickest);
    TZelvoSizingShape* shape = make();
    const std::unique_ptr<QWidget> owner(shape);
    const QImage image = render(shape, ratio);
    const QList<int> found = darkRuns(image, int(50.5 * ratio));
    QCOMPARE(found.size(), runs);
    for (int run : found) {
        QVERIFY2(run >= thinnest && run <= thickest, qPrintable(QStringLiteral("run of %1").arg(run)));
    }
    // The same down the middle column, for the top and bottom sides.
    const QImage turned = image.transformed(QTransform().rotate(90));
    for (int run : darkRuns(turned, int(50.5 * ratio))) QVERIFY(run >= thinnest && run <= thickest);
}

void HighDpiTest::markWeight_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("mark");
    QTest::addColumn<qreal>("ratio");
    for (auto [name, mark] : {std::pair{"circle mark", cmCircle}, std::pair{"square mark", cmSquare}})
        addShapeRows([&](const char* shape, const Factory& make, bool, int) {
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s %s at %g", shape, name, ratio) << make << int(mark) << ratio;
        });
}

// Boxes off, a large mark: inside the outline the middle row crosses the mark's two sides.
void HighDpiTest::markWeight()
{
    QFETCH(Factory, make);
    QFETCH(int, mark);
    QFETCH(qreal, ratio);
    TZelvoSizingShape* shape = make();
    const std::unique_ptr<QWidget> owner(shape);
    shape->SetBoxSize(0);
    shape->SetCenterMark(TCenterMark(mark));
    shape->SetCenterMarkRadius(40);
    const QList<int> found = darkRuns(render(shape, ratio), int(50.5 * ratio));
    QCOMPARE(found, QList<int>(4, int(ratio)));
}

void HighDpiTest::crossWeight_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("curved");
    addShapeRows([](const char* name, const Factory& make, bool curved, int) {
        for (qreal ratio : {1.0, 1.5, 2.0}) QTest::addRow("%s at %g", name, ratio) << make << ratio << curved;
    });
}

// The cross's bars, level and upright, on whole device pixels: as wide as the pen at 1
// and 2, and as the rectangles' edges (rounded) at 1.5.
void HighDpiTest::crossWeight()
{
    QFETCH(Factory, make);
    QFETCH(qreal, ratio);
    QFETCH(bool, curved);
    TZelvoSizingShape* shape = make();
    const std::unique_ptr<QWidget> owner(shape);
    shape->SetBoxSize(0);
    shape->SetCenterMark(cmCross);
    shape->SetCenterMarkRadius(40);
    const QImage image = render(shape, ratio);
    const int weight = qRound(ratio);
    // Across the upright bar, between the centre and the bar's end.
    const int row = int(40.5 * ratio);
    int run = 0;
    for (int x = int(45 * ratio); x < int(55 * ratio); ++x) run += dark(image.pixel(x, row));
    QCOMPARE(run, weight);
    // Across the level bar.
    const int column = int(40.5 * ratio);
    run = 0;
    for (int y = int(45 * ratio); y < int(55 * ratio); ++y) run += dark(image.pixel(column, y));
    QCOMPARE(run, weight);
    // Only the outline of a curved shape blends.
    QCOMPARE(blendedPixels(image) > 0, curved && ratio > 1);
}

void HighDpiTest::curvesSmoothedEdgesSharp_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("smoothed");
    addShapeRows([](const char* name, const Factory& make, bool curved, int) {
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", name, ratio) << make << ratio << (curved && ratio > 1);
    });
    QTest::newRow("x mark at 2") << factory<TZelvoRect>() << 2.0 << true;
}

void HighDpiTest::curvesSmoothedEdgesSharp()
{
    QFETCH(Factory, make);
    QFETCH(qreal, ratio);
    QFETCH(bool, smoothed);
    TZelvoSizingShape* shape = make();
    const std::unique_ptr<QWidget> owner(shape);
    if (QByteArray(QTest::currentDataTag()).startsWith("x mark")) shape->SetCenterMark(cmXMark);
    QCOMPARE(blendedPixels(render(shape, ratio)) > 0, smoothed);
}

void HighDpiTest::ratioOneIsTheFamiliarImage_data()
{
    QTest::addColumn<Factory>("make");
    addShapeRows([](const char* name, const Factory& make, bool, int) { QTest::newRow(name) << make; });
}

// At ratio 1 the control draws the pixels its canvas rules give, as on a plain image.
void HighDpiTest::ratioOneIsTheFamiliarImage()
{
    QFETCH(Factory, make);
    TZelvoSizingShape* shape = make();
    const std::unique_ptr<QWidget> owner(shape);
    shape->SetCenterMark(cmXMark);
    const QImage image = render(shape, 1);
    QCOMPARE(blendedPixels(image), 0);
    // The outline's sides (or the edge-middle boxes over them) on their outermost pixels.
    QCOMPARE(rgbAt(image, 0, 50), 0u);
    QCOMPARE(rgbAt(image, 99, 50), 0u);
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
