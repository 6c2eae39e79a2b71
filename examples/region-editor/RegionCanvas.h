#pragma once
// The image at the zoom, with one sizing control per region as its children: a view of
// RegionModel that shares the table's selection.  The model keeps image pixels; the
// controls are placed from them times the zoom, never the other way round, and a finished
// drag goes back to the model as one edit.  A TZelvoSelection on this widget selects the
// controls (click, Ctrl-click, rubber band) and moves or resizes several as one; it and
// the table's selection model follow each other.  The arrow keys step the selected regions
// here, in image pixels, rather than in the controls' screen pixels.

#include "Region.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

class QItemSelectionModel;
class QKeyEvent;
class QRubberBand;
class RegionModel;
namespace Zelvo {
class TZelvoGesture;
class TZelvoSelection;
class TZelvoSizingShape;
}

class RegionCanvas : public QWidget {
    Q_OBJECT
public:
    /// Dragged edges snap to this grid, in image pixels, while snapping is on.
    static constexpr int GridSpacing = 8;

    RegionCanvas(RegionModel* model, QItemSelectionModel* selection, QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    /// Screen pixels per image pixel.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void setSnapToGrid(bool on);
    /// With a kind, a drag on the bare image draws a new region of it; without, it draws a
    /// rubber band that selects the regions inside.
    void setDrawKind(std::optional<RegionKind> kind);
    std::optional<RegionKind> drawKind() const { return m_drawKind; }

    /// The control that shows the model's row.
    Zelvo::TZelvoSizingShape* regionControl(int row) const { return m_controls.at(row); }
    /// The selection of the controls, which mirrors the table's selected rows.
    Zelvo::TZelvoSelection* controlSelection() const { return m_controlSelection; }
    /// Image pixels to this widget's pixels at the zoom.
    QRect toCanvas(const QRect& imageRect) const;
    /// The image pixel under a point of this widget.
    QPoint toImage(const QPoint& canvasPoint) const;

Q_SIGNALS:
    /// The pointer moved over the image, to imagePoint in image pixels.
    void pointerMoved(const QPoint& imagePoint);
    /// The pointer left the image.
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertControls(int first, int last);
    void removeControls(int first, int last);
    void placeControls(int first, int last);
    void rebuildControls();
    void applySnapGrid(Zelvo::TZelvoSizingShape* control) const;
    void updateSelectedLook();
    QList<int> selectedRows() const;
    void controlsFollowTable();
    void tableFollowsControls();
    void gestureStarted(Zelvo::TZelvoSizingShape* control);
    void gestureFinished(Zelvo::TZelvoSizingShape* control, const QRect& before, const QRect& after,
                         const Zelvo::TZelvoGesture& gesture);
    void groupFinished(const QList<Zelvo::TZelvoSizingShape*>& controls, const QList<QRect>& before,
                       const QList<QRect>& after, const Zelvo::TZelvoGesture& gesture);
    QRect imageRectFrom(const QRect& canvasRect, const Region& region) const;
    bool keyStep(int row, const QKeyEvent* event);
    void groupKeyStep(const QList<int>& rows, int dx, int dy, int steps);
    int steppedEdge(int edge, int direction, int steps) const;
    QRect drawnRect() const;
    void finishDrawing(const QPoint& to);
    void drawLabel(QPainter& painter, const Zelvo::TZelvoSizingShape* control, const QString& label) const;

    RegionModel* m_model;
    QItemSelectionModel* m_selection;
    Zelvo::TZelvoSelection* m_controlSelection;
    // While one selection is made to follow the other, or controls are deleted, the
    // other's change is not handed back.
    bool m_syncing = false;
    QImage m_image;
    double m_zoom = 1.0;
    bool m_snapToGrid = false;
    // Row for row with the model.
    QList<Zelvo::TZelvoSizingShape*> m_controls;
    std::optional<RegionKind> m_drawKind;
    // While a new region is being drawn: where the press was and where the pointer is,
    // in this widget's pixels, and the band that shows the region it will make.
    std::optional<QPoint> m_drawFrom;
    QPoint m_drawTo;
    QRubberBand* m_drawBand = nullptr;
};
