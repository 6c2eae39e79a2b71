#include "Canvas.h"

#include "Picture.h"
#include "StringUtils.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zelvo {

namespace {

// Beyond this no device reaches; coordinates are clamped so Qt's int arithmetic cannot overflow.
constexpr std::int64_t kCoordLimit = std::int64_t{1} << 26;

int clampCoord(std::int64_t v) { return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

QPainter::CompositionMode compositionFor(TPenMode mode)
{
    using P = QPainter;
    switch (mode) {
    case pmBlack: return P::RasterOp_ClearDestination;
    case pmWhite: return P::RasterOp_SetDestination;
    case pmNop: return P::CompositionMode_Destination;
    case pmNot: return P::RasterOp_NotDestination;
    case pmCopy: return P::CompositionMode_SourceOver;
    case pmNotCopy: return P::RasterOp_NotSource;
    case pmMergePenNot: return P::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return P::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return P::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return P::RasterOp_NotSourceAndDestination;
    case pmMerge: return P::RasterOp_SourceOrDestination;
    case pmNotMerge: return P::RasterOp_NotSourceAndNotDestination;
    case pmMask: return P::RasterOp_SourceAndDestination;
    case pmNotMask: return P::RasterOp_NotSourceOrNotDestination;
    case pmXor: return P::RasterOp_SourceXorDestination;
    case pmNotXor: return P::RasterOp_NotSourceXorDestination;
    }
    return P::CompositionMode_SourceOver;
}

Qt::PenStyle qtPenStyle(TPenStyle style)
{
    switch (style) {
    case psSolid: case psInsideFrame: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// The pixel box X1..X2-1 by Y1..Y2-1, normalised as the platform does for reversed corners.
struct PixelBox {
    int x, y, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

PixelBox pixelBox(int x1, int y1, int x2, int y2)
{
    std::int64_t l = x1, t = y1, r = x2, b = y2;
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    l = std::clamp(l, -kCoordLimit, kCoordLimit);
    t = std::clamp(t, -kCoordLimit, kCoordLimit);
    r = std::clamp(r, -kCoordLimit, kCoordLimit);
    b = std::clamp(b, -kCoordLimit, kCoordLimit);
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
}

int penPixels(const TPen& pen) { return std::max(1, pen.Width()); }

// The colour a pen or brush draws with in the pen mode.  Copy mode blends it by its alpha; a
// raster operation combines colour bits, which Qt would take premultiplied by the alpha, so
// it gets the opaque colour.
template <typename Style>
QColor drawnColor(const Style& style, TPenMode mode)
{
    return mode == pmCopy ? style.ToQColor() : ColorToQColor(style.Color());
}

// A canvas coordinate moved to the nearest device pixel edge.
qreal snapped(qreal v, qreal ratio) { return std::round(v * ratio) / ratio; }

// A pen's width in canvas pixels, rounded to whole device pixels and at least one.
qreal bandWidth(int penWidth, qreal ratio) { return std::max<qreal>(1, std::round(penWidth * ratio)) / ratio; }

// Whether the painter already has the pen a canvas primitive needs.  Building a QPen
// allocates and a new pen makes Qt prepare its stroking again, so an unchanged pen is kept.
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

// The canvas pen on the painter: flat ends, mitred corners, and at a ratio of 1 a
// 1-pixel pen is cosmetic so that it stays one device pixel.
void setPenIfChanged(QPainter& painter, const TPen& canvasPen, qreal deviceRatio)
{
    const QColor color = drawnColor(canvasPen, canvasPen.Mode());
    const Qt::PenStyle style = qtPenStyle(canvasPen.Style());
    const int width = penPixels(canvasPen);
    const bool cosmetic = width == 1 && deviceRatio == 1;
    if (hasPen(painter, color, style, width, cosmetic)) return;
    QPen pen(color);
    pen.setStyle(style);
    pen.setWidth(width);
    pen.setCosmetic(cosmetic);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

// Outline (none for a clear pen) and fill of one shape drawn in one call, in the pen mode.
void setOutlineAndFill(QPainter& painter, const TPen& pen, const QBrush& fill, qreal deviceRatio)
{
    if (pen.Style() == psClear)
        painter.setPen(Qt::NoPen);
    else
        setPenIfChanged(painter, pen, deviceRatio);
    setBrushIfChanged(painter, fill);
    painter.setCompositionMode(compositionFor(pen.Mode()));
}

// Fills r with brush, in the painter's composition mode, that of mode.  A solid brush goes
// to fillRect: the same pixels as a drawn rectangle, without a QBrush for it or a pen change.
void fillWithBrush(QPainter& painter, const QRect& r, const TBrush& brush, TPenMode mode)
{
    const QColor color = drawnColor(brush, mode);
    if (brush.Style() == bsSolid) {
        painter.fillRect(r, color);
        return;
    }
    painter.setPen(Qt::NoPen);
    setBrushIfChanged(painter, QBrush(color, qtBrushStyle(brush.Style())));
    painter.drawRect(r);
}

// A small box with a 1-pixel solid outline and a solid fill, both opaque (a translucent
// fill would show the outline under it) and drawn over what is there: the outline colour
// over the whole box and the fill over its inside give the same pixels in two fills instead
// of five.  On a large box the doubled fill would cost more than the calls it saves; a clip
// of the caller's own may be antialiased, and its edge pixels would show both colours.
// Whether it drew the box.
bool overdrawSmallBox(QPainter& painter, const QRect& box, const TPen& pen, const TBrush& brush)
{
    constexpr int kSmallArea = 32 * 32;
    if (penPixels(pen) != 1 || qtPenStyle(pen.Style()) != Qt::SolidLine || pen.Mode() != pmCopy ||
        brush.Style() != bsSolid || box.width() <= 2 || box.height() <= 2 ||
        box.width() > kSmallArea / box.height() || painter.opacity() != 1 || painter.hasClipping())
        return false;
    const QColor outline = pen.ToQColor(), fill = brush.ToQColor();
    if (outline.alpha() != 255 || fill.alpha() != 255) return false;
    painter.fillRect(box, outline);
    painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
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

} // namespace

TCanvas::TCanvas()
{
    m_font.OnChange = [this](TGraphicsObject*) { m_qfont.reset(); };
}

TCanvas::TCanvas(QPaintDevice* device) : TCanvas()
{
    m_ownPainter = std::make_unique<QPainter>(device);
    Bind(m_ownPainter.get());
}

TCanvas::~TCanvas()
{
    Unbind();
}

void TCanvas::Bind(QPainter* painter)
{
    m_painter = painter;
    m_deviceRatio = deviceRatioOf(painter);
    if (m_painter) m_painter->setBackgroundMode(Qt::TransparentMode);
}

void TCanvas::Unbind()
{
    m_painter = nullptr;
    m_deviceRatio = 1;
}

// The pen with no brush, in the pen mode.
void TCanvas::applyPen() const
{
    setPenIfChanged(*m_painter, m_pen, m_deviceRatio);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setCompositionMode(compositionFor(m_pen.Mode()));
}

QBrush TCanvas::qtBrush() const
{
    return QBrush(drawnColor(m_brush, m_pen.Mode()), qtBrushStyle(m_brush.Style()));
}

// The brush with no pen, in the pen mode.
void TCanvas::applyBrush() const
{
    m_painter->setPen(Qt::NoPen);
    setBrushIfChanged(*m_painter, qtBrush());
    m_painter->setCompositionMode(compositionFor(m_pen.Mode()));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(x1, y1, x2, y2);
    if (box.empty()) return;
    if (m_deviceRatio != 1) {
        scaledRectangle(box.x, box.y, box.w, box.h, m_deviceRatio);
        return;
    }
    const bool outline = m_pen.Style() != psClear;
    const int pw = penPixels(m_pen);
    m_painter->setCompositionMode(compositionFor(m_pen.Mode()));
    if (overdrawSmallBox(*m_painter, QRect(box.x, box.y, box.w, box.h), m_pen, m_brush)) return;
    if (m_brush.Style() != bsClear) {
        // Fill only inside the outline, so raster pen modes touch each pixel once.
        const int inset = outline ? 1 : 0;
        if (box.w > 2 * inset && box.h > 2 * inset)
            fillWithBrush(*m_painter, QRect(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset),
                          m_brush, m_pen.Mode());
    }
    if (!outline) return;
    if (pw == 1 && box.w > 1 && box.h > 1 && qtPenStyle(m_pen.Style()) == Qt::SolidLine) {
        // Qt's 1-pixel rectangle loses a corner pixel where the device clips it.  Four spans
        // cover the outline once; filled they cost a fraction of stroked lines, and the pen
        // mode still applies.
        fillOutlineBand(QRect(box.x, box.y, box.w, box.h), 1);
        return;
    }
    applyPen();
    const int frame = m_pen.Style() == psInsideFrame ? pw / 2 : 0;
    const QRect path(box.x + frame, box.y + frame, box.w - 1 - 2 * frame, box.h - 1 - 2 * frame);
    if (pw == 1 && (box.w == 1 || box.h == 1)) {
        // A one-pixel-thin box is all outline: one line running right or down, whose
        // left-out end pixel lies just past the box.
        m_painter->drawLine(QPoint(box.x, box.y),
                            box.w == 1 ? QPoint(box.x, box.y + box.h) : QPoint(box.x + box.w, box.y));
    } else if (box.w == 1 || box.h == 1) {
        // path.bottomRight() would be one short: QRect's right() is x + width - 1.
        m_painter->drawLine(path.topLeft(), QPoint(path.x() + path.width(), path.y() + path.height()));
    } else {
        m_painter->drawRect(path);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(x1, y1, x2, y2);
    if (box.empty()) return;
    if (m_deviceRatio != 1) {
        scaledEllipse(box.x, box.y, box.w, box.h);
        return;
    }
    const int frame = m_pen.Style() == psInsideFrame ? penPixels(m_pen) / 2 : 0;
    const QRect path(box.x + frame, box.y + frame, box.w - 1 - 2 * frame, box.h - 1 - 2 * frame);
    setOutlineAndFill(*m_painter, m_pen, qtBrush(), m_deviceRatio);
    m_painter->drawEllipse(path);
}

// The engine's device is what receives the pixels: for a widget its window's backing
// store, for QWidget::render the target, which may have a ratio of its own.
qreal TCanvas::deviceRatioOf(const QPainter* painter)
{
    if (!painter) return 1;
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    return device ? device->devicePixelRatio() : 1;
}

// The outline is the band a pen of its width draws centred on the edge pixels at ratio 1,
// moved to whole device pixels; the fill is what lies inside it.
void TCanvas::scaledRectangle(int x, int y, int w, int h, qreal ratio)
{
    const bool outline = m_pen.Style() != psClear;
    const int pw = penPixels(m_pen);
    const qreal frame = m_pen.Style() == psInsideFrame ? pw / 2 : 0;
    const qreal spread = outline ? 0.5 - pw / 2.0 + frame : 0;
    const qreal l = snapped(x + spread, ratio), t = snapped(y + spread, ratio);
    const qreal r = snapped(qreal(x) + w - spread, ratio), b = snapped(qreal(y) + h - spread, ratio);
    const qreal band = outline ? bandWidth(pw, ratio) : 0;
    const QRectF outer(l, t, r - l, b - t), inner = outer.adjusted(band, band, -band, -band);
    AntialiasingFor aliased(*m_painter, false);
    if (m_brush.Style() != bsClear && !inner.isEmpty()) {
        applyBrush();
        m_painter->drawRect(inner);
    }
    if (!outline) return;
    applyPen();
    if (inner.isEmpty()) {
        m_painter->fillRect(outer, m_painter->pen().color());
    } else if (qtPenStyle(m_pen.Style()) == Qt::SolidLine) {
        fillOutlineBand(outer, band);
    } else {
        QPen pen = m_painter->pen();
        pen.setWidthF(band);
        m_painter->setPen(pen);
        m_painter->drawRect(outer.adjusted(band / 2, band / 2, -band / 2, -band / 2));
    }
}

// Four strips that meet without overlapping, so that a raster pen mode touches each once.
void TCanvas::fillOutlineBand(const QRectF& outer, qreal thickness)
{
    const QColor color = drawnColor(m_pen, m_pen.Mode());
    const qreal l = outer.left(), t = outer.top(), w = outer.width(), h = outer.height();
    m_painter->fillRect(QRectF(l, t, w, thickness), color);
    m_painter->fillRect(QRectF(l, t + h - thickness, w, thickness), color);
    m_painter->fillRect(QRectF(l, t + thickness, thickness, h - 2 * thickness), color);
    m_painter->fillRect(QRectF(l + w - thickness, t + thickness, thickness, h - 2 * thickness), color);
}

// The stroke runs through the centres of the pixels the ratio 1 outline passes through.
void TCanvas::scaledEllipse(int x, int y, int w, int h)
{
    const int frame = m_pen.Style() == psInsideFrame ? penPixels(m_pen) / 2 : 0;
    const QRectF path(x + 0.5 + frame, y + 0.5 + frame, w - 1 - 2 * frame, h - 1 - 2 * frame);
    AntialiasingFor smooth(*m_painter, true);
    setOutlineAndFill(*m_painter, m_pen, qtBrush(), m_deviceRatio);
    m_painter->drawEllipse(path);
}

// The pixels a ratio 1 line covers, start included and end left out, as one stroke from
// the start pixel's leading edge to the last pixel's trailing edge along the main axis.
// Level and upright lines keep to whole device pixels; slanted ones are antialiased.
void TCanvas::scaledLine(QPoint from, QPoint to, qreal ratio)
{
    const QPoint d = to - from;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    if (steps == 0) return;
    const QPointF half = QPointF(d) / (2.0 * steps);
    const QPointF centre(0.5, 0.5);
    QLineF line(QPointF(from) + centre - half, QPointF(to) + centre - half);
    const bool straight = d.x() == 0 || d.y() == 0;
    AntialiasingFor smooth(*m_painter, !straight);
    QPen pen = m_painter->pen();
    if (straight) {
        const qreal band = bandWidth(penPixels(m_pen), ratio);
        // Across the line: a band of whole device pixels centred as the pen is.
        const qreal across = snapped((d.x() == 0 ? line.x1() : line.y1()) - band / 2, ratio) + band / 2;
        if (d.x() == 0)
            line = QLineF(across, snapped(line.y1(), ratio), across, snapped(line.y2(), ratio));
        else
            line = QLineF(snapped(line.x1(), ratio), across, snapped(line.x2(), ratio), across);
        pen.setWidthF(band);
    }
    m_painter->setPen(pen);
    m_painter->drawLine(line);
}

void TCanvas::FillRect(const TRect& r)
{
    if (!m_painter || m_brush.Style() == bsClear) return;
    const PixelBox box = pixelBox(r.Left, r.Top, r.Right, r.Bottom);
    if (box.empty()) return;
    m_painter->setCompositionMode(compositionFor(m_pen.Mode()));
    fillWithBrush(*m_painter, QRect(box.x, box.y, box.w, box.h), m_brush, m_pen.Mode());
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = m_penPos;
    m_penPos = {x, y};
    if (!m_painter || m_pen.Style() == psClear) return;
    const QPoint a(clampCoord(from.X), clampCoord(from.Y)), b(clampCoord(x), clampCoord(y));
    if (m_deviceRatio == 1 && penPixels(m_pen) == 1 && qtPenStyle(m_pen.Style()) == Qt::SolidLine &&
        a != b && (a.x() == b.x() || a.y() == b.y())) {
        // A level or upright 1-pixel line is a one-pixel-thick span: filled, it costs a
        // fraction of a stroke, and the pen mode still applies.
        m_painter->setCompositionMode(compositionFor(m_pen.Mode()));
        m_painter->fillRect(levelSpanWithoutEnd(a, b), drawnColor(m_pen, m_pen.Mode()));
        return;
    }
    applyPen();
    if (m_deviceRatio != 1) {
        scaledLine(a, b, m_deviceRatio);
        return;
    }
    // A flat-capped line leaves out its last pixel, as the platform's LineTo does.
    if (penPixels(m_pen) == 1)
        drawLineWithoutEnd(*m_painter, a, b);
    else
        m_painter->drawLine(a, b);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (!m_painter || !graphic || graphic->Empty()) return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    graphic->Draw(*m_painter, clampCoord(x), clampCoord(y));
}

const QFont& TCanvas::qfont() const
{
    if (!m_qfont) m_qfont = m_font.ToQFont();
    return *m_qfont;
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(qfont()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    return QFontMetrics(qfont()).height();
}

void TCanvas::TextRect(const TRect& rect, const QString& text)
{
    if (!m_painter) return;
    const PixelBox box = pixelBox(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (box.empty()) return;
    const QRect clip(box.x, box.y, box.w, box.h);
    const QFontMetrics metrics(qfont());
    const int lineHeight = metrics.height();
    const bool opaque = m_brush.Style() == bsSolid;
    const QColor background = m_brush.ToQColor(); // drawn over what is there, whatever the pen mode

    m_painter->save();
    m_painter->setClipRect(clip, Qt::IntersectClip);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setFont(qfont());
    m_painter->setPen(ColorToQColor(m_font.Color()));
    std::int64_t top = box.y;
    for (const QString& line : SplitLines(text)) {
        if (top >= std::int64_t{box.y} + box.h) break;
        const QRect cell(box.x, static_cast<int>(top), metrics.horizontalAdvance(line), lineHeight);
        if (opaque) m_painter->fillRect(cell, background);
        m_painter->drawText(cell.x(), cell.y() + metrics.ascent(), line);
        top += lineHeight;
    }
    m_painter->restore();
}

} // namespace Zelvo
