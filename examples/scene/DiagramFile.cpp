/*
 * Converts a list of shapes to JSON text and back. Reading goes from the bytes through the JSON
 * parser to a check of the root object, then shape by shape through a reader that checks the type
 * of the fields, and last through Shapes::problem for the finished shape. A failure at any stage
 * ends the reading, and its message travels up through the error pointer, gaining the shape's
 * number on the way. Writing builds the same structure in the opposite direction, so a field added
 * on one side has to be added on the other.
 */
#include "DiagramFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <optional>

namespace DiagramFile {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DiagramFile", text);
}

// Where a parse error is, as an editor shows it.
QString lineAndColumn(const QByteArray& text, int offset)
{
    // Lines and columns count from 1. In "{\n  x" the x has offset 4: one line break lies before
    // it, so the line is 2, and that break is at 1, so the column is 4 - 1 = 3. On the first line
    // lastIndexOf gives -1, which makes offset 0 column 1.
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(offset - before.lastIndexOf('\n'));
    return tr("line %1, column %2").arg(line).arg(column);
}

// Reads the fields of one shape; the first missing or wrong one is kept in problem.
class ShapeReader {
public:
    explicit ShapeReader(const QJsonObject& object) : m_object(object) {}
    // Empty as long as the fields read so far were right. The getters return a default value on
    // failure instead of stopping, so the caller can read straight through and must look here
    // before it uses the results.
    QString problem;

    const QJsonObject& shape() const { return m_object; }
    QJsonObject object(const char* key)
    {
        // A missing key gives an undefined value, which fails the same test as a wrong type. The
        // empty object returned then makes the fields inside it fail too, but the message about
        // the object itself came first and stays.
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isObject()) fail(tr("\"%1\" is missing or not an object").arg(QLatin1String(key)));
        return value.toObject();
    }
    double number(const QJsonObject& object, const char* key, const char* within = nullptr)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // JSON has one number type, so whole numbers such as 40 pass as doubles too.
        if (!value.isDouble()) fail(tr("%1 is missing or not a number").arg(name(key, within)));
        return value.toDouble();
    }
    QColor colour(const QJsonObject& object, const char* within)
    {
        const QJsonValue value = object.value(QLatin1String("colour"));
        // QColor also understands colour names such as "red", so these are accepted on reading
        // although writing gives hexadecimal forms.
        const QColor colour = QColor::fromString(value.toString());
        if (!value.isString() || !colour.isValid()) fail(tr("%1 is missing or not a colour").arg(name("colour", within)));
        return colour;
    }
    QString string(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isString()) fail(tr("\"%1\" is missing or not a string").arg(QLatin1String(key)));
        return value.toString();
    }

private:
    static QString name(const char* key, const char* within)
    {
        // Gives the quoted path for a message: "pos.x" for a field inside pos, "rotation" for one
        // of the shape itself.
        return within ? QStringLiteral("\"%1.%2\"").arg(QLatin1String(within), QLatin1String(key)) : QStringLiteral("\"%1\"").arg(QLatin1String(key));
    }
    void fail(const QString& why)
    {
        // Later failures are often consequences of the first, so they don't replace it.
        if (problem.isEmpty()) problem = why;
    }
    QJsonObject m_object;
};

// Returns a complete, checked shape, or nothing with error set.
std::optional<Shape> shapeFrom(const QJsonValue& value, QString* error)
{
    if (!value.isObject()) {
        *error = tr("not an object");
        return std::nullopt;
    }
    ShapeReader reader(value.toObject());
    Shape shape;
    const QString key = reader.string("kind");
    const std::optional<ShapeKind> kind = Shapes::kindFromKey(key);
    // A kind that is missing or not a string is already noted in the reader, and that message is
    // the more exact one; only a string that names no kind is reported here.
    if (reader.problem.isEmpty() && !kind) {
        *error = tr("unknown kind \"%1\"").arg(key);
        return std::nullopt;
    }
    shape.kind = kind.value_or(shape.kind);
    const QJsonObject pos = reader.object("pos");
    shape.geometry.pos = QPointF(reader.number(pos, "x", "pos"), reader.number(pos, "y", "pos"));
    const QJsonObject rect = reader.object("rect");
    shape.geometry.rect = QRectF(reader.number(rect, "x", "rect"), reader.number(rect, "y", "rect"),
                                 reader.number(rect, "width", "rect"), reader.number(rect, "height", "rect"));
    // The rotation lies directly in the shape's object, not in a nested one, hence no enclosing
    // name.
    shape.geometry.rotation = reader.number(reader.shape(), "rotation");
    const QJsonObject pen = reader.object("pen");
    shape.penColour = reader.colour(pen, "pen");
    shape.penWidth = reader.number(pen, "width", "pen");
    shape.brushColour = reader.colour(reader.object("brush"), "brush");
    // This must come before Shapes::problem, which would otherwise judge the default values that
    // stand in for unreadable fields.
    if (!reader.problem.isEmpty()) {
        *error = reader.problem;
        return std::nullopt;
    }
    const QString problem = Shapes::problem(shape);
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    return shape;
}

std::optional<QList<Shape>> shapesFrom(const QJsonDocument& document, QString* error)
{
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(QLatin1String("version")).isDouble() || !root.value(QLatin1String("shapes")).isArray()) {
        *error = tr("not a diagram file: it needs an object with \"version\" and \"shapes\"");
        return std::nullopt;
    }
    const double version = root.value(QLatin1String("version")).toDouble();
    // Compared as a double, so that 1.0 is accepted but 1.5 is refused and not cut down to 1.
    if (version != Version) {
        *error = tr("it is of version %1, and this program reads version %2").arg(version).arg(Version);
        return std::nullopt;
    }
    QList<Shape> shapes;
    const QJsonArray array = root.value(QLatin1String("shapes")).toArray();
    // An empty array is valid and gives an empty diagram. One bad shape rejects the whole file;
    // the message counts from 1, so the entry at index 1 is "shape 2".
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString problem;
        const std::optional<Shape> shape = shapeFrom(array.at(i), &problem);
        if (!shape) {
            *error = tr("shape %1: %2").arg(i + 1).arg(problem);
            return std::nullopt;
        }
        shapes.append(*shape);
    }
    return shapes;
}

// #rrggbb, or #aarrggbb when it is not opaque.
QString colourName(const QColor& colour)
{
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// The keys must match those shapeFrom() asks for. Their order here doesn't reach the file, as
// QJsonObject keeps its keys sorted.
QJsonObject toJson(const Shape& shape)
{
    const ShapeGeometry& g = shape.geometry;
    return {{QLatin1String("kind"), Shapes::kindKey(shape.kind)},
            {QLatin1String("pos"), QJsonObject{{QLatin1String("x"), g.pos.x()}, {QLatin1String("y"), g.pos.y()}}},
            {QLatin1String("rect"), QJsonObject{{QLatin1String("x"), g.rect.x()},
                                                {QLatin1String("y"), g.rect.y()},
                                                {QLatin1String("width"), g.rect.width()},
                                                {QLatin1String("height"), g.rect.height()}}},
            {QLatin1String("rotation"), g.rotation},
            {QLatin1String("pen"), QJsonObject{{QLatin1String("colour"), colourName(shape.penColour)},
                                               {QLatin1String("width"), shape.penWidth}}},
            {QLatin1String("brush"), QJsonObject{{QLatin1String("colour"), colourName(shape.brushColour)}}}};
}

} // namespace

// error is written only on failure, and both pointers must be valid.
bool read(const QString& fileName, QList<Shape>* shapes, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("it cannot be read: %1").arg(file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = tr("it is not JSON: %1 at %2").arg(parseError.errorString(), lineAndColumn(text, parseError.offset));
        return false;
    }
    std::optional<QList<Shape>> read = shapesFrom(document, error);
    // shapesFrom() has already filled in error. The caller's list is assigned only below this
    // point, once every shape has been read.
    if (!read) return false;
    *shapes = std::move(*read);
    return true;
}

QByteArray toJson(const QList<Shape>& shapes)
{
    // The array keeps the order of the list, which carries the stacking: the last shape is the
    // topmost.
    QJsonArray array;
    for (const Shape& shape : shapes) array.append(toJson(shape));
    return QJsonDocument(QJsonObject{{QLatin1String("version"), Version}, {QLatin1String("shapes"), array}}).toJson();
}

bool write(const QString& fileName, const QList<Shape>& shapes, QString* error)
{
    QSaveFile file(fileName);
    // The steps run in this order and stop at the first failure. Data goes to a temporary file
    // until commit() puts it in place of the old one, so after a failed write commit() is not
    // reached and the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(shapes)) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace DiagramFile
