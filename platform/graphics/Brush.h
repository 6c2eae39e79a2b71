#pragma once
// TBrush: colour and fill style.  A new brush is white and solid.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

namespace Zelvo {

/// Colour and fill style of a filled area; a new brush is white and solid.
class ZELVO_PLATFORM_EXPORT TBrush : public TGraphicsObject {
    Q_GADGET
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle Style READ Style WRITE SetStyle)
public:
    /// Creates a white, solid brush.
    TBrush() = default;

    /// @{ The fill colour.
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Update(m_color, color); }
    /// @}
    /// @{ The fill pattern (bsClear fills nothing).
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { Update(m_style, style); }
    /// @}

    /// Copies every setting of source, with one change notification if anything differs.
    void Assign(const TBrush& source);
    /// Whether both brushes have the same settings.
    bool SameAs(const TBrush& other) const;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace Zelvo
