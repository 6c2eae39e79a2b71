#pragma once
// TPopupMenu: the context menu a control shows on a right click.

#include "ZelvoPlatformExport.h"

#include <QAction>
#include <QMenu>

namespace Zelvo {

/// The context menu a control shows on a right click.
class ZELVO_PLATFORM_EXPORT TPopupMenu : public QMenu {
    Q_OBJECT
public:
    /// Creates an empty menu.
    explicit TPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}

    /// Shows the menu with its top-left corner at the screen point (x, y).
    void Popup(int x, int y) { popup(QPoint(x, y)); }
};

/// TMenuItem: one entry of the menu that owns it; the caption "-" makes a separator.
class ZELVO_PLATFORM_EXPORT TMenuItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    /// Creates the item and adds it to owner when that is a menu.
    explicit TMenuItem(QObject* owner = nullptr) : QObject(owner), m_action(new QAction(this))
    {
        if (auto* menu = qobject_cast<QMenu*>(owner)) menu->addAction(m_action);
    }

    /// @{ The entry's text; "-" makes a separator.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption)
    {
        m_caption = caption;
        // A separator is its line alone: a style may draw a separator's text beside it.
        const bool separator = caption == QLatin1String("-");
        m_action->setSeparator(separator);
        m_action->setText(separator ? QString() : caption);
    }
    /// @}
    /// The Qt action that shows the item in its menu.
    QAction* Action() const { return m_action; }

private:
    QString m_caption;
    QAction* m_action;
};

} // namespace Zelvo
