#include "ZelvoPixelPainter.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zelvo {

namespace {

using i64 = std::int64_t;

// Beyond this no device reaches; coordinates are clamped so Qt's int arithmetic cannot overflow.
constexpr i64 kCoordLimit = i64{1} << 26;

int clampCoord(i64 v) { return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

bool isRasterOp(QPainter::CompositionMode mode) { return mode >= QPainter::RasterOp_SourceOrDestination; }

// Styles beyond the hatches need more than a colour: they fill solid.
Qt::BrushStyle brushStyle(const TZelvoFill& fill)
{
    return fill.style <= Qt::DiagCrossPattern ? fill.style : Qt::SolidPattern;
}

bool clearStroke(const TZelvoStroke& stroke) { return stroke.style == Qt::NoPen; }
bool clearFill(const TZelvoFill& fill) { return fill.style == Qt::NoBrush; }

// The pixel box left..right-1 by top..bottom-1, normalised as the platform does for reversed corners.
struct PixelBox {
    int x, y, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
    QRect rect() const { return {x, y, w, h}; }
};

PixelBox pixelBox(const TZelvoEdges<i64>& e)
{
    i64 l = e.left, t = e.top, r = e.right, b = e.bottom;
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    l = std::clamp(l, -kCoordLimit, kCoordLimit);
    t = std::clamp(t, -kCoordLimit, kCoordLimit);
    r = std::clamp(r, -kCoordLimit, kCoordLimit);
    b = std::clamp(b, -kCoordLimit, kCoordLimit);
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
}

int penPixels(const TZelvoStroke& stroke) { return std::max(1, stroke.width); }

// The colour drawn in the mode.  Copy mode blends it by its alpha; a raster operation combines
// colour bits, which Qt would take premultiplied by the alpha, so it gets the opaque colour.
QColor drawnColor(QColor color, QPainter::CompositionMode mode)
{
    if (isRasterOp(mode)) color.setAlpha(255);
    return color;
}

// A coordinate moved to the nearest device pixel edge.
qreal snapped(qreal v, qreal ratio) { return std::round(v * ratio) / ratio; }

// A stroke's width in pixels, rounded to whole device pixels and at least one.
qreal bandWidth(int penWidth, qreal ratio) { return std::max<qreal>(1, std::round(penWidth * ratio)) / ratio; }

// Whether the painter already has the pen a primitive needs.  Building a QPen allocates and a
// new pen makes Qt prepare its stroking again, so an unchanged pen is kept.
bool hasPen(const QPainter& painter, const QColor& color, Qt::PenStyle style, int width, bool cosmetic)
{
    const QPen& pen = painter.pen();
    return pen.style() == style && pen.widthF() == width && pen.isCosmetic() == cosmetic &&
           pen.capStyle() == Qt::FlatCap && pen.joinStyle() == Qt::MiterJoin &&
           pen.brush().style() == Qt::SolidPattern && pen.color() == color && pen.dashOffset() == 0 &&
           pen.miterLimit() == 2;
}

// QPainter takes any brush it is handed as a new one (it compares only the shared data)
// and prepares its fill again, so an equal brush is not handed to it.
void setBrushIfChanged(QPainter& painter, const QBrush& brush)
{
    if (painter.brush() != brush) painter.setBrush(brush);
}

QBrush qtBrush(const TZelvoFill& fill, QPainter::CompositionMode mode)
{
    return QBrush(drawnColor(fill.color, mode), brushStyle(fill));
}

// The stroke on the painter: flat ends, mitred corners, and at a ratio of 1 a 1-pixel pen is
// cosmetic so that it stays one device pixel.
void setPenIfChanged(QPainter& painter, const TZelvoStroke& stroke, qreal deviceRatio)
{
    const QColor color = drawnColor(stroke.color, stroke.mode);
    const int width = penPixels(stroke);
    const bool cosmetic = width == 1 && deviceRatio == 1;
    if (hasPen(painter, color, stroke.style, width, cosmetic)) return;
    QPen pen(color);
    pen.setStyle(stroke.style);
    pen.setWidth(width);
    pen.setCosmetic(cosmetic);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

// The stroke with no brush, in its mode.
void applyStroke(QPainter& painter, const TZelvoStroke& stroke, qreal deviceRatio)
{
    setPenIfChanged(painter, stroke, deviceRatio);
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(stroke.mode);
}

// The fill with no pen, in the stroke's mode.
void applyFill(QPainter& painter, const TZelvoFill& fill, QPainter::CompositionMode mode)
{
    painter.setPen(Qt::NoPen);
    setBrushIfChanged(painter, qtBrush(fill, mode));
    painter.setCompositionMode(mode);
}

// Outline (none for a clear stroke) and fill of one shape drawn in one call, in the stroke's mode.
void setOutlineAndFill(QPainter& painter, const TZelvoStroke& stroke, const TZelvoFill& fill, qreal deviceRatio)
{
    if (clearStroke(stroke))
        painter.setPen(Qt::NoPen);
    else
        setPenIfChanged(painter, stroke, deviceRatio);
    setBrushIfChanged(painter, qtBrush(fill, stroke.mode));
    painter.setCompositionMode(stroke.mode);
}

// Fills r in the painter's composition mode, that of mode.  A solid fill goes to fillRect: the
// same pixels as a drawn rectangle, without a QBrush for it or a pen change.
void fillWithBrush(QPainter& painter, const QRect& r, const TZelvoFill& fill, QPainter::CompositionMode mode)
{
    const QColor color = drawnColor(fill.color, mode);
    const Qt::BrushStyle style = brushStyle(fill);
    if (style == Qt::SolidPattern) {
        painter.fillRect(r, color);
        return;
    }
    painter.setPen(Qt::NoPen);
    setBrushIfChanged(painter, QBrush(color, style));
    painter.drawRect(r);
}

// Four strips that meet without overlapping, so that a raster mode touches each once.
void fillOutlineBand(QPainter& painter, const QRectF& outer, qreal thickness, const TZelvoStroke& stroke)
{
    const QColor color = drawnColor(stroke.color, stroke.mode);
    const qreal l = outer.left(), t = outer.top(), w = outer.width(), h = outer.height();
    painter.fillRect(QRectF(l, t, w, thickness), color);
    painter.fillRect(QRectF(l, t + h - thickness, w, thickness), color);
    painter.fillRect(QRectF(l, t + thickness, thickness, h - 2 * thickness), color);
    painter.fillRect(QRectF(l + w - thickness, t + thickness, thickness, h - 2 * thickness), color);
}

// A small box with a 1-pixel solid outline and a solid fill, both opaque (a translucent
// fill would show the outline under it) and drawn over what is there: the outline colour
// over the whole box and the fill over its inside give the same pixels in two fills instead
// of five.  On a large box the doubled fill would cost more than the calls it saves; a clip
// may be antialiased, or lie between pixels once transformed, and its edge pixels would then
// show both colours: only a clip that stays on whole pixels is taken (a widget's paint
// region, a view's exposed rectangle).  Whether it drew the box.
bool overdrawSmallBox(QPainter& painter, const QRect& box, const TZelvoStroke& stroke, const TZelvoFill& fill)
{
    constexpr int kSmallArea = 32 * 32;
    if (penPixels(stroke) != 1 || stroke.style != Qt::SolidLine || stroke.mode != QPainter::CompositionMode_SourceOver ||
        brushStyle(fill) != Qt::SolidPattern || box.width() <= 2 || box.height() <= 2 ||
        box.width() > kSmallArea / box.height() || painter.opacity() != 1)
        return false;
    if (painter.hasClipping() &&
        (painter.renderHints().testFlag(QPainter::Antialiasing) || painter.worldTransform().type() > QTransform::TxTranslate))
        return false;
    if (stroke.color.alpha() != 255 || fill.color.alpha() != 255) return false;
    painter.fillRect(box, stroke.color);
    painter.fillRect(box.adjusted(1, 1, -1, -1), fill.color);
    return true;
}

// The pixels a 1-pixel level or upright line covers from its start up to, not including,
// its end.
QRect levelSpanWithoutEnd(QPoint from, QPoint to)
{
    if (from.y() == to.y())
        return to.x() > from.x() ? QRect(from.x(), from.y(), to.x() - from.x(), 1)
                                 : QRect(to.x() + 1, from.y(), from.x() - to.x(), 1);
    return to.y() > from.y() ? QRect(from.x(), from.y(), 1, to.y() - from.y())
                             : QRect(from.x(), to.y() + 1, 1, from.y() - to.y());
}

// Sets the painter's antialiasing for one primitive and puts the old setting back.
class AntialiasingFor {
public:
    AntialiasingFor(QPainter& painter, bool on)
        : m_painter(painter), m_was(painter.testRenderHint(QPainter::Antialiasing))
    {
        m_painter.setRenderHint(QPainter::Antialiasing, on);
    }
    ~AntialiasingFor() { m_painter.setRenderHint(QPainter::Antialiasing, m_was); }
    AntialiasingFor(const AntialiasingFor&) = delete;
    AntialiasingFor& operator=(const AntialiasingFor&) = delete;

private:
    QPainter& m_painter;
    bool m_was;
};

// Qt's flat-capped 1-pixel line leaves out the pixel at the larger coordinate of its main
// axis (y when steeper than 45 degrees, else x), which is the end pixel only for lines
// running right or down.  A line running the other way is drawn one step further along
// itself: the same pixels, with its start and without its end.
void drawLineWithoutEnd(QPainter& painter, QPoint from, QPoint to)
{
    const QPoint d = to - from;
    const int main = std::abs(d.y()) > std::abs(d.x()) ? d.y() : d.x();
    if (main >= 0) {
        painter.drawLine(from, to);
        return;
    }
    const QPointF step = QPointF(d) / main; // one pixel back along the main axis
    painter.drawLine(QLineF(QPointF(to) + step, QPointF(from) + step));
}

// The outline is the band a stroke of its width draws centred on the edge pixels at ratio 1,
// moved to whole device pixels; the fill is what lies inside it.
void scaledRectangle(QPainter& painter, qreal ratio, const PixelBox& box, const TZelvoStroke& stroke,
                     const TZelvoFill& fill)
{
    const int x = box.x, y = box.y, w = box.w, h = box.h;
    const bool outline = !clearStroke(stroke);
    const int pw = penPixels(stroke);
    const qreal frame = stroke.insideFrame ? pw / 2 : 0;
    const qreal spread = outline ? 0.5 - pw / 2.0 + frame : 0;
    const qreal l = snapped(x + spread, ratio), t = snapped(y + spread, ratio);
    const qreal r = snapped(qreal(x) + w - spread, ratio), b = snapped(qreal(y) + h - spread, ratio);
    const qreal band = outline ? bandWidth(pw, ratio) : 0;
    const QRectF outer(l, t, r - l, b - t), inner = outer.adjusted(band, band, -band, -band);
    AntialiasingFor aliased(painter, false);
    if (!clearFill(fill) && !inner.isEmpty()) {
        applyFill(painter, fill, stroke.mode);
        painter.drawRect(inner);
    }
    if (!outline) return;
    applyStroke(painter, stroke, ratio);
    if (inner.isEmpty()) {
        painter.fillRect(outer, painter.pen().color());
    } else if (stroke.style == Qt::SolidLine) {
        fillOutlineBand(painter, outer, band, stroke);
    } else {
        QPen pen = painter.pen();
        pen.setWidthF(band);
        painter.setPen(pen);
        painter.drawRect(outer.adjusted(band / 2, band / 2, -band / 2, -band / 2));
    }
}

// The stroke runs through the centres of the pixels the ratio 1 outline passes through.
void scaledEllipse(QPainter& painter, qreal ratio, const PixelBox& box, const TZelvoStroke& stroke, const TZelvoFill& fill)
{
    const int frame = stroke.insideFrame ? penPixels(stroke) / 2 : 0;
    const QRectF path(box.x + 0.5 + frame, box.y + 0.5 + frame, box.w - 1 - 2 * frame, box.h - 1 - 2 * frame);
    AntialiasingFor smooth(painter, true);
    setOutlineAndFill(painter, stroke, fill, ratio);
    painter.drawEllipse(path);
}

// The pixels a ratio 1 line covers, start included and end left out, as one stroke from
// the start pixel's leading edge to the last pixel's trailing edge along the main axis.
// Level and upright lines keep to whole device pixels; slanted ones are antialiased.
void scaledLine(QPainter& painter, qreal ratio, QPoint from, QPoint to, const TZelvoStroke& stroke)
{
    const QPoint d = to - from;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    if (steps == 0) return;
    const QPointF half = QPointF(d) / (2.0 * steps);
    const QPointF centre(0.5, 0.5);
    QLineF line(QPointF(from) + centre - half, QPointF(to) + centre - half);
    const bool straight = d.x() == 0 || d.y() == 0;
    AntialiasingFor smooth(painter, !straight);
    QPen pen = painter.pen();
    if (straight) {
        const qreal band = bandWidth(penPixels(stroke), ratio);
        // Across the line: a band of whole device pixels centred as the pen is.
        const qreal across = snapped((d.x() == 0 ? line.x1() : line.y1()) - band / 2, ratio) + band / 2;
        if (d.x() == 0)
            line = QLineF(across, snapped(line.y1(), ratio), across, snapped(line.y2(), ratio));
        else
            line = QLineF(snapped(line.x1(), ratio), across, snapped(line.x2(), ratio), across);
        pen.setWidthF(band);
    }
    painter.setPen(pen);
    painter.drawLine(line);
}

} // namespace

TZelvoPicture::~TZelvoPicture() = default;

TZelvoImagePicture::TZelvoImagePicture(const QImage& image) : m_image(SeeThrough(image)) {}

void TZelvoImagePicture::Draw(QPainter& painter, int x, int y) const
{
    if (!m_image.isNull()) painter.drawImage(x, y, m_image);
}

QImage TZelvoImagePicture::SeeThrough(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel()) return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < keyed.width(); ++col)
            if ((line[col] & 0xFFFFFF) == (key & 0xFFFFFF)) line[col] = 0;
    }
    return keyed;
}

QStringList TextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

TZelvoPixelPainter::TZelvoPixelPainter(QPainter* painter) : m_painter(painter), m_deviceRatio(DeviceRatioOf(painter)) {}

// The engine's device is what receives the pixels: for a widget its window's backing
// store, for QWidget::render the target, which may have a ratio of its own.
qreal TZelvoPixelPainter::DeviceRatioOf(const QPainter* painter)
{
    if (!painter) return 1;
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    return device ? device->devicePixelRatio() : 1;
}

void TZelvoPixelPainter::Rectangle(const TZelvoEdges<i64>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill) const
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(edges);
    if (box.empty()) return;
    if (m_deviceRatio != 1) {
        scaledRectangle(*m_painter, m_deviceRatio, box, stroke, fill);
        return;
    }
    QPainter& painter = *m_painter;
    const bool outline = !clearStroke(stroke);
    const int pw = penPixels(stroke);
    painter.setCompositionMode(stroke.mode);
    if (overdrawSmallBox(painter, box.rect(), stroke, fill)) return;
    if (!clearFill(fill)) {
        // Fill only inside the outline, so raster modes touch each pixel once.
        const int inset = outline ? 1 : 0;
        if (box.w > 2 * inset && box.h > 2 * inset)
            fillWithBrush(painter, QRect(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset), fill,
                          stroke.mode);
    }
    if (!outline) return;
    if (pw == 1 && box.w > 1 && box.h > 1 && stroke.style == Qt::SolidLine) {
        // Qt's 1-pixel rectangle loses a corner pixel where the device clips it.  Four spans
        // cover the outline once; filled they cost a fraction of stroked lines, and the mode
        // still applies.
        fillOutlineBand(painter, box.rect(), 1, stroke);
        return;
    }
    applyStroke(painter, stroke, m_deviceRatio);
    const int frame = stroke.insideFrame ? pw / 2 : 0;
    const QRect path(box.x + frame, box.y + frame, box.w - 1 - 2 * frame, box.h - 1 - 2 * frame);
    if (pw == 1 && (box.w == 1 || box.h == 1)) {
        // A one-pixel-thin box is all outline: one line running right or down, whose
        // left-out end pixel lies just past the box.
        painter.drawLine(QPoint(box.x, box.y), box.w == 1 ? QPoint(box.x, box.y + box.h) : QPoint(box.x + box.w, box.y));
    } else if (box.w == 1 || box.h == 1) {
        // path.bottomRight() would be one short: QRect's right() is x + width - 1.
        painter.drawLine(path.topLeft(), QPoint(path.x() + path.width(), path.y() + path.height()));
    } else {
        painter.drawRect(path);
    }
}

void TZelvoPixelPainter::Ellipse(const TZelvoEdges<i64>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill) const
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(edges);
    if (box.empty()) return;
    if (m_deviceRatio != 1) {
        scaledEllipse(*m_painter, m_deviceRatio, box, stroke, fill);
        return;
    }
    const int frame = stroke.insideFrame ? penPixels(stroke) / 2 : 0;
    const QRect path(box.x + frame, box.y + frame, box.w - 1 - 2 * frame, box.h - 1 - 2 * frame);
    setOutlineAndFill(*m_painter, stroke, fill, m_deviceRatio);
    m_painter->drawEllipse(path);
}

void TZelvoPixelPainter::FillRect(const TZelvoEdges<i64>& edges, const TZelvoFill& fill,
                                  QPainter::CompositionMode mode) const
{
    if (!m_painter || clearFill(fill)) return;
    const PixelBox box = pixelBox(edges);
    if (box.empty()) return;
    m_painter->setCompositionMode(mode);
    fillWithBrush(*m_painter, box.rect(), fill, mode);
}

void TZelvoPixelPainter::Line(i64 x1, i64 y1, i64 x2, i64 y2, const TZelvoStroke& stroke) const
{
    if (!m_painter || clearStroke(stroke)) return;
    const QPoint a(clampCoord(x1), clampCoord(y1)), b(clampCoord(x2), clampCoord(y2));
    if (m_deviceRatio == 1 && penPixels(stroke) == 1 && stroke.style == Qt::SolidLine && a != b &&
        (a.x() == b.x() || a.y() == b.y())) {
        // A level or upright 1-pixel line is a one-pixel-thick span: filled, it costs a
        // fraction of a stroke, and the mode still applies.
        m_painter->setCompositionMode(stroke.mode);
        m_painter->fillRect(levelSpanWithoutEnd(a, b), drawnColor(stroke.color, stroke.mode));
        return;
    }
    applyStroke(*m_painter, stroke, m_deviceRatio);
    if (m_deviceRatio != 1) {
        scaledLine(*m_painter, m_deviceRatio, a, b, stroke);
        return;
    }
    // A flat-capped line leaves out its last pixel, as the platform's LineTo does.
    if (penPixels(stroke) == 1)
        drawLineWithoutEnd(*m_painter, a, b);
    else
        m_painter->drawLine(a, b);
}

void TZelvoPixelPainter::TextRect(const TZelvoEdges<i64>& edges, const QString& text, const QFont& font,
                                  const QColor& color, const TZelvoFill& background) const
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(edges);
    if (box.empty()) return;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    const bool opaque = brushStyle(background) == Qt::SolidPattern;

    m_painter->save();
    m_painter->setClipRect(box.rect(), Qt::IntersectClip);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setFont(font);
    m_painter->setPen(color);
    i64 top = box.y;
    for (const QString& line : TextLines(text)) {
        if (top >= i64{box.y} + box.h) break;
        const QRect cell(box.x, static_cast<int>(top), metrics.horizontalAdvance(line), lineHeight);
        if (opaque) m_painter->fillRect(cell, background.color);
        m_painter->drawText(cell.x(), cell.y() + metrics.ascent(), line);
        top += lineHeight;
    }
    m_painter->restore();
}

void TZelvoPixelPainter::Picture(i64 x, i64 y, const TZelvoPicture& picture) const
{
    if (!m_painter) return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    picture.Draw(*m_painter, clampCoord(x), clampCoord(y));
}

} // namespace Zelvo
