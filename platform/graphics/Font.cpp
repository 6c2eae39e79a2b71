#include "Font.h"

#include "Geometry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zelvo {

namespace {

// a * b / c rounded half away from zero, in 64 bits and saturated.
int mulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const std::int64_t p = a * b;
    const std::int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return SaturateToInt(q);
}

// Each style and the Qt font attribute that shows it, for both directions.
struct StyleAttribute {
    TFontStyle style;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};
constexpr StyleAttribute kStyleAttributes[] = {{fsBold, &QFont::bold, &QFont::setBold},
                                               {fsItalic, &QFont::italic, &QFont::setItalic},
                                               {fsUnderline, &QFont::underline, &QFont::setUnderline},
                                               {fsStrikeOut, &QFont::strikeOut, &QFont::setStrikeOut}};

void registerFallbacks()
{
    static const bool done = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("Sans Serif")};
        for (const char* name : {"MS Shell Dlg 2", "MS Shell Dlg", "MS Sans Serif", "Tahoma", "Arial"})
            QFont::insertSubstitutions(QString::fromLatin1(name), sans);
        return true;
    }();
    (void)done;
}

// The family Qt is asked for.  A name with substitutes (the platform's legacy names) that
// is not installed goes straight to its first installed substitute, the one Qt would pick:
// asked for a family it lacks, Qt also has fontconfig work out that family's fallbacks,
// which cost the demo's start-up more than all its windows' widgets.  Worked out once per
// name, again after the application's fonts change or for a new application.
QString installedFamily(const QString& name)
{
    const QStringList substitutes = QFont::substitutes(name);
    if (substitutes.isEmpty() || !qGuiApp) return name;
    static QMutex mutex;
    static QHash<QString, QString> resolved;
    static QPointer<QGuiApplication> watched; // the application whose fonts resolved holds
    const QMutexLocker lock(&mutex);
    if (watched != qGuiApp) {
        resolved.clear();
        watched = qGuiApp;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
            const QMutexLocker relock(&mutex);
            resolved.clear();
        });
    }
    if (const auto it = resolved.constFind(name); it != resolved.constEnd()) return *it;
    QString family = name;
    if (!QFontDatabase::hasFamily(name))
        for (const QString& substitute : substitutes)
            if (QFontDatabase::hasFamily(substitute)) {
                family = substitute;
                break;
            }
    resolved.insert(name, family);
    return family;
}

} // namespace

TFont::TFont()
{
    static const QSharedDataPointer<Data> defaults(new Data);
    d = defaults;
}

int TFont::Size() const
{
    return -mulDiv(d->height, 72, PixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(-mulDiv(points, PixelsPerInch, 72));
}

bool TFont::SameAs(const TFont& other) const
{
    return d == other.d || *d == *other.d;
}

void TFont::Assign(const TFont& source)
{
    if (&source == this || SameAs(source)) return;
    d = source.d;
    Changed();
}

QFont TFont::ToQFont() const
{
    registerFallbacks();
    QFont font(installedFamily(d->name));
    // Glyph caches grow with the size; beyond this no screen shows the difference.
    constexpr int kMaxPixels = 4096;
    const std::int64_t pixels = std::llabs(static_cast<std::int64_t>(d->height));
    font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(pixels == 0 ? 13 : pixels, 1, kMaxPixels)));
    for (const StyleAttribute& a : kStyleAttributes) (font.*a.set)(d->style.testFlag(a.style));
    return font;
}

void TFont::AssignQFont(const QFont& font)
{
    SetName(font.family());
    // pixelSize() is -1 for a font set in points; then 10.5 points rounds to 11 and stores -15.
    if (font.pixelSize() > 0)
        SetHeight(-font.pixelSize());
    else
        SetSize(static_cast<int>(std::lround(font.pointSizeF())));
    TFontStyles style;
    for (const StyleAttribute& a : kStyleAttributes)
        if ((font.*a.get)()) style |= a.style;
    SetStyle(style);
}

} // namespace Zelvo
