/*
 * Compares and copies brush settings; Assign writes both fields directly, so a differing source
 * causes one Changed() call.
 */
#include "Brush.h"

namespace Zelvo {

bool TBrush::SameAs(const TBrush& other) const
{
    return m_color == other.m_color && m_style == other.m_style;
}

void TBrush::Assign(const TBrush& source)
{
    if (&source == this || SameAs(source)) return;
    m_color = source.m_color;
    m_style = source.m_style;
    Changed();
}

} // namespace Zelvo
