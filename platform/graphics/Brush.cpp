/*
 * Turns a brush into the fill the core's painters take, and changes, compares and copies its
 * settings.
 */
#include "Brush.h"

namespace Zelvo {

namespace {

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
    // Reached just by a value that is none of the enumerators, which then fills solid.
    return Qt::SolidPattern;
}

} // namespace

TZelvoFill TBrush::ToFill() const
{
    return {ToQColor(), qtBrushStyle(m_style)};
}

void TBrush::SetAlpha(int alpha)
{
    // Checked before the cast to one byte, where 256 would wrap to 0 and make the brush
    // transparent.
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
    // All three fields are set before Changed(), so a listener never sees a half-copied brush.
    m_color = source.m_color;
    m_style = source.m_style;
    m_alpha = source.m_alpha;
    Changed();
}

} // namespace Zelvo
