#pragma once
// One painting routine for a sizing shape on a QPainter, for every stack of the pack: the
// widgets paint through it, and a Graphics View item or a QQuickPaintedItem that calls it
// with the same layout and look gets the widget's pixels at a device ratio of 1.
//
// The parts come in this order, each over the ones before it: the shape (outline and fill),
// the read-out text, the centre mark (when the shape is larger than its radius), the selected
// outline, the boxes, the focus rectangle.  Geometry is the sizing core's (ShapeInset,
// ShapeExtent, BoxRect) in whole pixels, (0, 0) at the shape's top-left.

#include "ZelvoCoreExport.h"
#include "ZelvoPixelPainter.h"
#include "ZelvoSizingCore.h"
#include "ZelvoStroke.h"
#include "ZelvoTypes.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

namespace Zelvo {

/// The read-out template a new shape starts with.
ZELVO_CORE_EXPORT QString DefaultReadoutFormat();
/// The read-out's text: format with %w, %h, %l and %t (any letter case) replaced by the
/// outline's width, height, left and top.
ZELVO_CORE_EXPORT QString ReadoutText(const QString& format, qint64 width, qint64 height, qint64 left, qint64 top);

/// The size read-out: the text and how it is written.
struct TZelvoReadout {
    /// The text, lines broken as TextLines breaks them; empty: no read-out.
    QString text;
    /// The font.
    QFont font;
    /// The colour of the characters.
    QColor color = QColor(0, 0, 0);
};

/// How a shape looks when painted: the caller fills it from its own properties, with the
/// normal or the active look as its state says.
struct TZelvoShapeLook {
    /// @{ The outline and fill of the shape; the read-out and the centre mark use them too.
    TZelvoStroke stroke;
    TZelvoFill fill;
    /// @}
    /// The read-out, written in the shape's top-left corner over the fill when it fits.
    TZelvoReadout readout;
    /// The mark at the centre.
    TCenterMark centerMark = cmNone;
    /// The radius of the built-in marks; every mark needs a shape wider and taller than it.
    int centerMarkRadius = 5;
    /// The picture of cmCustom (see TZelvoImagePicture for an image), or nullptr for none;
    /// it stays the caller's.
    const TZelvoPicture* centerMarkPicture = nullptr;
    /// The colour of the outline around the bounds that marks a selected shape; none: not selected.
    std::optional<QColor> selectedOutline;
    /// Whether the layout's boxes are drawn.
    bool showBoxes = true;
    /// @{ The outline and fill of the boxes.
    TZelvoStroke boxStroke;
    TZelvoFill boxFill;
    /// @}
    /// Whether the focus rectangle is drawn, inside the boxes.
    bool focusRect = false;
};

/// Paints a shape of a layout with a look.  Each part is virtual, so that a stack whose own
/// code may replace a part (the widgets' protected Draw functions) keeps the routine's order.
class ZELVO_CORE_EXPORT TZelvoShapePainter {
public:
    /// Paints with pixels' painter and rules the shape that layout describes.
    TZelvoShapePainter(const TZelvoPixelPainter& pixels, const TZelvoBoxLayout<std::int64_t>& layout)
        : m_pixels(pixels), m_layout(layout)
    {
    }
    /// Virtual, for the stacks' own parts.
    virtual ~TZelvoShapePainter();
    /// @{ Copied as the painter it is.
    TZelvoShapePainter(const TZelvoShapePainter&) = default;
    TZelvoShapePainter& operator=(const TZelvoShapePainter&) = default;
    /// @}

    /// Every part of the look, in the order above.
    void Paint(const TZelvoShapeLook& look);

    /// The pixel rules painted with.
    const TZelvoPixelPainter& Pixels() const { return m_pixels; }
    /// The shape painted.
    const TZelvoBoxLayout<std::int64_t>& Layout() const { return m_layout; }
    /// The outline's bounds: the layout's bounds less ShapeInset on each side.
    TZelvoEdges<std::int64_t> ShapeEdges() const;
    /// Whether a centre mark of that radius is drawn: the outline is wider and taller than it.
    bool CenterMarkFits(int radius) const;

    /// The outline and fill of the shape in edges: a rectangle, or the inscribed ellipse.
    virtual void DrawShape(const TZelvoEdges<std::int64_t>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill);
    /// The read-out, drawn only when its widest line and all its lines fit inside the bounds
    /// with room for the outline (of penWidth) and the boxes; behind it a solid background.
    virtual void DrawReadout(const TZelvoReadout& readout, int penWidth, const TZelvoFill& background);
    /// The centre mark of that kind and radius at the centre of the bounds; a picture is drawn
    /// only while it is smaller than the bounds less three box sizes.
    virtual void DrawCenterMark(TCenterMark kind, int radius, const TZelvoPicture* picture, const TZelvoStroke& stroke,
                                const TZelvoFill& fill);
    /// A 1-pixel outline around the bounds in the highlight colour.
    virtual void DrawSelectedOutline(const QColor& highlight);
    /// The layout's boxes, corners and edge middles in THitZone's order.
    virtual void DrawBoxes(const TZelvoStroke& stroke, const TZelvoFill& fill);
    /// Dots over a solid white line, inside the boxes, so that it shows on any fill.
    virtual void DrawFocusRect();

private:
    TZelvoPixelPainter m_pixels;
    TZelvoBoxLayout<std::int64_t> m_layout;
};

} // namespace Zelvo
