#include "Anchoring.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <unordered_set>

namespace Zelvo {

// One watcher per parent tells all its anchored children about a resize. Qt's event
// filter list costs linear time to add to or remove from, so a filter per child would make
// creating and destroying many controls on one parent quadratic; the control's own events
// come through TAnchoring::controlEvent, which costs no QObject per control.
class TAnchorWatcher : public QObject {
public:
    static TAnchorWatcher* of(QWidget* parent)
    {
        TAnchorWatcher*& watcher = registry()[parent];
        if (!watcher) watcher = new TAnchorWatcher(parent);
        return watcher;
    }

    void add(TAnchoring* child) { m_children.insert(child); }
    void remove(TAnchoring* child) { m_children.erase(child); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            // A child may leave the set while it follows (a handler may reparent or
            // destroy it), so walk a copy and skip any that has gone.
            const std::vector<TAnchoring*> children(m_children.begin(), m_children.end());
            for (TAnchoring* child : children)
                if (m_children.count(child)) child->follow();
        }
        return false;
    }

private:
    explicit TAnchorWatcher(QWidget* parent) : QObject(parent)
    {
        parent->installEventFilter(this);
    }
    ~TAnchorWatcher() override { registry().remove(parent()); }

    static QHash<const QObject*, TAnchorWatcher*>& registry()
    {
        static QHash<const QObject*, TAnchorWatcher*> watchers;
        return watchers;
    }

    std::unordered_set<TAnchoring*> m_children;
};

TAnchoring::TAnchoring(QWidget* control, std::function<TAnchors()> anchors, std::function<void(const QRect&)> place)
    : m_control(control), m_anchors(std::move(anchors)), m_place(std::move(place))
{
}

TAnchoring::~TAnchoring()
{
    if (m_watcher) m_watcher->remove(this);
}

void TAnchoring::watchParent(QWidget* parent)
{
    // Called on every move and resize, mostly with the parent already watched.
    if ((m_watcher ? m_watcher->parent() : nullptr) == parent) return;
    TAnchorWatcher* watcher = parent ? TAnchorWatcher::of(parent) : nullptr;
    if (m_watcher) m_watcher->remove(this);
    m_watcher = watcher;
    if (m_watcher) m_watcher->add(this);
}

// The distances to the right and bottom edges are taken whenever the control is moved or
// resized by anyone but its anchoring, so they always describe where it was last put.
// Following a small parent may clamp a size at 0; the distances stay, so the control
// comes back to its place when the parent grows again.
void TAnchoring::capture()
{
    QWidget* parent = m_control->parentWidget();
    watchParent(parent);
    if (!parent) return;
    const QRect g = m_control->geometry();
    if (m_followed && g == *m_followed) return;
    m_followed.reset();
    m_right = parent->width() - (g.x() + g.width());
    m_bottom = parent->height() - (g.y() + g.height());
}

void TAnchoring::follow()
{
    const QWidget* parent = m_control->parentWidget();
    if (!parent) return;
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
    if (g == m_control->geometry()) return;
    m_followed = g;
    m_place(g);
}

void TAnchoring::controlEvent(const QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ParentChange) capture();
}

} // namespace Zelvo
