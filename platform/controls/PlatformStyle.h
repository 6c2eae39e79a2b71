#pragma once
// TPlatformStyle: Qt's Fusion look with the compact metrics the platform's stored
// layouts were made for: 13-pixel check and radio indicators close to their captions,
// 16-pixel list items, drop-down lists whose text and arrow fit a 22-pixel box, and
// group-box titles set into the frame's top line instead of above it.

#include "ZelvoPlatformExport.h"

#include <QProxyStyle>

namespace Zelvo {

/// Qt's Fusion look with the compact metrics the platform's stored layouts were made for.
class ZELVO_PLATFORM_EXPORT TPlatformStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// The side of a check box's or radio button's indicator in pixels.
    static constexpr int IndicatorSize = 13;
    /// The gap between an indicator and its caption in pixels.
    static constexpr int IndicatorSpacing = 4;
    /// The height of a list item in pixels.
    static constexpr int ListItemHeight = 16;
    /// Narrower than the platform's own arrow button, so that the fallback fonts, wider
    /// than the platform's, still fit the stored widths ("cmCustom" in 69 pixels).
    static constexpr int ComboArrowWidth = 13;
    /// Where a group box's title starts, from the frame's left edge.
    static constexpr int GroupTitleIndent = 8;

    /// Fusion with the platform's metrics.
    TPlatformStyle();

    /// @{ Fusion's answers, with the platform's sizes for indicators, list items, drop-down lists and group boxes.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
                            /// @}

private:
    QRect comboRect(const QStyleOptionComplex* option, SubControl sub) const;
    QRect groupBoxRect(const QStyleOptionComplex* option, SubControl sub, const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace Zelvo
