// The region editor's main window as the user drives it: menus and shortcuts, real mouse
// and key input through the window, the table's editors, files on disk, and the program's
// --screenshot option.

#include "ImageView.h"
#include "MainWindow.h"
#include "RegionCanvas.h"
#include "RegionModel.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <Zelvo/ZelvoSelection.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRubberBand>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>

using Zelvo::TZelvoSizingShape;

namespace {

// The image every test opens: 400 x 300, so that it is in view whole at 100 %, one colour.
const QSize kImageSize(400, 300);
const QColor kImageColour(40, 60, 90);
// Where Insert puts a 100 x 100 region on it: in the middle.
const QRect kInserted(150, 100, 100, 100);
// Three regions apart from each other, A and B inside kBand, C outside it.
const QRect kA(20, 20, 60, 40), kB(120, 40, 50, 50), kC(250, 150, 80, 60);
// A rubber band's drag on the bare image at 100 %, from its top-left to its bottom-right.
const QRect kBand(QPoint(2, 5), QPoint(200, 120));
enum Band { NoBand, PlainBand, CtrlBand };

// The window, with the question about unsaved changes answered without a dialog.
class TestWindow : public MainWindow {
public:
    // Cancel is the answer a test gets without choosing one: the close or open that asked is given
    // up and the document stays.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    // Counts the questions, so that a test can tell "not asked" from "asked and answered";
    // unsavedChangesAsk() sets it back to 0 between its steps.
    int asked = 0;

protected:
    // Replaces the dialog, which would wait for a user and hang the run. The main window acts on
    // the returned button as if it had been clicked.
    QMessageBox::StandardButton askToSaveChanges() override
    {
        ++asked;
        return answer;
    }
};

// Mouse input through the window, as the window system delivers it; positions in the
// coordinates of the widget given.
class Pointer {
public:
    // The window has to be shown before the first event is sent, because windowHandle() is null
    // until the native window exists. It is not owned and must outlive the pointer.
    explicit Pointer(QWidget* window) : m_window(window) {}
    void moveTo(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        // The window must be an ancestor of the widget for mapTo(). The result is kept, since
        // press() and release() take no position and act where the last move ended.
        m_at = widget->mapTo(m_window, at);
        // No button is named for a move; QTest adds the one still held from an earlier press,
        // which turns a move between press() and release() into a drag.
        QTest::mouseEvent(QTest::MouseMove, m_window->windowHandle(), Qt::NoButton, modifiers, m_at);
    }
    void press(Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, modifiers, m_at);
    }
    void release(Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, modifiers, m_at);
    }
    void click(QWidget* widget, QPoint at)
    {
        moveTo(widget, at);
        press();
        release();
    }
    // Hover over grab (the control finds its box there), press, move with the button held
    // and the modifiers down, release.
    void drag(QWidget* widget, QPoint grab, QPoint target, Qt::KeyboardModifiers modifiers = {})
    {
        moveTo(widget, grab);
        press();
        // The press has not moved the widget, so grab and target share one origin and their
        // difference is the distance dragged: (50, 50) to (80, 70) is 30 right and 20 down.
        moveTo(widget, target, modifiers);
        release(modifiers);
    }

private:
    QWidget* m_window;
    // In the window's coordinates, not those of the widget last passed in.
    QPoint m_at;
};

// Finds an action by its object name at any depth below the window. A wrong name ends the whole
// run through qFatal(), so callers use the result without a null check.
QAction* action(QWidget& window, const char* name)
{
    auto* found = window.findChild<QAction*>(QLatin1String(name));
    if (!found) qFatal("no action %s", name);
    return found;
}

// As the Edit menu shows it, without the mnemonic's marker.
QString undoText(MainWindow& window)
{
    return action(window, "undo")->text().remove('&');
}

// The model's rectangle, in image pixels. Tests compare it beside controlRect() to show that the
// data and the control on screen agree.
QRect regionRect(MainWindow& window, int row)
{
    return window.model()->region(row).rect;
}

// The control's place on the canvas, in screen pixels: equal to regionRect() at 100 %, scaled and
// rounded at other zooms.
QRect controlRect(MainWindow& window, int row)
{
    return window.canvas()->regionControl(row)->geometry();
}

// Where the canvas shows an image rect at the zoom: each side scaled and rounded on its own.
QRect placedAt(const QRect& rect, double zoom)
{
    return QRect(qRound(rect.x() * zoom), qRound(rect.y() * zoom), qRound(rect.width() * zoom), qRound(rect.height() * zoom));
}

// The selected rows in the table and the rows of the selected controls on the image.
QList<int> tableRows(MainWindow& window)
{
    QList<int> rows;
    for (const QModelIndex& index : window.selection()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> imageRows(MainWindow& window)
{
    QList<int> rows;
    for (int row = 0; row < window.model()->rowCount(); ++row)
        if (window.canvas()->controlSelection()->isSelected(window.canvas()->regionControl(row))) rows << row;
    return rows;
}

// The regions' controls on the image, without the selection's frame (a sizing shape too,
// shown while several regions are selected).
int shownControls(MainWindow& window)
{
    int shown = 0;
    for (const QWidget* control : window.canvas()->findChildren<TZelvoSizingShape*>())
        if (control->isVisible()) ++shown;
    return shown;
}

// The second pixel in from the top edge, in the middle of its left half: clear of the boxes
// and of the selection's frame, which may lie on the edge.  The selected outline, 3 pixels
// wide, reaches it; the others' 1 pixel does not.
QColor outlineOf(MainWindow& window, int row)
{
    const QRect bounds = window.canvas()->regionControl(row)->geometry();
    return window.canvas()->grab(bounds).toImage().pixelColor(bounds.width() / 4, 1);
}

void clickRow(MainWindow& window, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTableView* table = window.regionTable();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                      table->visualRect(window.model()->index(row, RegionModel::KindColumn)).center());
}

// The text the table displays, so numbers are compared as strings: an x of 180 is "180".
QString cellText(MainWindow& window, int row, int column)
{
    return window.model()->index(row, column).data().toString();
}

// The last box in child order is the one created latest. Null when there is none, so check before
// use.
QMessageBox* messageBox(QWidget& window)
{
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// A visible editor of the table: one the table has closed is hidden at once.
QWidget* openEditor(QTableView* table)
{
    // Both editor types are accepted because columns differ in what they edit. A spin box holds a
    // line edit of its own, but parents are listed before their children, so the spin box itself
    // is returned.
    for (auto* editor : table->viewport()->findChildren<QWidget*>())
        if (editor->isVisible() && (qobject_cast<QLineEdit*>(editor) || qobject_cast<QAbstractSpinBox*>(editor)))
            return editor;
    return nullptr;
}

// A file that cannot be opened gives the same empty result as an empty file, so the tests verify
// that a save succeeded before they compare bytes.
QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces an existing file. It succeeds only if the whole array was accepted, and the file is
// closed on return, ready for the window to read.
bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class RegionEditorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insert_data();
    void insert();
    void insertsCascade();
    void drawOnBareImage_data();
    void drawOnBareImage();
    void dragThenUndoAndRedo();
    void shiftDrag_data();
    void shiftDrag();
    void keyStepsMerge();
    void keyStepIsOneImagePixel_data();
    void keyStepIsOneImagePixel();
    void cellEdit_data();
    void cellEdit();
    void deleteThenUndo();
    void selectionFollowsTableAndClicks();
    void selectSeveralOnImage_data();
    void selectSeveralOnImage();
    void tableSelectsSeveral();
    void groupGestureIsOneStep_data();
    void groupGestureIsOneStep();
    void deleteSeveralThenUndo();
    void arrowKeysMoveSelected_data();
    void arrowKeysMoveSelected();
    void drawingDrawsNoBand();
    void columnsFitTheirText();
    void zoomPlacesAndNeverDrifts();
    void outlineShowsWhole_data();
    void outlineShowsWhole();
    void dragWhileZoomed();
    void snapToGrid();
    void pointerPositionInImagePixels();
    void saveOpenRoundTrip();
    void badFileLeavesRegions_data();
    void badFileLeavesRegions();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void screenshotOption();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    int insertWith(const QKeySequence& keys);
    bool addRectangles(const QList<QRect>& rects);
    void clickRegion(int row, Qt::KeyboardModifiers modifiers = {});

    // Created with the test object and removed with its contents when that object is destroyed.
    QTemporaryDir m_dir;
    // Owned: made in init(), deleted in cleanup(). Typed as TestWindow so that tests reach answer
    // and asked.
    TestWindow* m_window = nullptr;
};

void RegionEditorTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage image(kImageSize, QImage::Format_RGB32);
    image.fill(kImageColour);
    QVERIFY(image.save(path("image.png")));
}

// Each test starts with the image open in a shown, active window at 100 %.
void RegionEditorTest::init()
{
    m_window = new TestWindow;
    QVERIFY(m_window->openImage(path("image.png")));
    m_window->show();
    // Shortcuts and keyboard focus work only in the active window, and showing it creates the
    // window handle that the key and mouse events are sent to.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// Gives up the window even after a failed check, so edits and undo history do not carry over to
// the next row.
void RegionEditorTest::cleanup()
{
    m_window->answer = QMessageBox::Discard;
    delete m_window;
    m_window = nullptr;
}

// Through the shortcut, as the user presses it; returns the new row.
int RegionEditorTest::insertWith(const QKeySequence& keys)
{
    QTest::keySequence(m_window->windowHandle(), keys);
    // New regions are appended, so the last row is the new one. If nothing had been added this
    // would be the old last row, or -1 for an empty model; insert() rules that out by expecting 0
    // and then 1.
    return m_window->model()->rowCount() - 1;
}

// Rectangles at these image rects, rows in this order; false when one was refused.
bool RegionEditorTest::addRectangles(const QList<QRect>& rects)
{
    for (const QRect& rect : rects)
        if (!m_window->model()->changeRegionRect(insertWith(QKeySequence("Ctrl+1")), rect)) return false;
    return true;
}

// In the middle of the region, as the window delivers it; the modifiers held throughout.
void RegionEditorTest::clickRegion(int row, Qt::KeyboardModifiers modifiers)
{
    TZelvoSizingShape* control = m_window->canvas()->regionControl(row);
    Pointer pointer(m_window);
    pointer.moveTo(control, control->rect().center(), modifiers);
    pointer.press(modifiers);
    pointer.release(modifiers);
}

void RegionEditorTest::insert_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("kind");
    // With its namespace, as QMetaObject::className() reports it.
    QTest::addColumn<QString>("controlClass");
    QTest::newRow("rectangle") << QKeySequence("Ctrl+1") << "Rectangle" << "Zelvo::TZelvoRect";
    QTest::newRow("square") << QKeySequence("Ctrl+2") << "Square" << "Zelvo::TZelvoSquare";
    QTest::newRow("circle") << QKeySequence("Ctrl+3") << "Circle" << "Zelvo::TZelvoCirc";
    QTest::newRow("ellipse") << QKeySequence("Ctrl+4") << "Ellipse" << "Zelvo::TZelvoEllipse";
}

// A new region: 100 x 100 in the middle of the view (the next one beside it), labelled, of
// its kind, selected and ready for the arrow keys.
void RegionEditorTest::insert()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, kind);
    QFETCH(QString, controlClass);
    MainWindow& window = *m_window;
    QCOMPARE(insertWith(keys), 0);
    QCOMPARE(insertWith(keys), 1);

    QCOMPARE(cellText(window, 1, RegionModel::LabelColumn), QString("Region 2"));
    QCOMPARE(cellText(window, 1, RegionModel::KindColumn), kind);
    QCOMPARE(regionRect(window, 1), kInserted.translated(16, 16));
    TZelvoSizingShape* control = window.canvas()->regionControl(1);
    QCOMPARE(control->metaObject()->className(), controlClass);
    QCOMPARE(control->geometry(), kInserted.translated(16, 16));
    QCOMPARE(control->Hint(), QString("Region 2"));
    QVERIFY(control->isVisible());
    QVERIFY(window.selection()->isRowSelected(1));
    QVERIFY(!window.selection()->isRowSelected(0));
    QVERIFY(control->KeyboardSizing());
    QVERIFY(control->hasFocus());
    QVERIFY(!window.canvas()->regionControl(0)->KeyboardSizing());
    QCOMPARE(undoText(window), QString("Undo Add Region 2"));
    QVERIFY(window.isWindowModified());
}

// Inserts never land on one spot: each steps 16 pixels down and right from a region in the
// middle, wrapping round inside the image; a free middle is taken again.
void RegionEditorTest::insertsCascade()
{
    MainWindow& window = *m_window;
    for (int i = 0; i < 3; ++i) insertWith(QKeySequence("Ctrl+1"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(regionRect(window, row), kInserted.translated(16 * row, 16 * row));
        QCOMPARE(controlRect(window, row), kInserted.translated(16 * row, 16 * row));
    }
    // The eighth is past the bottom: y 100 + 7 x 16 wraps round the 201 places there are.
    for (int i = 3; i < 10; ++i) insertWith(QKeySequence("Ctrl+2"));
    QCOMPARE(regionRect(window, 7).topLeft(), QPoint(150 + 7 * 16, (100 + 7 * 16) % 201));
    QList<QPoint> corners;
    for (const Region& region : window.model()->regions()) {
        QVERIFY(QRect(QPoint(), kImageSize).contains(region.rect));
        QVERIFY2(!corners.contains(region.rect.topLeft()), qPrintable(region.label));
        corners << region.rect.topLeft();
    }
    window.model()->changeRegionRect(0, QRect(0, 0, 100, 100));
    QCOMPARE(regionRect(window, insertWith(QKeySequence("Ctrl+3"))), kInserted);
}

void RegionEditorTest::drawOnBareImage_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("expected"); // null: no region
    // Pointer positions on the canvas, the expected rect in image pixels.
    QTest::newRow("rectangle") << "drawRectangle" << 1.0 << QPoint(20, 30) << QPoint(120, 90) << "Rectangle" << QRect(20, 30, 100, 60);
    QTest::newRow("ellipse up and left at 200 %") << "drawEllipse" << 2.0 << QPoint(240, 180) << QPoint(40, 60) << "Ellipse" << QRect(20, 30, 100, 60);
    QTest::newRow("circle takes the shorter side") << "drawCircle" << 1.0 << QPoint(20, 30) << QPoint(120, 90) << "Circle" << QRect(20, 30, 60, 60);
    QTest::newRow("square up and left at 50 %") << "drawSquare" << 0.5 << QPoint(100, 100) << QPoint(40, 70) << "Square" << QRect(140, 140, 60, 60);
    QTest::newRow("thin grows to the minimum") << "drawRectangle" << 1.0 << QPoint(20, 30) << QPoint(80, 31) << "Rectangle" << QRect(20, 30, 60, 10);
    QTest::newRow("tiny drag") << "drawRectangle" << 1.0 << QPoint(20, 30) << QPoint(23, 27) << "" << QRect();
    QTest::newRow("no kind chosen") << "" << 1.0 << QPoint(20, 30) << QPoint(120, 90) << "" << QRect();
}

// With a kind chosen in the Insert menu, a drag on the bare image draws a region of it, one
// undo step; without one it only clears the selection, as a click does.
void RegionEditorTest::drawOnBareImage()
{
    QFETCH(QString, draw);
    QFETCH(double, zoom);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, kind);
    QFETCH(QRect, expected);
    MainWindow& window = *m_window;
    if (!draw.isEmpty()) {
        auto* chosen = window.findChild<QAction*>(draw);
        QVERIFY(chosen);
        chosen->trigger();
        QVERIFY(chosen->isChecked());
    }
    window.imageView()->setZoom(zoom);
    QCoreApplication::processEvents();
    window.imageView()->horizontalScrollBar()->setValue(0);
    window.imageView()->verticalScrollBar()->setValue(0);
    Pointer(&window).drag(window.canvas(), from, to);
    if (expected.isNull()) {
        QCOMPARE(window.model()->rowCount(), 0);
        QVERIFY(!window.model()->undoStack()->canUndo());
        QVERIFY(!window.selection()->hasSelection());
        return;
    }
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(cellText(window, 0, RegionModel::KindColumn), kind);
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), placedAt(expected, zoom));
    QVERIFY(window.selection()->isRowSelected(0));
    QVERIFY(window.canvas()->regionControl(0)->hasFocus());
    QCOMPARE(window.model()->undoStack()->count(), 1);
    QCOMPARE(undoText(window), QString("Undo Add Region 1"));
    action(window, "undo")->trigger();
    QCOMPARE(window.model()->rowCount(), 0);
    QVERIFY(window.canvas()->findChildren<TZelvoSizingShape*>().isEmpty());
}

void RegionEditorTest::dragThenUndoAndRedo()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    Pointer pointer(&window);
    // (50, 50) is the middle of the region, clear of the sizing boxes, so the drag moves it: x
    // goes from 150 to 180 and y from 100 to 120.
    pointer.drag(window.canvas()->regionControl(0), QPoint(50, 50), QPoint(80, 70));
    const QRect moved = kInserted.translated(30, 20);
    QCOMPARE(regionRect(window, 0), moved);
    QCOMPARE(controlRect(window, 0), moved);
    QCOMPARE(cellText(window, 0, RegionModel::XColumn), QString("180"));
    QCOMPARE(undoText(window), QString("Undo Move Region 1"));

    // A second drag is a command of its own: drags never merge.
    pointer.drag(window.canvas()->regionControl(0), QPoint(50, 50), QPoint(40, 50));
    // The grab point is relative to the control where it now stands, so 50 to 40 is 10 pixels
    // left, from 180 to 170.
    QCOMPARE(regionRect(window, 0), moved.translated(-10, 0));
    // The insert and the two drags.
    QCOMPARE(window.model()->undoStack()->count(), 3);

    // Two undos take back both drags and leave the insert, so row 0 still exists for the checks
    // below.
    action(window, "undo")->trigger();
    action(window, "undo")->trigger();
    QCOMPARE(regionRect(window, 0), kInserted);
    QCOMPARE(controlRect(window, 0), kInserted);
    QCOMPARE(cellText(window, 0, RegionModel::XColumn), QString("150"));
    QCOMPARE(action(window, "redo")->text().remove('&'), QString("Redo Move Region 1"));
    // Redo has two shortcuts, Ctrl+Y here and Ctrl+Shift+Z below; each brings back one drag.
    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+Y"));
    QCOMPARE(regionRect(window, 0), moved);
    QCOMPARE(controlRect(window, 0), moved);
    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(regionRect(window, 0), moved.translated(-10, 0));
}

void RegionEditorTest::shiftDrag_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("expected");
    // The bottom-right box of kInserted dragged to (140, 110) in the region.
    QTest::newRow("free") << Qt::KeyboardModifiers() << QRect(150, 100, 140, 110);
    // The longer side decides: 140 x 110 becomes 140 x 140, with the top-left corner fixed.
    QTest::newRow("shift keeps the ratio") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QRect(150, 100, 140, 140);
    // The centre (200, 150) stays and both sides move alike: 40 more on the right means 40 more on
    // the left, so x is 110 and the width 180. Ten pixels in height give y 90 and height 120.
    QTest::newRow("alt about the centre") << Qt::KeyboardModifiers(Qt::AltModifier) << QRect(110, 90, 180, 120);
}

void RegionEditorTest::shiftDrag()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, expected);
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    // (99, 99) is the last pixel of the 100 x 100 control, inside its bottom-right box. The target
    // gives the new size directly: 140 x 110, not 100 plus the distance moved.
    Pointer(&window).drag(window.canvas()->regionControl(0), QPoint(99, 99), QPoint(140, 110), modifiers);
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), expected);
    // Alt moves the top-left corner too, yet the change is still one command and is called a
    // resize.
    QCOMPARE(undoText(window), QString("Undo Resize Region 1"));
    action(window, "undo")->trigger();
    QCOMPARE(controlRect(window, 0), kInserted);
}

// Arrow keys on the selected region: a run of moves is one command, a resize starts another.
void RegionEditorTest::keyStepsMerge()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    // Keys go to the window, which passes them to the focused widget: the control just inserted.
    QWindow* keys = window.windowHandle();
    QTest::keyClick(keys, Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_Down, Qt::ControlModifier);
    // A plain arrow moves by 1 pixel and Ctrl with an arrow by 10, so two rights and one down give
    // (2, 10).
    QCOMPARE(regionRect(window, 0), kInserted.translated(2, 10));
    // The insert and one move: the three steps share a command, although their direction and
    // length differ.
    QCOMPARE(window.model()->undoStack()->count(), 2);
    QCOMPARE(undoText(window), QString("Undo Move Region 1"));

    QTest::keyClick(keys, Qt::Key_Right, Qt::ShiftModifier);
    // Shift with Right widens by 1 pixel, 100 to 101, and leaves the position where the moves had
    // put it.
    QCOMPARE(regionRect(window, 0), QRect(152, 110, 101, 100));
    QCOMPARE(window.model()->undoStack()->count(), 3);
    QCOMPARE(undoText(window), QString("Undo Resize Region 1"));

    // The first undo takes back the resize, the second the whole run of three moves.
    action(window, "undo")->trigger();
    action(window, "undo")->trigger();
    QCOMPARE(regionRect(window, 0), kInserted);
    QCOMPARE(controlRect(window, 0), kInserted);

    // Steps that come back to the start leave nothing to undo.
    action(window, "redo")->trigger();
    action(window, "redo")->trigger();
    // Back to just after the insert, with the move and the resize still waiting to be redone. The
    // next key step pushes a new command, which drops those two from the stack.
    window.model()->undoStack()->setIndex(1);
    QTest::keyClick(keys, Qt::Key_Left);
    QTest::keyClick(keys, Qt::Key_Right);
    // Left and Right cancel out, so their merged command is removed as well and only the insert
    // remains.
    QCOMPARE(window.model()->undoStack()->count(), 1);
    QCOMPARE(undoText(window), QString("Undo Add Region 1"));
}

void RegionEditorTest::keyStepIsOneImagePixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("step");
    const struct {
        const char* name;
        Qt::Key key;
        QPoint step;
    } keys[] = {{"left", Qt::Key_Left, {-1, 0}}, {"right", Qt::Key_Right, {1, 0}}, {"up", Qt::Key_Up, {0, -1}}, {"down", Qt::Key_Down, {0, 1}}};
    for (double zoom : {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0})
        for (const auto& key : keys)
            QTest::addRow("%d %% %s", qRound(zoom * 100), key.name) << zoom << int(key.key) << key.step;
}

// At every zoom an arrow key moves the region one image pixel, Ctrl+arrow ten, and
// Shift+arrow moves its right or bottom edge one; the screen shows just that, and the moves
// undo as one step.
void RegionEditorTest::keyStepIsOneImagePixel()
{
    QFETCH(double, zoom);
    QFETCH(int, key);
    QFETCH(QPoint, step);
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    const QRect odd(137, 121, 55, 33);
    window.model()->changeRegionRect(0, odd);
    window.imageView()->setZoom(zoom);
    QWindow* keys = window.windowHandle();
    QTest::keyClick(keys, Qt::Key(key));
    QRect expected = odd.translated(step);
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), placedAt(expected, zoom));
    QTest::keyClick(keys, Qt::Key(key), Qt::ControlModifier);
    expected.translate(step * 10);
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), placedAt(expected, zoom));
    QCOMPARE(window.model()->undoStack()->count(), 3);

    QTest::keyClick(keys, Qt::Key(key), Qt::ShiftModifier);
    expected.adjust(0, 0, step.x(), step.y());
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), placedAt(expected, zoom));
    QCOMPARE(undoText(window), QString("Undo Resize Region 1"));
    action(window, "undo")->trigger();
    action(window, "undo")->trigger();
    QCOMPARE(regionRect(window, 0), odd);
    QCOMPARE(controlRect(window, 0), placedAt(odd, zoom));
}

void RegionEditorTest::cellEdit_data()
{
    QTest::addColumn<QKeySequence>("insert");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QString>("label");
    // Empty when the edit is refused; the status bar then says why.
    QTest::addColumn<QString>("undo");
    // Part of the message expected, not the whole of it. A row fills either this or the undo text.
    QTest::addColumn<QString>("refusal");
    const QKeySequence rect("Ctrl+1"), square("Ctrl+2");
    const QString label("Region 1");
    QTest::newRow("x moves") << rect << int(RegionModel::XColumn) << "40" << QRect(40, 100, 100, 100) << label << "Undo Move Region 1" << "";
    QTest::newRow("width resizes") << rect << int(RegionModel::WidthColumn) << "120" << QRect(150, 100, 120, 100) << label << "Undo Resize Region 1" << "";
    // Editing one side of a square sets both, 80 x 80, and keeps the top-left corner.
    QTest::newRow("square keeps equal sides") << square << int(RegionModel::HeightColumn) << "80" << QRect(150, 100, 80, 80) << label << "Undo Resize Region 1" << "";
    // Quotes are ordinary characters in a label and come back as typed.
    QTest::newRow("label") << rect << int(RegionModel::LabelColumn) << "Door \"A\"" << kInserted << "Door \"A\"" << "Undo Rename Region 1" << "";
    QTest::newRow("below the minimum") << rect << int(RegionModel::WidthColumn) << "9" << kInserted << label << "" << "below the minimum of 10";
    // 301 + 100 is 401, one pixel past the 400 pixel width. The region is refused, not pushed back
    // inside.
    QTest::newRow("past the right edge") << rect << int(RegionModel::XColumn) << "301" << kInserted << label << "" << "leaves the 400 x 300 image";
    QTest::newRow("negative y") << rect << int(RegionModel::YColumn) << "-1" << kInserted << label << "" << "leaves the";
    // The largest int: adding the width to it would overflow, so the value must be refused before
    // a right edge is computed from it.
    QTest::newRow("overflowing x") << rect << int(RegionModel::XColumn) << "2147483647" << kInserted << label << "" << "out of range";
    QTest::newRow("empty label") << rect << int(RegionModel::LabelColumn) << "" << kInserted << label << "" << "needs a label";
}

// Typed into the table's own editor and committed with Return.
void RegionEditorTest::cellEdit()
{
    QFETCH(QKeySequence, insert);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QRect, expected);
    QFETCH(QString, label);
    QFETCH(QString, undo);
    QFETCH(QString, refusal);
    MainWindow& window = *m_window;
    insertWith(insert);
    // Read after the insert and before the edit: both a refused edit and an undone one must bring
    // the cell back to this text.
    const QString before = cellText(window, 0, column);
    QTableView* table = window.regionTable();
    const QModelIndex cell = window.model()->index(0, column);
    table->setCurrentIndex(cell);
    // The editor exists as soon as edit() returns, so openEditor() can look for it without running
    // the event loop.
    table->edit(cell);
    QWidget* editor = openEditor(table);
    QVERIFY(editor);
    // The editor starts with its text selected: typing replaces it.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes through a queued call.
    QCoreApplication::processEvents();

    // The editor closes for a refused value too, rather than staying open for another try.
    QVERIFY(!openEditor(table));
    QCOMPARE(regionRect(window, 0), expected);
    QCOMPARE(controlRect(window, 0), expected);
    QCOMPARE(cellText(window, 0, RegionModel::LabelColumn), label);
    if (undo.isEmpty()) {
        QCOMPARE(cellText(window, 0, column), before);
        // Just the insert: a refused edit leaves no command behind, so undo does not offer a step
        // that changes nothing.
        QCOMPARE(window.model()->undoStack()->count(), 1);
        QVERIFY2(window.statusBar()->currentMessage().contains(refusal), qPrintable(window.statusBar()->currentMessage()));
    } else {
        QCOMPARE(undoText(window), undo);
        action(window, "undo")->trigger();
        QCOMPARE(controlRect(window, 0), kInserted);
        QCOMPARE(cellText(window, 0, column), before);
    }
}

void RegionEditorTest::deleteThenUndo()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    insertWith(QKeySequence("Ctrl+3"));
    // Both regions were inserted at the same place, where the later circle lies on top and would
    // take the click meant for the rectangle.
    window.model()->changeRegionRect(1, QRect(10, 10, 60, 60));
    // A click on the rectangle selects it; Delete removes it.
    Pointer(&window).click(window.canvas()->regionControl(0), QPoint(50, 50));
    QCOMPARE(window.selection()->currentIndex().row(), 0);
    QTest::keySequence(window.windowHandle(), QKeySequence::Delete);
    QCOMPARE(window.model()->rowCount(), 1);
    // The circle moves up to row 0 but keeps its label; labels are not renumbered.
    QCOMPARE(window.model()->region(0).label, QString("Region 2"));
    // The deleted region's control must be gone at once. One merely hidden or waiting for deletion
    // would still be found here.
    QCOMPARE(window.canvas()->findChildren<TZelvoSizingShape*>().size(), 1);
    QVERIFY(qobject_cast<Zelvo::TZelvoCirc*>(window.canvas()->regionControl(0)));
    QCOMPARE(undoText(window), QString("Undo Delete Region 1"));

    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+Z"));
    QCOMPARE(window.model()->rowCount(), 2);
    // Undo puts the region back in its old row, not at the end, so the circle is row 1 again.
    QCOMPARE(window.model()->region(0).label, QString("Region 1"));
    QCOMPARE(window.model()->region(0).kind, RegionKind::Rectangle);
    QVERIFY(qobject_cast<Zelvo::TZelvoRect*>(window.canvas()->regionControl(0)));
    QCOMPARE(controlRect(window, 0), kInserted);
    QCOMPARE(controlRect(window, 1), QRect(10, 10, 60, 60));
    // The restored region has one control, and the circle did not gain a second.
    QCOMPARE(window.canvas()->findChildren<TZelvoSizingShape*>().size(), 2);
}

// A row chosen in the table selects its region on the image and a click does the reverse;
// the selected region's outline has its own colour.
void RegionEditorTest::selectionFollowsTableAndClicks()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    insertWith(QKeySequence("Ctrl+1"));
    // Moves the second region clear of the first, 10 to 109 against 150 to 249, so that neither
    // hides the outline or takes the clicks of the other.
    window.model()->changeRegionRect(1, QRect(10, 10, 100, 100));
    // Draws that part of the canvas into an image and reads a pixel of the region's top edge, a
    // quarter of the way along.
    const auto outline = [&](int row) {
        const QRect bounds = controlRect(window, row);
        // Clear of the sizing box in the middle of the edge.
        return window.canvas()->grab(bounds).toImage().pixelColor(bounds.width() / 4, 0);
    };
    QTableView* table = window.regionTable();
    // visualRect() is in the viewport's coordinates, so the click below goes to the viewport and
    // not to the table itself.
    const QRect firstRow = table->visualRect(window.model()->index(0, RegionModel::KindColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, firstRow.center());
    QVERIFY(window.selection()->isRowSelected(0));
    // Choosing a row also hands over the arrow keys: the selected region takes them and the other
    // gives them up.
    QVERIFY(window.canvas()->regionControl(0)->KeyboardSizing());
    QVERIFY(!window.canvas()->regionControl(1)->KeyboardSizing());
    QCOMPARE(outline(0), QColor(Qt::magenta));
    QCOMPARE(outline(1), QColor(Qt::yellow));

    Pointer pointer(&window);
    pointer.click(window.canvas()->regionControl(1), QPoint(50, 50));
    // The current row and the selection are separate in a selection model, and a click has to set
    // both.
    QCOMPARE(window.selection()->currentIndex().row(), 1);
    QVERIFY(window.selection()->isRowSelected(1));
    QCOMPARE(outline(0), QColor(Qt::yellow));
    QCOMPARE(outline(1), QColor(Qt::magenta));
    QVERIFY(action(window, "delete")->isEnabled());

    // The bare image selects nothing.
    pointer.click(window.canvas(), QPoint(380, 280));
    // (380, 280) lies outside both regions, which end at (249, 199) and (109, 109).
    QVERIFY(!window.selection()->hasSelection());
    QVERIFY(!action(window, "delete")->isEnabled());
    QCOMPARE(outline(1), QColor(Qt::yellow));
}

void RegionEditorTest::selectSeveralOnImage_data()
{
    QTest::addColumn<QList<int>>("clicked"); // the first plainly, the others with Ctrl
    QTest::addColumn<int>("band");           // then kBand dragged: not, plainly, or with Ctrl
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("rubber band") << QList<int>{} << int(PlainBand) << QList<int>{0, 1};
    QTest::newRow("ctrl-click adds") << QList<int>{0, 2} << int(NoBand) << QList<int>{0, 2};
    QTest::newRow("ctrl-click removes") << QList<int>{0, 2, 0} << int(NoBand) << QList<int>{2};
    QTest::newRow("ctrl band adds") << QList<int>{2} << int(CtrlBand) << QList<int>{0, 1, 2};
    QTest::newRow("plain band replaces") << QList<int>{2} << int(PlainBand) << QList<int>{0, 1};
}

// Clicks, Ctrl-clicks and the rubber band on the image choose the regions; the table's rows
// follow, every chosen one has the selected outline, and the arrow keys go to them.
void RegionEditorTest::selectSeveralOnImage()
{
    QFETCH(QList<int>, clicked);
    QFETCH(int, band);
    QFETCH(QList<int>, expected);
    MainWindow& window = *m_window;
    QVERIFY(addRectangles({kA, kB, kC}));
    window.selection()->clear();
    for (int i = 0; i < clicked.size(); ++i) clickRegion(clicked.at(i), i > 0 ? Qt::ControlModifier : Qt::NoModifier);
    if (band != NoBand) {
        const Qt::KeyboardModifiers modifiers = band == CtrlBand ? Qt::ControlModifier : Qt::NoModifier;
        Pointer pointer(&window);
        pointer.moveTo(window.canvas(), kBand.topLeft(), modifiers);
        pointer.press(modifiers);
        pointer.moveTo(window.canvas(), kBand.bottomRight(), modifiers);
        pointer.release(modifiers);
    }
    QCOMPARE(imageRows(window), expected);
    QCOMPARE(tableRows(window), expected);
    QVERIFY(expected.contains(window.selection()->currentIndex().row()));
    for (int row = 0; row < 3; ++row) {
        const bool selected = expected.contains(row);
        QCOMPARE(outlineOf(window, row), selected ? QColor(Qt::magenta) : kImageColour);
        QCOMPARE(window.canvas()->regionControl(row)->KeyboardSizing(), selected);
    }
    const auto* focused = qobject_cast<TZelvoSizingShape*>(QApplication::focusWidget());
    QVERIFY(focused && window.canvas()->controlSelection()->isSelected(focused));
    // Selecting moved nothing.
    QCOMPARE(regionRect(window, 0), kA);
    QCOMPARE(regionRect(window, 1), kB);
    QCOMPARE(regionRect(window, 2), kC);
    QCOMPARE(window.model()->undoStack()->count(), 6);

    // The bare image clears both selections.
    Pointer(&window).click(window.canvas(), QPoint(380, 20));
    QCOMPARE(imageRows(window), QList<int>());
    QVERIFY(!window.selection()->hasSelection());
}

// Rows chosen in the table choose their regions on the image, and a region chosen there
// chooses its row alone again.
void RegionEditorTest::tableSelectsSeveral()
{
    MainWindow& window = *m_window;
    QVERIFY(addRectangles({kA, kB, kC}));
    clickRow(window, 0);
    clickRow(window, 2, Qt::ControlModifier);
    QCOMPARE(tableRows(window), QList<int>({0, 2}));
    QCOMPARE(imageRows(window), QList<int>({0, 2}));
    QCOMPARE(outlineOf(window, 0), QColor(Qt::magenta));
    QCOMPARE(outlineOf(window, 1), kImageColour);
    QCOMPARE(outlineOf(window, 2), QColor(Qt::magenta));
    QVERIFY(window.regionTable()->hasFocus());
    clickRow(window, 1, Qt::ShiftModifier);
    QCOMPARE(imageRows(window), QList<int>({0, 1, 2}));

    clickRegion(1);
    QCOMPARE(tableRows(window), QList<int>({1}));
    QCOMPARE(imageRows(window), QList<int>({1}));
    QCOMPARE(window.selection()->currentIndex().row(), 1);
    QVERIFY(window.canvas()->regionControl(1)->hasFocus());
}

void RegionEditorTest::groupGestureIsOneStep_data()
{
    QTest::addColumn<double>("zoom");
    // On the canvas: A's body, or the frame's bottom-right box, whose corner goes to the target.
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("movedA");
    QTest::addColumn<QRect>("movedB");
    QTest::addColumn<QString>("undo");
    QTest::newRow("move") << 1.0 << QPoint(50, 40) << QPoint(80, 60) << QRect(50, 40, 60, 40) << QRect(150, 60, 50, 50)
                          << "Undo Move 2 Regions";
    // 30 x 20 screen pixels are 15 x 10 image pixels.
    QTest::newRow("move at 200 %") << 2.0 << QPoint(100, 80) << QPoint(130, 100) << QRect(35, 30, 60, 40) << QRect(135, 50, 50, 50)
                                   << "Undo Move 2 Regions";
    // The frame (20, 20, 150, 70) twice as large about its top-left corner.
    QTest::newRow("resize by the frame") << 1.0 << QPoint(169, 89) << QPoint(320, 160) << QRect(20, 20, 120, 80) << QRect(220, 60, 100, 100)
                                         << "Undo Resize 2 Regions";
    // At 200 % the frame is (40, 40, 300, 140), made half as large again.
    QTest::newRow("resize by the frame at 200 %") << 2.0 << QPoint(339, 179) << QPoint(490, 250) << QRect(20, 20, 90, 60)
                                                  << QRect(170, 50, 75, 75) << "Undo Resize 2 Regions";
}

// Two regions chosen by a click and a Ctrl-click, then dragged by a body or the frame: one
// undo step for both, which puts both back, and its redo moves both again.
void RegionEditorTest::groupGestureIsOneStep()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, movedA);
    QFETCH(QRect, movedB);
    QFETCH(QString, undo);
    MainWindow& window = *m_window;
    QVERIFY(addRectangles({kA, kB, kC}));
    window.imageView()->setZoom(zoom);
    QCoreApplication::processEvents();
    window.imageView()->horizontalScrollBar()->setValue(0);
    window.imageView()->verticalScrollBar()->setValue(0);
    clickRegion(0);
    clickRegion(1, Qt::ControlModifier);
    QCOMPARE(imageRows(window), QList<int>({0, 1}));
    const int steps = window.model()->undoStack()->count();
    Pointer(&window).drag(window.canvas(), grab, target);

    const auto placed = [&](const QRect& a, const QRect& b) {
        QCOMPARE(regionRect(window, 0), a);
        QCOMPARE(regionRect(window, 1), b);
        QCOMPARE(controlRect(window, 0), placedAt(a, zoom));
        QCOMPARE(controlRect(window, 1), placedAt(b, zoom));
        QCOMPARE(regionRect(window, 2), kC);
    };
    placed(movedA, movedB);
    QCOMPARE(window.model()->undoStack()->count(), steps + 1);
    QCOMPARE(undoText(window), undo);
    QCOMPARE(imageRows(window), QList<int>({0, 1}));
    action(window, "undo")->trigger();
    placed(kA, kB);
    action(window, "redo")->trigger();
    placed(movedA, movedB);
}

// Delete with three regions selected in the table removes the three as one step; undo brings
// each back in its row, on the image too, and the redo keeps both selections alike.
void RegionEditorTest::deleteSeveralThenUndo()
{
    MainWindow& window = *m_window;
    const QRect kD(300, 20, 40, 40);
    QVERIFY(addRectangles({kA, kB, kC, kD}));
    const QList<Region> regions = window.model()->regions();
    clickRow(window, 0);
    clickRow(window, 1, Qt::ControlModifier);
    clickRow(window, 3, Qt::ControlModifier);
    QCOMPARE(imageRows(window), QList<int>({0, 1, 3}));
    const int steps = window.model()->undoStack()->count();
    QTest::keySequence(window.windowHandle(), QKeySequence::Delete);
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(window.model()->region(0), regions.at(2));
    QCOMPARE(shownControls(window), 1);
    QCOMPARE(controlRect(window, 0), kC);
    QVERIFY(!window.selection()->hasSelection());
    QCOMPARE(imageRows(window), QList<int>());
    QCOMPARE(window.model()->undoStack()->count(), steps + 1);
    QCOMPARE(undoText(window), QString("Undo Delete 3 Regions"));

    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+Z"));
    QCOMPARE(window.model()->regions(), regions);
    QCOMPARE(shownControls(window), 4);
    for (int row = 0; row < 4; ++row) QCOMPARE(controlRect(window, row), regions.at(row).rect);
    // Redone with A and C selected: C stays selected in both, in its new row.
    clickRow(window, 0);
    clickRow(window, 2, Qt::ControlModifier);
    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+Y"));
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(window.model()->region(0).label, QString("Region 3"));
    QCOMPARE(tableRows(window), QList<int>({0}));
    QCOMPARE(imageRows(window), QList<int>({0}));
}

void RegionEditorTest::arrowKeysMoveSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("once"); // the offset after one key; none: nothing to undo
    QTest::addColumn<QPoint>("twice");
    const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier);
    QTest::newRow("right") << int(Qt::Key_Right) << none << false << QPoint(1, 0) << QPoint(2, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << none << false << QPoint(-1, 0) << QPoint(-2, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << none << false << QPoint(0, -1) << QPoint(0, -2);
    QTest::newRow("ctrl down") << int(Qt::Key_Down) << ctrl << false << QPoint(0, 10) << QPoint(0, 20);
    // A (3, 20) can go only 3 pixels left, and B with it.
    QTest::newRow("ctrl left stops at the edge") << int(Qt::Key_Left) << ctrl << false << QPoint(-3, 0) << QPoint(-3, 0);
    // The group's left edge, 3, to the grid lines 8 and 16.
    QTest::newRow("right to the grid") << int(Qt::Key_Right) << none << true << QPoint(5, 0) << QPoint(13, 0);
    QTest::newRow("shift resizes none of several") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                                   << QPoint() << QPoint();
}

// With two regions selected the arrow keys move both by image pixels at 200 %, a run of keys
// one undo step.
void RegionEditorTest::arrowKeysMoveSelected()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, snap);
    QFETCH(QPoint, once);
    QFETCH(QPoint, twice);
    MainWindow& window = *m_window;
    const QRect a(3, 20, 60, 40);
    QVERIFY(addRectangles({a, kB, kC}));
    Pointer pointer(&window);
    pointer.moveTo(window.canvas(), kBand.topLeft());
    pointer.press();
    pointer.moveTo(window.canvas(), kBand.bottomRight());
    pointer.release();
    QCOMPARE(imageRows(window), QList<int>({0, 1}));
    if (snap) action(window, "snapToGrid")->trigger();
    window.imageView()->setZoom(2.0);
    const int steps = window.model()->undoStack()->count();
    QWindow* keys = window.windowHandle();
    QTest::keyClick(keys, Qt::Key(key), modifiers);

    const auto placed = [&](const QPoint& offset) {
        QCOMPARE(regionRect(window, 0), a.translated(offset));
        QCOMPARE(regionRect(window, 1), kB.translated(offset));
        QCOMPARE(controlRect(window, 0), placedAt(a.translated(offset), 2.0));
        QCOMPARE(controlRect(window, 1), placedAt(kB.translated(offset), 2.0));
        QCOMPARE(regionRect(window, 2), kC);
    };
    placed(once);
    QTest::keyClick(keys, Qt::Key(key), modifiers);
    placed(twice);
    if (once.isNull()) {
        QCOMPARE(window.model()->undoStack()->count(), steps);
        return;
    }
    QCOMPARE(undoText(window), QString("Undo Move 2 Regions"));
    QCOMPARE(window.model()->undoStack()->count(), steps + 1);
    action(window, "undo")->trigger();
    placed(QPoint());
}

// While a kind is chosen for drawing, a drag over regions draws a new one and selects only
// that; without, the same drag is a rubber band again.
void RegionEditorTest::drawingDrawsNoBand()
{
    MainWindow& window = *m_window;
    QVERIFY(addRectangles({kA, kB}));
    Zelvo::TZelvoSelection* selection = window.canvas()->controlSelection();
    QVERIFY(selection->isRubberBandEnabled());
    QAction* draw = action(window, "drawRectangle");
    draw->trigger();
    QVERIFY(!selection->isRubberBandEnabled());
    Pointer pointer(&window);
    pointer.moveTo(window.canvas(), kBand.topLeft());
    pointer.press();
    pointer.moveTo(window.canvas(), kBand.bottomRight());
    int bands = 0;
    for (const QRubberBand* band : window.canvas()->findChildren<QRubberBand*>()) bands += band->isVisible();
    QCOMPARE(bands, 1); // the drawing's own
    pointer.release();
    QCOMPARE(window.model()->rowCount(), 3);
    QCOMPARE(regionRect(window, 2), QRect(kBand.topLeft(), kBand.size() - QSize(1, 1)));
    QCOMPARE(imageRows(window), QList<int>({2}));
    QCOMPARE(tableRows(window), QList<int>({2}));

    draw->trigger();
    QVERIFY(selection->isRubberBandEnabled());
    action(window, "undo")->trigger();
    pointer.moveTo(window.canvas(), kBand.topLeft());
    pointer.press();
    pointer.moveTo(window.canvas(), kBand.bottomRight());
    pointer.release();
    QCOMPARE(window.model()->rowCount(), 2);
    QCOMPARE(imageRows(window), QList<int>({0, 1}));
}

// Right after opening, every column is as wide as its header and its cells' text and in
// view, with a larger font too; an edit widens a column that needs it, and never narrows one.
void RegionEditorTest::columnsFitTheirText()
{
    MainWindow& window = *m_window;
    QFont font = window.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    window.setFont(font);
    QVERIFY(window.openRegions(SAMPLE_DIR "/sample.json"));
    // The list's new width goes through a posted layout request.
    QCoreApplication::processEvents();
    QTableView* table = window.regionTable();
    QHeaderView* header = table->horizontalHeader();
    // An item view's text has a margin of the focus frame's and one pixel on each side.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const auto textWidth = [&](int row, int column) {
        return table->fontMetrics().horizontalAdvance(cellText(window, row, column)) + margins;
    };
    const int rows = window.model()->rowCount();
    QCOMPARE(rows, 4);
    for (int column = 0; column < RegionModel::ColumnCount; ++column) {
        int needed = header->sectionSizeHint(column);
        for (int row = 0; row < rows; ++row) needed = std::max(needed, textWidth(row, column));
        const int width = table->columnWidth(column);
        QVERIFY2(width >= needed, qPrintable(QString("column %1: %2 < %3").arg(column).arg(width).arg(needed)));
        QVERIFY2(table->columnViewportPosition(column) + width <= table->viewport()->width(), qPrintable(QString::number(column)));
    }

    const QModelIndex label = window.model()->index(0, RegionModel::LabelColumn);
    QVERIFY(window.model()->setData(label, QString("The house with the red roof")));
    const int widened = table->columnWidth(RegionModel::LabelColumn);
    QVERIFY(widened >= textWidth(0, RegionModel::LabelColumn));
    QVERIFY(window.model()->setData(label, QString("H")));
    QCOMPARE(table->columnWidth(RegionModel::LabelColumn), widened);
}

// Controls are placed at the zoom from image pixels; zooming never changes those.
void RegionEditorTest::zoomPlacesAndNeverDrifts()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    const QRect odd(37, 21, 55, 33);
    window.model()->changeRegionRect(0, odd);
    action(window, "zoomIn")->trigger();
    action(window, "zoomIn")->trigger();
    QCOMPARE(window.imageView()->zoom(), 2.0);
    QCOMPARE(controlRect(window, 0), QRect(74, 42, 110, 66));
    QCOMPARE(window.canvas()->size(), kImageSize * 2);
    QCOMPARE(window.findChild<QLabel*>("zoomLevel")->text(), QString("200 %"));

    // Up to 400 %, down to 25 %, with the keys and the wheel.
    for (int step = 0; step < 2; ++step) {
        QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+="));
        QCOMPARE(regionRect(window, 0), odd);
        QCOMPARE(controlRect(window, 0), placedAt(odd, window.imageView()->zoom()));
    }
    QCOMPARE(window.imageView()->zoom(), 4.0);
    QVERIFY(!action(window, "zoomIn")->isEnabled());
    QWidget* viewport = window.imageView()->viewport();
    for (int step = 0; step < 7; ++step) {
        QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QCOMPARE(regionRect(window, 0), odd);
        QCOMPARE(controlRect(window, 0), placedAt(odd, window.imageView()->zoom()));
    }
    QCOMPARE(window.imageView()->zoom(), 0.25);
    QCOMPARE(controlRect(window, 0), QRect(9, 5, 14, 8));
    QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+0"));
    QCOMPARE(window.imageView()->zoom(), 1.0);
    QCOMPARE(regionRect(window, 0), odd);
    QCOMPARE(controlRect(window, 0), odd);
    QVERIFY(!window.model()->undoStack()->canRedo());
    QCOMPARE(window.model()->undoStack()->count(), 2);
}

void RegionEditorTest::outlineShowsWhole_data()
{
    QTest::addColumn<double>("zoom");
    for (double zoom : {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0}) QTest::addRow("%d %%", qRound(zoom * 100)) << zoom;
}

// The outline lies on the region's own edge pixels, its pen's width on every side: none of
// it outside the control, where the top and left would be cut off.
void RegionEditorTest::outlineShowsWhole()
{
    QFETCH(double, zoom);
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    insertWith(QKeySequence("Ctrl+1"));
    window.model()->changeRegionRect(0, QRect(37, 21, 155, 133));
    window.model()->changeRegionRect(1, QRect(201, 63, 155, 133)); // selected
    // Short labels, whose tags stay clear of the right edge at 25 %.
    window.model()->setData(window.model()->index(0, RegionModel::LabelColumn), QString("A"));
    window.model()->setData(window.model()->index(1, RegionModel::LabelColumn), QString("B"));
    window.imageView()->setZoom(zoom);
    const QColor image = kImageColour;
    for (int row = 0; row < 2; ++row) {
        const TZelvoSizingShape* control = window.canvas()->regionControl(row);
        const QColor pen = control->NormalPen()->ToQColor();
        const int width = control->NormalPen()->Width();
        const QRect bounds = controlRect(window, row);
        const QImage shot = window.canvas()->grab(bounds).toImage();
        // From a point of each edge inwards, clear of the sizing boxes: the pen, then the image.
        const auto band = [&](QPoint at, QPoint inwards) {
            QString pixels;
            for (int i = 0; i <= width; ++i, at += inwards) {
                const QColor pixel = shot.pixelColor(at);
                pixels += pixel == pen ? 'P' : pixel == image ? '.' : '?';
            }
            return pixels;
        };
        const QString expected = QString(width, 'P') + '.';
        const int w = bounds.width(), h = bounds.height();
        QCOMPARE(band(QPoint(w / 4, 0), QPoint(0, 1)), expected);
        QCOMPARE(band(QPoint(0, h / 4), QPoint(1, 0)), expected);
        QCOMPARE(band(QPoint(w / 4, h - 1), QPoint(0, -1)), expected);
        QCOMPARE(band(QPoint(w - 1, h / 4), QPoint(-1, 0)), expected);
        if (row == 0) {
            // No boxes on the others: the corners are the pen's too.
            QCOMPARE(shot.pixelColor(0, 0), pen);
            QCOMPARE(shot.pixelColor(w - 1, h - 1), pen);
        }
    }
}

void RegionEditorTest::dragWhileZoomed()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    window.model()->changeRegionRect(0, QRect(37, 21, 55, 33));
    window.imageView()->setZoom(2.0);
    // At 200 % the image is 800 x 600 and may not fit in the view. Mouse events reach the control
    // only where it is visible.
    window.imageView()->ensureWidgetVisible(window.canvas()->regionControl(0));
    // 20 x 10 screen pixels are 10 x 5 image pixels; the size stays as it was.
    Pointer(&window).drag(window.canvas()->regionControl(0), QPoint(50, 30), QPoint(70, 40));
    QCOMPARE(regionRect(window, 0), QRect(47, 26, 55, 33));
    QCOMPARE(controlRect(window, 0), QRect(94, 52, 110, 66));
    // At 75 % a move keeps the size, which the screen cannot show exactly.
    window.imageView()->setZoom(0.75);
    // The scroll bars go through a posted layout request, and the image moves to the middle.
    QCoreApplication::processEvents();
    Pointer(&window).drag(window.canvas()->regionControl(0), QPoint(10, 12), QPoint(16, 12));
    // Six screen pixels at 75 % are 8 image pixels, 47 to 55. y stays 26 although its place on
    // screen, 19.5, had to be rounded: a direction without movement keeps its stored value.
    QCOMPARE(regionRect(window, 0), QRect(55, 26, 55, 33));
    // At 400 % the control lets a box go below the minimum in image pixels; the release
    // brings the region back up to it.
    window.imageView()->setZoom(4.0);
    QCoreApplication::processEvents();
    TZelvoSizingShape* control = window.canvas()->regionControl(0);
    window.imageView()->ensureWidgetVisible(control);
    Pointer(&window).drag(control, QPoint(control->width() - 1, control->height() - 1), QPoint(20, 20));
    // The box stops at 20 x 20 on screen, which is 5 x 5 in the image, and the minimum of 10 takes
    // over. The control then follows the region at 40 x 40.
    QCOMPARE(regionRect(window, 0), QRect(55, 26, 10, 10));
    QCOMPARE(controlRect(window, 0), QRect(220, 104, 40, 40));
}

// The grid is 8 image pixels at any zoom.
void RegionEditorTest::snapToGrid()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    window.model()->changeRegionRect(0, QRect(37, 21, 55, 33));
    // The action is a switch: this turns snapping on, and the same call further down turns it off.
    action(window, "snapToGrid")->trigger();
    window.imageView()->setZoom(2.0);
    QCoreApplication::processEvents();
    window.imageView()->ensureWidgetVisible(window.canvas()->regionControl(0));
    Pointer(&window).drag(window.canvas()->regionControl(0), QPoint(50, 30), QPoint(63, 35));
    // The drag is 6.5 and 2.5 image pixels, which leads to (43.5, 23.5). The nearest multiples of
    // 8 are 40 and 24. The size is not snapped, so 55 x 33 stays.
    QCOMPARE(regionRect(window, 0), QRect(40, 24, 55, 33));
    action(window, "snapToGrid")->trigger();
    Pointer(&window).drag(window.canvas()->regionControl(0), QPoint(50, 30), QPoint(56, 30));
    // Without the grid, 6 screen pixels are 3 image pixels, and 43 is kept although it is not a
    // multiple of 8.
    QCOMPARE(regionRect(window, 0), QRect(43, 24, 55, 33));
}

void RegionEditorTest::pointerPositionInImagePixels()
{
    MainWindow& window = *m_window;
    insertWith(QKeySequence("Ctrl+1"));
    window.imageView()->setZoom(2.0);
    // Scrolled to the top left, so that the canvas positions used below are in view at 200 %.
    window.imageView()->horizontalScrollBar()->setValue(0);
    window.imageView()->verticalScrollBar()->setValue(0);
    auto* label = window.findChild<QLabel*>("pointerPosition");
    Pointer pointer(&window);
    pointer.moveTo(window.canvas(), QPoint(81, 41));
    // 40.5 and 20.5 are rounded down, which names the image pixel the pointer is in.
    QCOMPARE(label->text(), QString("x 40, y 20"));
    // Over a region too, which takes the pointer's moves itself.
    pointer.moveTo(window.canvas()->regionControl(0), QPoint(11, 7));
    // The control starts at (300, 200) on screen, so the pointer is at (311, 207) on the canvas:
    // 155.5 and 103.5, rounded down.
    QCOMPARE(label->text(), QString("x 155, y 103"));
}

void RegionEditorTest::saveOpenRoundTrip()
{
    MainWindow& window = *m_window;
    for (const char* keys : {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"}) insertWith(QKeySequence(keys));
    // At the corner, so that zeros are seen to be written and read as real values.
    window.model()->changeRegionRect(1, QRect(0, 0, 40, 40));
    // A letter outside ASCII and quotes, which the file has to encode and escape.
    window.model()->setData(window.model()->index(2, RegionModel::LabelColumn), QString("Türe \"3\""));
    const QList<Region> regions = window.model()->regions();
    // The regions file goes into a folder of its own, so that the path it stores for the image
    // differs from the plain file name.
    QVERIFY(QDir(m_dir.path()).mkpath("sub"));
    const QString first = path("sub/first.json");
    QVERIFY(window.saveRegions(first));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.windowFilePath(), first);

    const QJsonObject saved = QJsonDocument::fromJson(fileBytes(first)).object();
    // Relative to the regions file and not to the working directory, so the two can be moved
    // together.
    QCOMPARE(saved.value("image").toString(), QString("../image.png"));
    const QJsonArray savedRegions = saved.value("regions").toArray();
    QCOMPARE(savedRegions.size(), 4);
    const QJsonObject square = savedRegions.at(1).toObject();
    QCOMPARE(square.value("kind").toString(), QString("square"));
    QCOMPARE(square.value("label").toString(), QString("Region 2"));
    QCOMPARE(QRect(square.value("x").toInt(), square.value("y").toInt(), square.value("width").toInt(), square.value("height").toInt()),
             QRect(0, 0, 40, 40));
    QStringList kinds;
    for (const QJsonValue& region : savedRegions) kinds << region.toObject().value("kind").toString();
    // The file has its own lower-case names for the kinds, unlike the table, and lists the regions
    // in row order.
    QCOMPARE(kinds, QStringList({"rectangle", "square", "circle", "ellipse"}));

    TestWindow reopened;
    QVERIFY(reopened.openRegions(first));
    // Compares the regions in order with the list copied before the save.
    QCOMPARE(reopened.model()->regions(), regions);
    QCOMPARE(reopened.canvas()->image().size(), kImageSize);
    QCOMPARE(reopened.canvas()->regionControl(1)->geometry(), QRect(0, 0, 40, 40));
    QVERIFY(qobject_cast<Zelvo::TZelvoEllipse*>(reopened.canvas()->regionControl(3)));
    // Opening a file starts an empty history: the regions it brings in cannot be undone away.
    QVERIFY(!reopened.model()->undoStack()->canUndo());
    const QString second = path("second.json");
    QVERIFY(reopened.saveRegions(second));
    // Saved one folder higher, the same image gets a new relative path.
    QCOMPARE(QJsonDocument::fromJson(fileBytes(second)).object().value("image").toString(), QString("image.png"));
    QVERIFY(reopened.saveRegions(path("sub/second.json")));
    // Byte for byte: with the same regions and the same relative image path, reading a file and
    // saving it again changes nothing in it.
    QCOMPARE(fileBytes(path("sub/second.json")), fileBytes(first));
}

void RegionEditorTest::badFileLeavesRegions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    // Wraps the given regions in a file that is otherwise good, so that the region is what gets it
    // refused.
    const auto doc = [](const char* regions) {
        return QByteArray(R"({"image": "image.png", "regions": [)") + regions + "]}";
    };
    // A null array means that no file is written at all; badFileLeavesRegions() tests for it with
    // isNull().
    QTest::newRow("missing") << QByteArray() << "cannot be read";
    QTest::newRow("not JSON") << QByteArray("{\"image\": \"image.png\",\n \"regions\": [}") << "it is not JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "not a regions file";
    QTest::newRow("no regions") << QByteArray(R"({"image": "image.png"})") << "not a regions file";
    QTest::newRow("no image") << QByteArray(R"({"image": "gone.png", "regions": []})") << "its image cannot be read";
    QTest::newRow("region not an object") << doc("5") << "region 1: not an object";
    QTest::newRow("unknown kind") << doc(R"({"label": "a", "kind": "hexagon", "x": 0, "y": 0, "width": 20, "height": 20})")
                                  << "region 1: unknown kind \"hexagon\"";
    QTest::newRow("no label") << doc(R"({"kind": "square", "x": 0, "y": 0, "width": 20, "height": 20})") << "\"label\" is missing";
    QTest::newRow("fraction") << doc(R"({"label": "a", "kind": "ellipse", "x": 0.5, "y": 0, "width": 20, "height": 20})")
                              << "\"x\" is missing or not a whole number";
    // Text that looks like a number is not converted.
    QTest::newRow("string") << doc(R"({"label": "a", "kind": "ellipse", "x": 0, "y": 0, "width": "20", "height": 20})")
                            << "\"width\" is missing or not a whole number";
    // 1e10 is a whole number but does not fit in an int, so it is refused before it is converted.
    QTest::newRow("beyond int") << doc(R"({"label": "a", "kind": "rectangle", "x": 0, "y": 1e10, "width": 20, "height": 20})")
                                << "\"y\" is missing or not a whole number";
    // 2147483600 fits in an int by itself, but with the width of 100 the edge would be 2147483700,
    // above the largest int, 2147483647.
    QTest::newRow("edge overflows") << doc(R"({"label": "a", "kind": "rectangle", "x": 2147483600, "y": 0, "width": 100, "height": 20})")
                                    << "out of range";
    QTest::newRow("negative") << doc(R"({"label": "a", "kind": "rectangle", "x": -1, "y": 0, "width": 20, "height": 20})")
                              << "leaves the 400 x 300 image";
    // 290 + 20 is 310, below the bottom of the 300 pixel high image.
    QTest::newRow("past the bottom") << doc(R"({"label": "a", "kind": "rectangle", "x": 0, "y": 290, "width": 20, "height": 20})")
                                     << "leaves the 400 x 300 image";
    QTest::newRow("too small") << doc(R"({"label": "a", "kind": "rectangle", "x": 0, "y": 0, "width": 9, "height": 20})")
                               << "the width 9 is below the minimum of 10";
    QTest::newRow("unequal square") << doc(R"({"label": "a", "kind": "square", "x": 0, "y": 0, "width": 40, "height": 50})")
                                    << "a square needs equal sides";
    QTest::newRow("unequal circle") << doc(R"({"label": "a", "kind": "circle", "x": 0, "y": 0, "width": 40, "height": 50})")
                                    << "a circle needs equal sides";
    // The first region is good, yet it must not be taken over either. Messages count regions from
    // 1.
    QTest::newRow("second bad") << doc(R"({"label": "a", "kind": "circle", "x": 0, "y": 0, "width": 40, "height": 40},
                                         {"label": "b", "kind": "oval", "x": 0, "y": 0, "width": 40, "height": 40})")
                                << "region 2: unknown kind \"oval\"";
}

// A bad file: a message naming the file and what is wrong, and the regions, the image,
// the undo history and the title exactly as they were.
void RegionEditorTest::badFileLeavesRegions()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    MainWindow& window = *m_window;
    QVERIFY(writeFile(path("good.json"),
                      R"({"image": "image.png", "regions": [{"label": "Kept", "kind": "circle", "x": 20, "y": 30, "width": 50, "height": 50}]})"));
    QVERIFY(window.openRegions(path("good.json")));
    // An unsaved change on top of the opened file, so that the history, the modified mark and the
    // title all have something to lose.
    insertWith(QKeySequence("Ctrl+1"));
    const QList<Region> regions = window.model()->regions();
    const QString title = window.windowTitle();
    // A file of its own for each row; spaces in the row's name become hyphens. The replacement
    // covers the file name alone and leaves the directory as it is.
    const QString bad = path(QString("bad-%1.json").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (!json.isNull()) QVERIFY(writeFile(bad, json));

    QVERIFY(!window.openRegions(bad));
    QCOMPARE(window.model()->regions(), regions);
    // One for each region kept, so no control is left over from a partly read file.
    QCOMPARE(window.canvas()->findChildren<TZelvoSizingShape*>().size(), 2);
    QCOMPARE(controlRect(window, 0), QRect(20, 30, 50, 50));
    QCOMPARE(controlRect(window, 1), kInserted);
    QCOMPARE(window.canvas()->image().size(), kImageSize);
    QCOMPARE(window.model()->undoStack()->count(), 1);
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(window.isWindowModified());
    // openRegions() has already returned while its message is still on screen: the box does not
    // wait for an answer, which lets the test look at it.
    QMessageBox* box = messageBox(window);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The message shows the path with the platform's separators, so the expected path is converted
    // in the same way.
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(bad)), qPrintable(box->text()));
    QVERIFY2(box->informativeText().contains(problem), qPrintable(box->informativeText()));
    box->close();
}

void RegionEditorTest::unsavedChangesAsk_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("save") << int(QMessageBox::Save) << true << true;
}

void RegionEditorTest::unsavedChangesAsk()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    TestWindow& window = *m_window;
    // Gives the still empty document a file name, so that the answer Save can write there without
    // a dialog asking for one.
    QVERIFY(window.saveRegions(path("asked.json")));
    QVERIFY(window.close());
    // An unmodified window closes without a question.
    QCOMPARE(window.asked, 0);
    // Closing only hid the window, so the same one can be shown again.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Taken from the native window: the title as the window system gets it, with the modified mark
    // already filled in.
    QCOMPARE(window.windowHandle()->title(), QString("asked.json"));
    insertWith(QKeySequence("Ctrl+1"));
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.windowHandle()->title(), QString("asked.json*"));

    window.answer = QMessageBox::StandardButton(answer);
    // Just the Cancel row tries these: with another answer the actions would go on to a dialog for
    // choosing a file.
    if (!closes) {
        // Opening another image or regions file asks first too; Cancel keeps the document.
        action(window, "openImage")->trigger();
        action(window, "openRegions")->trigger();
        QCOMPARE(window.asked, 2);
        QCOMPARE(window.model()->rowCount(), 1);
        // Starts again from 0, so that the check below counts the question asked by close() alone.
        window.asked = 0;
    }
    QCOMPARE(window.close(), closes);
    QCOMPARE(window.asked, 1);
    QCOMPARE(window.isVisible(), !closes);
    // Discard closes the window but does not mark the document as saved; only Save clears the
    // modified state.
    QCOMPARE(window.isWindowModified(), !saved);
    // The file was first saved without regions, so the label is in it only if the answer led to a
    // second save.
    QCOMPARE(fileBytes(path("asked.json")).contains("Region 1"), saved);
}

// The option the README's picture is made with.
void RegionEditorTest::screenshotOption()
{
    const QString shot = path("shot.png");
    QProcess editor;
    // The program's error output appears in the test's own, which shows why a run failed.
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // REGION_EDITOR and SAMPLE_DIR are macros set by the build. SAMPLE_DIR must be a string
    // literal, since it is joined to the file name at compile time.
    editor.start(REGION_EDITOR, {"--regions", SAMPLE_DIR "/sample.json", "--screenshot", shot});
    QVERIFY(editor.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // A lower bound only, as the exact size depends on the platform's style and fonts.
    QVERIFY(image.width() > 600 && image.height() > 400);

    // A bad file fails the run instead of picturing an empty window.
    editor.start(REGION_EDITOR, {"--regions", path("missing.json"), "--screenshot", path("none.png")});
    QVERIFY(editor.waitForFinished(60000));
    // main() returns 1 when the regions file did not open, without reaching writeScreenshot(), so
    // the PNG below must not exist.
    QCOMPARE(editor.exitCode(), 1);
    QVERIFY(!QFile::exists(path("none.png")));
}

// Supplies main() with a QApplication, which the widgets need before the first window is made.
QTEST_MAIN(RegionEditorTest)
#include "RegionEditorTest.moc"
