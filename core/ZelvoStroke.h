#pragma once
// How an outline or line is drawn and how an area is filled, in Qt's terms and without any
// platform type, so that the widgets, the Graphics View items and the QML types describe their
// pens and brushes alike (TPen::ToStroke and TBrush::ToFill make them from the platform's).

#include "ZelvoCoreExport.h"

#include <QColor>
#include <QPainter>

namespace Zelvo {

/// How an outline or line is drawn; a default stroke is black, opaque, solid and 1 pixel wide.
struct TZelvoStroke {
    /// The colour with its opacity.  SourceOver blends it by its alpha; a raster operation
    /// combines colour bits, and takes the colour opaque.
    QColor color = QColor(0, 0, 0);
    /// The width in pixels; 0 or less draws 1 pixel wide.
    int width = 1;
    /// The line pattern; Qt::NoPen draws no outline and no line.
    Qt::PenStyle style = Qt::SolidLine;
    /// Whether a wide outline of a rectangle or ellipse lies wholly inside its bounds.
    bool insideFrame = false;
    /// How the stroke, and the fill drawn with it, combine with what is under them.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

/// How an area is filled; a default fill is white, opaque and solid.
struct TZelvoFill {
    /// The colour with its opacity (see TZelvoStroke::color).
    QColor color = QColor(255, 255, 255);
    /// The pattern; Qt::NoBrush fills nothing, the hatches leave the background showing
    /// between their lines.  A style that needs more than a colour (a gradient or a
    /// texture) fills solid.
    Qt::BrushStyle style = Qt::SolidPattern;
};

} // namespace Zelvo
