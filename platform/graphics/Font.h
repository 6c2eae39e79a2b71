#pragma once
// TFont: typeface, size, colour and style of text.  Height is in pixels (negative: the
// character height, as the platform stores it); Size is in points at 96 pixels per inch.
// A new font is the platform's default font in the window-text colour.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QFont>
#include <QString>

namespace Zelvo {

/// Typeface, size, colour and style of text; a new font is the platform's default in the window-text colour.
class ZELVO_PLATFORM_EXPORT TFont : public TGraphicsObject {
    Q_GADGET
    Q_CLASSINFO("AlwaysStored", "Charset,Color,Height,Name,Style")
    Q_PROPERTY(Zelvo::Platform::TFontCharset Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(Zelvo::Platform::TFontStyles Style READ Style WRITE SetStyle)
public:
    /// The resolution that converts between Height and Size.
    static constexpr int PixelsPerInch = 96;
    /// The typeface of a new font.
    static inline const QString DefaultName = QStringLiteral("MS Shell Dlg 2");
    /// The character height of a new font in pixels.
    static constexpr int DefaultHeight = -11; ///< 8 points

    /// Creates the platform's default font.
    TFont() = default;

    /// @{ The character set.
    TFontCharset Charset() const { return m_charset; }
    void SetCharset(TFontCharset charset) { Update(m_charset, charset); }
    /// @}
    /// @{ The text colour.
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Update(m_color, color); }
    /// @}
    /// @{ The size in pixels (negative: the character height, as the platform stores it).
    int Height() const { return m_height; }
    void SetHeight(int height) { Update(m_height, height); }
    /// @}
    /// @{ The typeface name.
    QString Name() const { return m_name; }
    void SetName(const QString& name) { Update(m_name, name); }
    /// @}
    /// @{ The size in points at PixelsPerInch, converted from and to Height.
    int Size() const;
    void SetSize(int points);
    /// @}
    /// @{ Bold, italic, underline and strike-out.
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style) { Update(m_style, style); }
    /// @}

    /// Copies every setting of source, with one change notification if anything differs.
    void Assign(const TFont& source);
    /// Whether both fonts have the same settings.
    bool SameAs(const TFont& other) const;

    /// The Qt font that draws this font; names missing here fall back to a sans-serif.
    QFont ToQFont() const;
    /// Takes the family, size and style of a Qt font (colour and charset stay).
    void AssignQFont(const QFont& font);

private:
    TFontCharset m_charset = DEFAULT_CHARSET;
    TColor m_color = clWindowText;
    int m_height = DefaultHeight;
    QString m_name = DefaultName;
    TFontStyles m_style;
};

} // namespace Zelvo
