#include "MainWindow.h"

#include "ImageView.h"
#include "RegionCanvas.h"
#include "RegionFile.h"
#include "RegionModel.h"

#include <ZelvoRect.h>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>

namespace {

// A new region's side in image pixels, unless the image is smaller.
constexpr int NewRegionSide = 100;
// How far, in image pixels, an inserted region steps down and right from one in its place.
constexpr int InsertCascade = 16;
// The region list's least width in screen pixels; more when its columns need it.
constexpr int RegionDockWidth = 340;

// For text shown to the user only; the file calls get the name unchanged.
QString nativePath(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Every format Qt's image readers take, for the open dialog.
QString imageFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString::fromLatin1(format);
    return QCoreApplication::translate("MainWindow", "Images (%1)").arg(patterns.join(' '));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_model(new RegionModel(this)), m_table(new QTableView)
{
    // The model goes in before the canvas is made: setModel gives the table a new selection model,
    // and the canvas must receive that one, not one that is replaced later.
    m_table->setModel(m_model);
    m_canvas = new RegionCanvas(m_model, m_table->selectionModel());
    m_imageView = new ImageView(m_canvas);
    setCentralWidget(m_imageView);
    // The list comes before the actions because the View menu takes the dock's toggle action. The
    // actions and the status bar labels must both exist before updateActions runs, as it uses them
    // unchecked.
    createRegionList();
    createActions();
    createStatusBar();

    // Undoing back to the saved state makes the stack clean again, so the modified mark goes away
    // without a save.
    connect(m_model->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(m_model, &RegionModel::editRefused, this, [this](const QString& reason) { statusBar()->showMessage(reason, 5000); });
    connect(selection(), &QItemSelectionModel::selectionChanged, this, &MainWindow::updateActions);
    connect(m_imageView, &ImageView::zoomChanged, this, &MainWindow::updateActions);
    updateTitle();
    updateActions();
    resize(1000, 640);
}

QItemSelectionModel* MainWindow::selection() const
{
    return m_table->selectionModel();
}

// ---- building the window ----

QAction* MainWindow::newAction(QMenu* menu, const QString& name, const QString& text, const QList<QKeySequence>& keys)
{
    // The menu owns the action, so callers keep the pointer only to connect it or to enable it
    // later. The object name is not translated and so finds the action in any language.
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
}

void MainWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(newAction(file, "openImage", tr("&Open Image..."), {QKeySequence::Open}), &QAction::triggered, this, &MainWindow::openImageDialog);
    connect(newAction(file, "openRegions", tr("Open &Regions..."), {}), &QAction::triggered, this, &MainWindow::openRegionsDialog);
    QAction* save = newAction(file, "saveRegions", tr("&Save Regions"), {QKeySequence::Save});
    connect(save, &QAction::triggered, this, &MainWindow::save);
    QAction* saveAs = newAction(file, "saveRegionsAs", tr("Save Regions &As..."), {QKeySequence::SaveAs});
    connect(saveAs, &QAction::triggered, this, &MainWindow::saveAs);
    file->addSeparator();
    connect(newAction(file, "quit", tr("&Quit"), {QKeySequence::Quit}), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // The undo stack names the command in the menu: "Undo Move Region 3".
    QAction* undo = m_model->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName("undo");
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_model->undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName("redo");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    m_deleteAction = newAction(edit, "delete", tr("&Delete"), {QKeySequence::Delete});
    connect(m_deleteAction, &QAction::triggered, this, &MainWindow::deleteSelectedRegions);

    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    const struct {
        RegionKind kind;
        const char* name;
        Qt::Key key;
    } kinds[] = {{RegionKind::Rectangle, "insertRectangle", Qt::Key_1}, {RegionKind::Square, "insertSquare", Qt::Key_2},
                 {RegionKind::Circle, "insertCircle", Qt::Key_3}, {RegionKind::Ellipse, "insertEllipse", Qt::Key_4}};
    for (const auto& kind : kinds) {
        QAction* action = newAction(insert, kind.name, Regions::kindName(kind.kind), {QKeySequence(Qt::CTRL | kind.key)});
        connect(action, &QAction::triggered, this, [this, kind = kind.kind] { insertRegion(kind); });
        m_imageActions << action;
    }
    // The kind a drag on the bare image draws: one at a time, or none (checking the chosen
    // one again), when a drag there only clears the selection.
    insert->addSeparator();
    auto* drawKinds = new QActionGroup(this);
    drawKinds->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const struct {
        RegionKind kind;
        const char* name;
        QString text;
    } draws[] = {{RegionKind::Rectangle, "drawRectangle", tr("Draw R&ectangles")}, {RegionKind::Square, "drawSquare", tr("Draw S&quares")},
                 {RegionKind::Circle, "drawCircle", tr("Draw C&ircles")}, {RegionKind::Ellipse, "drawEllipse", tr("Draw E&llipses")}};
    for (const auto& draw : draws) {
        QAction* action = newAction(insert, draw.name, draw.text, {});
        action->setCheckable(true);
        action->setData(int(draw.kind));
        drawKinds->addAction(action);
        m_imageActions << action;
    }
    connect(drawKinds, &QActionGroup::triggered, this, [this, drawKinds] {
        const QAction* chosen = drawKinds->checkedAction();
        m_canvas->setDrawKind(chosen ? std::optional(RegionKind(chosen->data().toInt())) : std::nullopt);
    });

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // Ctrl++ needs Shift on many keyboards; Ctrl+= is the same key without it.
    m_zoomInAction = newAction(view, "zoomIn", tr("Zoom &In"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomInAction, &QAction::triggered, m_imageView, &ImageView::zoomIn);
    m_zoomOutAction = newAction(view, "zoomOut", tr("Zoom &Out"), {QKeySequence::ZoomOut});
    connect(m_zoomOutAction, &QAction::triggered, m_imageView, &ImageView::zoomOut);
    QAction* actualSize = newAction(view, "actualSize", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(actualSize, &QAction::triggered, m_imageView, [this] { m_imageView->setZoom(1.0); });
    view->addSeparator();
    QAction* snap = newAction(view, "snapToGrid", tr("&Snap to Grid"), {});
    snap->setCheckable(true);
    connect(snap, &QAction::toggled, m_canvas, &RegionCanvas::setSnapToGrid);
    view->addSeparator();
    view->addAction(m_regionDock->toggleViewAction());
    m_imageActions << save << saveAs << actualSize << snap;
}

void MainWindow::createRegionList()
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl- and Shift-click choose several rows, as Ctrl-click and the rubber band choose
    // several regions on the image.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Columns fitted by hand rather than ResizeToContents, which refits (and narrows) them
    // at every change: a new document fits them afresh, an edit only widens one that has
    // become too narrow, so that the table does not jump as a region is moved.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_model, &RegionModel::modelReset, this, [this] { fitColumns(true); });
    connect(m_model, &RegionModel::rowsInserted, this, [this] { fitColumns(false); });
    connect(m_model, &RegionModel::dataChanged, this, [this] { fitColumns(false); });
    m_regionDock = new QDockWidget(tr("Regions"), this);
    m_regionDock->setObjectName("regionList");
    m_regionDock->setWidget(m_table);
    addDockWidget(Qt::RightDockWidgetArea, m_regionDock);
    fitColumns(true);
    resizeDocks({m_regionDock}, {RegionDockWidth}, Qt::Horizontal);
}

// As wide as the column's header and its cells' text.
int MainWindow::columnFit(int column) const
{
    // Public in QAbstractItemView, protected in QTableView.
    const QAbstractItemView* view = m_table;
    return std::max(view->sizeHintForColumn(column), m_table->horizontalHeader()->sectionSizeHint(column));
}

// The last column also takes what room is left.
void MainWindow::fitColumns(bool shrink)
{
    QHeaderView* header = m_table->horizontalHeader();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int fit = columnFit(column);
        if (shrink || header->sectionSize(column) < fit) header->resizeSection(column, fit);
    }
}

// A document's columns all in view at once, as far as half the window allows; never
// narrower than the user made the list.
void MainWindow::fitRegionDock()
{
    int columns = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column) columns += columnFit(column);
    const int wanted = std::max(RegionDockWidth, std::min(columns, width() / 2));
    if (!m_regionDock->isVisible() || m_regionDock->width() < wanted) resizeDocks({m_regionDock}, {wanted}, Qt::Horizontal);
}

void MainWindow::createStatusBar()
{
    m_pointerLabel = new QLabel;
    m_pointerLabel->setObjectName("pointerPosition");
    m_zoomLabel = new QLabel;
    m_zoomLabel->setObjectName("zoomLevel");
    // Permanent widgets stay visible while showMessage displays a passing text, such as the reason
    // an edit was refused.
    statusBar()->addPermanentWidget(m_pointerLabel);
    statusBar()->addPermanentWidget(m_zoomLabel);
    connect(m_canvas, &RegionCanvas::pointerMoved, this, &MainWindow::showPointer);
    connect(m_canvas, &RegionCanvas::pointerLeft, m_pointerLabel, &QLabel::clear);
}

void MainWindow::showPointer(const QPoint& imagePoint)
{
    m_pointerLabel->setText(tr("x %1, y %2").arg(imagePoint.x()).arg(imagePoint.y()));
}

void MainWindow::updateActions()
{
    // The image is null until the first document is shown; until then zooming is off too, whatever
    // the level allows.
    const bool hasImage = !m_canvas->image().isNull();
    for (QAction* action : std::as_const(m_imageActions)) action->setEnabled(hasImage);
    m_deleteAction->setEnabled(selection()->hasSelection());
    m_zoomInAction->setEnabled(hasImage && m_imageView->canZoomIn());
    m_zoomOutAction->setEnabled(hasImage && m_imageView->canZoomOut());
    m_zoomLabel->setText(tr("%1 %").arg(qRound(m_imageView->zoom() * 100)));
}

void MainWindow::updateTitle()
{
    // Qt puts the modified marker in place of [*] and adds the application's name.
    const QString shown = !m_regionsPath.isEmpty() ? m_regionsPath : !m_imagePath.isEmpty() ? m_imagePath : tr("untitled");
    // Qt builds the title from the file path only as long as no window title has been set, so a
    // call to setWindowTitle would hide the path.
    setWindowFilePath(shown);
}

// ---- documents ----

bool MainWindow::openImage(const QString& fileName)
{
    // Does not ask about unsaved changes itself; openImageDialog does that before calling. The
    // image is read into a local, so a failure leaves the current document untouched.
    QString error;
    const QImage image = RegionFile::readImage(fileName, &error);
    if (image.isNull()) {
        showError(tr("Cannot open the image %1.").arg(nativePath(fileName)), error);
        return false;
    }
    // The empty regions path makes the first Save ask for a file name.
    showDocument(image, QFileInfo(fileName).absoluteFilePath(), {}, {});
    return true;
}

bool MainWindow::openRegions(const QString& fileName)
{
    RegionFile::Contents contents;
    QImage image;
    QString error;
    if (!RegionFile::read(fileName, &contents, &image, &error)) {
        showError(tr("Cannot open the regions file %1.").arg(nativePath(fileName)), error);
        return false;
    }
    showDocument(image, contents.imagePath, QFileInfo(fileName).absoluteFilePath(), contents.regions);
    return true;
}

bool MainWindow::saveRegions(const QString& fileName)
{
    QString error;
    if (!RegionFile::write(fileName, {m_imagePath, m_model->regions()}, &error)) {
        showError(tr("Cannot save the regions to %1.").arg(nativePath(fileName)), error);
        return false;
    }
    // The path changes only after a successful write, so a failed Save As leaves the document tied
    // to its former file.
    m_regionsPath = QFileInfo(fileName).absoluteFilePath();
    // Emits cleanChanged if the stack was not clean, and the constructor's connection then clears
    // the modified mark.
    m_model->undoStack()->setClean();
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(nativePath(fileName)), 3000);
    return true;
}

void MainWindow::showDocument(const QImage& image, const QString& imagePath, const QString& regionsPath, const QList<Region>& regions)
{
    m_imageView->setZoom(1.0);
    m_canvas->setImage(image);
    m_model->reset(image.size(), regions);
    fitRegionDock();
    m_imagePath = imagePath;
    m_regionsPath = regionsPath;
    setWindowModified(false);
    updateTitle();
    updateActions();
}

// Window-modal and without a loop of its own: the program goes on, and a test can read
// the box and close it.
void MainWindow::showError(const QString& what, const QString& why)
{
    // On the heap because open returns at once; the box deletes itself when it is closed.
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), what, QMessageBox::Ok, this);
    box->setInformativeText(why);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::openImageDialog()
{
    // Asked before the file dialog appears, so Cancel or a failed save ends the command with the
    // document intact.
    if (!maybeSave()) return;
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Image"), QFileInfo(m_imagePath).path(), imageFilter());
    if (!fileName.isEmpty()) openImage(fileName);
}

void MainWindow::openRegionsDialog()
{
    if (!maybeSave()) return;
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Regions"), QFileInfo(m_regionsPath).path(),
                                                          tr("Regions (*.json)"));
    if (!fileName.isEmpty()) openRegions(fileName);
}

bool MainWindow::save()
{
    // False also when the user cancels the file dialog, which maybeSave takes as a reason to stop.
    return m_regionsPath.isEmpty() ? saveAs() : saveRegions(m_regionsPath);
}

bool MainWindow::saveAs()
{
    // Beside the image, named after it, until the regions have a file of their own.
    const QFileInfo image(m_imagePath);
    // completeBaseName drops only the last suffix: scan.v2.png suggests scan.v2.json.
    const QString suggested = !m_regionsPath.isEmpty() ? m_regionsPath : image.dir().filePath(image.completeBaseName() + ".json");
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Regions As"), suggested, tr("Regions (*.json)"));
    return !fileName.isEmpty() && saveRegions(fileName);
}

bool MainWindow::maybeSave()
{
    // True means the caller may drop the document. Choosing Save gives that permission only if the
    // file was really written; Discard falls to the default case.
    if (!isWindowModified()) return true;
    switch (askToSaveChanges()) {
    case QMessageBox::Save: return save();
    case QMessageBox::Cancel: return false;
    default: return true;
    }
}

QMessageBox::StandardButton MainWindow::askToSaveChanges()
{
    // Waits for the answer, unlike showError, because maybeSave cannot decide without it.
    return QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                tr("The regions have been modified.\nDo you want to save your changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// ---- regions ----

void MainWindow::insertRegion(RegionKind kind)
{
    const QSize imageSize = m_model->imageSize();
    QSize size(std::min(NewRegionSide, imageSize.width()), std::min(NewRegionSide, imageSize.height()));
    if (Regions::hasEqualSides(kind)) size = QSize(1, 1) * std::min(size.width(), size.height());
    QRect rect(QPoint(), size);
    rect.moveCenter(m_imageView->visibleImageRect().center());
    const int row = m_model->addRegion(kind, placeForNewRegion(Regions::fitted(kind, rect, imageSize)));
    if (row < 0) return;
    selection()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // So that the arrow keys nudge it at once.
    m_canvas->regionControl(row)->setFocus();
}

// In the middle of the part of the image in view, unless a region already has its top-left
// corner there: then InsertCascade pixels down and right, and again, wrapping round inside
// the image, to the first place no region starts at, so that inserts never pile up unseen.
QRect MainWindow::placeForNewRegion(QRect rect) const
{
    const QList<Region>& regions = m_model->regions();
    const auto taken = [&regions](const QPoint& at) {
        return std::any_of(regions.cbegin(), regions.cend(), [&at](const Region& region) { return region.rect.topLeft() == at; });
    };
    const QSize image = m_model->imageSize();
    // Every place a rect of this size has in the image; the fitted rect starts inside.
    const int spanX = std::max(1, image.width() - rect.width() + 1), spanY = std::max(1, image.height() - rect.height() + 1);
    const QPoint middle = rect.topLeft();
    // n regions take at most n places, so n + 1 steps find a free one unless the wrapping
    // comes back to a taken place first; the middle is the answer then.
    for (qsizetype step = 0; step <= regions.size(); ++step) {
        const qint64 offset = qint64(step) * InsertCascade;
        const QPoint at(int((middle.x() + offset) % spanX), int((middle.y() + offset) % spanY));
        if (!taken(at)) {
            rect.moveTopLeft(at);
            return rect;
        }
    }
    return rect;
}

// All of them as one undo step.
void MainWindow::deleteSelectedRegions()
{
    QList<int> rows;
    for (const QModelIndex& index : selection()->selectedRows()) rows << index.row();
    m_model->deleteRegions(rows);
}
