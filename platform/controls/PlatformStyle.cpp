/*
 * Answers a widget's questions about sizes and rectangles with fixed compact values where they
 * matter, and passes the rest to the Fusion base style. Combo box and group box geometry is worked
 * out left to right in the helper functions, then mirrored for right-to-left layouts. Group box
 * painting asks subControlRect for the same rectangles that layout uses, so the drawn frame and
 * title stay in step with the reported geometry.
 */
#include "PlatformStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace Zelvo {

namespace {
// The frame of a drop-down list and of a push button, each side.
constexpr int kFrame = 1;
} // namespace

TPlatformStyle::TPlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TPlatformStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return IndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return IndicatorSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize TPlatformStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Only the height is replaced; the width still comes from Fusion's measurement of the
    // contents.
    if (type == CT_ItemViewItem) result.setHeight(ListItemHeight);
    return result;
}

QRect TPlatformStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                     const QWidget* widget) const
{
    // The popup list's rectangle is left to the base style, because comboRect would answer it with
    // the box's own rectangle.
    if (control == CC_ComboBox && sub != SC_ComboBoxListBoxPopup) return comboRect(option, sub);
    if (control == CC_GroupBox) return groupBoxRect(option, sub, widget);
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

// The text of a push button may use all of the button inside its frame.
QRect TPlatformStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_PushButtonContents) return option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    return QProxyStyle::subElementRect(element, option, widget);
}

// A drop-down list: its frame, the arrow button inside the right edge, the text in the rest.
QRect TPlatformStyle::comboRect(const QStyleOptionComplex* option, SubControl sub) const
{
    const QRect r = option->rect;
    const QRect inside = r.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    // QRect::right() is the last pixel inside, hence the + 1. In a 100 by 22 box at the origin,
    // inside spans x 1 to 98, the arrow 86 to 98 and the text 1 to 85.
    const QRect arrow(inside.right() - ComboArrowWidth + 1, inside.top(), ComboArrowWidth, inside.height());
    QRect result;
    switch (sub) {
    case SC_ComboBoxArrow: result = arrow; break;
    case SC_ComboBoxEditField: result = QRect(inside.left(), inside.top(), arrow.left() - inside.left(), inside.height()); break;
    default: result = r; break;
    }
    return visualRect(option->direction, r, result);
}

// The title sits on the frame's top line, which runs through the middle of the text.
QRect TPlatformStyle::groupBoxRect(const QStyleOptionComplex* option, SubControl sub, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box) return QProxyStyle::subControlRect(CC_GroupBox, option, sub, widget);
    const QRect r = option->rect;
    const QFontMetrics metrics = option->fontMetrics;
    const bool titled = !box->text.isEmpty();
    const int textHeight = metrics.height();
    // Without a title the frame fills the whole rectangle; with a 15-pixel text height its top
    // moves down by 7.
    const QRect frame = r.adjusted(0, titled ? textHeight / 2 : 0, 0, 0);
    QRect result;
    switch (sub) {
    case SC_GroupBoxFrame: result = frame; break;
    case SC_GroupBoxLabel:
        if (!titled) return {};
        // The 2 extra pixels leave one on each side of the text, which drawGroupBox takes off
        // again before drawing it.
        result = QRect(r.left() + GroupTitleIndent, r.top(),
                       metrics.horizontalAdvance(box->text, Qt::TextShowMnemonic) + 2, textHeight);
        break;
    // The top inset is the other half of the text height, so contents start just below the title:
    // 7 + 8 = 15 for a 15-pixel text, odd heights included.
    case SC_GroupBoxContents: result = frame.adjusted(2, titled ? textHeight - textHeight / 2 : 2, -2, -2); break;
    case SC_GroupBoxCheckBox: return {};
    default: return QProxyStyle::subControlRect(CC_GroupBox, option, sub, widget);
    }
    return visualRect(option->direction, r, result);
}

void TPlatformStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // The cast is tested here because drawGroupBox uses its own cast result without a check.
    if (control == CC_GroupBox && qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        drawGroupBox(option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// An etched frame (a shadow line with a light line beside it) and the title over its top line.
void TPlatformStyle::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QPalette& palette = option->palette;
    painter->save();
    if (box->subControls & SC_GroupBoxFrame) {
        const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
        painter->setPen(palette.color(QPalette::Light));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than the width and height given. In
        // a frame 100 wide the light line therefore runs from 1 to 99 and the darker one from 0 to
        // 98, both inside the frame.
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        const QRect label = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
        // Clears the frame line behind the title, so the frame has to be drawn first.
        painter->fillRect(label, palette.color(QPalette::Window));
        drawItemText(painter, label.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     palette, option->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

} // namespace Zelvo
