#include "RegionCanvas.h"

#include "RegionLooks.h"
#include "RegionModel.h"

#include <ZelvoRect.h>
#include <Zelvo/ZelvoSelection.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A drawing drag shorter than this, in screen pixels both ways, is taken for a click.
constexpr int MinimumDrawDrag = 4;

} // namespace

using Zelvo::TZelvoGesture;
using Zelvo::TZelvoSelection;
using Zelvo::TZelvoSizingShape;

RegionCanvas::RegionCanvas(RegionModel* model, QItemSelectionModel* selection, QWidget* parent)
    : QWidget(parent), m_model(model), m_selection(selection)
{
    setMouseTracking(true);
    // Made before any control, so that this widget's own filter, installed on each control
    // after the selection's, sees the controls' keys first and steps them in image pixels.
    m_controlSelection = new TZelvoSelection(this, this);
    connect(m_controlSelection, &TZelvoSelection::selectionChanged, this, &RegionCanvas::tableFollowsControls);
    connect(m_controlSelection, &TZelvoSelection::sizingFinished, this, &RegionCanvas::groupFinished);
    connect(model, &RegionModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) { insertControls(first, last); });
    connect(model, &RegionModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) { removeControls(first, last); });
    connect(model, &RegionModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) { placeControls(from.row(), to.row()); });
    connect(model, &RegionModel::modelReset, this, &RegionCanvas::rebuildControls);
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
        updateSelectedLook();
        controlsFollowTable();
    });
}

void RegionCanvas::setImage(const QImage& image)
{
    m_image = image;
    resize(toCanvas(m_image.rect()).size());
    update();
}

void RegionCanvas::setZoom(double zoom)
{
    m_zoom = zoom;
    resize(toCanvas(m_image.rect()).size());
    for (TZelvoSizingShape* control : std::as_const(m_controls)) applySnapGrid(control);
    placeControls(0, int(m_controls.size()) - 1);
    update();
}

void RegionCanvas::setSnapToGrid(bool on)
{
    m_snapToGrid = on;
    for (TZelvoSizingShape* control : std::as_const(m_controls)) applySnapGrid(control);
}

// The drag on the bare image is the drawing's, or the rubber band's.
void RegionCanvas::setDrawKind(std::optional<RegionKind> kind)
{
    m_drawKind = kind;
    m_controlSelection->setRubberBandEnabled(!kind);
    if (kind)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

// The controls snap in their parent's pixels; the zoom levels make the grid a whole number.
void RegionCanvas::applySnapGrid(TZelvoSizingShape* control) const
{
    control->SetSnapGrid(m_snapToGrid ? qRound(GridSpacing * m_zoom) : 0);
}

QRect RegionCanvas::toCanvas(const QRect& imageRect) const
{
    // Position and size each scaled on their own, so that equal sides stay equal.
    return QRect(qRound(imageRect.x() * m_zoom), qRound(imageRect.y() * m_zoom),
                 qRound(imageRect.width() * m_zoom), qRound(imageRect.height() * m_zoom));
}

QPoint RegionCanvas::toImage(const QPoint& canvasPoint) const
{
    return QPoint(int(std::floor(canvasPoint.x() / m_zoom)), int(std::floor(canvasPoint.y() / m_zoom)));
}

// ---- the controls, row for row with the model ----

void RegionCanvas::insertControls(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        TZelvoSizingShape* control = RegionLooks::createControl(m_model->region(row).kind, this);
        applySnapGrid(control);
        control->installEventFilter(this);
        connect(control, &TZelvoSizingShape::sizingStarted, this, [this, control] { gestureStarted(control); });
        connect(control, &TZelvoSizingShape::sizingFinished, this,
                [this, control](const QRect& before, const QRect& after, const TZelvoGesture& gesture) {
                    gestureFinished(control, before, after, gesture);
                });
        m_controls.insert(row, control);
    }
    placeControls(first, last);
}

// The shared base hides its destructor; as a QWidget any control deletes.
static void deleteControl(QWidget* control)
{
    delete control;
}

// The rows are still in the model, no longer in m_controls: the selection model drops them
// itself, and a control leaving the selection must not select rows by the wrong numbers.
void RegionCanvas::removeControls(int first, int last)
{
    const QScopedValueRollback syncing(m_syncing, true);
    for (int row = last; row >= first; --row) deleteControl(m_controls.takeAt(row));
}

void RegionCanvas::placeControls(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const Region& region = m_model->region(row);
        TZelvoSizingShape* control = m_controls.at(row);
        const QRect bounds = toCanvas(region.rect);
        control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        control->SetHint(region.label);
        update(bounds); // the label, drawn by this widget under the control
    }
}

void RegionCanvas::rebuildControls()
{
    {
        const QScopedValueRollback syncing(m_syncing, true);
        while (!m_controls.isEmpty()) deleteControl(m_controls.takeLast());
    }
    insertControls(0, m_model->rowCount() - 1);
}

void RegionCanvas::updateSelectedLook()
{
    const bool alone = selectedRows().size() == 1;
    for (int row = 0; row < m_controls.size(); ++row)
        RegionLooks::showSelected(m_controls.at(row), row < m_model->rowCount() && m_selection->isRowSelected(row), alone);
}

// ---- the table's selection and the controls' follow each other ----

// Ascending; only rows that have a control.
QList<int> RegionCanvas::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_selection->selectedRows())
        if (index.row() < m_controls.size()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Rows chosen in the table (or by code): the controls already selected keep their order,
// which the selection's frame takes its grid from, and the new ones follow.
void RegionCanvas::controlsFollowTable()
{
    if (m_syncing) return;
    const QScopedValueRollback syncing(m_syncing, true);
    const QList<int> rows = selectedRows();
    QList<TZelvoSizingShape*> controls;
    for (TZelvoSizingShape* control : m_controlSelection->shapes())
        if (rows.contains(int(m_controls.indexOf(control)))) controls << control;
    for (int row : rows)
        if (!controls.contains(m_controls.at(row))) controls << m_controls.at(row);
    m_controlSelection->setShapes(controls);
}

// Controls chosen on the image: their rows, the last chosen current (the table scrolls
// to it), and the keyboard on the image, so that the arrow keys move what was chosen.
void RegionCanvas::tableFollowsControls()
{
    if (m_syncing) return;
    const QScopedValueRollback syncing(m_syncing, true);
    const QList<TZelvoSizingShape*> controls = m_controlSelection->shapes();
    if (controls.isEmpty()) {
        m_selection->clear();
        return;
    }
    QItemSelection rows;
    for (TZelvoSizingShape* control : controls) {
        const int row = int(m_controls.indexOf(control));
        if (row >= 0) rows.select(m_model->index(row, 0), m_model->index(row, RegionModel::ColumnCount - 1));
    }
    m_selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int last = int(m_controls.indexOf(controls.last()));
    if (last >= 0 && m_selection->currentIndex().row() != last)
        m_selection->setCurrentIndex(m_model->index(last, 0), QItemSelectionModel::NoUpdate);
    const QWidget* focused = QApplication::focusWidget();
    const bool onSelected = std::any_of(controls.cbegin(), controls.cend(), [focused](const QWidget* c) { return c == focused; });
    if (!onSelected && controls.last()->KeyboardSizing()) controls.last()->setFocus(Qt::MouseFocusReason);
}

// ---- gestures: a press selects, a finished drag or key step is one edit ----

void RegionCanvas::gestureStarted(TZelvoSizingShape* control)
{
    const QModelIndex index = m_model->index(int(m_controls.indexOf(control)), 0);
    if (!m_selection->isRowSelected(index.row()))
        m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    control->setFocus(Qt::MouseFocusReason);
}

// A key step is merged with the key steps before it into one undo step; a drag is its own.
void RegionCanvas::gestureFinished(TZelvoSizingShape* control, const QRect& before, const QRect& after,
                                   const TZelvoGesture& gesture)
{
    if (after == before) return;
    const int row = int(m_controls.indexOf(control));
    const Region& region = m_model->region(row);
    m_model->changeRegionRect(row, imageRectFrom(after, region),
                              gesture.byKey() ? RegionModel::Change::KeyStep : RegionModel::Change::Edit);
    // Back to where the model has it: rounded to image pixels, or unchanged when refused.
    placeControls(row, row);
}

// A move or resize of several selected controls: one edit for all of them, each converted
// as a single control's drag is.  A refused rect is left out; every control then goes back
// to where the model has it.
void RegionCanvas::groupFinished(const QList<TZelvoSizingShape*>& controls, const QList<QRect>& before,
                                 const QList<QRect>& after, const TZelvoGesture& gesture)
{
    QList<int> rows;
    QList<RegionModel::RectChange> changes;
    for (int i = 0; i < controls.size(); ++i) {
        const int row = int(m_controls.indexOf(controls.at(i)));
        if (row < 0) continue;
        rows << row;
        if (after.at(i) != before.at(i)) changes.append({row, imageRectFrom(after.at(i), m_model->region(row))});
    }
    m_model->changeRegionRects(changes, gesture.byKey() ? RegionModel::Change::KeyStep : RegionModel::Change::Edit);
    for (int row : std::as_const(rows)) placeControls(row, row);
}

// What a changed control means in image pixels.  A coordinate the gesture left as placed
// keeps its image value, so that a move never changes the size through rounding.  Zoomed
// in, the control's own minimum is less than the document's, which fitted() restores.
QRect RegionCanvas::imageRectFrom(const QRect& canvasRect, const Region& region) const
{
    const QRect placed = toCanvas(region.rect);
    const auto back = [this](int canvas, int placedValue, int imageValue) {
        return canvas == placedValue ? imageValue : qRound(canvas / m_zoom);
    };
    const QRect rect(back(canvasRect.x(), placed.x(), region.rect.x()), back(canvasRect.y(), placed.y(), region.rect.y()),
                     back(canvasRect.width(), placed.width(), region.rect.width()),
                     back(canvasRect.height(), placed.height(), region.rect.height()));
    return Regions::fitted(region.kind, rect, m_image.size());
}

// ---- the arrow keys on the selected regions ----

// One key is one image pixel (Ctrl: ten) at any zoom, or the next grid line while snapping:
// the control's own step is a screen pixel, which the zoom turns into none or several.
// Shift resizes by the bottom-right corner as the control does, equal sides together,
// when one region is selected; among several it does nothing.  The region stays in the
// image and at the minimum size; a step that cannot be taken is none.  Keys during a mouse
// drag are the drag's, and stay with the control.
bool RegionCanvas::keyStep(int row, const QKeyEvent* event)
{
    if (!m_controls.at(row)->KeyboardSizing() || QApplication::mouseButtons() != Qt::NoButton) return false;
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    const int steps = event->modifiers().testFlag(Qt::ControlModifier) ? 10 : 1;
    if (const QList<int> rows = selectedRows(); rows.size() > 1) {
        if (!event->modifiers().testFlag(Qt::ShiftModifier)) groupKeyStep(rows, dx, dy, steps);
        return true;
    }
    const Region& region = m_model->region(row);
    const QSize image = m_model->imageSize();
    QRect rect = region.rect;
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        const bool equalSides = Regions::hasEqualSides(region.kind);
        if (equalSides) dx = dy = dx + dy;
        int width = std::clamp(steppedEdge(rect.x() + rect.width(), dx, steps) - rect.x(), Regions::MinimumSide,
                               std::max(Regions::MinimumSide, image.width() - rect.x()));
        int height = std::clamp(steppedEdge(rect.y() + rect.height(), dy, steps) - rect.y(), Regions::MinimumSide,
                                std::max(Regions::MinimumSide, image.height() - rect.y()));
        if (equalSides) width = height = std::min(width, height);
        rect.setSize(QSize(width, height));
    } else {
        rect.moveTo(std::clamp(steppedEdge(rect.x(), dx, steps), 0, std::max(0, image.width() - rect.width())),
                    std::clamp(steppedEdge(rect.y(), dy, steps), 0, std::max(0, image.height() - rect.height())));
    }
    m_model->changeRegionRect(row, rect, RegionModel::Change::KeyStep);
    return true;
}

// The regions move together, by the step of their bounds' top-left corner, as far as the
// image lets all of them.
void RegionCanvas::groupKeyStep(const QList<int>& rows, int dx, int dy, int steps)
{
    QRect bounds;
    for (int row : rows) bounds |= m_model->region(row).rect;
    const QSize image = m_model->imageSize();
    const auto offset = [this, steps](int edge, int direction, int room) {
        return std::clamp(steppedEdge(edge, direction, steps) - edge, -edge, std::max(-edge, room));
    };
    const int ox = offset(bounds.x(), dx, image.width() - bounds.x() - bounds.width());
    const int oy = offset(bounds.y(), dy, image.height() - bounds.y() - bounds.height());
    QList<RegionModel::RectChange> changes;
    for (int row : rows) changes.append({row, m_model->region(row).rect.translated(ox, oy)});
    m_model->changeRegionRects(changes, RegionModel::Change::KeyStep);
}

// An edge moved steps image pixels that way, or steps grid lines on while snapping.
int RegionCanvas::steppedEdge(int edge, int direction, int steps) const
{
    if (direction == 0) return edge;
    if (!m_snapToGrid) return edge + direction * steps;
    const int below = int(std::floor(double(edge) / GridSpacing)) * GridSpacing;
    if (direction > 0) return below + steps * GridSpacing;
    return (below == edge ? below : below + GridSpacing) - steps * GridSpacing;
}

// ---- drawing a new region on the bare image ----

// From the press to the pointer in image pixels, kept in the image, anchored at the press;
// a square or a circle takes the shorter side.
QRect RegionCanvas::drawnRect() const
{
    const QSize image = m_model->imageSize();
    const auto edge = [this](int canvas, int limit) { return std::clamp(qRound(canvas / m_zoom), 0, limit); };
    const QPoint from(edge(m_drawFrom->x(), image.width()), edge(m_drawFrom->y(), image.height()));
    const QPoint to(edge(m_drawTo.x(), image.width()), edge(m_drawTo.y(), image.height()));
    int width = std::abs(to.x() - from.x()), height = std::abs(to.y() - from.y());
    if (m_drawKind && Regions::hasEqualSides(*m_drawKind)) width = height = std::min(width, height);
    return QRect(to.x() < from.x() ? from.x() - width : from.x(), to.y() < from.y() ? from.y() - height : from.y(), width, height);
}

// The drawn region is added as one edit, selected and ready for the arrow keys, like an
// inserted one.
void RegionCanvas::finishDrawing(const QPoint& to)
{
    m_drawTo = to;
    const QPoint moved = m_drawTo - *m_drawFrom;
    const QRect drawn = drawnRect();
    m_drawFrom.reset();
    if (m_drawBand) m_drawBand->hide();
    if (!m_drawKind || (std::abs(moved.x()) < MinimumDrawDrag && std::abs(moved.y()) < MinimumDrawDrag)) return;
    const RegionKind kind = *m_drawKind;
    const int row = m_model->addRegion(kind, Regions::fitted(kind, drawn, m_model->imageSize()));
    if (row < 0) return;
    m_selection->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_controls.at(row)->setFocus(Qt::MouseFocusReason);
}

// ---- the image, the labels and the pointer ----

void RegionCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt clips to the exposed part, and scales only that much of the image.
    painter.save();
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(0, 0, m_image);
    painter.restore();
    for (int row = 0; row < m_controls.size(); ++row) drawLabel(painter, m_controls.at(row), m_model->region(row).label);
}

// Inside the region's top-left corner, clear of its sizing box, on a dark tag that reads on
// any image; clipped to the region, which is what gets repainted as it moves.
void RegionCanvas::drawLabel(QPainter& painter, const TZelvoSizingShape* control, const QString& label) const
{
    const QRect bounds = control->geometry();
    const int inset = control->BoxSize() + 3;
    const QSize text = painter.fontMetrics().size(Qt::TextSingleLine, label) + QSize(6, 2);
    const QRect tag(bounds.topLeft() + QPoint(inset, inset), text);
    painter.save();
    painter.setClipRect(bounds);
    painter.fillRect(tag, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, label);
    painter.restore();
}

void RegionCanvas::mousePressEvent(QMouseEvent* event)
{
    // A press on the bare image selects nothing, and with a kind to draw starts a region;
    // with Ctrl the selection stays, for the rubber band to add to.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) m_selection->clear();
    if (m_drawKind && event->button() == Qt::LeftButton && !m_image.isNull()) {
        m_drawFrom = m_drawTo = event->position().toPoint();
        if (!m_drawBand) m_drawBand = new QRubberBand(QRubberBand::Rectangle, this);
        m_drawBand->setGeometry(toCanvas(drawnRect()));
        m_drawBand->raise(); // above the regions' controls
        m_drawBand->show();
    }
    QWidget::mousePressEvent(event);
}

void RegionCanvas::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT pointerMoved(toImage(event->position().toPoint()));
    if (m_drawFrom) {
        m_drawTo = event->position().toPoint();
        m_drawBand->setGeometry(toCanvas(drawnRect()));
    }
    QWidget::mouseMoveEvent(event);
}

void RegionCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drawFrom && event->button() == Qt::LeftButton) finishDrawing(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void RegionCanvas::leaveEvent(QEvent* event)
{
    Q_EMIT pointerLeft();
    QWidget::leaveEvent(event);
}

// The controls take the pointer's moves over them; the position still counts.  The
// selected ones' arrow keys are stepped here, before the selection's own filter sees them.
bool RegionCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto found = std::find_if(m_controls.cbegin(), m_controls.cend(),
                                        [watched](const QObject* control) { return control == watched; });
        if (found != m_controls.cend() && keyStep(int(found - m_controls.cbegin()), static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const auto* control = static_cast<QWidget*>(watched);
        const QPoint local = static_cast<QMouseEvent*>(event)->position().toPoint();
        Q_EMIT pointerMoved(toImage(control->mapToParent(local)));
    }
    return QWidget::eventFilter(watched, event);
}
