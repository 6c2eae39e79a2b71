#include "DiagramView.h"

#include "DiagramScene.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal MinZoom = 0.1;
constexpr qreal MaxZoom = 8;
// One wheel notch or menu step.
constexpr qreal ZoomStep = 1.25;
// Room around the origin to scroll in, larger than a screen even at the least zoom, so that
// the pointer's point can stay in place when zooming; it grows with the shapes.
const QRectF Canvas(-5000, -4000, 15000, 11000);

} // namespace

DiagramView::DiagramView(DiagramScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setDragMode(RubberBandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The zoom keeps its own point in place (zoomTo); a resize keeps the top-left corner.
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(NoAnchor);
    setBackgroundBrush(QColor(0xf4, 0xf5, 0xf7));
    connect(scene, &QGraphicsScene::sceneRectChanged, this, &DiagramView::growSceneRect);
    growSceneRect();
}

qreal DiagramView::zoom() const
{
    return transform().m11();
}

void DiagramView::zoomIn()
{
    zoomAbout(ZoomStep, QRectF(viewport()->rect()).center());
}

void DiagramView::zoomOut()
{
    zoomAbout(1 / ZoomStep, QRectF(viewport()->rect()).center());
}

void DiagramView::resetZoom()
{
    zoomTo(1, QRectF(viewport()->rect()).center());
}

// A hair of tolerance: steps of 1.25 from 100 % meet the limits only up to rounding.
bool DiagramView::canZoomIn() const
{
    return zoom() < MaxZoom * (1 - 1e-9);
}

bool DiagramView::canZoomOut() const
{
    return zoom() > MinZoom * (1 + 1e-9);
}

void DiagramView::zoomAbout(qreal factor, const QPointF& viewportPoint)
{
    zoomTo(zoom() * factor, viewportPoint);
}

void DiagramView::zoomTo(qreal zoomLevel, const QPointF& viewportPoint)
{
    const qreal target = std::clamp(zoomLevel, MinZoom, MaxZoom);
    if (target == zoom()) return;
    const QPointF scenePoint = viewportTransform().inverted().map(viewportPoint);
    setTransform(QTransform::fromScale(target, target));
    // Scroll so that the point is under viewportPoint again, to the pixel.
    const QPointF drift = viewportTransform().map(scenePoint) - viewportPoint;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(drift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(drift.y()));
    Q_EMIT zoomChanged(zoom());
}

void DiagramView::showHome()
{
    if (zoom() != 1) {
        setTransform(QTransform());
        Q_EMIT zoomChanged(zoom());
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

QRectF DiagramView::visibleSceneRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

// Ctrl+wheel zooms, by a notch's step for each 120 eighths of a degree (a touchpad's small
// steps zoom a little each); the wheel alone scrolls, as everywhere.
void DiagramView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0) zoomAbout(std::pow(ZoomStep, delta / 120.0), event->position());
    event->accept();
}

// The scene's own rect grows as shapes reach further; the view scrolls over that and the canvas.
void DiagramView::growSceneRect()
{
    setSceneRect(Canvas.united(scene()->sceneRect()));
}
