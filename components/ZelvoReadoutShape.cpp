#include "ZelvoReadoutShape.h"

#include "StringUtils.h"
#include "ZelvoShapePainter.h"

namespace Zelvo {

TZelvoReadoutShape::TZelvoReadoutShape(QWidget* owner, const TZelvoShapeTraits& traits)
    : TZelvoSizingShape(owner, traits)
{
    WatchStyle(m_normalDisplayFont);
    WatchStyle(m_activeDisplayFont);
    m_displayInfoFormat = DefaultDisplayInfoFormat;
}

QString TZelvoReadoutShape::DisplayText() const
{
    QString text = m_displayInfoFormat;
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%w"), QString::number(ShapeWidth()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%h"), QString::number(ShapeHeight()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%l"), QString::number(ShapeLeft()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%t"), QString::number(ShapeTop()));
    return text;
}

// The font follows the shape's look, and is the canvas's even without a read-out.
void TZelvoReadoutShape::PaintReadout()
{
    TCanvas* canvas = Canvas();
    canvas->SetFont(ShowsActiveLook(ActiveAnimation()) ? &m_activeDisplayFont : &m_normalDisplayFont);
    if (!m_displayInfo) return;
    const TZelvoReadout readout{DisplayText(), canvas->QtFont(), ColorToQColor(canvas->Font()->Color())};
    TZelvoShapePainter(canvas->Pixels(), boxLayout())
        .DrawReadout(readout, canvas->Pen()->Width(), canvas->Brush()->ToFill());
}

} // namespace Zelvo
