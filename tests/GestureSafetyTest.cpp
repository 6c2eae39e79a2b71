// What applications do to a control in the middle of a gesture, as they may with Qt's own
// widgets: delete, hide or reparent it from its handlers and slots, hide or disable it, open
// a modal window, press a second button, send presses without a move, drive it by touch.
// The control survives what it can, touches nothing of itself once deleted, and pairs every
// sizingStarted with one sizingFinished.  The sanitizer build catches any read of freed memory.

#include "ShapeTestHost.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QSignalSpy>
#include <climits>
#include <functional>

using namespace Zelvo;

namespace {

struct Spies {
    explicit Spies(TZelvoSizingShape* shape)
        : started(shape, &TZelvoSizingShape::sizingStarted), finished(shape, &TZelvoSizingShape::sizingFinished)
    {
    }
    QPair<QRect, QRect> finishedWith() const
    {
        return {finished.last().at(0).toRect(), finished.last().at(1).toRect()};
    }
    QSignalSpy started, finished;
};

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// A mouse event sent to the control itself, as synthesised input is: no move comes first.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool isEllipse(const QObject* shape) { return shape->inherits("Zelvo::TZelvoEllipse"); }

// A box every kind has: the right edge's middle of the ellipse, the others' bottom-right corner.
QPoint boxOf(const QObject* shape) { return isEllipse(shape) ? QPoint(99, 50) : QPoint(99, 99); }

// What a handler does to the control that called it.
enum class Act { Delete, Hide, Reparent };

// Where a handler is hooked: one of the class-library events or one of the Qt signals.
using Hook = std::function<void(TZelvoSizingShape*, std::function<void()>)>;

const QList<QPair<const char*, Hook>>& hooks()
{
    static const QList<QPair<const char*, Hook>> list{
        {"OnResize", [](TZelvoSizingShape* s, std::function<void()> f) { s->OnResize = [f](TObject*) { f(); }; }},
        {"OnMouseDown", [](TZelvoSizingShape* s, std::function<void()> f) {
             s->OnMouseDown = [f](TObject*, TMouseButton, TShiftState, int, int) { f(); };
         }},
        {"OnMouseMove", [](TZelvoSizingShape* s, std::function<void()> f) {
             s->OnMouseMove = [f](TObject*, TShiftState shift, int, int) {
                 if (shift.testFlag(ssLeft)) f();
             };
         }},
        {"OnMouseUp", [](TZelvoSizingShape* s, std::function<void()> f) {
             s->OnMouseUp = [f](TObject*, TMouseButton, TShiftState, int, int) { f(); };
         }},
        {"boundsChanged", [](TZelvoSizingShape* s, std::function<void()> f) {
             QObject::connect(s, &TZelvoSizingShape::boundsChanged, f);
         }},
        {"sizingStarted", [](TZelvoSizingShape* s, std::function<void()> f) {
             QObject::connect(s, &TZelvoSizingShape::sizingStarted, f);
         }},
        {"sizingFinished", [](TZelvoSizingShape* s, std::function<void()> f) {
             QObject::connect(s, &TZelvoSizingShape::sizingFinished, f);
         }},
        {"bounds filter", [](TZelvoSizingShape* s, std::function<void()> f) {
             s->SetBoundsFilter([f](const QRect& proposed, const TZelvoGesture& gesture) {
                 f();
                 // What it was given stays readable, whatever became of the control.
                 return gesture.byKey() ? proposed : proposed.translated(0, 0);
             });
         }},
    };
    return list;
}

// What sets the handlers off; each returns after its last event, whatever became of the control.
using Trigger = std::function<void(ShapeTestHost&, TZelvoSizingShape*)>;

const QList<QPair<const char*, Trigger>>& triggers()
{
    static const QList<QPair<const char*, Trigger>> list{
        {"body drag", [](ShapeTestHost& host, TZelvoSizingShape* s) { host.drag(s, {50, 50}, {70, 60}); }},
        {"box drag", [](ShapeTestHost& host, TZelvoSizingShape* s) { host.drag(s, boxOf(s), boxOf(s) + QPoint(30, 30)); }},
        {"key move", [](ShapeTestHost&, TZelvoSizingShape* s) { sendKey(s, Qt::Key_Right); }},
        {"key resize", [](ShapeTestHost&, TZelvoSizingShape* s) { sendKey(s, Qt::Key_Down, Qt::ShiftModifier); }},
        {"setter", [](ShapeTestHost&, TZelvoSizingShape* s) { s->SetWidth(20); }},
        {"escape", [](ShapeTestHost& host, TZelvoSizingShape* s) {
             const QPointer<TZelvoSizingShape> alive(s);
             const auto stillThere = [&] { return alive && host.window.isAncestorOf(s); };
             host.move(s, {50, 50});
             host.press(s, {50, 50});
             if (stillThere()) host.move(s, {80, 80});
             if (alive) sendKey(s, Qt::Key_Escape);
             host.release();
         }},
        {"lost release", [](ShapeTestHost& host, TZelvoSizingShape* s) {
             // Two left presses with no release between them, as when a popup took the mouse.
             const QPointer<TZelvoSizingShape> alive(s);
             host.move(s, {50, 50});
             sendMouse(s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {50, 50});
             if (alive) sendMouse(s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {50, 50});
             if (alive) sendMouse(s, QEvent::MouseButtonRelease, Qt::LeftButton, {}, {50, 50});
         }},
    };
    return list;
}

} // namespace

// Takes the mouse from the control mid-drag (or gives it back), with a dialog at hand.
using LoseInput = std::function<void(ShapeTestHost&, TZelvoSizingShape*, QDialog&)>;

Q_DECLARE_METATYPE(LoseInput)
Q_DECLARE_METATYPE(Hook)
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Act)

class GestureSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void handlerActsOnItsControl_data();
    void handlerActsOnItsControl();
    void handlerEmptiesItsOwnEvent();
    void inputLostEndsTheGesture_data();
    void inputLostEndsTheGesture();
    void slotDeletesAtTheLoss_data();
    void slotDeletesAtTheLoss();
    void secondButtonLeavesTheDragAlone_data() { kinds_data(); }
    void secondButtonLeavesTheDragAlone();
    void pressFindsItsOwnZone_data();
    void pressFindsItsOwnZone();
    void touchDragMoves_data() { kinds_data(); }
    void touchDragMoves();
    void extremeBoxSize_data();
    void extremeBoxSize();

private:
    void kinds_data();
    static const QList<std::tuple<const char*, LoseInput, LoseInput>>& inputLosses();
};

void GestureSafetyTest::kinds_data()
{
    shapeKindRows();
}

// Every handler and signal against every gesture that raises it, on each kind: the control
// deleted, hidden or moved to another parent from inside.
void GestureSafetyTest::handlerActsOnItsControl_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<Hook>("hook");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Act>("act");
    // Which triggers raise which handler.
    const QHash<QString, QStringList> raisedBy{
        {"OnResize", {"body drag", "box drag", "key move", "key resize", "setter", "escape"}},
        {"OnMouseDown", {"body drag", "box drag", "escape", "lost release"}},
        {"OnMouseMove", {"body drag", "box drag", "escape"}},
        {"OnMouseUp", {"body drag", "box drag", "lost release"}},
        {"boundsChanged", {"body drag", "box drag", "key move", "key resize", "setter", "escape"}},
        {"sizingStarted", {"body drag", "box drag", "key move", "key resize", "escape", "lost release"}},
        {"sizingFinished", {"body drag", "box drag", "key move", "key resize", "escape", "lost release"}},
        {"bounds filter", {"body drag", "box drag", "key move", "key resize", "escape"}},
    };
    const QList<QPair<const char*, Act>> acts{{"delete", Act::Delete}, {"hide", Act::Hide}, {"reparent", Act::Reparent}};
    for (const auto& [kind, make] : shapeKinds())
        for (const auto& [hookName, hook] : hooks())
            for (const auto& [triggerName, trigger] : triggers()) {
                if (!raisedBy.value(hookName).contains(triggerName)) continue;
                for (const auto& [actName, act] : acts)
                    QTest::addRow("%s, %s, %s, %s", kind, hookName, triggerName, actName)
                        << make << hook << trigger << act;
            }
}

void GestureSafetyTest::handlerActsOnItsControl()
{
    QFETCH(ShapeFactory, make);
    QFETCH(Hook, hook);
    QFETCH(Trigger, trigger);
    QFETCH(Act, act);
    ShapeTestHost host;
    host.park();
    QWidget otherParent;
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    shape->SetSnapDistance(5);
    const QPointer<TZelvoSizingShape> alive(shape);
    Spies spies(shape);
    int calls = 0;
    hook(shape, [&, shape] {
        if (calls++) return;
        switch (act) {
        case Act::Delete: delete shape; break;
        case Act::Hide: shape->hide(); break;
        case Act::Reparent: shape->setParent(&otherParent); break;
        }
    });

    trigger(host, shape);

    QVERIFY2(calls > 0, "the trigger never raised the handler");
    if (act == Act::Delete) {
        QVERIFY(alive.isNull());
        return;
    }
    QVERIFY(alive);
    QTRY_COMPARE(spies.finished.count(), spies.started.count());
    QVERIFY(spies.started.count() <= 2);
    if (!spies.finished.isEmpty()) QCOMPARE(spies.finishedWith().second, shape->geometry());
    // The gesture is over: shown again in its window, a plain drag moves it as one would.
    shape->setParent(&host.window);
    shape->SetBounds(300, 300, 100, 100);
    shape->show();
    const int before = spies.started.count();
    host.park();
    host.drag(shape, {50, 50}, {60, 70});
    QCOMPARE(boundsOf(*shape), QRect(310, 320, 100, 100));
    QCOMPARE(spies.started.count(), before + 1);
    QCOMPARE(spies.finished.count(), spies.started.count());
}

// A handler that empties or replaces its own event while it runs keeps running to its end.
void GestureSafetyTest::handlerEmptiesItsOwnEvent()
{
    ShapeTestHost host;
    TZelvoRect* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    int calls = 0;
    int replacements = 0;
    shape->OnResize = [&calls, shape](TObject*) {
        shape->OnResize = nullptr;
        ++calls;
    };
    shape->SetWidth(50);
    shape->SetWidth(60);
    QCOMPARE(calls, 1);
    int filters = 0;
    shape->SetBoundsFilter([&filters, shape](const QRect& r, const TZelvoGesture&) {
        shape->SetBoundsFilter(nullptr);
        ++filters;
        return r;
    });
    shape->SetKeyboardSizing(true);
    sendKey(shape, Qt::Key_Right);
    sendKey(shape, Qt::Key_Right);
    QCOMPARE(filters, 1);
    shape->OnMouseUp = [&replacements, shape](TObject*, TMouseButton, TShiftState, int, int) {
        shape->OnMouseUp = [&replacements](TObject*, TMouseButton, TShiftState, int, int) { replacements += 10; };
        ++replacements;
    };
    host.drag(shape, {20, 20}, {20, 20});
    host.drag(shape, {20, 20}, {20, 20});
    QCOMPARE(replacements, 11);
}


void GestureSafetyTest::inputLostEndsTheGesture_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<LoseInput>("lose");
    QTest::addColumn<LoseInput>("regain");
    for (const auto& [kind, make] : shapeKinds())
        for (const auto& [how, lose, regain] : inputLosses())
            QTest::addRow("%s, %s", kind, how) << make << lose << regain;
}

const QList<std::tuple<const char*, LoseInput, LoseInput>>& GestureSafetyTest::inputLosses()
{
    static const QList<std::tuple<const char*, LoseInput, LoseInput>> ways{
        {"hidden", [](ShapeTestHost&, TZelvoSizingShape* s, QDialog&) { s->hide(); },
         [](ShapeTestHost&, TZelvoSizingShape* s, QDialog&) { s->show(); }},
        {"window hidden", [](ShapeTestHost& host, TZelvoSizingShape*, QDialog&) { host.window.hide(); },
         [](ShapeTestHost& host, TZelvoSizingShape*, QDialog&) {
             host.window.show();
             QVERIFY(QTest::qWaitForWindowExposed(&host.window));
         }},
        {"reparented", [](ShapeTestHost&, TZelvoSizingShape* s, QDialog& d) { s->setParent(&d); },
         [](ShapeTestHost& host, TZelvoSizingShape* s, QDialog&) {
             s->setParent(&host.window);
             s->show();
         }},
        {"disabled", [](ShapeTestHost&, TZelvoSizingShape* s, QDialog&) { s->setEnabled(false); },
         [](ShapeTestHost&, TZelvoSizingShape* s, QDialog&) { s->setEnabled(true); }},
        {"modal window", [](ShapeTestHost&, TZelvoSizingShape*, QDialog& d) { d.open(); },
         [](ShapeTestHost&, TZelvoSizingShape*, QDialog& d) { d.close(); }},
        {"window deactivated", [](ShapeTestHost& host, TZelvoSizingShape*, QDialog&) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QApplication::sendEvent(&host.window, &deactivate);
         },
         [](ShapeTestHost& host, TZelvoSizingShape*, QDialog&) {
             QEvent activate(QEvent::WindowActivate);
             QApplication::sendEvent(&host.window, &activate);
         }},
    };
    return ways;
}

// Mid-drag, Qt stops sending the control the press: the gesture ends where the drag left it,
// the guide goes, and the next press starts afresh.
void GestureSafetyTest::inputLostEndsTheGesture()
{
    QFETCH(ShapeFactory, make);
    QFETCH(LoseInput, lose);
    QFETCH(LoseInput, regain);
    ShapeTestHost host;
    host.park();
    QWidget sibling(&host.window);
    sibling.setGeometry(400, 50, 50, 50);
    sibling.show();
    QDialog dialog(&host.window);
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetSnapDistance(8);
    Spies spies(shape);
    const auto guides = [&] {
        int visible = 0;
        for (QWidget* w : host.window.findChildren<QWidget*>(QStringLiteral("qt_zelvo_snap_guide")))
            visible += w->isVisible();
        return visible;
    };

    host.move(shape, {50, 50});
    host.press(shape, {50, 50});
    host.move(shape, {50, 50 - 52}); // the top edge near the sibling's top, at 50
    QCOMPARE(boundsOf(*shape), QRect(100, 50, 100, 100));
    QCOMPARE(guides(), 1);

    lose(host, shape, dialog);
    // Where Qt is still busy with the control (a parent hidden, a new parent), the signal
    // comes from the event loop.
    QTRY_COMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), QRect(100, 50, 100, 100)));
    QCOMPARE(boundsOf(*shape), QRect(100, 50, 100, 100));
    QCOMPARE(guides(), 0);
    host.release();
    QCOMPARE(spies.finished.count(), 1);

    regain(host, shape, dialog);
    host.park();
    host.drag(shape, boxOf(shape), boxOf(shape) + QPoint(20, isEllipse(shape) ? 0 : 20));
    QCOMPARE(boundsOf(*shape).topLeft(), QPoint(100, 50));
    QCOMPARE(boundsOf(*shape).width(), 119);
    QCOMPARE(spies.started.count(), 2);
    QCOMPARE(spies.finished.count(), 2);
}

void GestureSafetyTest::slotDeletesAtTheLoss_data()
{
    QTest::addColumn<LoseInput>("lose");
    // A new parent is Qt's own work on the control, during which no widget may be deleted.
    for (const auto& [how, lose, regain] : inputLosses())
        if (qstrcmp(how, "reparented") != 0) QTest::newRow(how) << lose;
}

// The sizingFinished that a lost input brings may delete the control, as any slot may.
void GestureSafetyTest::slotDeletesAtTheLoss()
{
    QFETCH(LoseInput, lose);
    ShapeTestHost host;
    host.park();
    QDialog dialog(&host.window);
    TZelvoRect* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    const QPointer<TZelvoRect> alive(shape);
    connect(shape, &TZelvoSizingShape::sizingFinished, shape, [shape] { delete shape; });
    host.move(shape, {50, 50});
    host.press(shape, {50, 50});
    host.move(shape, {60, 60});
    lose(host, shape, dialog);
    QTRY_VERIFY(alive.isNull());
    host.release();
}

// Only the left button's release ends the drag; Escape puts back the bounds of the left press
// and the drag stays cancelled until the left button comes up.
void GestureSafetyTest::secondButtonLeavesTheDragAlone()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    Spies spies(shape);

    host.move(shape, {50, 50});
    host.press(shape, {50, 50});
    host.move(shape, {80, 70});
    QCOMPARE(boundsOf(*shape), QRect(130, 120, 100, 100));
    // A right click where the pointer is, in the middle of the drag.
    QTest::mousePress(host.window.windowHandle(), Qt::RightButton, {}, shape->mapTo(&host.window, QPoint(50, 50)));
    QTest::mouseRelease(host.window.windowHandle(), Qt::RightButton, {}, shape->mapTo(&host.window, QPoint(50, 50)));
    QCOMPARE(spies.finished.count(), 0);
    host.move(shape, {60, 55});
    QCOMPARE(boundsOf(*shape), QRect(140, 125, 100, 100));

    sendKey(shape, Qt::Key_Escape);
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finishedWith(), qMakePair(QRect(100, 100, 100, 100), QRect(100, 100, 100, 100)));
    // Another right click does not bring the cancelled drag back.
    QTest::mousePress(host.window.windowHandle(), Qt::RightButton, {}, shape->mapTo(&host.window, QPoint(50, 50)));
    QTest::mouseRelease(host.window.windowHandle(), Qt::RightButton, {}, shape->mapTo(&host.window, QPoint(50, 50)));
    host.move(shape, {70, 70});
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    host.release();
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
}

// Sets the scene before the press: the same type as a trigger.
using Prepare = Trigger;

// A press that no move to its point came before takes the zone under it.
void GestureSafetyTest::pressFindsItsOwnZone_data()
{
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("after");
    const Prepare none = [](ShapeTestHost&, TZelvoSizingShape*) {};
    QTest::newRow("fresh control, body") << none << QPoint(50, 50) << QPoint(60, 60) << QRect(110, 110, 100, 100);
    QTest::newRow("fresh control, corner") << none << QPoint(99, 99) << QPoint(119, 109) << QRect(100, 100, 119, 109);
    QTest::newRow("hovered elsewhere") << Prepare([](ShapeTestHost& host, TZelvoSizingShape* s) { host.move(s, {0, 0}); })
                                       << QPoint(50, 50) << QPoint(60, 60) << QRect(110, 110, 100, 100);
    QTest::newRow("resized by code under the pointer")
        << Prepare([](ShapeTestHost& host, TZelvoSizingShape* s) {
               host.move(s, {99, 99});
               s->SetWidth(200);
               s->SetHeight(200);
           })
        << QPoint(99, 99) << QPoint(109, 109) << QRect(110, 110, 200, 200);
    QTest::newRow("resized by keys under the pointer")
        << Prepare([](ShapeTestHost& host, TZelvoSizingShape* s) {
               host.move(s, {99, 99});
               sendKey(s, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
           })
        << QPoint(99, 99) << QPoint(109, 109) << QRect(110, 110, 110, 100);
    // The rule as it always was: a move to the press point first.
    QTest::newRow("moved to the press point") << Prepare([](ShapeTestHost& host, TZelvoSizingShape* s) { host.move(s, {99, 99}); })
                                              << QPoint(99, 99) << QPoint(109, 119) << QRect(100, 100, 109, 119);
}

void GestureSafetyTest::pressFindsItsOwnZone()
{
    QFETCH(Prepare, prepare);
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, after);
    ShapeTestHost host;
    host.park();
    TZelvoRect* shape = host.create<TZelvoRect>(100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    prepare(host, shape);
    sendMouse(shape, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, press);
    sendMouse(shape, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    sendMouse(shape, QEvent::MouseButtonRelease, Qt::LeftButton, {}, to);
    QCOMPARE(boundsOf(*shape), after);
}

// Touch reaches the control as Qt's mouse events made from it.
void GestureSafetyTest::touchDragMoves()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    Spies spies(shape);
    static QPointingDevice* touchscreen = QTest::createTouchDevice();
    QTest::touchEvent(&host.window, touchscreen).press(0, QPoint(150, 150), &host.window);
    QTest::touchEvent(&host.window, touchscreen).move(0, QPoint(170, 160), &host.window);
    QTest::touchEvent(&host.window, touchscreen).release(0, QPoint(170, 160), &host.window);
    QCOMPARE(boundsOf(*shape), QRect(120, 110, 100, 100));
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
}

void GestureSafetyTest::extremeBoxSize_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<int>("boxSize");
    for (const auto& [kind, make] : shapeKinds())
        for (int size : {INT_MAX, INT_MIN, INT_MAX / 2 + 1})
            QTest::addRow("%s, %d", kind, size) << make << size;
}

// Every path that reads BoxSize, with every option on: nothing overflows (UBSan watches).
void GestureSafetyTest::extremeBoxSize()
{
    QFETCH(ShapeFactory, make);
    QFETCH(int, boxSize);
    ShapeTestHost host;
    host.park();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetBoxSize(boxSize);
    shape->SetKeyboardSizing(true);
    shape->SetSizingModifiers(true);
    shape->SetSnapGrid(7);
    shape->SetSnapDistance(5);
    shape->SetKeepInParent(true);
    shape->setFocus();
    for (TDragBoxPos pos : {dbpInside, dbpMiddle, dbpOutside}) {
        shape->SetBoxPos(pos);
        for (TCenterMark mark : {cmCircle, cmCross, cmSquare, cmXMark}) {
            shape->SetCenterMark(mark);
            QVERIFY(!host.grab(shape).isNull());
        }
        host.drag(shape, {50, 50}, {60, 55});
        host.drag(shape, {0, 0}, {-10, -10});
        host.drag(shape, {99, 99}, {140, 130});
        for (int key : {Qt::Key_Left, Qt::Key_Down})
            for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)})
                sendKey(shape, key, m);
        QVERIFY(shape->ShapeWidth() <= shape->Width() || boxSize < 0);
    }
}

QTEST_MAIN(GestureSafetyTest)
#include "GestureSafetyTest.moc"
