#pragma once
// Keeps a control's distances to the edges of its parent that its Anchors name, when the
// parent is resized: anchored left and right it stretches, anchored right only it moves.

#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class QEvent;
class QWidget;

namespace Zelvo {

class TAnchorWatcher;

/// Keeps a control's distances to the parent's edges its Anchors name, as the parent is resized.
/// Held by value in the control, which passes it every event it receives.
class ZELVO_PLATFORM_EXPORT TAnchoring {
public:
    /// anchors reads the control's current Anchors; place gives it new bounds.
    TAnchoring(QWidget* control, std::function<TAnchors()> anchors, std::function<void(const QRect&)> place);
    /// Stops watching the parent.
    ~TAnchoring();
    /// @{ Not copyable: it watches one control.
    TAnchoring(const TAnchoring&) = delete;
    TAnchoring& operator=(const TAnchoring&) = delete;
    /// @}

    /// Every event the control receives: its moves, resizes and changes of parent matter here.
    void controlEvent(const QEvent* event);

private:
    friend class TAnchorWatcher;
    void capture();
    void follow();
    void watchParent(QWidget* parent);

    QWidget* m_control;
    QPointer<TAnchorWatcher> m_watcher;
    std::function<TAnchors()> m_anchors;
    std::function<void(const QRect&)> m_place;
    int m_right = 0;
    int m_bottom = 0;
    // The bounds the anchoring last gave, until someone else moves or resizes the control.
    std::optional<QRect> m_followed;
};

} // namespace Zelvo
