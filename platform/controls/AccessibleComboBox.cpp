#include "AccessibleComboBox_p.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace Zelvo {

namespace {

QAccessibleInterface* comboBoxInterface(const QString&, QObject* object)
{
    // Asked first with the object's own class, so a subclass of either gets it too.
    if (!qobject_cast<TComboBox*>(object) && !qobject_cast<TColorBox*>(object)) return nullptr;
    return new TAccessibleComboBox(static_cast<QComboBox*>(object));
}

} // namespace

TAccessibleComboBox::TAccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* TAccessibleComboBox::box() const { return static_cast<QComboBox*>(widget()); }

QString TAccessibleComboBox::currentText() const
{
    return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
}

// The drop-down list, then the edit of an editable box.
int TAccessibleComboBox::childCount() const { return box()->isEditable() ? 2 : 1; }

QAccessibleInterface* TAccessibleComboBox::child(int index) const
{
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int TAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
    return -1;
}

// x and y are screen coordinates; only the edit lies inside the box's own area.
QAccessibleInterface* TAccessibleComboBox::childAt(int x, int y) const
{
    if (!box()->isEditable()) return nullptr;
    const QLineEdit* edit = box()->lineEdit();
    return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y) ? child(1) : nullptr;
}

// The box is the focus proxy of its edit: the edit never has Qt's focus, but it is where
// an editable box's text is typed.
QAccessibleInterface* TAccessibleComboBox::focusChild() const
{
    return box()->isEditable() ? child(1) : nullptr;
}

QString TAccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return currentText();
    const QString text = QAccessibleWidget::text(t);
    // A box that nothing names is known by its entry, as Qt's own are.
    return t == QAccessible::Name && text.isEmpty() ? currentText() : text;
}

QAccessible::State TAccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
}

QStringList TAccessibleComboBox::actionNames() const { return {showMenuAction(), pressAction()}; }

QString TAccessibleComboBox::localizedActionDescription(const QString& actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void TAccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList TAccessibleComboBox::keyBindingsForAction(const QString&) const { return {}; }

void InstallComboBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(comboBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Zelvo
