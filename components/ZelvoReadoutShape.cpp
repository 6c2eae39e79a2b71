/*
 * Fills a text template with the shape's current geometry and paints it when there is room.
 * DisplayText does the substitution, and PaintReadout measures the result line by line before
 * drawing it. The base's Paint calls PaintReadout after the outline and before the centre mark,
 * all on one shared canvas.
 */
#include "ZelvoReadoutShape.h"

#include "StringUtils.h"

#include <algorithm>

namespace Zelvo {

TZelvoReadoutShape::TZelvoReadoutShape(QWidget* owner, const TZelvoShapeTraits& traits)
    : TZelvoSizingShape(owner, traits)
{
    // The active font is watched as well, whereas the base leaves its active pens and brushes
    // unwatched.
    WatchStyle(m_normalDisplayFont);
    WatchStyle(m_activeDisplayFont);
    m_displayInfoFormat = DefaultDisplayInfoFormat;
}

QString TZelvoReadoutShape::DisplayText() const
{
    // The inserted numbers contain no percent sign, so a later replacement cannot alter an earlier
    // one.
    QString text = m_displayInfoFormat;
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%w"), QString::number(ShapeWidth()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%h"), QString::number(ShapeHeight()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%l"), QString::number(ShapeLeft()));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("%t"), QString::number(ShapeTop()));
    return text;
}

// Drawn only when the widest line and all lines together fit inside the bounds with
// room for the pen and the boxes; the font follows the shape's look.
void TZelvoReadoutShape::PaintReadout()
{
    TCanvas* canvas = Canvas();
    // Chosen before the early return, so the canvas carries this font even when the read-out is
    // off.
    canvas->SetFont(ShowsActiveLook(ActiveAnimation()) ? &m_activeDisplayFont : &m_normalDisplayFont);
    if (!m_displayInfo) return;

    const QString text = DisplayText();
    const QStringList lines = SplitLines(text);
    std::int64_t widest = 0;
    for (const QString& line : lines) widest = std::max<std::int64_t>(widest, canvas->TextWidth(line));
    const std::int64_t lineHeight = canvas->TextHeight(text);
    const std::int64_t totalHeight = lines.size() * lineHeight;
    const std::int64_t pen = canvas->Pen()->Width();
    const std::int64_t box = BoxSize();
    const std::int64_t margin = 4 * pen + 2 * box;
    // The comparison is strict: with a pen of 1 and boxes of 5 the margin is 14, so a width of 100
    // admits lines up to 85.
    if (!(margin + widest < Width() && margin + totalHeight < Height())) return;

    const std::int64_t left = 2 * pen + 2 * box;
    const std::int64_t top = 2 * pen + box;
    canvas->TextRect(Rect(SaturateToInt(left), SaturateToInt(top),
                          SaturateToInt(left + canvas->TextWidth(text)), SaturateToInt(top + totalHeight)),
                     text);
}

} // namespace Zelvo
