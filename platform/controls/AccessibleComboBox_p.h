#pragma once
// The accessible interface of the platform's combo boxes.  Qt's own names a combo box by
// its current entry on Unix, whatever name the widget was given; screen readers there then
// announce the value where the caption belongs.  This one answers with the widget's name
// (the caption its label gives it, see TLabel.FocusControl), and behaves as Qt's otherwise.

#include <QAccessibleWidget>

class QComboBox;

namespace Zelvo {

/// A combo box for assistive tools: named by its accessible name or its label, else by its
/// current entry; its value the current entry; the drop-down list (and the edit of an
/// editable box) as its children; opened and closed by its actions.
class TAccessibleComboBox : public QAccessibleWidget {
public:
    explicit TAccessibleComboBox(QComboBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* box() const;
    QString currentText() const;
};

/// Installs the factory that gives TComboBox and TColorBox their interface; called by their
/// constructors, so that it is there before any tool asks for one.
void InstallComboBoxAccessibility();

} // namespace Zelvo
