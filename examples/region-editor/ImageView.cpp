/*
 * Zooms a canvas inside a scroll area by stepping through a fixed table of levels. The canvas
 * holds the zoom factor, and the current level is looked up from it on each call, so no index can
 * fall out of step. Stepping, setZoom and Ctrl+wheel all end in zoomToLevel, which changes the
 * canvas first, then the scroll bars, and then emits zoomChanged.
 */
#include "ImageView.h"

#include "RegionCanvas.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Each a multiple of 1/4, so that the canvas' snap grid (8 image pixels) stays whole.
constexpr double kLevels[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
constexpr int kLevelCount = int(std::size(kLevels));

int nearestLevel(double zoom)
{
    const auto distance = [zoom](double level) { return std::abs(level - zoom); };
    // On a tie min_element keeps the first, so 1.25 gives 1.0 rather than 1.5.
    const auto nearest = std::min_element(std::begin(kLevels), std::end(kLevels),
                                          [&](double a, double b) { return distance(a) < distance(b); });
    return int(nearest - std::begin(kLevels));
}

} // namespace

ImageView::ImageView(RegionCanvas* canvas, QWidget* parent) : QScrollArea(parent), m_canvas(canvas)
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(canvas);
}

double ImageView::zoom() const
{
    return m_canvas->zoom();
}

int ImageView::currentLevel() const
{
    return nearestLevel(zoom());
}

void ImageView::setZoom(double zoom)
{
    zoomToLevel(nearestLevel(zoom));
}

void ImageView::zoomIn()
{
    zoomToLevel(std::min(currentLevel() + 1, kLevelCount - 1));
}

void ImageView::zoomOut()
{
    zoomToLevel(std::max(currentLevel() - 1, 0));
}

bool ImageView::canZoomIn() const
{
    return currentLevel() < kLevelCount - 1;
}

bool ImageView::canZoomOut() const
{
    return currentLevel() > 0;
}

void ImageView::zoomToLevel(int level)
{
    const double factor = kLevels[level] / zoom();
    if (factor == 1.0) return;
    m_canvas->setZoom(kLevels[level]);
    keepCentre(horizontalScrollBar(), factor);
    keepCentre(verticalScrollBar(), factor);
    Q_EMIT zoomChanged(zoom());
}

void ImageView::keepCentre(QScrollBar* bar, double factor)
{
    // Scales the view's centre, value + pageStep / 2, then takes half a page off again. With value
    // 100, page 400 and factor 2 the centre goes from 300 to 600, so the value becomes 400.
    bar->setValue(int(factor * bar->value() + ((factor - 1) * bar->pageStep() / 2)));
}

QRect ImageView::visibleImageRect() const
{
    // A canvas smaller than the viewport has margins around it, which the intersection cuts off.
    const QRect inCanvas = QRect(m_canvas->mapFrom(viewport(), QPoint(0, 0)), viewport()->size()) & m_canvas->rect();
    const QPoint topLeft = m_canvas->toImage(inCanvas.topLeft());
    const QPoint bottomRight = m_canvas->toImage(inCanvas.bottomRight());
    return QRect(topLeft, bottomRight) & m_canvas->image().rect();
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    constexpr int notch = 120;
    // Three steps of 50 add up to 150: one zoom in, with 30 left over.
    m_wheelRemainder += event->angleDelta().y();
    for (; m_wheelRemainder >= notch; m_wheelRemainder -= notch) zoomIn();
    for (; m_wheelRemainder <= -notch; m_wheelRemainder += notch) zoomOut();
    event->accept();
}
