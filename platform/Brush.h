/*
 * A fill's colour and style as two published settings, written through the base's Update so that a
 * change raises OnChange.
 */
#pragma once
// TBrush: colour and fill style.  A new brush is white and solid.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

namespace Zelvo {

class ZELVO_PLATFORM_EXPORT TBrush : public TGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle Style READ Style WRITE SetStyle)
public:
    explicit TBrush(QObject* parent = nullptr);

    TColor Color() const { return m_color; }
    // Update compares before storing, so setting clWhite on a new brush raises nothing.
    void SetColor(TColor color) { Update(m_color, color); }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { Update(m_style, style); }

    void Assign(const TBrush& source);
    bool SameAs(const TBrush& other) const;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace Zelvo
