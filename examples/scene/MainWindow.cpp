/*
 * Ties the diagram scene, its view and the document's file together behind the menus. Edits land
 * on the scene's undo stack, whose signals come back here to set the modified mark and refresh the
 * actions; selection and zoom changes refresh them as well. New, Open and closing the window pass
 * through maybeSave first, and the bool results of the save functions travel back up, so that a
 * cancelled dialog or a failed write stops whatever would have dropped the document. Both a new
 * and an opened diagram are put on show by showDocument.
 */
#include "MainWindow.h"

#include "DiagramFile.h"
#include "DiagramScene.h"
#include "DiagramView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>

namespace {

// How far an inserted shape steps down and right from one already in its place.
constexpr qreal InsertCascade = 20;

// For messages only; the file functions get the name as it was given.
QString nativePath(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

// The scene is a child of the window from the start, but the view has no parent until
// setCentralWidget takes it over. The view's initialiser uses m_scene, which relies on m_scene
// being declared before m_view in the class.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_scene(new DiagramScene(this)), m_view(new DiagramView(m_scene))
{
    setCentralWidget(m_view);
    // The arrow keys go to the focused shape through the view.
    m_view->setFocus();
    // The actions and the zoom label must exist before updateActions runs, since it uses their
    // pointers without a check. createActions in turn connects to the scene, its stack and the
    // view, so those come first.
    createActions();
    m_zoomLabel = new QLabel;
    m_zoomLabel->setObjectName("zoomLevel");
    statusBar()->addPermanentWidget(m_zoomLabel);

    QUndoStack* stack = m_scene->undoStack();
    // The modified flag follows the stack's clean state, so undoing back to the saved step clears
    // the mark again.
    connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(stack, &QUndoStack::indexChanged, this, &MainWindow::updateActions);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &MainWindow::updateActions);
    connect(m_view, &DiagramView::zoomChanged, this, &MainWindow::updateActions);
    updateTitle();
    updateActions();
    resize(1000, 700);
    m_view->showHome();
}

// The scene, a child, goes after this class and before the view: what it and its undo stack
// say on the way out (the stack's last indexChanged, the selection emptied) must reach neither.
MainWindow::~MainWindow()
{
    disconnect(m_scene, nullptr, this, nullptr);
    disconnect(m_scene->undoStack(), nullptr, this, nullptr);
    disconnect(m_scene, nullptr, m_view, nullptr);
}

// ---- building the window ----

QAction* MainWindow::newAction(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(text);
    // A fixed name, independent of the translated text and of the step names that updateActions
    // adds to it, by which the action can be found.
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    return action;
}

void MainWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(newAction(file, "new", tr("&New"), {QKeySequence::New}), &QAction::triggered, this, &MainWindow::newDiagram);
    connect(newAction(file, "open", tr("&Open..."), {QKeySequence::Open}), &QAction::triggered, this, &MainWindow::openDialog);
    connect(newAction(file, "save", tr("&Save"), {QKeySequence::Save}), &QAction::triggered, this, &MainWindow::save);
    connect(newAction(file, "saveAs", tr("Save &As..."), {QKeySequence::SaveAs}), &QAction::triggered, this, &MainWindow::saveAs);
    file->addSeparator();
    connect(newAction(file, "quit", tr("&Quit"), {QKeySequence::Quit}), &QAction::triggered, this, &QWidget::close);

    // Undo and redo end a drag under way first, so that it is a step of its own; the menu
    // names the step ("Undo Move 2 Shapes").
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QUndoStack* stack = m_scene->undoStack();
    m_undoAction = newAction(edit, "undo", tr("&Undo"), {QKeySequence::Undo});
    connect(m_undoAction, &QAction::triggered, this, [this, stack] {
        m_scene->finishGesture();
        stack->undo();
    });
    m_redoAction = newAction(edit, "redo", tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redoAction, &QAction::triggered, this, [this, stack] {
        m_scene->finishGesture();
        stack->redo();
    });
    edit->addSeparator();
    m_deleteAction = newAction(edit, "delete", tr("&Delete"), {QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)});
    connect(m_deleteAction, &QAction::triggered, m_scene, &DiagramScene::deleteSelected);
    connect(newAction(edit, "selectAll", tr("Select &All"), {QKeySequence::SelectAll}), &QAction::triggered, m_scene,
            &DiagramScene::selectAllShapes);

    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    const struct {
        ShapeKind kind;
        const char* name;
        Qt::Key key;
    } kinds[] = {{Zelvo::TZelvoShapeItem::skRect, "insertRectangle", Qt::Key_1},
                 {Zelvo::TZelvoShapeItem::skSquare, "insertSquare", Qt::Key_2},
                 {Zelvo::TZelvoShapeItem::skCirc, "insertCircle", Qt::Key_3},
                 {Zelvo::TZelvoShapeItem::skEllipse, "insertEllipse", Qt::Key_4}};
    for (const auto& kind : kinds) {
        QAction* action = newAction(insert, kind.name, Shapes::kindName(kind.kind), {QKeySequence(Qt::CTRL | kind.key)});
        // The kind is copied into the lambda: the loop variable and the local table are gone by
        // the time the action is triggered.
        connect(action, &QAction::triggered, this, [this, kind = kind.kind] { insertShape(kind); });
    }

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // Ctrl++ needs Shift on many keyboards; Ctrl+= is the same key without it.
    m_zoomInAction = newAction(view, "zoomIn", tr("Zoom &In"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomInAction, &QAction::triggered, m_view, &DiagramView::zoomIn);
    m_zoomOutAction = newAction(view, "zoomOut", tr("Zoom &Out"), {QKeySequence::ZoomOut});
    connect(m_zoomOutAction, &QAction::triggered, m_view, &DiagramView::zoomOut);
    connect(newAction(view, "resetZoom", tr("&Reset Zoom"), {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, m_view,
            &DiagramView::resetZoom);
}

// Recomputes all of the state on each call instead of tracking what changed, so that any of the
// connected signals can call it in any order.
void MainWindow::updateActions()
{
    const QUndoStack* stack = m_scene->undoStack();
    m_undoAction->setEnabled(stack->canUndo());
    m_undoAction->setText(stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
    m_redoAction->setEnabled(stack->canRedo());
    m_redoAction->setText(stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
    m_deleteAction->setEnabled(!m_scene->selectedShapeItems().isEmpty());
    m_zoomInAction->setEnabled(m_view->canZoomIn());
    m_zoomOutAction->setEnabled(m_view->canZoomOut());
    // Rounded for display only: two steps in from 100 % give a zoom of 1.5625, shown as 156 %.
    m_zoomLabel->setText(tr("%1 %").arg(qRound(m_view->zoom() * 100)));
}

void MainWindow::updateTitle()
{
    // Qt shows the file's name with the modified marker ([*]) and the application's name.
    setWindowFilePath(m_fileName.isEmpty() ? tr("untitled") : m_fileName);
}

// ---- documents ----

bool MainWindow::newDiagram()
{
    // False covers a cancelled question, a cancelled Save As and a failed save alike; the old
    // diagram then stays.
    if (!maybeSave()) return false;
    showDocument({}, {});
    return true;
}

// Does not ask about unsaved changes: a caller with a document to lose must go through maybeSave
// first, as openDialog does. The shapes are read into a local list, so that a file that fails to
// read leaves the scene, the file name and the undo stack alone.
bool MainWindow::openDiagram(const QString& fileName)
{
    QList<Shape> shapes;
    QString error;
    if (!DiagramFile::read(fileName, &shapes, &error)) {
        showError(tr("Cannot open the diagram %1.").arg(nativePath(fileName)), error);
        return false;
    }
    // Kept as an absolute path, so that a later Save reaches the same file even if the working
    // directory changes.
    showDocument(shapes, QFileInfo(fileName).absoluteFilePath());
    return true;
}

bool MainWindow::saveDiagram(const QString& fileName)
{
    // A drag under way becomes an undo step before the shapes are written and the stack is marked
    // clean. Ended later, it would leave the stack's clean mark and the file at odds.
    m_scene->finishGesture();
    QString error;
    if (!DiagramFile::write(fileName, m_scene->shapes(), &error)) {
        showError(tr("Cannot save the diagram to %1.").arg(nativePath(fileName)), error);
        return false;
    }
    // The name and the clean mark change only after the write has succeeded; after a failure the
    // document keeps its former file and still counts as modified.
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_scene->undoStack()->setClean();
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(nativePath(fileName)), 3000);
    return true;
}

// Replaces the whole document without asking. An empty fileName makes it an untitled one, for
// which save turns to saveAs.
void MainWindow::showDocument(const QList<Shape>& shapes, const QString& fileName)
{
    m_scene->reset(shapes);
    m_view->showHome();
    m_fileName = fileName;
    // Set directly, without counting on a cleanChanged signal, which the stack sends only when its
    // clean state really changes.
    setWindowModified(false);
    updateTitle();
    updateActions();
}

// Window-modal and without a loop of its own: the program goes on, and a test can read
// the box and close it.
void MainWindow::showError(const QString& what, const QString& why)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), what, QMessageBox::Ok, this);
    box->setInformativeText(why);
    // The window is the box's parent, so without this each closed message would stay in memory
    // until the window goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::openDialog()
{
    // Choosing Discard here drops nothing yet: if the file dialog is then cancelled, or the file
    // cannot be read, the diagram and its modified mark are still there.
    if (!maybeSave()) return;
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Diagram"), QFileInfo(m_fileName).path(), tr("Diagrams (*.json)"));
    if (!fileName.isEmpty()) openDiagram(fileName);
}

bool MainWindow::save()
{
    return m_fileName.isEmpty() ? saveAs() : saveDiagram(m_fileName);
}

bool MainWindow::saveAs()
{
    const QString suggested = !m_fileName.isEmpty() ? m_fileName : QDir::home().filePath(tr("diagram.json"));
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Diagram As"), suggested, tr("Diagrams (*.json)"));
    // A cancelled dialog gives an empty name and so false, which maybeSave passes on to stop a
    // close, New or Open.
    return !fileName.isEmpty() && saveDiagram(fileName);
}

// True means that the caller may drop the document: there was nothing to save, it was saved, or
// the user chose Discard.
bool MainWindow::maybeSave()
{
    if (!isWindowModified()) return true;
    switch (askToSaveChanges()) {
    // Not simply true: when the write fails or Save As is cancelled, the changes exist only in the
    // scene.
    case QMessageBox::Save: return save();
    case QMessageBox::Cancel: return false;
    default: return true;
    }
}

// Unlike showError this waits for the answer, because maybeSave needs it to go on.
QMessageBox::StandardButton MainWindow::askToSaveChanges()
{
    return QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                tr("The diagram has been modified.\nDo you want to save your changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
}

// The Quit action calls close() and so comes through here too; ignoring the event keeps the window
// open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// ---- shapes ----

void MainWindow::insertShape(ShapeKind kind)
{
    m_scene->insertShape(Shapes::newShape(kind, placeForNewShape(kind)));
}

// The middle of the view, unless a shape already starts there: then InsertCascade down and
// right, and again, to the first place no shape starts at, so that inserts never pile up unseen.
QPointF MainWindow::placeForNewShape(ShapeKind kind) const
{
    const QList<Shape> shapes = m_scene->shapes();
    const QPointF centre = m_view->visibleSceneRect().center();
    // Taken from newShape so that the comparison uses the corner the shape would really get, size
    // and rounding included.
    const QPointF origin = Shapes::newShape(kind, centre).geometry.pos;
    // One more place is tried than there are shapes. The places are all different and a shape can
    // take only one of them, so a free one turns up within the loop.
    for (qsizetype step = 0; step <= shapes.size(); ++step) {
        const QPointF at = origin + QPointF(step, step) * InsertCascade;
        const bool taken =
            std::any_of(shapes.cbegin(), shapes.cend(), [&at](const Shape& shape) { return shape.geometry.pos == at; });
        // Gives a centre, not a corner, because newShape expects one. For a rectangle in a view
        // centred on (500, 300) the corner is (430, 255); if that is taken, the next is (450, 275)
        // and the result (520, 320).
        if (!taken) return centre + (at - origin);
    }
    return centre;
}
