#pragma once
// TFont: typeface, size, colour and style of text.  Height is in pixels (negative: the
// character height, as the platform stores it); Size is in points at 96 pixels per inch.
// A new font is the platform's default font in the window-text colour.

#include "Color.h"
#include "GraphicsObject.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QFont>
#include <QSharedData>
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
    TFont();

    /// @{ The character set.
    TFontCharset Charset() const { return d->charset; }
    void SetCharset(TFontCharset charset) { update(&Data::charset, charset); }
    /// @}
    /// @{ The text colour.
    TColor Color() const { return d->color; }
    void SetColor(TColor color) { update(&Data::color, color); }
    /// @}
    /// @{ The size in pixels (negative: the character height, as the platform stores it).
    int Height() const { return d->height; }
    void SetHeight(int height) { update(&Data::height, height); }
    /// @}
    /// @{ The typeface name.
    QString Name() const { return d->name; }
    void SetName(const QString& name) { update(&Data::name, name); }
    /// @}
    /// @{ The size in points at PixelsPerInch, converted from and to Height.
    int Size() const;
    void SetSize(int points);
    /// @}
    /// @{ Bold, italic, underline and strike-out.
    TFontStyles Style() const { return d->style; }
    void SetStyle(TFontStyles style) { update(&Data::style, style); }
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
    // Shared with every font that has the same settings until one of them changes: a
    // control holds several, and most keep the defaults.
    struct Data : QSharedData {
        TFontCharset charset = DEFAULT_CHARSET;
        TColor color = clWindowText;
        int height = DefaultHeight;
        QString name = DefaultName;
        TFontStyles style;
        bool operator==(const Data& o) const
        {
            return charset == o.charset && color == o.color && height == o.height && name == o.name &&
                   style == o.style;
        }
    };
    template <typename T>
    void update(T Data::*field, const T& value)
    {
        if (d.constData()->*field == value) return;
        d.data()->*field = value;
        Changed();
    }
    QSharedDataPointer<Data> d;
};

} // namespace Zelvo
