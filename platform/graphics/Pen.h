#pragma once
// TPen: colour, width, line style and raster mode of outlines and lines.
// A new pen is black, solid, 1 pixel wide, in copy mode; a negative width is refused.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

namespace Zelvo {

/// Colour, width, line style and raster mode of outlines and lines; a new pen is black, solid and 1 pixel wide.
class ZELVO_PLATFORM_EXPORT TPen : public TGraphicsObject {
    Q_GADGET
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Zelvo::Platform::TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(Zelvo::Platform::TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
public:
    /// Creates a black, solid, 1-pixel pen in copy mode.
    TPen() = default;

    /// @{ The line colour.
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

    /// Copies every setting of source, with one change notification if anything differs.
    void Assign(const TPen& source);
    /// Whether both pens have the same settings.
    bool SameAs(const TPen& other) const;

private:
    TColor m_color = clBlack;
    TPenMode m_mode = pmCopy;
    TPenStyle m_style = psSolid;
    int m_width = 1;
};

} // namespace Zelvo
