#pragma once
// One shape of a diagram as the file and the undo commands keep it: its kind, where it is
// (TZelvoShapeItem's pos, rect and rotation) and its looks.

#include <ZelvoShapeItem.h>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

using ShapeKind = Zelvo::TZelvoShapeItem::TZelvoShapeKind;

/// Where a shape is: the item's pos() in the scene, its rect() in item coordinates and its
/// rotation() in degrees about the rect's centre.
struct ShapeGeometry {
    QPointF pos;
    QRectF rect;
    qreal rotation = 0;

    friend bool operator==(const ShapeGeometry& a, const ShapeGeometry& b)
    {
        return a.pos == b.pos && a.rect == b.rect && a.rotation == b.rotation;
    }
    friend bool operator!=(const ShapeGeometry& a, const ShapeGeometry& b) { return !(a == b); }
};

struct Shape {
    ShapeKind kind = Zelvo::TZelvoShapeItem::skRect;
    ShapeGeometry geometry;
    QColor penColour{Qt::black};
    qreal penWidth = 1;
    QColor brushColour{Qt::white};

    friend bool operator==(const Shape& a, const Shape& b)
    {
        return a.kind == b.kind && a.geometry == b.geometry && a.penColour == b.penColour && a.penWidth == b.penWidth &&
               a.brushColour == b.brushColour;
    }
    friend bool operator!=(const Shape& a, const Shape& b) { return !(a == b); }
};

namespace Shapes {

/// The file's name of a kind: "rectangle", "square", "circle", "ellipse".
QString kindKey(ShapeKind kind);
std::optional<ShapeKind> kindFromKey(const QString& key);
/// As the menus and the undo commands name it: "Rectangle".
QString kindName(ShapeKind kind);
bool hasEqualSides(ShapeKind kind);

/// A new shape of the kind in its own colours and size, centred on centre.
Shape newShape(ShapeKind kind, const QPointF& centre);

/// What makes the shape unfit for the editor ("the width -20 is not positive"), or an
/// empty string.  Coordinates are kept to a range that the view's integer pixels can hold.
QString problem(const Shape& shape);

/// @{ Between a shape and its item.
ShapeGeometry geometryOf(const Zelvo::TZelvoShapeItem* item);
void applyGeometry(Zelvo::TZelvoShapeItem* item, const ShapeGeometry& geometry);
Shape shapeOf(const Zelvo::TZelvoShapeItem* item);
void applyLooks(Zelvo::TZelvoShapeItem* item, const Shape& shape);
/// @}

} // namespace Shapes
