// The scene editor's main window as the user drives it: menus and shortcuts, real mouse and
// key input through the window, the undo stack, files on disk, and the program's
// --screenshot option.

#include "DiagramFile.h"
#include "DiagramScene.h"
#include "DiagramView.h"
#include "MainWindow.h"

#include <ZelvoShapeItem.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>

using Zelvo::THitZone;
using Zelvo::TZelvoShapeItem;

// Qt Test carries each data row through QVariant, so both enums must be known to the meta-type
// system before the first addColumn, newRow or QFETCH uses them. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ShapeKind)
Q_DECLARE_METATYPE(THitZone)

namespace {

// The window, with the question about unsaved changes answered without a dialog.
class TestWindow : public MainWindow {
public:
    // Cancel unless a test chooses otherwise, so a question that a test did not expect leaves the
    // document as it is.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    // Counts the questions, which lets a test prove that none was asked as well as that one was.
    int asked = 0;

protected:
    QMessageBox::StandardButton askToSaveChanges() override
    {
        ++asked;
        return answer;
    }
};

// Finds the action by object name at any depth below the window. A wrong name ends the whole run
// through qFatal, so callers use the result without a null check.
QAction* action(QWidget& window, const char* name)
{
    auto* found = window.findChild<QAction*>(QLatin1String(name));
    if (!found) qFatal("no action %s", name);
    return found;
}

// As the Edit menu shows it, without the mnemonic's marker.
QString undoText(QWidget& window)
{
    // text() returns a copy, so removing the marker here leaves the action's own text alone.
    return action(window, "undo")->text().remove('&');
}

// Takes the colours and pen that newShape gives the kind, then replaces the whole geometry. The
// rect is in the item's own coordinates and pos places it in the scene: {0, 0, 100, 60} at {60,
// 60}, not turned, covers x 60 to 160 and y 60 to 120.
Shape shapeAt(ShapeKind kind, QRectF rect, QPointF pos, qreal rotation = 0)
{
    Shape shape = Shapes::newShape(kind, {});
    // The geometry's fields come in the order position, rect, rotation, which is not the order of
    // this function's parameters.
    shape.geometry = {pos, rect, rotation};
    return shape;
}

// The last message box among the window's descendants, or null if there is none; the caller checks
// before using it.
QMessageBox* messageBox(QWidget& window)
{
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// A file that cannot be opened gives an empty array, so a check on the contents fails in the test
// instead of needing error handling here.
QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if every byte was accepted. The QFile closes as it goes out of scope, so the data is
// flushed before the window under test opens the file. Empty bytes still create an empty file and
// count as success.
bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The point of an item's rect where a box is: a corner or the middle of a side.
QPointF boxPoint(const QRectF& r, THitZone zone)
{
    // The three left zones give the left edge, the three right ones the right edge, and the rest
    // the centre; y follows the same pattern. In a rect of 0, 0, 100, 100, hzMiddleRight gives
    // (100, 50).
    const qreal x = (zone == Zelvo::hzTopLeft || zone == Zelvo::hzMiddleLeft || zone == Zelvo::hzBottomLeft) ? r.left()
                    : (zone == Zelvo::hzTopRight || zone == Zelvo::hzMiddleRight || zone == Zelvo::hzBottomRight) ? r.right()
                                                                                                                   : r.center().x();
    const qreal y = (zone == Zelvo::hzTopLeft || zone == Zelvo::hzTopMiddle || zone == Zelvo::hzTopRight) ? r.top()
                    : (zone == Zelvo::hzBottomLeft || zone == Zelvo::hzBottomMiddle || zone == Zelvo::hzBottomRight) ? r.bottom()
                                                                                                                      : r.center().y();
    return {x, y};
}

} // namespace

// Drives a real MainWindow through its native window and checks the outcome in the scene, the undo
// stack, the painted pixels and the saved files. Qt Test runs init before and cleanup after each
// data row, so every row gets its own window, while the temporary directory is shared by the whole
// run. Tests typically load shapes with reset, aim with at(), act through drag, click or key
// events, and then compare shape lists taken before and after.
class SceneEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void insert_data();
    void insert();
    void rubberBandThenGroupMove_data();
    void rubberBandThenGroupMove();
    void resizeByBoxThenUndo_data();
    void resizeByBoxThenUndo();
    void rotateByHandleThenUndo_data();
    void rotateByHandleThenUndo();
    void undoInTheMiddleOfADrag();
    void escapeCancelsAGroupDrag();
    void deleteSeveralThenUndo();
    void wheelZoomsAboutThePointer_data();
    void wheelZoomsAboutThePointer();
    void saveOpenRoundTrip();
    void badFileKeepsDocument_data();
    void badFileKeepsDocument();
    void newAsksAboutUnsavedChanges_data();
    void newAsksAboutUnsavedChanges();
    void screenshotOption();

private:
    // All tests write into the same directory, so a name used by one must not collide with a name
    // that another expects to be absent, such as missing.json.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The view, scene and stack are looked up through the current window each time, so these
    // helpers work only between init and cleanup.
    DiagramView* view() const { return m_window->view(); }
    DiagramScene* scene() const { return m_window->scene(); }
    QUndoStack* stack() const { return scene()->undoStack(); }
    // A scene point on the window, rounded to a screen pixel.
    QPoint at(const QPointF& scenePoint) const
    {
        // Two steps: the view turns the scene point into a viewport pixel using its present zoom
        // and scroll position, then mapTo adds the viewport's offset inside the window. A point
        // computed before a zoom or scroll is therefore stale after it.
        return view()->viewport()->mapTo(m_window, view()->mapFromScene(scenePoint));
    }
    // Events go to the native window and not to a widget, so Qt itself finds the widget under the
    // pointer, the one with the focus, and any shortcut. The handle exists once the window has
    // been shown.
    QWindow* window() const { return m_window->windowHandle(); }
    // Hover, press, two moves with the button held and the modifiers down, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseMove(window(), from);
        QTest::mousePress(window(), Qt::LeftButton, modifiers, from);
        // mouseMove takes no modifiers, hence mouseEvent here. The first move stops halfway and
        // the second lands exactly on the target: for a drag by (40, 30) they are at (20, 15) and
        // (40, 30) from the start, so rounding the half does not affect the end.
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, modifiers, from + (to - from) / 2);
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, modifiers, to);
        QTest::mouseRelease(window(), Qt::LeftButton, modifiers, to);
    }
    // The parameter hides the member function at() in here; callers pass a window pixel that is
    // already mapped.
    void click(QPoint at)
    {
        QTest::mouseMove(window(), at);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
    }
    // The colour the user sees at a scene point.
    QColor colourAt(const QPointF& scenePoint) const
    {
        // Renders the viewport into an image and reads one pixel. The view's coordinates index the
        // image directly, which presumes a device pixel ratio of 1 and a point that is in view.
        return view()->viewport()->grab().toImage().pixelColor(view()->mapFromScene(scenePoint));
    }

    // Deleted with its contents when the test object is destroyed, not between tests.
    QTemporaryDir m_dir;
    // Has no parent: init creates it and cleanup deletes it.
    TestWindow* m_window = nullptr;
};

// Each test starts with an empty, untitled diagram in a shown, active window at 100 %, the
// scene's origin at the view's top-left corner.
void SceneEditorTest::init()
{
    QVERIFY(m_dir.isValid());
    m_window = new TestWindow;
    m_window->show();
    // Key events and shortcuts need an active window, so no test body may start before this. A
    // failure in init makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The tests aim at fixed scene points near the origin and expect them on screen; this fails at
    // once if the initial scroll position ever changes.
    QCOMPARE(view()->mapToScene(0, 0), QPointF(0, 0));
}

void SceneEditorTest::cleanup()
{
    m_window->answer = QMessageBox::Discard;
    delete m_window;
    m_window = nullptr;
}

// One row for each insert shortcut. The name is also the word expected at the end of the undo
// text, as in "Undo Add Rectangle".
void SceneEditorTest::insert_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("rectangle") << QKeySequence("Ctrl+1") << TZelvoShapeItem::skRect << "Rectangle";
    QTest::newRow("square") << QKeySequence("Ctrl+2") << TZelvoShapeItem::skSquare << "Square";
    QTest::newRow("circle") << QKeySequence("Ctrl+3") << TZelvoShapeItem::skCirc << "Circle";
    QTest::newRow("ellipse") << QKeySequence("Ctrl+4") << TZelvoShapeItem::skEllipse << "Ellipse";
}

// In the middle of the view, selected with its handles, and the arrow keys at once; a second
// one steps down and right; each insert and each key step one undo step.
void SceneEditorTest::insert()
{
    QFETCH(QKeySequence, keys);
    QFETCH(ShapeKind, kind);
    QFETCH(QString, name);
    // Read while the canvas is still empty, at the point the new shape will cover, to be compared
    // again once the inserts are undone.
    const QColor background = colourAt(view()->visibleSceneRect().center());
    QTest::keySequence(window(), keys);
    QCOMPARE(scene()->shapeCount(), 1);
    TZelvoShapeItem* item = scene()->shapeItems().first();
    QCOMPARE(item->kind(), kind);
    // An item's pos is not its centre, so the centre of the rect is mapped to the scene.
    const QPointF centre = item->mapToScene(item->rect().center());
    // One scene unit of slack leaves room for a position rounded to whole units.
    QVERIFY(QLineF(centre, view()->visibleSceneRect().center()).length() <= 1);
    QCOMPARE(scene()->selectedShapeItems(), QList<TZelvoShapeItem*>{item});
    QVERIFY(item->rotatable());
    QVERIFY(item->keyboardSizing());
    // Key events reach the scene's focus item, so selection alone would not make the arrow keys
    // work at once.
    QCOMPARE(scene()->focusItem(), item);
    QCOMPARE(colourAt(centre), Shapes::newShape(kind, {}).brushColour);
    QCOMPARE(undoText(*m_window), "Undo Add " + name);
    QVERIFY(m_window->isWindowModified());

    QTest::keySequence(window(), keys);
    QCOMPARE(scene()->shapeCount(), 2);
    // shapeItems() runs from bottom to top, so the newest shape is the last.
    TZelvoShapeItem* second = scene()->shapeItems().last();
    QCOMPARE(second->pos(), item->pos() + QPointF(20, 20));
    QCOMPARE(scene()->selectedShapeItems(), QList<TZelvoShapeItem*>{second});
    QVERIFY(!item->rotatable());
    const QPointF secondPos = second->pos();
    QTest::keyClick(window(), Qt::Key_Right);
    QCOMPARE(second->pos(), secondPos + QPointF(1, 0));
    // The first shape lost the selection to the second and must not follow the arrow key.
    QCOMPARE(item->mapToScene(item->rect().center()), centre);
    QCOMPARE(undoText(*m_window), "Undo Move " + name);
    // Two inserts and one key move.
    QCOMPARE(stack()->count(), 3);

    // The three undos run backwards: the move, the second insert, the first insert. The stack is
    // then at its clean state again, so the window no longer counts as modified.
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(second->pos(), secondPos);
    QTest::keySequence(window(), QKeySequence::Undo);
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapeCount(), 0);
    QCOMPARE(colourAt(centre), background);
    QVERIFY(!m_window->isWindowModified());
    QTest::keySequence(window(), QKeySequence("Ctrl+Y"));
    QCOMPARE(scene()->shapeCount(), 1);
    // The item is fetched anew and not reused from before the undo, so the check does not depend
    // on redo bringing back the same object.
    QCOMPARE(scene()->shapeItems().first()->kind(), kind);
}

void SceneEditorTest::rubberBandThenGroupMove_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

// A band on the bare canvas selects the two shapes it touches; a drag of one moves both, and
// one undo puts both back.
void SceneEditorTest::rubberBandThenGroupMove()
{
    QFETCH(qreal, zoom);
    // The rectangle and the ellipse lie in the upper part, while the square starts at y 240, below
    // the band's end at y 170. The band's start at (20, 20) has to be bare canvas, since a press
    // on a shape would drag that shape.
    scene()->reset({shapeAt(TZelvoShapeItem::skRect, {0, 0, 100, 60}, {60, 60}),
                    shapeAt(TZelvoShapeItem::skEllipse, {0, 0, 80, 80}, {220, 60}, 30),
                    shapeAt(TZelvoShapeItem::skSquare, {0, 0, 50, 50}, {60, 240})});
    view()->zoomAbout(zoom, {0, 0});
    QCOMPARE(view()->zoom(), zoom);
    const QList<TZelvoShapeItem*> items = scene()->shapeItems();
    const QList<Shape> before = scene()->shapes();

    drag(at({20, 20}), at({330, 170}));
    // The extra parentheses keep the comma between the list's elements from splitting the macro's
    // arguments.
    QCOMPARE(scene()->selectedShapeItems(), (QList<TZelvoShapeItem*>{items.at(0), items.at(1)}));
    // Selecting is not an undo step.
    QCOMPARE(stack()->count(), 0);

    // (110, 90) is the middle of the rectangle. The offset is added after the mapping, so it is 40
    // by 30 screen pixels at either zoom.
    drag(at({110, 90}), at({110, 90}) + QPoint(40, 30));
    // The same pixels are fewer scene units the larger the zoom: 40 by 30 at 100 %, 20 by 15 at
    // 200 %.
    const QPointF moved(40 / zoom, 30 / zoom);
    QCOMPARE(items.at(0)->pos(), QPointF(60, 60) + moved);
    // The ellipse is turned by 30 degrees, yet it must move by the same scene vector as the
    // rectangle and not along its own turned axes.
    QCOMPARE(items.at(1)->pos(), QPointF(220, 60) + moved);
    QCOMPARE(items.at(1)->rotation(), 30.0);
    QCOMPARE(items.at(2)->pos(), QPointF(60, 240));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(undoText(*m_window), QString("Undo Move 2 Shapes"));
    const QList<Shape> after = scene()->shapes();

    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapes(), before);
    QTest::keySequence(window(), QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(scene()->shapes(), after);
}

void SceneEditorTest::resizeByBoxThenUndo_data()
{
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<THitZone>("zone");
    QTest::addColumn<QString>("name");
    QTest::newRow("rectangle bottom-right") << TZelvoShapeItem::skRect << Zelvo::hzBottomRight << "Rectangle";
    QTest::newRow("rectangle top-middle") << TZelvoShapeItem::skRect << Zelvo::hzTopMiddle << "Rectangle";
    QTest::newRow("square top-left") << TZelvoShapeItem::skSquare << Zelvo::hzTopLeft << "Square";
    QTest::newRow("circle bottom-left") << TZelvoShapeItem::skCirc << Zelvo::hzBottomLeft << "Circle";
    QTest::newRow("ellipse middle-right") << TZelvoShapeItem::skEllipse << Zelvo::hzMiddleRight << "Ellipse";
}

// The boxes come with the selection: the same press on an unselected shape is a move.  A
// drag of a box resizes, as one step that undo and redo take back and forth whole.
void SceneEditorTest::resizeByBoxThenUndo()
{
    QFETCH(ShapeKind, kind);
    QFETCH(THitZone, zone);
    QFETCH(QString, name);
    scene()->reset({shapeAt(kind, {0, 0, 100, 100}, {200, 150})});
    TZelvoShapeItem* item = scene()->shapeItems().first();
    // Two pixels inside the box's point.
    const QPointF point = boxPoint(item->rect(), zone);
    // Moves the point two units towards the middle on each axis where it is off centre: (0, 0)
    // becomes (2, 2), and (100, 50) becomes (98, 50). The 50 is the centre of the 100 by 100 rect
    // set above, so the two must change together.
    const QPointF inside = point + QPointF(point.x() > 50 ? -2 : point.x() < 50 ? 2 : 0, point.y() > 50 ? -2 : point.y() < 50 ? 2 : 0);
    QVERIFY(item->hitTest(inside) != zone);
    // The centre is far from every box, so this click selects without starting a resize.
    click(at(item->mapToScene(item->rect().center())));
    QVERIFY(item->isSelected());
    QCOMPARE(item->hitTest(inside), zone);
    const Shape before = scene()->shapes().first();

    const QPoint from = at(item->mapToScene(inside));
    drag(from, from + QPoint(20, 10));
    const Shape after = scene()->shapes().first();
    // The exact size is left open because one drag of 20 by 10 pixels serves all rows, and its
    // effect depends on the kind and on the box.
    QVERIFY(after.geometry.rect.size() != before.geometry.rect.size());
    // The click that selected the shape must have added no step, so the only one is the resize.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(undoText(*m_window), "Undo Resize " + name);
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapes().first(), before);
    QTest::keySequence(window(), QKeySequence::Redo);
    QCOMPARE(scene()->shapes().first(), after);
}

void SceneEditorTest::rotateByHandleThenUndo_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("50 %") << 0.5;
}

// The handle above the selected shape turns it about its centre: the pointer to the right
// of the centre is a quarter turn, one step.
void SceneEditorTest::rotateByHandleThenUndo()
{
    QFETCH(qreal, zoom);
    scene()->reset({shapeAt(TZelvoShapeItem::skRect, {0, 0, 120, 80}, {100, 100})});
    view()->zoomAbout(zoom, {0, 0});
    TZelvoShapeItem* item = scene()->shapeItems().first();
    // The centre of the rectangle: 100 + 60 across and 100 + 40 down.
    click(at({160, 140}));
    QVERIFY(item->isSelected() && item->rotatable());
    const Shape before = scene()->shapes().first();
    // The handle: three boxes (of 7 screen pixels) above the middle of the top edge.
    const QPoint handle = at({160, 100}) - QPoint(0, 21);
    // Takes the handle's pixel back through window, viewport and scene into item coordinates. The
    // handle keeps its distance in screen pixels, so the hit test needs the zoom: 21 pixels are 21
    // units at 100 %, 10.5 at 200 % and 42 at 50 %.
    QCOMPARE(item->hitTest(item->mapFromScene(view()->mapToScene(view()->viewport()->mapFrom(m_window, handle))), zoom),
             Zelvo::hzRotation);
    // The target is level with the centre at y 140, so the pointer goes from straight above it to
    // straight right of it, which is 90 degrees clockwise and positive in Qt.
    drag(handle, at({400, 140}));
    // Half a degree of slack, because the pointer positions are whole pixels.
    QVERIFY2(std::abs(item->rotation() - 90) < 0.5, qPrintable(QString::number(item->rotation())));
    // The turn must leave the centre where it was.
    QCOMPARE(item->mapToScene(item->rect().center()), QPointF(160, 140));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(undoText(*m_window), QString("Undo Rotate Rectangle"));
    const Shape after = scene()->shapes().first();
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapes().first(), before);
    QCOMPARE(item->rotation(), 0.0);
    QTest::keySequence(window(), QKeySequence::Redo);
    QCOMPARE(scene()->shapes().first(), after);
}

// Undo with the button still down: the drag so far becomes its own step, and that is what
// undo takes back; the rest of the drag moves nothing.
void SceneEditorTest::undoInTheMiddleOfADrag()
{
    scene()->reset({shapeAt(TZelvoShapeItem::skRect, {0, 0, 100, 100}, {100, 100})});
    // Puts an earlier step on the stack, so that an undo during the drag which took back too much
    // would show.
    QTest::keySequence(window(), QKeySequence("Ctrl+1"));
    QCOMPARE(stack()->count(), 1);
    // The bottom shape, the one from reset, and not the rectangle just inserted.
    TZelvoShapeItem* item = scene()->shapeItems().first();
    const QPoint from = at({150, 150});
    QTest::mouseMove(window(), from);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window(), from + QPoint(30, 20));
    QCOMPARE(item->pos(), QPointF(130, 120));
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(item->pos(), QPointF(100, 100));
    // The interrupted drag was pushed and then undone: two steps exist, and the index of 1 says
    // that only the insert is in effect.
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->index(), 1);
    QTest::mouseMove(window(), from + QPoint(60, 40));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, from + QPoint(60, 40));
    QCOMPARE(item->pos(), QPointF(100, 100));
    QCOMPARE(stack()->count(), 2);
    // The next undo takes back the insert, leaving the shape from reset.
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapeCount(), 1);
}

// Escape in the middle of a drag of two selected shapes puts both back, and leaves nothing to undo.
void SceneEditorTest::escapeCancelsAGroupDrag()
{
    scene()->reset({shapeAt(TZelvoShapeItem::skRect, {0, 0, 100, 100}, {100, 100}),
                    shapeAt(TZelvoShapeItem::skEllipse, {0, 0, 100, 60}, {400, 100})});
    const QList<Shape> shapes = scene()->shapes();
    QTest::keySequence(window(), QKeySequence::SelectAll);
    const QPoint from = at({150, 150});
    QTest::mouseMove(window(), from);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window(), from + QPoint(30, 20));
    // The pointer is on the first shape, so the second one's move from (400, 100) shows that the
    // whole selection is being dragged.
    QCOMPARE(scene()->shapeItems().at(1)->pos(), QPointF(430, 120));
    QTest::keyClick(window(), Qt::Key_Escape);
    QCOMPARE(scene()->shapes(), shapes);
    // The button is still down after Escape; neither further movement nor the release may take the
    // drag up again.
    QTest::mouseMove(window(), from + QPoint(60, 40));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, from + QPoint(60, 40));
    QCOMPARE(scene()->shapes(), shapes);
    QCOMPARE(stack()->count(), 0);
}

// Select All and Delete: one step; undo puts each back at its place, bottom to top.
void SceneEditorTest::deleteSeveralThenUndo()
{
    // The circle covers 150 to 230 on both axes and overlaps the rectangle, which ends at 200. The
    // click at (190, 220) is 30 below the circle's centre, within its radius of 40, and below the
    // rectangle, so it can only hit the circle.
    scene()->reset({shapeAt(TZelvoShapeItem::skRect, {0, 0, 100, 100}, {100, 100}),
                    shapeAt(TZelvoShapeItem::skCirc, {0, 0, 80, 80}, {150, 150}),
                    shapeAt(TZelvoShapeItem::skEllipse, {0, 0, 120, 60}, {400, 100})});
    // The list runs from bottom to top, so comparing it later checks the stacking order along with
    // the geometry and colours.
    const QList<Shape> shapes = scene()->shapes();
    // The middle one alone, which comes back between the others.
    click(at({190, 220}));
    QCOMPARE(scene()->selectedShapeItems(), QList<TZelvoShapeItem*>{scene()->shapeItems().at(1)});
    QTest::keyClick(window(), Qt::Key_Delete);
    QCOMPARE(scene()->shapeCount(), 2);
    QCOMPARE(undoText(*m_window), QString("Undo Delete Circle"));
    // Nothing is selected once the circle is gone, so the action must be off.
    QVERIFY(!action(*m_window, "delete")->isEnabled());
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapes(), shapes);
    // The circle is on top of the rectangle again where they overlap.
    QCOMPARE(colourAt({190, 190}), shapes.at(1).brushColour);

    QTest::keySequence(window(), QKeySequence::SelectAll);
    QCOMPARE(scene()->selectedShapeItems().size(), 3);
    QTest::keyClick(window(), Qt::Key_Delete);
    QCOMPARE(scene()->shapeCount(), 0);
    // Several shapes are counted in the text, whereas a single one is named by its kind.
    QCOMPARE(undoText(*m_window), QString("Undo Delete 3 Shapes"));
    QTest::keySequence(window(), QKeySequence::Undo);
    QCOMPARE(scene()->shapes(), shapes);
    // The second delete replaced the undone first one on the stack, so a single undo leads back to
    // the start.
    QCOMPARE(stack()->index(), 0);
}

// A notch is a delta of 120 and multiplies the zoom by 1.25, so the expected value is 1.25 to the
// power of delta / 120: 240 gives 1.5625, -120 gives 0.8, and 60 gives the square root of 1.25.
// Thirty notches out would be about 0.001 and are held at 0.1.
void SceneEditorTest::wheelZoomsAboutThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("in a notch") << QPoint(300, 200) << 120 << int(Qt::ControlModifier) << 1.25;
    QTest::newRow("in two notches") << QPoint(700, 450) << 240 << int(Qt::ControlModifier) << 1.5625;
    QTest::newRow("out a notch") << QPoint(100, 500) << -120 << int(Qt::ControlModifier) << 0.8;
    QTest::newRow("a touchpad's half notch") << QPoint(400, 300) << 60 << int(Qt::ControlModifier) << std::sqrt(1.25);
    QTest::newRow("out to the least") << QPoint(400, 300) << -120 * 30 << int(Qt::ControlModifier) << 0.1;
    QTest::newRow("the wheel alone scrolls") << QPoint(400, 300) << -120 << 0 << 1.0;
}

// Ctrl+wheel: the scene point under the pointer stays under it, to the pixel; Ctrl+0 is 100 %.
void SceneEditorTest::wheelZoomsAboutThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(qreal, zoom);
    // Away from the canvas' edges, so that there is room to scroll either way.
    view()->centerOn(1000, 800);
    QWidget* viewport = view()->viewport();
    // Taken before the event; it is the scene point that has to stay put.
    const QPointF under = view()->mapToScene(pointer);
    // Built by hand to set the delta and the modifiers freely; the pixel delta is left empty and
    // the turn is vertical. sendEvent delivers it at once, so the zoom can be read on the next
    // line.
    QWheelEvent wheel(pointer, viewport->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY2(qFuzzyCompare(view()->zoom(), zoom), qPrintable(QString::number(view()->zoom())));
    // The view's transform holds the scale alone; scrolling is kept apart from it, in the scroll
    // bars.
    QCOMPARE(view()->transform(), QTransform::fromScale(view()->zoom(), view()->zoom()));
    // The label shows whole per cent: the square root of 1.25 is about 1.118 and reads "112 %".
    QCOMPARE(m_window->findChild<QLabel*>("zoomLevel")->text(), QString("%1 %").arg(qRound(zoom * 100)));
    if (modifiers) {
        // viewportTransform includes the scroll position and keeps fractions, whereas mapFromScene
        // would round to a pixel before the distance is measured. Scroll bars hold whole values,
        // hence the tolerance of one pixel.
        const QPointF now = view()->viewportTransform().map(under);
        QVERIFY2(QLineF(now, pointer).length() <= 1, qPrintable(QString("%1, %2").arg(now.x()).arg(now.y())));
        // At the least zoom there is nothing left to zoom out to, so the action is off.
        QCOMPARE(action(*m_window, "zoomOut")->isEnabled(), zoom > 0.1);
    } else {
        // Without Ctrl the zoom stays at 1 and the content moves, so another scene point is now
        // under the pointer.
        QVERIFY(view()->mapToScene(pointer) != under);
    }
    QTest::keySequence(window(), QKeySequence("Ctrl+0"));
    QCOMPARE(view()->zoom(), 1.0);
}

void SceneEditorTest::saveOpenRoundTrip()
{
    for (const char* keys : {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"}) QTest::keySequence(window(), QKeySequence(keys));
    // The ellipse, inserted last, has the keys: turned by 15 degrees and a pixel wider.
    QTest::keyClick(window(), Qt::Key_BracketRight);
    // Widens the ellipse by one unit, which gives the 151 expected in the file below.
    QTest::keyClick(window(), Qt::Key_Right, Qt::ShiftModifier);
    // And one of the file's own: a colour that is not opaque, a pen of a fraction.
    QList<Shape> shapes = scene()->shapes();
    // Negative, fractional and large values in one shape, within the limits the reader accepts:
    // 1e5 is below 1000000 and 359.75 below 360. The fractions are exact in binary, so they can be
    // compared for equality after the trip through text.
    Shape odd = shapeAt(TZelvoShapeItem::skCirc, {-0.25, 3.5, 70.125, 70.125}, {-30.5, 1e5}, 359.75);
    odd.penColour = QColor(10, 20, 30, 128);
    odd.penWidth = 0.5;
    shapes.append(odd);
    scene()->reset(shapes);
    QVERIFY(QDir(m_dir.path()).mkpath("sub"));
    const QString first = path("sub/first.json");
    // Called with a file name, so no file dialog comes up.
    QVERIFY(m_window->saveDiagram(first));
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowFilePath(), first);

    // Parsed here with plain Qt JSON and not with the program's own reader, so an error that its
    // writer and reader have in common would still show.
    const QJsonObject saved = QJsonDocument::fromJson(fileBytes(first)).object();
    QCOMPARE(saved.value("version").toInt(), 1);
    const QJsonArray savedShapes = saved.value("shapes").toArray();
    QCOMPARE(savedShapes.size(), 5);
    QStringList kinds;
    for (const QJsonValue& shape : savedShapes) kinds << shape.toObject().value("kind").toString();
    QCOMPARE(kinds, QStringList({"rectangle", "square", "circle", "ellipse", "circle"}));
    const QJsonObject ellipse = savedShapes.at(3).toObject();
    QCOMPARE(ellipse.value("rotation").toDouble(), 15.0);
    QCOMPARE(ellipse.value("rect").toObject().value("width").toDouble(), 151.0);
    // An opaque colour is written as #rrggbb. One that is not opaque puts the alpha first: 128,
    // 10, 20, 30 becomes #800a141e, as checked for the last shape.
    QCOMPARE(ellipse.value("pen").toObject().value("colour").toString(), QString("#6c3fa0"));
    QCOMPARE(ellipse.value("pen").toObject().value("width").toDouble(), 2.0);
    QCOMPARE(ellipse.value("brush").toObject().value("colour").toString(), QString("#eddcff"));
    const QJsonObject last = savedShapes.at(4).toObject();
    QCOMPARE(last.value("pos").toObject().value("x").toDouble(), -30.5);
    QCOMPARE(last.value("pen").toObject().value("colour").toString(), QString("#800a141e"));

    // A second window, so nothing of the first one's state can stand in for what is read from the
    // file.
    TestWindow reopened;
    QVERIFY(reopened.openDiagram(first));
    QCOMPARE(reopened.scene()->shapes(), shapes);
    const QList<TZelvoShapeItem*> items = reopened.scene()->shapeItems();
    QCOMPARE(items.at(3)->kind(), TZelvoShapeItem::skEllipse);
    QCOMPARE(items.at(3)->rotation(), 15.0);
    QCOMPARE(items.at(4)->pen(), QPen(QColor(10, 20, 30, 128), 0.5));
    QVERIFY(!reopened.scene()->undoStack()->canUndo());
    QVERIFY(!reopened.isWindowModified());
    // Saving what was just read must give the same bytes, although the second file lies in a
    // different directory.
    QVERIFY(reopened.saveDiagram(path("second.json")));
    QCOMPARE(fileBytes(path("second.json")), fileBytes(first));
}

void SceneEditorTest::badFileKeepsDocument_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    // A valid shape that the rows below spoil in one place at a time, so each message can have
    // only one cause.
    const QByteArray good =
        R"({"kind": "square", "pos": {"x": 1, "y": 2}, "rect": {"x": 0, "y": 0, "width": 40, "height": 40}, "rotation": 0,
            "pen": {"colour": "#000000", "width": 1}, "brush": {"colour": "#ffffff"}})";
    // One shape: good with one field replaced, or one taken out (a value of null).
    const auto doc = [good](const char* field, const char* value) {
        QJsonObject shape = QJsonDocument::fromJson(good).object();
        const QStringList path = QString(field).split('.');
        // The value is wrapped in brackets because a JSON document is parsed here as an array or
        // an object: -40 becomes [-40], and element 0 is the number.
        const QJsonValue replacement = QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0);
        if (path.size() == 1) {
            if (replacement.isNull()) shape.remove(path[0]); else shape[path[0]] = replacement;
        } else {
            // A name such as "rect.width" leads one level down. QJsonObject is a value type, so
            // the inner object is a copy and has to be stored back after the change.
            QJsonObject inner = shape[path[0]].toObject();
            if (replacement.isNull()) inner.remove(path[1]); else inner[path[1]] = replacement;
            shape[path[0]] = inner;
        }
        return QJsonDocument(QJsonObject{{"version", 1}, {"shapes", QJsonArray{shape}}}).toJson();
    };
    // A null array, as opposed to an empty one, tells the test not to write the file at all.
    QTest::newRow("missing") << QByteArray() << "cannot be read";
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,\n \"shapes\": [}") << "it is not JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "not a diagram file";
    QTest::newRow("no version") << QByteArray(R"({"shapes": []})") << "not a diagram file";
    QTest::newRow("wrong version") << QByteArray(R"({"version": 2, "shapes": []})") << "it is of version 2, and this program reads version 1";
    QTest::newRow("shape not an object") << QByteArray(R"({"version": 1, "shapes": [5]})") << "shape 1: not an object";
    QTest::newRow("missing rect") << doc("rect", "null") << "shape 1: \"rect\" is missing or not an object";
    QTest::newRow("missing pos.y") << doc("pos.y", "null") << "shape 1: \"pos.y\" is missing or not a number";
    QTest::newRow("missing rotation") << doc("rotation", "null") << "shape 1: \"rotation\" is missing or not a number";
    QTest::newRow("width a string") << doc("rect.width", "\"40\"") << "shape 1: \"rect.width\" is missing or not a number";
    QTest::newRow("unknown kind") << doc("kind", "\"hexagon\"") << "shape 1: unknown kind \"hexagon\"";
    QTest::newRow("negative size") << doc("rect.height", "-40") << "shape 1: the height -40 is not positive";
    QTest::newRow("zero width") << doc("rect.width", "0") << "shape 1: the width 0 is not positive";
    // Only the width changes, to 50 against a height of 40.
    QTest::newRow("unequal square") << doc("rect.width", "50") << "shape 1: a square needs equal sides";
    QTest::newRow("far away") << doc("pos.x", "1e300") << "shape 1: a coordinate is beyond 1000000";
    QTest::newRow("turned too far") << doc("rotation", "720") << "shape 1: the rotation 720 is not between -360 and 360";
    QTest::newRow("not a colour") << doc("brush.colour", "\"greenish\"") << "shape 1: \"brush.colour\" is missing or not a colour";
    QTest::newRow("negative pen") << doc("pen.width", "-1") << "shape 1: the pen width -1 is not between 0 and 100";
    // The first two shapes are good, and the file is still refused as a whole. The message counts
    // shapes from 1.
    QTest::newRow("second bad") << QByteArray("{\"version\": 1, \"shapes\": [" + good + ", " + good + ", 7]}") << "shape 3: not an object";
}

// A bad file: a message naming the file and what is wrong, and the shapes, the undo history
// and the title exactly as they were.
void SceneEditorTest::badFileKeepsDocument()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    // Sets up a document with something to lose: a saved file with one shape, then an insert that
    // makes it modified with one undo step. The failed open must leave all of that in place.
    scene()->reset({shapeAt(TZelvoShapeItem::skCirc, {0, 0, 50, 50}, {20, 30})});
    QVERIFY(m_window->saveDiagram(path("good.json")));
    QTest::keySequence(window(), QKeySequence("Ctrl+1"));
    const QList<Shape> shapes = scene()->shapes();
    const QString title = m_window->windowTitle();
    // Each row gets its own file name from its tag, with hyphens for spaces: "zero width" becomes
    // bad-zero-width.json.
    const QString bad = path(QString("bad-%1.json").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (!json.isNull()) QVERIFY(writeFile(bad, json));

    QVERIFY(!m_window->openDiagram(bad));
    QCOMPARE(scene()->shapes(), shapes);
    // Counts all graphics items and not just the shapes listed by the scene, so anything left over
    // from a half-read file would show.
    QCOMPARE(scene()->items().size(), 2);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(m_window->fileName(), path("good.json"));
    QVERIFY(m_window->isWindowModified());
    // The box does not block: openDiagram has already returned while its message is still visible
    // as a child of the window.
    QMessageBox* box = messageBox(*m_window);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(bad)), qPrintable(box->text()));
    QVERIFY2(box->informativeText().contains(problem), qPrintable(box->informativeText()));
    box->close();
}

// For each answer, whether the document ends up empty and whether the file on disk gets the new
// shape. The answer travels as an int and is cast back in the test.
void SceneEditorTest::newAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("save") << int(QMessageBox::Save) << true << true;
}

void SceneEditorTest::newAsksAboutUnsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    QFETCH(bool, saved);
    // This reference hides the member function window(), which is why the key events below use
    // this->window().
    TestWindow& window = *m_window;
    // The native window's title is what the user sees, with the marker for changes already
    // resolved; windowTitle() would still hold the placeholder.
    QCOMPARE(window.windowHandle()->title(), QString("untitled"));
    QTest::keySequence(this->window(), QKeySequence::New);
    // An unmodified document is replaced without a question.
    QCOMPARE(window.asked, 0);
    QVERIFY(window.saveDiagram(path("asked.json")));
    QCOMPARE(window.windowHandle()->title(), QString("asked.json"));
    QTest::keySequence(this->window(), QKeySequence("Ctrl+3"));
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.windowHandle()->title(), QString("asked.json*"));

    window.answer = QMessageBox::StandardButton(answer);
    QTest::keySequence(this->window(), QKeySequence::New);
    QCOMPARE(window.asked, 1);
    QCOMPARE(scene()->shapeCount(), cleared ? 0 : 1);
    QCOMPARE(window.isWindowModified(), !cleared);
    QCOMPARE(window.windowHandle()->title(), QString(cleared ? "untitled" : "asked.json*"));
    QCOMPARE(stack()->count(), cleared ? 0 : 1);
    // The circle was inserted after the first save, so the word is in the file only if the answer
    // Save wrote it again.
    QCOMPARE(fileBytes(path("asked.json")).contains("circle"), saved);
}

// The option the docs' picture is made with: the window's size, and the sample's four
// shapes in their colours.
void SceneEditorTest::screenshotOption()
{
    const QString shot = path("shot.png");
    QProcess editor;
    // Passes the program's error output on to the test's own, so the reason for a failed run can
    // be read there.
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start(SCENE_EDITOR, {"--screenshot", shot});
    // Waits up to a minute; the result is also false if the program could not be started.
    QVERIFY(editor.waitForFinished(60000));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    // A fixed format with opaque pixels, so that they compare equal to the fill's rgb(), whose
    // alpha is 255.
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    // The window from init was never resized, so its size is the one the picture should have.
    QCOMPARE(image.size(), m_window->size());
    for (ShapeKind kind : {TZelvoShapeItem::skRect, TZelvoShapeItem::skSquare, TZelvoShapeItem::skCirc, TZelvoShapeItem::skEllipse}) {
        // Only exact matches count, so blended pixels at a shape's edge are left out; more than
        // 2000 of them means a filled area and not a few stray pixels.
        const QRgb fill = Shapes::newShape(kind, {}).brushColour.rgb();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) pixels += image.pixel(x, y) == fill;
        QVERIFY2(pixels > 2000, qPrintable(Shapes::kindName(kind)));
    }

    // A bad file fails the run instead of picturing an empty window.
    editor.start(SCENE_EDITOR, {path("missing.json"), "--screenshot", path("none.png")});
    QVERIFY(editor.waitForFinished(60000));
    QCOMPARE(editor.exitCode(), 1);
    QVERIFY(!QFile::exists(path("none.png")));
}

// Provides main() with a QApplication and runs the class's private slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SceneEditorTest)
#include "SceneEditorTest.moc"
