#include "Brush.h"

namespace Zelvo {

void TBrush::SetAlpha(int alpha)
{
    if (alpha < 0 || alpha > 255) return;
    Update(m_alpha, static_cast<std::uint8_t>(alpha));
}

void TBrush::AssignQColor(const QColor& color)
{
    Update(m_color, QColorToColor(color), m_alpha, static_cast<std::uint8_t>(color.alpha()));
}

bool TBrush::SameAs(const TBrush& other) const
{
    return m_color == other.m_color && m_style == other.m_style && m_alpha == other.m_alpha;
}

void TBrush::Assign(const TBrush& source)
{
    if (&source == this || SameAs(source)) return;
    m_color = source.m_color;
    m_style = source.m_style;
    m_alpha = source.m_alpha;
    Changed();
}

} // namespace Zelvo
