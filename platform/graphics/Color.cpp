/*
 * Converts colours between TColor, QColor, identifiers, numbers and text. One table, kNamedColors,
 * serves both directions of the name lookup and the public list of names, so a colour added there
 * is known to all of them. System colours are resolved through the palette at the time of the
 * call, so the same TColor can give another QColor after the palette changes. Text is tried as a
 * name first and as a number second.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <algorithm>
#include <array>
#include <limits>

namespace Zelvo {

namespace {

struct NamedColor {
    TColor value;
    const char* ident;
};

// The order is part of the result: ColorIdents() returns the names in this order, and
// ColorToIdent() uses a position found here as an index into that list.
constexpr std::array kNamedColors{
    NamedColor{clBlack, "clBlack"}, NamedColor{clMaroon, "clMaroon"}, NamedColor{clGreen, "clGreen"},
    NamedColor{clOlive, "clOlive"}, NamedColor{clNavy, "clNavy"}, NamedColor{clPurple, "clPurple"},
    NamedColor{clTeal, "clTeal"}, NamedColor{clGray, "clGray"}, NamedColor{clSilver, "clSilver"},
    NamedColor{clRed, "clRed"}, NamedColor{clLime, "clLime"}, NamedColor{clYellow, "clYellow"},
    NamedColor{clBlue, "clBlue"}, NamedColor{clFuchsia, "clFuchsia"}, NamedColor{clAqua, "clAqua"},
    NamedColor{clWhite, "clWhite"},
    NamedColor{clMoneyGreen, "clMoneyGreen"}, NamedColor{clSkyBlue, "clSkyBlue"},
    NamedColor{clCream, "clCream"}, NamedColor{clMedGray, "clMedGray"},
    NamedColor{clScrollBar, "clScrollBar"}, NamedColor{clBackground, "clBackground"},
    NamedColor{clActiveCaption, "clActiveCaption"}, NamedColor{clInactiveCaption, "clInactiveCaption"},
    NamedColor{clMenu, "clMenu"}, NamedColor{clWindow, "clWindow"}, NamedColor{clWindowFrame, "clWindowFrame"},
    NamedColor{clMenuText, "clMenuText"}, NamedColor{clWindowText, "clWindowText"},
    NamedColor{clCaptionText, "clCaptionText"}, NamedColor{clActiveBorder, "clActiveBorder"},
    NamedColor{clInactiveBorder, "clInactiveBorder"}, NamedColor{clAppWorkSpace, "clAppWorkSpace"},
    NamedColor{clHighlight, "clHighlight"}, NamedColor{clHighlightText, "clHighlightText"},
    NamedColor{clBtnFace, "clBtnFace"}, NamedColor{clBtnShadow, "clBtnShadow"},
    NamedColor{clGrayText, "clGrayText"}, NamedColor{clBtnText, "clBtnText"},
    NamedColor{clInactiveCaptionText, "clInactiveCaptionText"}, NamedColor{clBtnHighlight, "clBtnHighlight"},
    NamedColor{cl3DDkShadow, "cl3DDkShadow"}, NamedColor{cl3DLight, "cl3DLight"},
    NamedColor{clInfoText, "clInfoText"}, NamedColor{clInfoBk, "clInfoBk"},
    NamedColor{clHotLight, "clHotLight"}, NamedColor{clGradientActiveCaption, "clGradientActiveCaption"},
    NamedColor{clGradientInactiveCaption, "clGradientInactiveCaption"},
    NamedColor{clMenuHighlight, "clMenuHighlight"}, NamedColor{clMenuBar, "clMenuBar"},
    NamedColor{clNone, "clNone"}, NamedColor{clDefault, "clDefault"},
};

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role that plays the part of each system colour index (0..30).
PaletteEntry paletteEntryFor(int index)
{
    using P = QPalette;
    switch (index) {
    case 0: return {P::Active, P::Button};              // scroll bar
    case 1: return {P::Active, P::Dark};                // desktop
    case 2: case 27: case 29: case 13: return {P::Active, P::Highlight};
    case 3: case 28: return {P::Inactive, P::Highlight};
    case 4: case 10: case 11: case 30: return {P::Active, P::Window};
    case 5: return {P::Active, P::Base};
    case 6: case 21: return {P::Active, P::Shadow};
    case 7: case 8: return {P::Active, P::WindowText};
    case 9: case 14: return {P::Active, P::HighlightedText};
    case 12: return {P::Active, P::Mid};
    case 15: return {P::Active, P::Button};
    case 16: return {P::Active, P::Dark};
    case 17: return {P::Disabled, P::Text};
    case 18: return {P::Active, P::ButtonText};
    case 19: return {P::Inactive, P::HighlightedText};
    case 20: return {P::Active, P::Light};
    case 22: return {P::Active, P::Midlight};
    case 23: return {P::Active, P::ToolTipText};
    case 24: return {P::Active, P::ToolTipBase};
    case 26: return {P::Active, P::Link};
    // Takes in index 25, which has no named colour, and any index above 30.
    default: return {P::Active, P::Window};
    }
}

// The cast fails both when there is no application object and when it is a plain QCoreApplication;
// a default QPalette stands in then.
QPalette applicationPalette()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
}

} // namespace

QColor ColorToQColor(TColor color)
{
    // The two special values must be handled before the bits are read: clNone would pass for a
    // plain colour and come out white (low bytes FFFFFF), clDefault black.
    if (color == clNone) return Qt::transparent;
    if (color == clDefault) color = clWindowText;
    const auto bits = static_cast<std::uint32_t>(color);
    // A system colour has 0xFF in its high byte: clBtnFace is 0xFF00000F, so its index is 15 and
    // it takes the active Button role.
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        const PaletteEntry e = paletteEntryFor(static_cast<int>(bits & 0xFF));
        return applicationPalette().color(e.group, e.role);
    }
    // Red is in the lowest byte, so clMaroon, 0x000080, gives red 128 with no green or blue. A
    // high byte other than 0xFF is ignored.
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

QColor ColorToQColor(TColor color, int alpha)
{
    QColor qt = ColorToQColor(color);
    alpha = std::clamp(alpha, 0, 255);
    // Scales the colour's own alpha, with 127 added to round to the nearest: 255 at opacity 128
    // gives (32640 + 127) / 255 = 128, and a transparent colour stays at 0. Full opacity leaves
    // the colour untouched.
    if (alpha != 255) qt.setAlpha((qt.alpha() * alpha + 127) / 255);
    return qt;
}

TColor QColorToColor(const QColor& color)
{
    // The result is a plain colour: a system colour that went through ColorToQColor() doesn't get
    // its index back.
    return RGBColor(color.red(), color.green(), color.blue());
}

std::optional<QString> ColorToIdent(TColor color)
{
    // Shared with the list of names: writing a form spells a colour for many objects.
    for (std::size_t i = 0; i < std::size(kNamedColors); ++i)
        if (kNamedColors[i].value == color) return ColorIdents()[static_cast<qsizetype>(i)];
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const QString& ident)
{
    // Form files spell the names exactly; any other case takes the slow path.
    static const QHash<QString, TColor> exact = [] {
        // Filled on the first call and kept for the life of the program.
        QHash<QString, TColor> names;
        for (const auto& c : kNamedColors) names.insert(QString::fromLatin1(c.ident), c.value);
        return names;
    }();
    if (const auto it = exact.constFind(ident); it != exact.constEnd()) return *it;
    for (const auto& c : kNamedColors)
        if (ident.compare(QLatin1String(c.ident), Qt::CaseInsensitive) == 0) return c.value;
    return std::nullopt;
}

std::optional<TColor> IntegerToColor(qint64 value)
{
    // The range joins the signed and the unsigned 32-bit ones, so a colour may be given either
    // way: -16777201 and 4278190095 are both 0xFF00000F, clBtnFace. Anything beyond would lose
    // bits in the cast.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<TColor>(static_cast<std::uint32_t>(value));
}

QString ColorToString(TColor color)
{
    if (auto ident = ColorToIdent(color)) return *ident;
    // Padded to eight digits, so 0x12ABEF becomes "$0012ABEF", which StringToColor() reads back to
    // the same value.
    return QStringLiteral("$%1").arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString& text)
{
    if (auto c = IdentToColor(text)) return c;
    bool ok = false;
    qint64 v = 0;
    // "$00FF8000" is read as hexadecimal and gives 16744448; without the dollar sign the digits
    // are decimal. Empty text or a lone "$" fails the conversion and gives nothing.
    if (text.startsWith(QLatin1Char('$')))
        v = text.mid(1).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return IntegerToColor(v);
}

const QStringList& ColorIdents()
{
    // Built once from the table; callers share this one list by reference.
    static const QStringList idents = [] {
        QStringList list;
        for (const auto& c : kNamedColors) list << QString::fromLatin1(c.ident);
        return list;
    }();
    return idents;
}

} // namespace Zelvo
