#pragma once
// A sizing shape with the size read-out: a text template filled with the shape's
// geometry, drawn in the top-left of the shape when it fits.

#include "ZelvoComponentsExport.h"
#include "ZelvoSizingShape.h"

#include "Font.h"

#include <QString>

namespace Zelvo {

class ZELVO_COMPONENTS_EXPORT TZelvoReadoutShape : public TZelvoSizingShape {
    Q_OBJECT
    // The template has no stored default: form files always carry it.
    Q_CLASSINFO("AlwaysStored", "DisplayInfoFormat")
public:
    static inline const QString DefaultDisplayInfoFormat = QStringLiteral("w: %w h: %h l: %l t: %t");

    bool DisplayInfo() const { return m_displayInfo; }
    void SetDisplayInfo(bool on) { storeAndRepaint(m_displayInfo, on); }
    TFont* NormalDisplayFont() const { return m_normalDisplayFont; }
    void SetNormalDisplayFont(const TFont* font) { if (font) m_normalDisplayFont->Assign(*font); }
    TFont* ActiveDisplayFont() const { return m_activeDisplayFont; }
    void SetActiveDisplayFont(const TFont* font) { if (font) m_activeDisplayFont->Assign(*font); }
    QString DisplayInfoFormat() const { return m_displayInfoFormat; }
    void SetDisplayInfoFormat(const QString& format) { storeAndRepaint(m_displayInfoFormat, format); }

    // The read-out text: the template with %w, %h, %l and %t (any letter case) replaced
    // by ShapeWidth, ShapeHeight, ShapeLeft and ShapeTop.
    QString DisplayText() const;

protected:
    TZelvoReadoutShape(QWidget* owner, const TZelvoShapeTraits& traits);
    void PaintReadout() override;

private:
    bool m_displayInfo = false;
    TFont* m_normalDisplayFont;
    TFont* m_activeDisplayFont;
    QString m_displayInfoFormat;
};

} // namespace Zelvo
