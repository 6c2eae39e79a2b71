/*
 * Keeps two read-out fonts and a text template, and fills the template from the shape's current
 * geometry at each paint.
 */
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
    // With the template "%w x %H", a shape 100 wide and 50 high reads "100 x 50".
    return ReadoutText(m_displayInfoFormat, ShapeWidth(), ShapeHeight(), ShapeLeft(), ShapeTop());
}

// The font follows the shape's look, and is the canvas's even without a read-out.
void TZelvoReadoutShape::PaintReadout()
{
    TCanvas* canvas = Canvas();
    // Has to come before the read-out is built, which takes its font and colour back from the
    // canvas.
    canvas->SetFont(ShowsActiveLook(ActiveAnimation()) ? &m_activeDisplayFont : &m_normalDisplayFont);
    if (!m_displayInfo) return;
    const TZelvoReadout readout{DisplayText(), canvas->QtFont(), ColorToQColor(canvas->Font()->Color())};
    TZelvoShapePainter(canvas->Pixels(), boxLayout())
        .DrawReadout(readout, canvas->Pen()->Width(), canvas->Brush()->ToFill());
}

} // namespace Zelvo
