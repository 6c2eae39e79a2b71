#pragma once
// TZelvoSelection: several sizing shapes of one area selected and moved or resized as one.
// The user clicks a shape to select it alone, Ctrl-clicks to add or remove it, and drags a
// rubber band on the area's empty part; two or more selected shapes get one frame whose boxes
// scale them all, and a drag of any selected shape's body moves them all.  Each gesture on
// several shapes is one pair of this object's sizingStarted and sizingFinished, while the
// shapes' own pairs stay silent, so that an undo stack records one step.

#include "ZelvoComponentsExport.h"
#include "ZelvoGesture.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <memory>

class QWidget;

namespace Zelvo {

class TZelvoSizingShape;
class TZelvoSelectionPrivate;

/// The selected shapes among the sizing shapes that are direct children of one area widget.
class ZELVO_COMPONENTS_EXPORT TZelvoSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool rubberBandEnabled READ isRubberBandEnabled WRITE setRubberBandEnabled)
public:
    /// Manages the selection on area: its shapes' presses, the rubber band, the frame and
    /// the keys (with the area or a selected shape focused).
    explicit TZelvoSelection(QWidget* area, QObject* parent = nullptr);
    /// Leaves the shapes unselected and the area as it was.
    ~TZelvoSelection() override;

    /// The widget whose child shapes this selection manages.
    QWidget* area() const;
    /// The selected shapes, in the order they were selected.
    QList<TZelvoSizingShape*> shapes() const;
    /// Whether shape is selected.
    bool isSelected(const TZelvoSizingShape* shape) const;
    /// Adds shape (a visible direct child of the area) to the selection.
    void select(TZelvoSizingShape* shape);
    /// Takes shape out of the selection.
    void deselect(TZelvoSizingShape* shape);
    /// Selects nothing.
    void clear();
    /// Selects exactly these shapes, in this order; shapes that are no child of the area are left out.
    void setShapes(const QList<TZelvoSizingShape*>& shapes);
    /// The union of the selected shapes' bounds in the area's coordinates; empty when none is selected.
    QRect bounds() const;
    /// Whether a drag on the area's empty part draws a rubber band (the default); without,
    /// a press there only clears the selection, and the area has the drag to itself.
    /// @{
    bool isRubberBandEnabled() const;
    void setRubberBandEnabled(bool enabled);
    /// @}

Q_SIGNALS:
    /// The set of selected shapes changed (by the user, by code, or a shape deleted or hidden).
    void selectionChanged();
    /// A move, resize or key step of the selected shapes as a group begins, from bounds.
    void sizingStarted(const QRect& bounds, const Zelvo::TZelvoGesture& gesture = {});
    /// The group gesture ended: each shape with its bounds before and after (equal after Escape).
    void sizingFinished(const QList<Zelvo::TZelvoSizingShape*>& shapes, const QList<QRect>& before,
                        const QList<QRect>& after, const Zelvo::TZelvoGesture& gesture = {});

protected:
    /// Takes the area's and its shapes' presses, moves and keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TZelvoSelectionPrivate;
    std::unique_ptr<TZelvoSelectionPrivate> d;
};

} // namespace Zelvo
