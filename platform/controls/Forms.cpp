#include "Forms.h"

#include "GraphicControl.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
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

// The class library's frames: a sizeable border is an ordinary window, which the user can
// minimise and maximise; a dialog or single frame is a dialog of a fixed size.
void TForm::applyBorderStyle()
{
    const Qt::WindowFlags frame = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_borderStyle == bsSizeable) {
        setWindowFlags(Qt::Window | frame | Qt::WindowMinMaxButtonsHint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setWindowFlags(Qt::Dialog | frame | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(size());
    }
}

void TForm::Loaded()
{
    if (m_borderStyle != bsSizeable) setFixedSize(size());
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
