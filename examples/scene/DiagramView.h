#pragma once
// The diagram on screen: a QGraphicsView with Qt's own rubber-band selection, a canvas
// larger than any window, and zoom from 10 % to 800 %: Ctrl+wheel about the pointer, the
// menu's steps about the middle of the view, and a reset to 100 %.

#include <QGraphicsView>

class DiagramScene;

class DiagramView : public QGraphicsView {
    Q_OBJECT
public:
    explicit DiagramView(DiagramScene* scene, QWidget* parent = nullptr);

    /// Screen pixels per scene unit.
    qreal zoom() const;
    void zoomIn();
    void zoomOut();
    /// Back to 100 %, the middle of the view kept.
    void resetZoom();
    bool canZoomIn() const;
    bool canZoomOut() const;
    /// Multiplies the zoom by factor (within its range), keeping the scene point under
    /// viewportPoint where it is.
    void zoomAbout(qreal factor, const QPointF& viewportPoint);
    /// At 100 %, the scene's origin at the top-left corner: how a document opens.
    void showHome();
    /// The part of the scene in view.
    QRectF visibleSceneRect() const;

Q_SIGNALS:
    void zoomChanged(qreal zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoomTo(qreal zoom, const QPointF& viewportPoint);
    void growSceneRect();
};
