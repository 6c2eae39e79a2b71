/*
 * Loads and saves a regions document together with the image it names. Reading goes in stages:
 * parse the JSON, build the regions, load the image, then check each region against the image's
 * size. The first failing stage sets the error and ends the read, and the caller's objects are
 * assigned only after the last one. Writing turns the regions back into the same keys and stores
 * the image path relative to the file.
 */
#include "RegionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>
#include <limits>
#include <optional>

namespace RegionFile {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RegionFile", text);
}

// Where a parse error is, as an editor shows it.
QString lineAndColumn(const QByteArray& text, int offset)
{
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(offset - before.lastIndexOf('\n'));
    return tr("line %1, column %2").arg(line).arg(column);
}

// A JSON number that is a whole int; JSON itself has only doubles.
std::optional<int> wholeNumber(const QJsonValue& value)
{
    // A missing key arrives as an undefined value and fails here too, so callers need no separate
    // test for it.
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined. 12.0 passes as 12, while 12.5 and 3000000000 are refused.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// One entry of "regions"; error names the field.
std::optional<Region> regionFrom(const QJsonValue& value, QString* error)
{
    // toObject() gives an empty object for any other type, so calling it ahead of the check does
    // no harm.
    const QJsonObject object = value.toObject();
    if (!value.isObject()) {
        *error = tr("not an object");
        return std::nullopt;
    }
    Region region;
    // toString() yields an empty string for a value that is not a string, so a label written as
    // the number 5 is reported as missing, like one of blanks only.
    region.label = object.value(QLatin1String("label")).toString().trimmed();
    if (region.label.isEmpty()) {
        *error = tr("\"label\" is missing or empty");
        return std::nullopt;
    }
    const QString kind = object.value(QLatin1String("kind")).toString();
    const std::optional<RegionKind> knownKind = Regions::kindFromKey(kind);
    if (!knownKind) {
        *error = tr("unknown kind \"%1\"").arg(kind);
        return std::nullopt;
    }
    region.kind = *knownKind;
    int numbers[4] = {};
    const char* names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> number = wholeNumber(object.value(QLatin1String(names[i])));
        if (!number) {
            *error = tr("\"%1\" is missing or not a whole number").arg(QLatin1String(names[i]));
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    // QRect stores its right and bottom edges as ints, so x and width can each fit while their sum
    // does not. This is settled before a QRect is built; whether the region lies on the image is
    // checked later, once the image is loaded.
    const std::optional<QRect> rect = Regions::rectOf(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (!rect) {
        *error = tr("its right or bottom edge is out of range");
        return std::nullopt;
    }
    region.rect = *rect;
    return region;
}

// The document's structure and its regions, all or nothing.
std::optional<Contents> contentsFrom(const QJsonDocument& document, const QDir& folder, QString* error)
{
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(QLatin1String("image")).isString() || !root.value(QLatin1String("regions")).isArray()) {
        *error = tr("not a regions file: it needs an object with \"image\" and \"regions\"");
        return std::nullopt;
    }
    Contents contents;
    // An image in "../pics/a.png" beside a file in /data/sets becomes /data/pics/a.png. A path
    // that is already absolute keeps its place.
    contents.imagePath = QDir::cleanPath(folder.absoluteFilePath(root.value(QLatin1String("image")).toString()));
    const QJsonArray regions = root.value(QLatin1String("regions")).toArray();
    for (qsizetype i = 0; i < regions.size(); ++i) {
        QString problem;
        const std::optional<Region> region = regionFrom(regions.at(i), &problem);
        if (!region) {
            *error = tr("region %1: %2").arg(i + 1).arg(problem);
            return std::nullopt;
        }
        contents.regions.append(*region);
    }
    return contents;
}

// Every region against the image it lies on.
bool checkAgainstImage(const Contents& contents, const QSize& imageSize, QString* error)
{
    for (qsizetype i = 0; i < contents.regions.size(); ++i) {
        const Region& region = contents.regions.at(i);
        const QString problem = Regions::problem(region.kind, region.rect, imageSize);
        if (!problem.isEmpty()) {
            *error = tr("region %1: %2").arg(i + 1).arg(problem);
            return false;
        }
    }
    return true;
}

QJsonObject toJson(const Region& region)
{
    return {{QLatin1String("label"), region.label},
            {QLatin1String("kind"), Regions::kindKey(region.kind)},
            {QLatin1String("x"), region.rect.x()},
            {QLatin1String("y"), region.rect.y()},
            {QLatin1String("width"), region.rect.width()},
            {QLatin1String("height"), region.rect.height()}};
}

} // namespace

bool read(const QString& fileName, Contents* contents, QImage* image, QString* error)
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
    // The results stay in locals until every check has passed, which is what leaves the caller's
    // contents and image alone on failure.
    std::optional<Contents> read = contentsFrom(document, QFileInfo(fileName).absoluteDir(), error);
    if (!read) return false;
    QString imageError;
    // The qualification is needed: the variable being declared already hides the function of the
    // same name in its own initializer.
    QImage readImage = RegionFile::readImage(read->imagePath, &imageError);
    if (readImage.isNull()) {
        *error = tr("its image cannot be read: %1").arg(imageError);
        return false;
    }
    if (!checkAgainstImage(*read, readImage.size(), error)) return false;
    *contents = std::move(*read);
    *image = std::move(readImage);
    return true;
}

QImage readImage(const QString& fileName, QString* error)
{
    QImageReader reader(fileName);
    // The orientation is applied before the size is used, so a 4000 x 3000 photo marked as turned
    // by 90 degrees counts as 3000 x 4000 when regions are checked.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) *error = tr("%1: %2").arg(QDir::toNativeSeparators(fileName), reader.errorString());
    return image;
}

bool write(const QString& fileName, const Contents& contents, QString* error)
{
    QJsonArray regions;
    for (const Region& region : contents.regions) regions.append(toJson(region));
    const QDir folder = QFileInfo(fileName).absoluteDir();
    const QJsonObject root{{QLatin1String("image"), folder.relativeFilePath(contents.imagePath)},
                           {QLatin1String("regions"), regions}};
    QSaveFile file(fileName);
    // The order matters: commit() is reached only after a successful write, and it alone replaces
    // the target file. On an earlier failure the QSaveFile goes out of scope uncommitted and drops
    // its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace RegionFile
