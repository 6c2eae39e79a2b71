/*
 * Passes each drawing call on to the core's pixel painter, with the pen and brush converted at
 * that moment, so edits made between calls take effect. Drawing needs a bound painter and does
 * nothing without one, while the text measurements need just the font.
 */
#include "Canvas.h"

#include "Picture.h"

#include <QFontMetrics>
#include <QPainter>

namespace Zelvo {

namespace {

// The canvas's coordinates in the core's: right and bottom exclusive, in 64 bits.
TZelvoEdges<std::int64_t> edgesOf(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

// A platform graphic as the core's painters place pictures.
class TCanvasGraphic final : public TZelvoPicture {
public:
    explicit TCanvasGraphic(const TGraphic& graphic) : m_graphic(graphic) {}
    QSize Size() const override { return {m_graphic.Width(), m_graphic.Height()}; }
    void Draw(QPainter& painter, int x, int y) const override { m_graphic.Draw(painter, x, y); }

private:
    // A reference, not a copy: the wrapper must not outlive the graphic, and Draw() uses it for a
    // single call.
    const TGraphic& m_graphic;
};

} // namespace

TCanvas::TCanvas()
{
    // The cached QFont relies on this handler: if it were replaced, measuring and drawing text
    // would go on with the old font.
    m_font.OnChange = [this](TGraphicsObject*) { m_qfont.reset(); };
}

TCanvas::TCanvas(QPaintDevice* device) : TCanvas()
{
    m_ownPainter = std::make_unique<QPainter>(device);
    Bind(m_ownPainter.get());
}

TCanvas::~TCanvas()
{
    // Clears the raw pointer before the members are destroyed, among them the canvas's own
    // painter.
    Unbind();
}

void TCanvas::Bind(QPainter* painter)
{
    m_painter = painter;
    m_deviceRatio = TZelvoPixelPainter::DeviceRatioOf(painter);
    // Keeps Qt from filling the gaps of hatched brushes with the background colour.
    if (m_painter) m_painter->setBackgroundMode(Qt::TransparentMode);
}

void TCanvas::Unbind()
{
    m_painter = nullptr;
    m_deviceRatio = 1;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_painter) return;
    Pixels().Rectangle(edgesOf(x1, y1, x2, y2), m_pen.ToStroke(), m_brush.ToFill());
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_painter) return;
    Pixels().Ellipse(edgesOf(x1, y1, x2, y2), m_pen.ToStroke(), m_brush.ToFill());
}

void TCanvas::FillRect(const TRect& r)
{
    if (!m_painter) return;
    // No outline is drawn, but the pen's mode still decides how the fill combines with what is
    // there.
    Pixels().FillRect(edgesOf(r.Left, r.Top, r.Right, r.Bottom), m_brush.ToFill(), m_pen.ToStroke().mode);
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = m_penPos;
    // The pen moves even when nothing is bound, so later lines start where they should.
    m_penPos = {x, y};
    if (!m_painter) return;
    Pixels().Line(from.X, from.Y, x, y, m_pen.ToStroke());
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (!m_painter || !graphic || graphic->Empty()) return;
    Pixels().Picture(x, y, TCanvasGraphic(*graphic));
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
    // The height comes from the font alone, so empty or multi-line text gives the height of one
    // line.
    Q_UNUSED(text);
    return QFontMetrics(qfont()).height();
}

void TCanvas::TextRect(const TRect& rect, const QString& text)
{
    if (!m_painter) return;
    Pixels().TextRect(edgesOf(rect.Left, rect.Top, rect.Right, rect.Bottom), text, qfont(), ColorToQColor(m_font.Color()),
                      m_brush.ToFill());
}

} // namespace Zelvo
