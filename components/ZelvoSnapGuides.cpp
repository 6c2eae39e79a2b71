/*
 * Collects the snap lines of the control's siblings and draws up to two one-pixel guides across
 * its parent. The lines are cached at the first request and the guide widgets are reused from call
 * to call, so clear() or hide() has to run between drags, or the next one snaps to old positions.
 * Both ways of showing end in place(), which makes, moves or hides one guide.
 */
#include "ZelvoSnapGuides_p.h"

#include <algorithm>

namespace Zelvo {

namespace {
const QString kGuideName = QStringLiteral("qt_zelvo_snap_guide");
} // namespace

const TZelvoSnapLines<std::int64_t>& TZelvoSnapGuides::siblingLines()
{
    // Siblings moved later, or a new setIgnored() filter, count only once clear() or hide() has
    // reset the cache.
    if (m_lines) return *m_lines;
    m_lines.emplace();
    const QWidget* parent = m_control->parentWidget();
    if (!parent) return *m_lines;
    const QObjectList& children = parent->children();
    m_lines->x.reserve(3 * children.size());
    m_lines->y.reserve(3 * children.size());
    for (const QObject* child : children) {
        if (!child->isWidgetType()) continue;
        const auto* w = static_cast<const QWidget*>(child);
        // Another control's guides are no siblings either (its drag may still be open).
        if (w == m_control || w->isWindow() || !w->isVisible() || isGuide(w) || w->objectName() == kGuideName ||
            w->objectName() == QLatin1String(SelectionFrameName) || (m_ignored && m_ignored(w)))
            continue;
        const QRect g = w->geometry();
        const std::int64_t x = g.x(), y = g.y();
        // The far edge is x plus width because QRect::right() is one less: x 10 and width 21 give
        // 10, 20 and 31.
        m_lines->x.insert(m_lines->x.end(), {x, x + g.width() / 2, x + g.width()});
        m_lines->y.insert(m_lines->y.end(), {y, y + g.height() / 2, y + g.height()});
    }
    return *m_lines;
}

void TZelvoSnapGuides::show(const TZelvoGuides<std::int64_t>& guides)
{
    place(m_vertical, guides.x, Qt::Vertical);
    place(m_horizontal, guides.y, Qt::Horizontal);
}

void TZelvoSnapGuides::showOn(const TZelvoEdges<std::int64_t>& applied, const TZelvoGuides<std::int64_t>& guides)
{
    show(GuidesOn(applied, guides));
}

void TZelvoSnapGuides::clear()
{
    // Deleting a guide nulls its QPointer, so a later place() makes a new one.
    delete m_vertical.data();
    delete m_horizontal.data();
    m_lines.reset();
}

void TZelvoSnapGuides::hide()
{
    if (m_vertical) m_vertical->hide();
    if (m_horizontal) m_horizontal->hide();
    m_lines.reset();
}

void TZelvoSnapGuides::place(QPointer<QWidget>& line, const std::optional<std::int64_t>& at,
                             Qt::Orientation orientation)
{
    QWidget* parent = m_control->parentWidget();
    if (!at || !parent) {
        if (line) line->hide();
        return;
    }
    if (!line || line->parentWidget() != parent) {
        delete line.data();
        line = new QWidget(parent);
        line->setObjectName(kGuideName);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, m_control->palette().color(QPalette::Highlight));
        line->setPalette(palette);
    }
    // A line on the parent's far edge is drawn on its last pixel.
    if (orientation == Qt::Vertical) {
        // Clamped in 64 bits before the cast: in a parent 200 wide, 200 becomes 199. The max()
        // keeps the upper bound from dropping below 0, as std::clamp requires.
        const int x = static_cast<int>(std::clamp<std::int64_t>(*at, 0, std::max(0, parent->width() - 1)));
        line->setGeometry(x, 0, 1, parent->height());
    } else {
        const int y = static_cast<int>(std::clamp<std::int64_t>(*at, 0, std::max(0, parent->height() - 1)));
        line->setGeometry(0, y, parent->width(), 1);
    }
    line->raise();
    line->show();
}

} // namespace Zelvo
