#pragma once
// TBrush: colour and fill style, and an opacity beside the colour, which TColor has no
// room for.  A new brush is white, opaque and solid; an alpha outside 0..255 is refused.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"
#include "ZelvoStroke.h"

#include <cstdint>

namespace Zelvo {

/// Colour and fill style of a filled area; a new brush is white and solid.
class ZELVO_PLATFORM_EXPORT TBrush : public TGraphicsObject {
    Q_GADGET
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Alpha READ Alpha WRITE SetAlpha)
    // Form files refuse a number outside it, naming the line.
    Q_CLASSINFO("Range:Alpha", "0,255")
public:
    /// Creates a white, opaque, solid brush.
    TBrush() = default;

    /// @{ The fill colour; setting it leaves Alpha as it is.
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Update(m_color, color); }
    /// @}
    /// @{ The fill pattern (bsClear fills nothing).
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { Update(m_style, style); }
    /// @}
    /// @{ The fill's opacity, from 0 (transparent) to 255 (opaque, the default); a number
    /// outside is refused.  In the pen's copy mode the fill blends with what is under it; the
    /// raster modes combine the opaque colour.
    int Alpha() const { return m_alpha; }
    void SetAlpha(int alpha);
    /// @}
    /// @{ The colour with its opacity, as Qt draws it (a system colour resolved through the
    /// palette); assigning a QColor takes its red, green, blue and alpha, with one change
    /// notification.
    QColor ToQColor() const { return ColorToQColor(m_color, m_alpha); }
    void AssignQColor(const QColor& color);
    /// @}
    /// The brush as the core's painters fill: its colour with its opacity and its style as
    /// Qt's (bsClear as Qt::NoBrush).
    TZelvoFill ToFill() const;

    /// Copies every setting of source, with one change notification if anything differs.
    void Assign(const TBrush& source);
    /// Whether both brushes have the same settings.
    bool SameAs(const TBrush& other) const;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
    // One byte, beside the style: a control holds a dozen of these.
    std::uint8_t m_alpha = 255;
};

} // namespace Zelvo
