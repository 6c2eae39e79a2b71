#pragma once
// TPopupMenu: the context menu a control shows on a right click.

#include <QMenu>

class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}

    // Shows the menu with its top-left corner at the screen point (x, y).
    void Popup(int x, int y) { popup(QPoint(x, y)); }
};
