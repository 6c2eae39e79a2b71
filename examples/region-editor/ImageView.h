#pragma once
// The canvas in a scroll area with zoom, after Qt's Image Viewer example: fixed levels from
// 25 % to 400 %, Ctrl+wheel, and the scroll bars keeping the centre in view.

#include <QScrollArea>

class RegionCanvas;

class ImageView : public QScrollArea {
    Q_OBJECT
public:
    explicit ImageView(RegionCanvas* canvas, QWidget* parent = nullptr);

    double zoom() const;
    /// Takes the level nearest to zoom.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    bool canZoomIn() const;
    bool canZoomOut() const;
    /// The part of the image in view, in image pixels.
    QRect visibleImageRect() const;

Q_SIGNALS:
    void zoomChanged(double zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoomToLevel(int level);
    int currentLevel() const;
    void keepCentre(QScrollBar* bar, double factor);

    RegionCanvas* m_canvas;
    // Wheel steps short of one notch (touchpads send many small ones).
    int m_wheelRemainder = 0;
};
