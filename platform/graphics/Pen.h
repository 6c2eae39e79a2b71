#pragma once
// TPen: colour, width, line style and raster mode of outlines and lines, and an opacity
// beside the colour, which TColor has no room for.  A new pen is black, opaque, solid,
// 1 pixel wide, in copy mode; a negative width or an alpha outside 0..255 is refused.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"
#include "ZelvoStroke.h"

#include <cstdint>

namespace Zelvo {

/// Colour, width, line style and raster mode of outlines and lines; a new pen is black, solid and 1 pixel wide.
class ZELVO_PLATFORM_EXPORT TPen : public TGraphicsObject {
    Q_GADGET
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Zelvo::Platform::TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(Zelvo::Platform::TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Alpha READ Alpha WRITE SetAlpha)
    // Form files refuse a number outside it, naming the line.
    Q_CLASSINFO("Range:Alpha", "0,255")
public:
    /// Creates a black, opaque, solid, 1-pixel pen in copy mode.
    TPen() = default;

    /// @{ The line colour; setting it leaves Alpha as it is.
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Update(m_color, color); }
    /// @}
    /// @{ How the line combines with what is under it (pmCopy draws over it).
    TPenMode Mode() const { return m_mode; }
    void SetMode(TPenMode mode) { Update(m_mode, mode); }
    /// @}
    /// @{ The line pattern (psClear draws nothing).
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style) { Update(m_style, style); }
    /// @}
    /// @{ The line width in pixels; a negative width is refused.
    int Width() const { return m_width; }
    void SetWidth(int width);
    /// @}
    /// @{ The line's opacity, from 0 (transparent) to 255 (opaque, the default); a number
    /// outside is refused.  Copy mode blends the line with what is under it; the raster
    /// modes combine the opaque colour.
    int Alpha() const { return m_alpha; }
    void SetAlpha(int alpha);
    /// @}
    /// @{ The colour with its opacity, as Qt draws it (a system colour resolved through the
    /// palette); assigning a QColor takes its red, green, blue and alpha, with one change
    /// notification.
    QColor ToQColor() const { return ColorToQColor(m_color, m_alpha); }
    void AssignQColor(const QColor& color);
    /// @}
    /// The pen as the core's painters draw a stroke: the style, the mode as a composition
    /// mode (pmCopy blends, the others are raster operations), psInsideFrame as solid inside
    /// the bounds, psClear as Qt::NoPen.
    TZelvoStroke ToStroke() const;

    /// Copies every setting of source, with one change notification if anything differs.
    void Assign(const TPen& source);
    /// Whether both pens have the same settings.
    bool SameAs(const TPen& other) const;

private:
    TColor m_color = clBlack;
    TPenMode m_mode = pmCopy;
    TPenStyle m_style = psSolid;
    // One byte, beside the style: a control holds a dozen of these.
    std::uint8_t m_alpha = 255;
    int m_width = 1;
};

} // namespace Zelvo
