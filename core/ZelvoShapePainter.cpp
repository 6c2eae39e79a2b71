/*
 * Paints a shape and its adornments in a fixed order, so that later parts lie over earlier ones:
 * body, readout text, centre mark, selected outline, boxes and focus rectangle. Paint takes
 * colours, strokes and switches from the look it is given, while sizes and positions come from the
 * layout the painter holds. The drawing steps turn that layout into 64-bit edges and hand them to
 * the pixel painter, whose right and bottom edges are exclusive. The readout, centre mark and
 * focus rectangle are left out when the layout is too small for them. ReadoutText works apart from
 * this, filling a format with numbers.
 */
#include "ZelvoShapePainter.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Zelvo {

QString DefaultReadoutFormat()
{
    return QStringLiteral("w: %w h: %h l: %l t: %t");
}

QString ReadoutText(const QString& format, qint64 width, qint64 height, qint64 left, qint64 top)
{
    QString text = format;
    // The passes run one after another over the same string, but an inserted number holds only
    // digits and perhaps a minus sign, so it cannot form a new placeholder. "%W x %h" with 40 and
    // 20 gives "40 x 20".
    text.replace(QLatin1String("%w"), QString::number(width), Qt::CaseInsensitive);
    text.replace(QLatin1String("%h"), QString::number(height), Qt::CaseInsensitive);
    text.replace(QLatin1String("%l"), QString::number(left), Qt::CaseInsensitive);
    text.replace(QLatin1String("%t"), QString::number(top), Qt::CaseInsensitive);
    return text;
}

namespace {

using i64 = std::int64_t;

// The order in which the boxes are drawn.
constexpr std::array kBoxZones{hzTopLeft, hzTopMiddle, hzTopRight, hzMiddleLeft,
                               hzMiddleRight, hzBottomLeft, hzBottomMiddle, hzBottomRight};

// A length as a widget reports it (ShapeWidth), in an int.
i64 reported(i64 v) { return std::clamp<i64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

// The outline of the selected look and the lines of the focus rectangle: 1 pixel, opaque, over
// what is there.
TZelvoStroke thinLine(const QColor& color, Qt::PenStyle style)
{
    return {color, 1, style, false, QPainter::CompositionMode_SourceOver};
}

// The NoBrush style is what makes Rectangle skip the inside; the white is never painted.
const TZelvoFill kNoFill{QColor(255, 255, 255), Qt::NoBrush};

} // namespace

TZelvoShapePainter::~TZelvoShapePainter() = default;

void TZelvoShapePainter::Paint(const TZelvoShapeLook& look)
{
    DrawShape(ShapeEdges(), look.stroke, look.fill);
    DrawReadout(look.readout, look.stroke.width, look.fill);
    if (CenterMarkFits(look.centerMarkRadius))
        DrawCenterMark(look.centerMark, look.centerMarkRadius, look.centerMarkPicture, look.stroke, look.fill);
    if (look.selectedOutline) DrawSelectedOutline(*look.selectedOutline);
    if (look.showBoxes) DrawBoxes(look.boxStroke, look.boxFill);
    if (look.focusRect) DrawFocusRect();
}

TZelvoEdges<i64> TZelvoShapePainter::ShapeEdges() const
{
    const i64 k = ShapeInset(m_layout);
    return {k, k, m_layout.width - k, m_layout.height - k};
}

// Both extents must exceed the radius strictly, so an extent equal to it already drops the mark.
bool TZelvoShapePainter::CenterMarkFits(int radius) const
{
    return reported(ShapeExtent(m_layout, m_layout.width)) > radius &&
           reported(ShapeExtent(m_layout, m_layout.height)) > radius;
}

void TZelvoShapePainter::DrawShape(const TZelvoEdges<i64>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill)
{
    if (m_layout.body == TZelvoBody::Rectangle)
        m_pixels.Rectangle(edges, stroke, fill);
    else
        m_pixels.Ellipse(edges, stroke, fill);
}

void TZelvoShapePainter::DrawReadout(const TZelvoReadout& readout, int penWidth, const TZelvoFill& background)
{
    if (readout.text.isEmpty() || !m_pixels.Painter()) return;
    const QFontMetrics metrics(readout.font);
    const QStringList lines = TextLines(readout.text);
    i64 widest = 0;
    for (const QString& line : lines) widest = std::max<i64>(widest, metrics.horizontalAdvance(line));
    const i64 totalHeight = lines.size() * i64{metrics.height()};
    const i64 pen = penWidth;
    const i64 box = m_layout.boxSize;
    const i64 margin = 4 * pen + 2 * box;
    // The widest line and the total height must each stay below what the margin leaves. With a pen
    // of 1 and boxes of 6 the margin is 16, so in a width of 100 a line of 83 fits and one of 84
    // drops the whole readout.
    if (!(margin + widest < m_layout.width && margin + totalHeight < m_layout.height)) return;

    const i64 left = 2 * pen + 2 * box;
    const i64 top = 2 * pen + box;
    // The rectangle only clips. TextRect sizes the background behind each line by that line's own
    // advance, so measuring the whole text here does not widen it.
    m_pixels.TextRect({left, top, left + metrics.horizontalAdvance(readout.text), top + totalHeight}, readout.text,
                      readout.font, readout.color, background);
}

void TZelvoShapePainter::DrawCenterMark(TCenterMark kind, int radius, const TZelvoPicture* picture,
                                        const TZelvoStroke& stroke, const TZelvoFill& fill)
{
    const i64 cx = m_layout.width / 2;
    const i64 cy = m_layout.height / 2;
    const i64 R = radius;
    const i64 r = R / 2;
    switch (kind) {
    case cmCircle:
        m_pixels.Ellipse({cx - r, cy - r, cx + r, cy + r}, stroke, fill);
        break;
    case cmSquare:
        m_pixels.Rectangle({cx - r, cy - r, cx + r, cy + r}, stroke, fill);
        break;
    case cmCross: {
        // Each bar covers 2r + 1 pixels centred on the centre, for odd and even R alike.
        const i64 e = (R % 2 == 0) ? 1 : 0;
        // For R = 8 the bar runs from cy - 4 to an excluded end at cy + 5, which is 9 pixels; R =
        // 9 gives the same with e = 0.
        m_pixels.Line(cx, cy - r, cx, cy - r + R + e, stroke);
        m_pixels.Line(cx - r, cy, cx - r + R + e, cy, stroke);
        break;
    }
    case cmXMark: {
        // Dividing by the square root of 2 keeps the slanted strokes about as long as the cross's
        // bars: R = 10 gives D = 7 and d = 3.
        const i64 D = std::llround(static_cast<double>(R) / std::sqrt(2.0));
        const i64 d = D / 2;
        // A 1-pixel stroke starts a pixel higher and ends a pixel further out, so that it
        // covers 2d + 1 pixels although a line leaves out its end pixel.
        const i64 p = stroke.width == 1 ? 1 : 0;
        m_pixels.Line(cx - d, cy - d - p, cx + d + p, cy + d, stroke);
        m_pixels.Line(cx + d, cy - d - p, cx - d - p, cy + d, stroke);
        break;
    }
    case cmCustom: {
        if (!picture) break;
        const QSize size = picture->Size();
        const i64 picW = size.width();
        const i64 picH = size.height();
        // A picture is dropped, not scaled, once it reaches the layout's size less three box
        // sizes.
        if (picW >= m_layout.width - 3 * m_layout.boxSize || picH >= m_layout.height - 3 * m_layout.boxSize) break;
        m_pixels.Picture(cx - picW / 2, cy - picH / 2, *picture);
        break;
    }
    case cmNone:
        break;
    }
}

void TZelvoShapePainter::DrawSelectedOutline(const QColor& highlight)
{
    m_pixels.Rectangle({0, 0, m_layout.width, m_layout.height}, thinLine(highlight, Qt::SolidLine), kNoFill);
}

void TZelvoShapePainter::DrawBoxes(const TZelvoStroke& stroke, const TZelvoFill& fill)
{
    for (THitZone zone : kBoxZones)
        if (m_layout.boxes & ZelvoBoxes::Of(zone)) m_pixels.Rectangle(BoxRect(m_layout, zone), stroke, fill);
}

void TZelvoShapePainter::DrawFocusRect()
{
    // A negative box size counts as zero. Boxes of 6 give an inset of 8, so the layout must be at
    // least 17 pixels each way.
    const i64 inset = std::max<i64>(0, m_layout.boxSize) + 2;
    if (m_layout.width <= 2 * inset || m_layout.height <= 2 * inset) return;
    const TZelvoEdges<i64> edges{inset, inset, m_layout.width - inset, m_layout.height - inset};
    // The solid white goes first so that it shows in the gaps of the black dots, keeping the
    // rectangle visible on light and dark grounds; in reverse order it would cover them.
    m_pixels.Rectangle(edges, thinLine(QColor(255, 255, 255), Qt::SolidLine), kNoFill);
    m_pixels.Rectangle(edges, thinLine(QColor(0, 0, 0), Qt::DotLine), kNoFill);
}

} // namespace Zelvo
