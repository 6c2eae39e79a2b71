/*
 * Keeps a control at its anchored distances from its parent's right and bottom edges. An event
 * filter on the control measures those distances after each move, resize or change of parent; a
 * filter on the parent uses them to work out new bounds when the parent resizes. The bounds go out
 * through m_place, and the move or resize this causes brings the control back to capture.
 */
#include "Anchoring.h"

#include <QEvent>
#include <QWidget>

TAnchoring::TAnchoring(QWidget* control, std::function<TAnchors()> anchors, std::function<void(const QRect&)> place)
    : QObject(control), m_control(control), m_anchors(std::move(anchors)), m_place(std::move(place))
{
    control->installEventFilter(this);
}

// The distances to the right and bottom edges are taken whenever the control moves or
// resizes, so they always describe where the control was last put.
void TAnchoring::capture()
{
    const QWidget* parent = m_control->parentWidget();
    if (!parent) return;
    if (parent != m_watchedParent) {
        if (m_watchedParent) m_watchedParent->removeEventFilter(this);
        const_cast<QWidget*>(parent)->installEventFilter(this);
        m_watchedParent = const_cast<QWidget*>(parent);
    }
    const QRect g = m_control->geometry();
    m_right = parent->width() - (g.x() + g.width());
    m_bottom = parent->height() - (g.y() + g.height());
}

void TAnchoring::follow()
{
    // With a parent 200 wide and a control at x 10, width 50, m_right is 140. When the parent
    // grows to 300, akRight alone moves the control to x 110, while akLeft with akRight keeps x
    // and widens it to 150.
    const QWidget* parent = m_control->parentWidget();
    const TAnchors anchors = m_anchors();
    QRect g = m_control->geometry();
    if (anchors.testFlag(akRight)) {
        if (anchors.testFlag(akLeft))
            g.setWidth(std::max(0, parent->width() - m_right - g.x()));
        else
            g.moveLeft(parent->width() - m_right - g.width());
    }
    if (anchors.testFlag(akBottom)) {
        if (anchors.testFlag(akTop))
            g.setHeight(std::max(0, parent->height() - m_bottom - g.y()));
        else
            g.moveTop(parent->height() - m_bottom - g.height());
    }
    if (g != m_control->geometry()) m_place(g);
}

bool TAnchoring::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == m_control && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ParentChange))
        capture();
    else if (watched == m_watchedParent && type == QEvent::Resize)
        follow();
    // Returning false lets the event go on to its receiver; the filter only observes.
    return false;
}
