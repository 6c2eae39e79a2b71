/*
 * Holds a picture as SVG bytes beside a Qt renderer that parses them once, on construction. Size,
 * emptiness and drawing are all answered by that renderer, so SVG it rejects measures 0 by 0 and
 * draws nothing.
 */
#include "SvgGraphic.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Zelvo {

// m_svg is declared before m_renderer, so the bytes are in place when the renderer parses them.
TSvgGraphic::TSvgGraphic(QByteArray svg) : m_svg(std::move(svg)), m_renderer(std::make_unique<QSvgRenderer>(m_svg)) {}

// Defined here because deleting the renderer needs the complete QSvgRenderer type.
TSvgGraphic::~TSvgGraphic() = default;

int TSvgGraphic::Width() const { return m_renderer->isValid() ? m_renderer->defaultSize().width() : 0; }

int TSvgGraphic::Height() const { return m_renderer->isValid() ? m_renderer->defaultSize().height() : 0; }

bool TSvgGraphic::Empty() const { return !m_renderer->isValid() || m_renderer->defaultSize().isEmpty(); }

void TSvgGraphic::Draw(QPainter& painter, int x, int y) const
{
    if (Empty()) return;
    m_renderer->render(&painter, QRectF(x, y, Width(), Height()));
}

std::unique_ptr<TGraphic> TSvgGraphic::Clone() const
{
    auto copy = std::make_unique<TSvgGraphic>(m_svg);
    copy->SetTransparent(Transparent());
    return copy;
}

} // namespace Zelvo
