#pragma once
// TColor: 0x00BBGGRR for plain colours; a high byte of 0xFF marks a system colour whose
// low byte is the system index, resolved through the application's palette.

#include "ZelvoPlatformExport.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Zelvo {

/// A distinct type, so that properties and form files can tell a colour from a number.
enum TColor : std::int32_t {};

/// The flag of a system colour; its low byte is the system index.  The bits are built unsigned
/// and converted to the underlying type first, so that no out-of-range value reaches the enum.
constexpr TColor clSystemColor = static_cast<TColor>(static_cast<std::int32_t>(0xFF000000u));
/// The system colour of that index, resolved through the application's palette.
constexpr TColor SystemColor(int index)
{
    return static_cast<TColor>(static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(index)));
}

/// @{ The standard and extended named colours (0x00BBGGRR).
constexpr TColor clBlack = TColor(0x000000), clMaroon = TColor(0x000080), clGreen = TColor(0x008000), clOlive = TColor(0x008080),
                 clNavy = TColor(0x800000), clPurple = TColor(0x800080), clTeal = TColor(0x808000), clGray = TColor(0x808080),
                 clSilver = TColor(0xC0C0C0), clRed = TColor(0x0000FF), clLime = TColor(0x00FF00), clYellow = TColor(0x00FFFF),
                 clBlue = TColor(0xFF0000), clFuchsia = TColor(0xFF00FF), clAqua = TColor(0xFFFF00), clWhite = TColor(0xFFFFFF);
constexpr TColor clMoneyGreen = TColor(0xC0DCC0), clSkyBlue = TColor(0xF0CAA6), clCream = TColor(0xF0FBFF), clMedGray = TColor(0xA4A0A0);
/// @}

/// @{ The system colours, resolved through the application's palette when drawn.
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clInactiveCaption = SystemColor(3),
                 clMenu = SystemColor(4), clWindow = SystemColor(5), clWindowFrame = SystemColor(6),
                 clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10),
                 clInactiveBorder = SystemColor(11), clAppWorkSpace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16), clGrayText = SystemColor(17),
                 clBtnText = SystemColor(18), clInactiveCaptionText = SystemColor(19),
                 clBtnHighlight = SystemColor(20), cl3DDkShadow = SystemColor(21),
                 cl3DLight = SystemColor(22), clInfoText = SystemColor(23), clInfoBk = SystemColor(24),
                 clHotLight = SystemColor(26), clGradientActiveCaption = SystemColor(27),
                 clGradientInactiveCaption = SystemColor(28), clMenuHighlight = SystemColor(29),
                 clMenuBar = SystemColor(30);
/// @}

/// No colour (transparent), and the control's default colour.
/// @{
constexpr TColor clNone = TColor(0x1FFFFFFF), clDefault = TColor(0x20000000);
/// @}

/// The colour of red, green and blue components (0 to 255 each).
constexpr TColor RGBColor(int r, int g, int b) { return TColor((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF)); }

/// The colour as Qt draws it.  clNone gives a transparent colour; clDefault the window text colour.
ZELVO_PLATFORM_EXPORT QColor ColorToQColor(TColor color);
/// The same with an opacity of 0 (transparent) to 255 (opaque; a number beyond is taken as the
/// nearer end), which scales the colour's own: clNone stays transparent, and a palette colour
/// may have an alpha of its own.
ZELVO_PLATFORM_EXPORT QColor ColorToQColor(TColor color, int alpha);
/// The plain colour of a Qt colour's red, green and blue (alpha dropped).
ZELVO_PLATFORM_EXPORT TColor QColorToColor(const QColor& color);

/// Identifier of a named colour ("clBtnFace"), or nothing for an unnamed value.
ZELVO_PLATFORM_EXPORT std::optional<QString> ColorToIdent(TColor color);
/// The named colour of an identifier ("clBtnFace"), or nothing.
ZELVO_PLATFORM_EXPORT std::optional<TColor> IdentToColor(const QString& ident);
/// A number as a colour: signed or unsigned 32 bits, or nothing when out of range.
ZELVO_PLATFORM_EXPORT std::optional<TColor> IntegerToColor(qint64 value);

/// Identifier if the colour has one, otherwise the hexadecimal form "$00BBGGRR"; and back.
ZELVO_PLATFORM_EXPORT QString ColorToString(TColor color);
/// The colour a string names: an identifier or a number; nothing when neither.
ZELVO_PLATFORM_EXPORT std::optional<TColor> StringToColor(const QString& text);

/// Every named colour in the platform's order: standard, extended, system, then clNone, clDefault.
ZELVO_PLATFORM_EXPORT const QStringList& ColorIdents();

} // namespace Zelvo
