#pragma once
// TControlOf<W>: a Qt widget W as one of the platform's windowed standard controls:
// bounds as Left, Top, Width and Height, Anchors, TabOrder, Hint, and the loading state
// that form files set (TLoadable).  Each concrete control publishes these with ZELVO_CONTROL_PROPERTIES.

#include "Anchoring.h"
#include "ExceptionHandler.h"
#include "Loadable.h"
#include "PlatformEnums.h"

#include <QWidget>

namespace Zelvo {

template <typename W>
/// A Qt widget W as one of the platform's windowed standard controls: bounds, Anchors, TabOrder, Hint and the loading state.
class TControlOf : public W, public TLoadable, private TAnchorClient {
public:
    /// Creates the widget inside owner.
    explicit TControlOf(QWidget* owner = nullptr) : W(owner) {}

    /// The left edge in the parent's coordinates.
    int Left() const { return this->x(); }
    /// Moves the left edge to left.
    void SetLeft(int left) { this->move(left, this->y()); }
    /// The top edge in the parent's coordinates.
    int Top() const { return this->y(); }
    /// Moves the top edge to top.
    void SetTop(int top) { this->move(this->x(), top); }
    /// The width in pixels.
    int Width() const { return this->width(); }
    /// Resizes to width pixels wide.
    void SetWidth(int width) { this->resize(width, this->height()); }
    /// The height in pixels.
    int Height() const { return this->height(); }
    /// Resizes to height pixels high.
    void SetHeight(int height) { this->resize(this->width(), height); }
    /// The parent's edges the control keeps its distances to.
    TAnchors Anchors() const { return m_anchors; }
    /// Sets the edges the control keeps its distances to.
    void SetAnchors(TAnchors anchors) { m_anchors = anchors; }
    /// Position in the parent's tab chain; -1 for none.
    int TabOrder() const { return m_tabOrder; }
    /// Sets the position in the tab chain.
    void SetTabOrder(int order) { m_tabOrder = order; }
    /// The tool tip.
    QString Hint() const { return this->toolTip(); }
    /// Sets the tool tip.
    void SetHint(const QString& hint) { this->setToolTip(hint); }

protected:
    /// Passes every event to the anchoring, then to W.
    bool event(QEvent* event) override
    {
        m_anchoring.controlEvent(event);
        return W::event(event);
    }

    /// Raises an event from a Qt signal; an error in the handler is reported, never thrown into Qt.
    template <typename E, typename... Args>
    void Raise(const E& event, Args&&... args)
    {
        GuardEvent([&] { event(std::forward<Args>(args)...); });
    }

private:
    TAnchors AnchorsToKeep() const override { return m_anchors; }
    TPlacedBounds PlacedBounds() const override { return PlacedBoundsOf(this->geometry()); }
    void PlaceAnchored(const TPlacedBounds& b) override { this->setGeometry(WidgetRectOf(b)); }

    TAnchors m_anchors = TAnchors(akLeft) | akTop;
    int m_tabOrder = -1;
    TAnchoring m_anchoring{this, this};
};

#define ZELVO_CONTROL_PROPERTIES \
    Q_CLASSINFO("AlwaysStored", "Left,Top,Width,Height") \
    Q_PROPERTY(int Left READ Left WRITE SetLeft) \
    Q_PROPERTY(int Top READ Top WRITE SetTop) \
    Q_PROPERTY(int Width READ Width WRITE SetWidth) \
    Q_PROPERTY(int Height READ Height WRITE SetHeight) \
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint) \
    Q_PROPERTY(Zelvo::Platform::TAnchors Anchors READ Anchors WRITE SetAnchors) \
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)

} // namespace Zelvo
