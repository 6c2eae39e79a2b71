#pragma once
// A sizing shape with the size read-out: a text template filled with the shape's
// geometry, drawn in the top-left of the shape when it fits.

#include "ZelvoComponentsExport.h"
#include "ZelvoShapePainter.h"
#include "ZelvoSizingShape.h"

#include "Font.h"

#include <QString>

namespace Zelvo {

// The read-out fonts field by field (see ZELVO_PEN_FIELDS in ZelvoSizingShape.h).
#define ZELVO_FONT_FIELDS(font, Font) \
    QString font##Name() const { return Font()->Name(); } \
    void set##Font##Name(const QString& name) { Font()->SetName(name); } \
    int font##Size() const { return Font()->Size(); } \
    void set##Font##Size(int points) { Font()->SetSize(points); } \
    TFontStyles font##Style() const { return Font()->Style(); } \
    void set##Font##Style(TFontStyles style) { Font()->SetStyle(style); } \
    QColor font##Color() const { return ColorToQColor(Font()->Color()); } \
    void set##Font##Color(const QColor& color) { Font()->SetColor(QColorToColor(color)); }

/// A sizing shape with a size read-out: a text template filled with the shape's geometry.
class ZELVO_COMPONENTS_EXPORT TZelvoReadoutShape : public TZelvoSizingShape {
    Q_OBJECT
    // The template has no stored default: form files always carry it.
    Q_CLASSINFO("AlwaysStored", "DisplayInfoFormat")
    // Lower-case: not stored in form files.
    Q_PROPERTY(QString normalDisplayFontName READ normalDisplayFontName WRITE setNormalDisplayFontName)
    Q_PROPERTY(int normalDisplayFontSize READ normalDisplayFontSize WRITE setNormalDisplayFontSize)
    Q_PROPERTY(Zelvo::Platform::TFontStyles normalDisplayFontStyle READ normalDisplayFontStyle WRITE setNormalDisplayFontStyle)
    Q_PROPERTY(QColor normalDisplayFontColor READ normalDisplayFontColor WRITE setNormalDisplayFontColor)
    Q_PROPERTY(QString activeDisplayFontName READ activeDisplayFontName WRITE setActiveDisplayFontName)
    Q_PROPERTY(int activeDisplayFontSize READ activeDisplayFontSize WRITE setActiveDisplayFontSize)
    Q_PROPERTY(Zelvo::Platform::TFontStyles activeDisplayFontStyle READ activeDisplayFontStyle WRITE setActiveDisplayFontStyle)
    Q_PROPERTY(QColor activeDisplayFontColor READ activeDisplayFontColor WRITE setActiveDisplayFontColor)
public:
    /// @{ Each read-out font's fields (name, size, style, colour), as Qt Designer edits them.
    ZELVO_FONT_FIELDS(normalDisplayFont, NormalDisplayFont)
    ZELVO_FONT_FIELDS(activeDisplayFont, ActiveDisplayFont)
    /// @}

    /// The read-out template a new control starts with.
    static inline const QString DefaultDisplayInfoFormat = DefaultReadoutFormat();

    /// @{ Whether the size read-out is drawn.
    bool DisplayInfo() const { return m_displayInfo; }
    void SetDisplayInfo(bool on) { storeAndRepaint(m_displayInfo, on); }
    /// @}
    /// @{ The font of the read-out in the normal look; setting copies the given font.
    TFont* NormalDisplayFont() const { return &m_normalDisplayFont; }
    void SetNormalDisplayFont(const TFont* font) { if (font) m_normalDisplayFont.Assign(*font); }
    /// @}
    /// @{ The font of the read-out in the active look; setting copies the given font.
    TFont* ActiveDisplayFont() const { return &m_activeDisplayFont; }
    void SetActiveDisplayFont(const TFont* font) { if (font) m_activeDisplayFont.Assign(*font); }
    /// @}
    /// @{ The read-out template (see DisplayText).
    QString DisplayInfoFormat() const { return m_displayInfoFormat; }
    void SetDisplayInfoFormat(const QString& format) { storeAndRepaint(m_displayInfoFormat, format); }
    /// @}

    /// The read-out text: the template with %w, %h, %l and %t (any letter case) replaced
    /// by ShapeWidth, ShapeHeight, ShapeLeft and ShapeTop.
    QString DisplayText() const;

protected:
    /// For the concrete controls: traits select the boxes and the shape's behaviour.
    TZelvoReadoutShape(QWidget* owner, const TZelvoShapeTraits& traits);
    /// Draws the read-out in the shape's top-left corner when it fits.
    void PaintReadout() override;

private:
    bool m_displayInfo = false;
    mutable TFont m_normalDisplayFont; // mutable: handed out for editing
    mutable TFont m_activeDisplayFont;
    QString m_displayInfoFormat;
};

#undef ZELVO_FONT_FIELDS

} // namespace Zelvo
