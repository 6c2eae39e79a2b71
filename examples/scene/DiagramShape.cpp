/*
 * Keeps the defaults, names and limits of the shape kinds, and copies shapes between plain data
 * and scene items. One constant table supplies the file key, menu name, starting size and colours,
 * and the lookups by kind or by key all read it. newShape builds a shape from a table row, while
 * problem tests one and words what is wrong. geometryOf and shapeOf read an item; applyGeometry
 * and applyLooks write the same values back in two separate parts.
 */
#include "DiagramShape.h"

#include <QCoreApplication>
#include <cmath>

using Zelvo::TZelvoShapeItem;

namespace Shapes {

namespace {

// Looks texts up in the "Shapes" context, the same one that the table's QT_TRANSLATE_NOOP marks
// use; with another context the kind names would stay untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("Shapes", text);
}

// Far beyond any diagram, and well inside what an int holds once zoomed in 8 times.
constexpr qreal CoordinateLimit = 1e6;
constexpr qreal PenWidthLimit = 100;

struct KindInfo {
    ShapeKind kind;
    const char* key;
    const char* name;
    QSizeF size;
    QColor pen;
    QColor brush;
};

// Each kind its own colour, so that a diagram reads at a glance.
const KindInfo kinds[] = {
    {TZelvoShapeItem::skRect, "rectangle", QT_TRANSLATE_NOOP("Shapes", "Rectangle"), {140, 90}, QColor(0x2a, 0x55, 0x99), QColor(0xcf, 0xe3, 0xff)},
    {TZelvoShapeItem::skSquare, "square", QT_TRANSLATE_NOOP("Shapes", "Square"), {100, 100}, QColor(0x3b, 0x7a, 0x2a), QColor(0xd9, 0xf2, 0xd0)},
    {TZelvoShapeItem::skCirc, "circle", QT_TRANSLATE_NOOP("Shapes", "Circle"), {100, 100}, QColor(0xb3, 0x63, 0x1b), QColor(0xff, 0xe2, 0xc6)},
    {TZelvoShapeItem::skEllipse, "ellipse", QT_TRANSLATE_NOOP("Shapes", "Ellipse"), {150, 90}, QColor(0x6c, 0x3f, 0xa0), QColor(0xed, 0xdc, 0xff)},
};

// A kind without a row gets the first one, the rectangle's, so callers always have a valid
// reference into the static table.
const KindInfo& infoOf(ShapeKind kind)
{
    for (const KindInfo& info : kinds)
        if (info.kind == kind) return info;
    return kinds[0];
}

// NaN and the infinities fail as well as values that are too large; exactly 1e6 or -1e6 still
// passes.
bool withinLimit(qreal value)
{
    return std::isfinite(value) && std::abs(value) <= CoordinateLimit;
}

} // namespace

QString kindKey(ShapeKind kind)
{
    return QLatin1String(infoOf(kind).key);
}

// The match is exact and case-sensitive: "square" is found, "Square" gives nullopt.
std::optional<ShapeKind> kindFromKey(const QString& key)
{
    for (const KindInfo& info : kinds)
        if (key == QLatin1String(info.key)) return info.kind;
    return std::nullopt;
}

QString kindName(ShapeKind kind)
{
    return tr(infoOf(kind).name);
}

bool hasEqualSides(ShapeKind kind)
{
    return kind == TZelvoShapeItem::skSquare || kind == TZelvoShapeItem::skCirc;
}

Shape newShape(ShapeKind kind, const QPointF& centre)
{
    const KindInfo& info = infoOf(kind);
    Shape shape;
    shape.kind = kind;
    // The rect starts at the item's own origin, so pos is the unturned shape's top-left corner: a
    // 140 by 90 rectangle centred on (200, 170) gets pos (130, 125).
    shape.geometry.rect = QRectF(QPointF(), info.size);
    // Whole numbers, so that the file reads well.
    shape.geometry.pos = QPointF(std::round(centre.x() - info.size.width() / 2), std::round(centre.y() - info.size.height() / 2));
    shape.penColour = info.pen;
    shape.penWidth = 2;
    shape.brushColour = info.brush;
    return shape;
}

// Reports the first rule broken, in the order tested here.
QString problem(const Shape& shape)
{
    const ShapeGeometry& g = shape.geometry;
    if (!withinLimit(g.pos.x()) || !withinLimit(g.pos.y()) || !withinLimit(g.rect.x()) || !withinLimit(g.rect.y()))
        return tr("a coordinate is beyond %1").arg(CoordinateLimit, 0, 'f', 0);
    // Written as !(x > 0) so that NaN, for which every comparison is false, is refused too; an
    // infinite side passes here and is caught by the limit below.
    if (!(g.rect.width() > 0)) return tr("the width %1 is not positive").arg(g.rect.width());
    if (!(g.rect.height() > 0)) return tr("the height %1 is not positive").arg(g.rect.height());
    if (!withinLimit(g.rect.width()) || !withinLimit(g.rect.height())) return tr("a side is longer than %1").arg(CoordinateLimit, 0, 'f', 0);
    // Compared exactly, with no tolerance: a square of 100 by 100.5 is refused.
    if (hasEqualSides(shape.kind) && g.rect.width() != g.rect.height())
        return tr("a %1 needs equal sides").arg(kindKey(shape.kind));
    if (!std::isfinite(g.rotation) || std::abs(g.rotation) > 360) return tr("the rotation %1 is not between -360 and 360").arg(g.rotation);
    if (!shape.penColour.isValid() || !shape.brushColour.isValid()) return tr("a colour is not valid");
    if (!std::isfinite(shape.penWidth) || shape.penWidth < 0 || shape.penWidth > PenWidthLimit)
        return tr("the pen width %1 is not between 0 and %2").arg(shape.penWidth).arg(PenWidthLimit);
    return {};
}

ShapeGeometry geometryOf(const TZelvoShapeItem* item)
{
    return {item->pos(), item->rect(), item->rotation()};
}

// setRect keeps the top-left corner where it is in the scene, moving pos(): pos comes after.
void applyGeometry(TZelvoShapeItem* item, const ShapeGeometry& geometry)
{
    item->setRect(geometry.rect);
    item->setPos(geometry.pos);
    item->setRotation(geometry.rotation);
}

Shape shapeOf(const TZelvoShapeItem* item)
{
    Shape shape;
    shape.kind = item->kind();
    shape.geometry = geometryOf(item);
    shape.penColour = item->pen().color();
    shape.penWidth = item->pen().widthF();
    shape.brushColour = item->brush().color();
    return shape;
}

void applyLooks(TZelvoShapeItem* item, const Shape& shape)
{
    item->setPen(QPen(shape.penColour, shape.penWidth));
    item->setBrush(QBrush(shape.brushColour));
}

} // namespace Shapes
