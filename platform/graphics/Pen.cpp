/*
 * Converts a pen's settings into the stroke description that painters use, and filters changes to
 * those settings. Setters pass accepted values to the base class's Update, which compares first,
 * so storing an equal value raises no OnChange. ToStroke reads the fields on each call and caches
 * nothing, so a changed pen needs no invalidation here.
 */
#include "Pen.h"

namespace Zelvo {

namespace {

// Each pen mode as the raster operation it is; pmCopy draws over what is there.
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
    // Reached only by a number that matches no enumerator, which then draws like pmCopy.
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

} // namespace

TZelvoStroke TPen::ToStroke() const
{
    // qtPenStyle maps psInsideFrame and psSolid to the same solid line, so the separate flag is
    // what keeps them apart.
    return {ToQColor(), m_width, qtPenStyle(m_style), m_style == psInsideFrame, compositionFor(m_mode)};
}

void TPen::SetWidth(int width)
{
    if (width < 0) return;
    Update(m_width, width);
}

void TPen::SetAlpha(int alpha)
{
    // Checked before the cast to one byte, which would wrap 256 to 0 and turn an opaque pen
    // transparent.
    if (alpha < 0 || alpha > 255) return;
    Update(m_alpha, static_cast<std::uint8_t>(alpha));
}

void TPen::AssignQColor(const QColor& color)
{
    // Both values go into one Update, so a handler never sees the new colour with the old alpha.
    Update(m_color, QColorToColor(color), m_alpha, static_cast<std::uint8_t>(color.alpha()));
}

bool TPen::SameAs(const TPen& other) const
{
    return m_color == other.m_color && m_mode == other.m_mode && m_style == other.m_style &&
           m_width == other.m_width && m_alpha == other.m_alpha;
}

void TPen::Assign(const TPen& source)
{
    // Equal pens return early; otherwise every field is copied before Changed, so the handler sees
    // the finished pen.
    if (&source == this || SameAs(source)) return;
    m_color = source.m_color;
    m_mode = source.m_mode;
    m_style = source.m_style;
    m_width = source.m_width;
    m_alpha = source.m_alpha;
    Changed();
}

} // namespace Zelvo
