/*
 * Holds the rules for regions: the names of the kinds, the limits on a rect and the numbering of
 * labels. One table ties each kind to its file key and its display name, and the lookups in both
 * directions read it. problem only reports the first rule a rect breaks, while fitted changes a
 * rect to meet the same rules. Apart from the label pattern, which is built once, the functions
 * keep no state.
 */
#include "Region.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace Regions {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP entries below, or the kind names stay
// untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("Regions", text);
}

struct KindInfo {
    RegionKind kind;
    const char* key;
    const char* name;
};

constexpr KindInfo kKinds[] = {
    {RegionKind::Rectangle, "rectangle", QT_TRANSLATE_NOOP("Regions", "Rectangle")},
    {RegionKind::Square, "square", QT_TRANSLATE_NOOP("Regions", "Square")},
    {RegionKind::Circle, "circle", QT_TRANSLATE_NOOP("Regions", "Circle")},
    {RegionKind::Ellipse, "ellipse", QT_TRANSLATE_NOOP("Regions", "Ellipse")},
};

// The result is used without a check for the end, so each RegionKind needs a row in kKinds.
const KindInfo& infoOf(RegionKind kind)
{
    return *std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindInfo& info) { return info.kind == kind; });
}

} // namespace

QString kindKey(RegionKind kind)
{
    return QString::fromLatin1(infoOf(kind).key);
}

std::optional<RegionKind> kindFromKey(const QString& key)
{
    // The comparison is case-sensitive: "square" is found, "Square" is not.
    for (const KindInfo& info : kKinds)
        if (key == QLatin1String(info.key)) return info.kind;
    return std::nullopt;
}

QString kindName(RegionKind kind)
{
    return tr(infoOf(kind).name);
}

bool hasEqualSides(RegionKind kind)
{
    return kind == RegionKind::Square || kind == RegionKind::Circle;
}

std::optional<QRect> rectOf(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const auto fits = [](qint64 v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); };
    // The sums are reached only when their parts fit in an int, so they cannot overflow 64 bits.
    // With x 2147483647 and width 2 the right edge would be 2147483648, which is refused.
    if (!fits(x) || !fits(y) || !fits(width) || !fits(height) || !fits(x + width - 1) || !fits(y + height - 1))
        return std::nullopt;
    return QRect(int(x), int(y), int(width), int(height));
}

QString problem(RegionKind kind, const QRect& rect, const QSize& imageSize)
{
    if (rect.width() < MinimumSide)
        return tr("the width %1 is below the minimum of %2").arg(rect.width()).arg(MinimumSide);
    if (rect.height() < MinimumSide)
        return tr("the height %1 is below the minimum of %2").arg(rect.height()).arg(MinimumSide);
    if (hasEqualSides(kind) && rect.width() != rect.height())
        return tr("a %1 needs equal sides, not %2 x %3").arg(kindName(kind).toLower()).arg(rect.width()).arg(rect.height());
    // right() is x + width - 1, so in an image 100 wide the last valid value is 99.
    if (rect.x() < 0 || rect.y() < 0 || rect.right() >= imageSize.width() || rect.bottom() >= imageSize.height())
        return tr("(%1, %2, %3 x %4) leaves the %5 x %6 image")
            .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
            .arg(imageSize.width()).arg(imageSize.height());
    return {};
}

QRect fitted(RegionKind kind, QRect rect, const QSize& imageSize)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. In an image 6 wide the width becomes 10, which problem still reports as leaving
    // the image.
    int width = std::clamp(rect.width(), MinimumSide, std::max(MinimumSide, imageSize.width()));
    int height = std::clamp(rect.height(), MinimumSide, std::max(MinimumSide, imageSize.height()));
    if (hasEqualSides(kind)) width = height = std::min(width, height);
    // A region 100 wide at x 600 in an image 640 wide moves to 540.
    const int x = std::clamp(rect.x(), 0, std::max(0, imageSize.width() - width));
    const int y = std::clamp(rect.y(), 0, std::max(0, imageSize.height() - height));
    return QRect(x, y, width, height);
}

QString nextLabel(const QList<Region>& regions)
{
    static const QRegularExpression numbered(QStringLiteral("^%1$").arg(tr("Region %1").arg(QStringLiteral("(\\d+)"))));
    qint64 highest = 0; // 64 bits: "Region 2147483647" may be in use
    for (const Region& region : regions) {
        const QRegularExpressionMatch match = numbered.match(region.label);
        bool isInt = false;
        // A number too large for an int fails to convert and is skipped. "Region 2" and "Region 7"
        // lead to "Region 8", and an empty list to "Region 1".
        const int number = match.hasMatch() ? match.captured(1).toInt(&isInt) : 0;
        if (isInt) highest = std::max<qint64>(highest, number);
    }
    return tr("Region %1").arg(highest + 1);
}

} // namespace Regions
