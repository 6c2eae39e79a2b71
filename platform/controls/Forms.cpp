#include "Forms.h"

#include "GraphicControl.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <vector>

namespace Zelvo {

namespace {

// A type of this file alone, so the standard templates sorted with it are not exported.
struct TabStop {
    int order;
    QWidget* widget;
};

// The controls the layout put directly in container, in their TabOrder; those without one
// (-1, or a graphic control) come last, in the order they were made.
std::vector<TabStop> controlsInTabOrder(const QWidget* container)
{
    std::vector<TabStop> controls;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A Qt widget's own parts (a spin box's edit, a memo's scroll bars) are not controls.
        if (!widget || widget->isWindow() || !dynamic_cast<TLoadable*>(widget)) continue;
        const QVariant order = widget->property("TabOrder");
        controls.push_back({order.isValid() && order.toInt() >= 0 ? order.toInt() : INT_MAX, widget});
    }
    std::stable_sort(controls.begin(), controls.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return controls;
}

// Depth first: each control, then the controls inside it, before its next sibling.
void collectFocusable(const QWidget* container, std::vector<QWidget*>& chain)
{
    for (const TabStop& control : controlsInTabOrder(container)) {
        if (control.widget->focusPolicy() != Qt::NoFocus) chain.push_back(control.widget);
        collectFocusable(control.widget, chain);
    }
}

// Chains the focus of the form's controls as the class library orders them, so that Tab
// finishes a group box before it moves on to the box's next sibling.  The form opens on
// its first windowed control: a graphic control that takes the keyboard is reached by Tab,
// never focused unasked.
void applyTabOrder(QWidget* form)
{
    std::vector<QWidget*> chain;
    collectFocusable(form, chain);
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    const auto first = std::find_if(chain.begin(), chain.end(),
                                    [](QWidget* w) { return !qobject_cast<TGraphicControl*>(w); });
    if (first != chain.end() && !form->focusWidget()) (*first)->setFocus(Qt::OtherFocusReason);
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    applyBorderStyle();
    setAutoFillBackground(true);
    m_font.OnChange = [this](TGraphicsObject*) { applyFont(); };
    SetColor(m_color);
    applyFont();
}

void TForm::SetColor(TColor color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorToQColor(color));
    setPalette(p);
}

void TForm::applyFont()
{
    setFont(m_font.ToQFont());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorToQColor(m_font.Color()));
    setPalette(p);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    applyBorderStyle();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    m_borderIcons = icons;
    applyBorderStyle();
}

namespace {

// The class library's frames as Qt window flags.  They name every button the window gets
// (CustomizeWindowHint): without that, Qt and the window system give an ordinary window
// all three buttons, and every window its system menu.
Qt::WindowFlags frameFlags(TForm::TBorderStyle style, TForm::TBorderIcons icons)
{
    Qt::WindowFlags flags = (style == TForm::bsDialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if (style != TForm::bsSizeable) flags |= Qt::MSWindowsFixedSizeDialogHint;
    // The buttons belong to the system menu: without it the title bar has none.
    if (!icons.testFlag(TForm::biSystemMenu)) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog frame minimises and maximises never; a fixed-size one cannot be maximised,
    // so its maximise button is left out rather than offered and refused.
    if (style != TForm::bsDialog && icons.testFlag(TForm::biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (style == TForm::bsSizeable && icons.testFlag(TForm::biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    // The help button takes the place of minimise and maximise: a dialog frame always has
    // room for it, another frame only when it asks for neither.
    const bool minMax = icons & (TForm::biMinimize | TForm::biMaximize);
    if (icons.testFlag(TForm::biHelp) && (style == TForm::bsDialog || !minMax))
        flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

// A width or height from a form file as Qt takes it for a widget: a negative one is 0.
int widgetExtent(int extent) { return std::clamp(extent, 0, QWIDGETSIZE_MAX); }

} // namespace

// A sizeable frame is a window the user resizes; a single or dialog frame keeps the size
// the form gives it.
void TForm::applyBorderStyle()
{
    const Qt::WindowFlags flags = frameFlags(m_borderStyle, m_borderIcons);
    if (isVisible() && windowHandle()) {
        // setWindowFlags would hide a shown form, and end a modal one's loop: its window
        // takes the new flags as it is.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    if (m_borderStyle == bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

// The fixed size of a single or dialog frame follows ClientWidth and ClientHeight, so that
// a form file may set them before or after BorderStyle.
void TForm::setClientSize(int width, int height)
{
    const QSize size(widgetExtent(width), widgetExtent(height));
    if (m_borderStyle == bsSizeable)
        resize(size);
    else
        setFixedSize(size);
}

void TForm::Loaded()
{
    applyTabOrder(this);
}

void TForm::LoadLayout(const QString& resource, const THandlerTable& handlers)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot read %1").arg(resource));
    ReadComponentInto(this, QString::fromUtf8(file.readAll()), handlers);
}

void TForm::DoCreate()
{
    GuardEvent([this] { OnCreate(this); });
}

int TForm::ShowModal()
{
    return exec();
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen the first time only; over the main form at every showing.
    const bool first = !m_shown;
    m_shown = true;
    QRect area;
    if (m_position == poScreenCenter && first && screen()) area = screen()->availableGeometry();
    if (m_position == poMainFormCenter) {
        const QWidget* main = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (main && main != this) area = main->frameGeometry();
    }
    // move() places the frame, so it is the frame that is centred.
    if (area.isValid()) move(area.center() - QRect(QPoint(), frameGeometry().size()).center());
}

// Escape presses the form's Cancel button, when it has one; it never closes a form by
// itself (a form closes through its buttons or its window's close command).
void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (isModal())
        for (TButton* button : findChildren<TButton*>())
            if (button->Cancel()) {
                button->click();
                return;
            }
    event->ignore();
}

} // namespace Zelvo
