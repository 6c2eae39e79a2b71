#include "Anchoring.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <array>
#include <unordered_set>

namespace Zelvo {

using i64 = std::int64_t;

// One watcher per parent aligns its aligned children and tells its anchored children about a
// resize.  Qt's event filter list costs linear time to add to or remove from, so a filter per
// child would make creating and destroying many controls on one parent quadratic; the
// control's own events come through TAnchoring::controlEvent, which costs no QObject per control.
class TAnchorWatcher : public QObject {
public:
    static TAnchorWatcher* of(QWidget* parent)
    {
        TAnchorWatcher*& watcher = registry()[parent];
        if (!watcher) watcher = new TAnchorWatcher(parent);
        return watcher;
    }

    void add(TAnchoring* child) { m_children.insert(child); }
    void remove(TAnchoring* child)
    {
        m_children.erase(child);
        m_aligned.erase(child);
    }
    // The aligned children are kept apart, so that a parent without any (most) spends nothing
    // on alignment when its children come and go.
    void setAligned(TAnchoring* child, bool aligned)
    {
        if (aligned) m_aligned.insert(child);
        else m_aligned.erase(child);
    }
    bool aligning() const { return m_aligning > 0; }

    // A placement's handler may change the bounds of another aligned child, which then stand
    // where it put them until the pass ends; one more pass puts them in their strips.
    void align(TAnchoring* requester, const std::optional<TPlacedBounds>& request, const QObject* leaving = nullptr)
    {
        if (m_aligning) {
            m_alignAgain = true;
            return;
        }
        const QPointer<TAnchorWatcher> alive(this);
        alignOnce(requester, request, leaving);
        if (alive && m_alignAgain) {
            m_alignAgain = false;
            alignOnce(nullptr, std::nullopt, leaving);
        }
        if (alive) m_alignAgain = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize: {
            const QPointer<TAnchorWatcher> alive(this);
            if (!m_aligned.empty()) align(nullptr, std::nullopt);
            if (!alive) return false;
            // A child may leave the set while it follows (a handler may reparent or
            // destroy it), so walk a copy and skip any that has gone.
            const std::vector<TAnchoring*> children(m_children.begin(), m_children.end());
            for (TAnchoring* child : children)
                if (m_children.count(child) && child->m_client->AlignToKeep() == alNone) child->follow();
            break;
        }
        case QEvent::ChildRemoved:
            // Sent while the child still names this parent.
            if (!m_aligned.empty()) align(nullptr, std::nullopt, static_cast<QChildEvent*>(event)->child());
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit TAnchorWatcher(QWidget* parent) : QObject(parent)
    {
        parent->installEventFilter(this);
    }
    ~TAnchorWatcher() override { registry().remove(parent()); }

    void alignOnce(TAnchoring* requester, const std::optional<TPlacedBounds>& request, const QObject* leaving)
    {
        const auto* parent = static_cast<QWidget*>(this->parent());
        std::vector<TAnchoring*> children;
        std::vector<TAlignedItem> items;
        for (TAnchoring* child : m_aligned) {
            const TAlign align = child->m_client->AlignToKeep();
            // A child on its way to another parent has left already.
            if (align == alNone || child->m_control == leaving || child->m_control->parentWidget() != parent ||
                !TakesRoomInParent(child->m_control))
                continue;
            children.push_back(child);
            const bool asks = child == requester && request;
            items.push_back({align, asks ? *request : child->m_client->PlacedBounds(), child->m_serial});
        }
        if (children.empty()) return;
        const std::vector<TPlacedBounds> placed = ArrangeAligned(parent->width(), parent->height(), items);
        // Counted down however the pass ends: a handler may raise an error, or delete the parent.
        struct Pass {
            QPointer<TAnchorWatcher> watcher;
            explicit Pass(TAnchorWatcher* w) : watcher(w) { ++w->m_aligning; }
            ~Pass()
            {
                if (watcher) --watcher->m_aligning;
            }
        } pass(this);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // A handler of an earlier placement may have destroyed or reparented this one.
            if (!m_aligned.count(children[i])) continue;
            children[i]->m_client->PlaceAnchored(placed[i]);
            if (!pass.watcher) return;
        }
    }

    static QHash<const QObject*, TAnchorWatcher*>& registry()
    {
        static QHash<const QObject*, TAnchorWatcher*> watchers;
        return watchers;
    }

    std::unordered_set<TAnchoring*> m_children;
    std::unordered_set<TAnchoring*> m_aligned;
    int m_aligning = 0;
    bool m_alignAgain = false;
};

QRect WidgetRectOf(const TPlacedBounds& b)
{
    // Qt keeps widget geometry in int and adds position and size.
    constexpr i64 coord = 1 << 24;
    return QRect(int(std::clamp<i64>(b.left, -coord, coord)), int(std::clamp<i64>(b.top, -coord, coord)),
                 int(std::clamp<i64>(b.width, 0, QWIDGETSIZE_MAX)), int(std::clamp<i64>(b.height, 0, QWIDGETSIZE_MAX)));
}

namespace {
std::uint64_t nextSerial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}
} // namespace

TAnchoring::TAnchoring(QWidget* control, TAnchorClient* client)
    : m_control(control), m_client(client), m_serial(nextSerial())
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
// comes back to its place when the parent grows again.  They come from the bounds, which
// may lie beyond what the widget holds.
void TAnchoring::capture()
{
    QWidget* parent = m_control->parentWidget();
    watchParent(parent);
    if (!parent) return;
    const TPlacedBounds b = m_client->PlacedBounds();
    if (m_followed && b == *m_followed) return;
    m_followed.reset();
    m_right = i64{parent->width()} - (b.left + b.width);
    m_bottom = i64{parent->height()} - (b.top + b.height);
}

void TAnchoring::follow()
{
    const QWidget* parent = m_control->parentWidget();
    if (!parent) return;
    const TAnchors anchors = m_client->AnchorsToKeep();
    const TPlacedBounds now = m_client->PlacedBounds();
    TPlacedBounds b = now;
    if (anchors.testFlag(akRight)) {
        if (anchors.testFlag(akLeft))
            b.width = std::max<i64>(0, parent->width() - m_right - b.left);
        else
            b.left = parent->width() - m_right - b.width;
    }
    if (anchors.testFlag(akBottom)) {
        if (anchors.testFlag(akTop))
            b.height = std::max<i64>(0, parent->height() - m_bottom - b.top);
        else
            b.top = parent->height() - m_bottom - b.height;
    }
    if (b == now) return;
    m_followed = b;
    m_client->PlaceAnchored(b);
}

void TAnchoring::realign(const std::optional<TPlacedBounds>& request)
{
    QWidget* parent = m_control->parentWidget();
    if (!parent) return;
    watchParent(parent);
    m_watcher->setAligned(this, m_client->AlignToKeep() != alNone);
    m_watcher->align(this, request);
}

bool TAnchoring::aligning() const
{
    return m_watcher && m_watcher->aligning();
}

void TAnchoring::controlEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        capture();
        break;
    case QEvent::ParentChange:
        capture();
        if (m_client->AlignToKeep() != alNone) realign();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (m_client->AlignToKeep() != alNone) realign();
        break;
    default:
        break;
    }
}

bool TakesRoomInParent(const QWidget* w)
{
    return !(w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

TAnchors AnchorsOfAlign(TAlign align)
{
    switch (align) {
    case alNone: return TAnchors(akLeft) | akTop;
    case alTop: return TAnchors(akLeft) | akTop | akRight;
    case alBottom: return TAnchors(akLeft) | akRight | akBottom;
    case alLeft: return TAnchors(akLeft) | akTop | akBottom;
    case alRight: return TAnchors(akRight) | akTop | akBottom;
    case alClient: return TAnchors(akLeft) | akTop | akRight | akBottom;
    }
    return TAnchors(akLeft) | akTop;
}

std::vector<TPlacedBounds> ArrangeAligned(i64 width, i64 height, const std::vector<TAlignedItem>& items)
{
    std::vector<TPlacedBounds> placed(items.size());
    // What the strips placed so far have left.
    i64 left = 0, top = 0, right = width, bottom = height;
    // The child nearest the kind's edge first; at the same place, the one made first.
    const auto nearer = [](TAlign align, const TAlignedItem& a, const TAlignedItem& b) {
        const auto key = [align](const TPlacedBounds& r) -> i64 {
            switch (align) {
            case alTop: return r.top;
            case alBottom: return -(r.top + r.height);
            case alLeft: return r.left;
            case alRight: return -(r.left + r.width);
            default: return 0;
            }
        };
        const i64 ka = key(a.bounds), kb = key(b.bounds);
        return ka != kb ? ka < kb : a.serial < b.serial;
    };
    for (TAlign align : std::array{alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<std::size_t> kind;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].align == align) kind.push_back(i);
        std::sort(kind.begin(), kind.end(),
                  [&](std::size_t a, std::size_t b) { return nearer(align, items[a], items[b]); });
        for (std::size_t i : kind) {
            const i64 w = items[i].bounds.width, h = items[i].bounds.height;
            const i64 across = std::max<i64>(0, right - left), down = std::max<i64>(0, bottom - top);
            switch (align) {
            case alTop: placed[i] = {left, top, across, h}; top += std::max<i64>(0, h); break;
            case alBottom: placed[i] = {left, bottom - h, across, h}; bottom -= std::max<i64>(0, h); break;
            case alLeft: placed[i] = {left, top, w, down}; left += std::max<i64>(0, w); break;
            case alRight: placed[i] = {right - w, top, w, down}; right -= std::max<i64>(0, w); break;
            default: placed[i] = {left, top, across, down}; break;
            }
        }
    }
    return placed;
}

} // namespace Zelvo
