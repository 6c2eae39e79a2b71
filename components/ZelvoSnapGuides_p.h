#pragma once
// What one drag snaps to, and shows while it does: the lines of the control's visible
// siblings, gathered once a drag, and the guide lines across the parent, thin widgets above
// the siblings that take no mouse input, made at the first snap and removed as the drag ends.

#include "ZelvoSizingCore.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace Zelvo {

class TZelvoSnapGuides {
public:
    /// Guides for the drags of control, drawn in its parent.
    explicit TZelvoSnapGuides(QWidget* control) : m_control(control) {}
    ~TZelvoSnapGuides() { clear(); }
    TZelvoSnapGuides(const TZelvoSnapGuides&) = delete;
    TZelvoSnapGuides& operator=(const TZelvoSnapGuides&) = delete;

    /// The edges and centre lines of the visible siblings, as they were at the drag's first use.
    const TZelvoSnapLines<std::int64_t>& siblingLines();
    /// Shows a vertical guide at guides.x and a horizontal one at guides.y, hides the others.
    void show(const TZelvoGuides<std::int64_t>& guides);
    /// Shows the guides along the lines that the applied bounds lie on: the rules after
    /// snapping (equal sides, the parent, the filter) may have taken an edge off its line.
    void showOn(const TZelvoEdges<std::int64_t>& applied, const TZelvoGuides<std::int64_t>& guides);
    /// Siblings for which ignored says true are no lines to snap to (a selection's own shapes).
    void setIgnored(std::function<bool(const QWidget*)> ignored) { m_ignored = std::move(ignored); }
    /// Ends the drag: removes the guides and forgets the siblings' lines.
    void clear();
    /// Ends the drag while Qt may be walking the parent's children (hiding them, or telling
    /// them of a deactivated window): hides the guides, which clear() or the end removes.
    void hide();
    /// Whether w is one of the guides, which are no siblings to snap to.
    bool isGuide(const QWidget* w) const { return w && (w == m_vertical || w == m_horizontal); }

private:
    void place(QPointer<QWidget>& line, const std::optional<std::int64_t>& at, Qt::Orientation orientation);

    QWidget* m_control;
    QPointer<QWidget> m_vertical;
    QPointer<QWidget> m_horizontal;
    std::optional<TZelvoSnapLines<std::int64_t>> m_lines;
    std::function<bool(const QWidget*)> m_ignored;
};

/// The object name of a selection's frame, which is no sibling to snap to either.
inline const char* const SelectionFrameName = "qt_zelvo_selection_frame";

} // namespace Zelvo
