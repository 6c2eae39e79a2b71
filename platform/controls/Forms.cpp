#include "Forms.h"

#include "StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace Zelvo {

namespace {

// A type of this file alone, so the standard templates sorted with it are not exported.
struct TabStop {
    int order;
    QWidget* widget;
};

// Chains the focus of each container's children in their TabOrder.
void applyTabOrder(QWidget* container)
{
    std::vector<TabStop> ordered;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        applyTabOrder(widget);
        const QVariant order = widget->property("TabOrder");
        if (order.isValid() && order.toInt() >= 0) ordered.push_back({order.toInt(), widget});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (size_t i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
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
    setSizeGripEnabled(false);
    const bool fixed = style != bsSizeable;
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, fixed);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, !fixed);
    if (fixed) setFixedSize(size());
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
