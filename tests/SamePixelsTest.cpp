// The core's painting routine, called as a Graphics View item or a QML type calls it (a QPainter
// on an image, a look made from the same settings), gives exactly the pixels of the widget
// of that kind, size and settings as its window shows it.

#include "ShapeTestHost.h"

#include <ZelvoShapePainter.h>

#include <QPainter>

namespace {

enum class Kind { Rect, Square, Circ, Ellipse };

struct KindInfo {
    Kind kind;
    TZelvoBody body;
    std::uint16_t boxes;
    QSize size;
};

// The settings, once for the control and once for the look.
const QColor kOutline(0, 0, 255), kFill(255, 255, 0), kBoxOutline(255, 0, 0), kBoxFill(0, 160, 0);
constexpr int kPenWidth = 3, kBoxSize = 7, kRadius = 15;

TZelvoSizingShape* makeControl(ShapeTestHost& host, Kind kind, QSize size)
{
    switch (kind) {
    case Kind::Rect: return host.create<TZelvoRect>(20, 30, size.width(), size.height());
    case Kind::Square: return host.create<TZelvoSquare>(20, 30, size.width(), size.height());
    case Kind::Circ: return host.create<TZelvoCirc>(20, 30, size.width(), size.height());
    case Kind::Ellipse: return host.create<TZelvoEllipse>(20, 30, size.width(), size.height());
    }
    return nullptr;
}

bool contains(const QImage& image, QRgb rgb)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgb) return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(KindInfo)

class SamePixelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routineGivesTheWidgetsPixels_data();
    void routineGivesTheWidgetsPixels();
};

void SamePixelsTest::routineGivesTheWidgetsPixels_data()
{
    QTest::addColumn<KindInfo>("info");
    QTest::addColumn<TDragBoxPos>("pos");
    const std::pair<const char*, KindInfo> kinds[]{
        {"rect", {Kind::Rect, TZelvoBody::Rectangle, ZelvoBoxes::All, QSize(170, 110)}},
        {"square", {Kind::Square, TZelvoBody::Rectangle, ZelvoBoxes::Corners, QSize(130, 130)}},
        {"circ", {Kind::Circ, TZelvoBody::Disc, ZelvoBoxes::Corners, QSize(121, 121)}},
        {"ellipse", {Kind::Ellipse, TZelvoBody::Ellipse, ZelvoBoxes::EdgeMiddles, QSize(151, 97)}}};
    const std::pair<const char*, TDragBoxPos> positions[]{
        {"inside", dbpInside}, {"middle", dbpMiddle}, {"outside", dbpOutside}};
    for (const auto& [kindName, info] : kinds)
        for (const auto& [posName, pos] : positions) QTest::addRow("%s, %s", kindName, posName) << info << pos;
}

// A wide inside-frame outline over a hatched fill (the background shows through), a 1-pixel
// box outline, the x-mark, and the read-out where the kind has one.
void SamePixelsTest::routineGivesTheWidgetsPixels()
{
    QFETCH(KindInfo, info);
    QFETCH(TDragBoxPos, pos);

    ShapeTestHost host;
    TZelvoSizingShape* shape = makeControl(host, info.kind, info.size);
    shape->NormalPen()->AssignQColor(kOutline);
    shape->NormalPen()->SetWidth(kPenWidth);
    shape->NormalPen()->SetStyle(psInsideFrame);
    shape->NormalBrush()->AssignQColor(kFill);
    shape->NormalBrush()->SetStyle(bsFDiagonal);
    shape->NormalBoxPen()->AssignQColor(kBoxOutline);
    shape->NormalBoxBrush()->AssignQColor(kBoxFill);
    shape->SetBoxSize(kBoxSize);
    shape->SetBoxPos(pos);
    shape->SetCenterMark(cmXMark);
    shape->SetCenterMarkRadius(kRadius);
    auto* readout = qobject_cast<TZelvoReadoutShape*>(shape);
    if (readout) {
        readout->SetDisplayInfo(true);
        readout->SetDisplayInfoFormat(QStringLiteral("w: %w\nh: %h"));
        readout->NormalDisplayFont()->SetColor(clMaroon);
    }
    host.park();
    const QImage widget = host.grab(shape).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(widget.size(), info.size);

    TZelvoShapeLook look;
    look.stroke = {kOutline, kPenWidth, Qt::SolidLine, true, QPainter::CompositionMode_SourceOver};
    look.fill = {kFill, Qt::FDiagPattern};
    look.boxStroke = {kBoxOutline, 1, Qt::SolidLine, false, QPainter::CompositionMode_SourceOver};
    look.boxFill = {kBoxFill, Qt::SolidPattern};
    look.centerMark = cmXMark;
    look.centerMarkRadius = kRadius;
    if (readout)
        look.readout = {readout->DisplayText(), readout->NormalDisplayFont()->ToQFont(),
                        ColorToQColor(readout->NormalDisplayFont()->Color())};
    const TZelvoBoxLayout<std::int64_t> layout{info.body, info.boxes, 1, info.size.width(), info.size.height(),
                                               kBoxSize, pos};
    QImage routine(info.size, QImage::Format_RGB32);
    routine.fill(ShapeTestHost::Background);
    {
        QPainter painter(&routine);
        TZelvoShapePainter(TZelvoPixelPainter(&painter), layout).Paint(look);
    }

    int differing = 0;
    QPoint first;
    for (int y = 0; y < routine.height(); ++y)
        for (int x = 0; x < routine.width(); ++x)
            if (routine.pixel(x, y) != widget.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2,%3)")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
    // Not vacuous: the outline, the fill's hatch, the boxes and the background between the
    // hatch's lines are all there.
    for (const QColor& color : {kOutline, kFill, kBoxOutline, kBoxFill, ShapeTestHost::Background})
        QVERIFY2(contains(routine, color.rgb()), qPrintable(color.name()));
}

QTEST_MAIN(SamePixelsTest)
#include "SamePixelsTest.moc"
