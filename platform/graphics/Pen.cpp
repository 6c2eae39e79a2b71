#include "Pen.h"

namespace Zelvo {

void TPen::SetWidth(int width)
{
    if (width < 0) return;
    Update(m_width, width);
}

void TPen::SetAlpha(int alpha)
{
    if (alpha < 0 || alpha > 255) return;
    Update(m_alpha, static_cast<std::uint8_t>(alpha));
}

void TPen::AssignQColor(const QColor& color)
{
    Update(m_color, QColorToColor(color), m_alpha, static_cast<std::uint8_t>(color.alpha()));
}

bool TPen::SameAs(const TPen& other) const
{
    return m_color == other.m_color && m_mode == other.m_mode && m_style == other.m_style &&
           m_width == other.m_width && m_alpha == other.m_alpha;
}

void TPen::Assign(const TPen& source)
{
    if (&source == this || SameAs(source)) return;
    m_color = source.m_color;
    m_mode = source.m_mode;
    m_style = source.m_style;
    m_width = source.m_width;
    m_alpha = source.m_alpha;
    Changed();
}

} // namespace Zelvo
