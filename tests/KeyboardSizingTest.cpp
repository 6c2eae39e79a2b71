// KeyboardSizing on the four controls: off, nothing takes focus or keys; on, Tab and
// click focus, a focus rectangle, arrows that move and Shift+arrows that resize as the
// mouse does, and Escape that cancels a drag.

#include "ShapeTestHost.h"

#include <FormReader.h>
#include <FormWriter.h>
#include <Published.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <memory>

using namespace Zelvo;

namespace {

// The four controls as table rows: name and how to make one in the host.
void addClassRows(const std::function<void(const char*, const ShapeFactory&, bool equalSides)>& row)
{
    // The flag is true for the two shapes whose sides stay equal. keys_data picks its expected
    // bounds and resize counts by it; the other tables ignore it.
    row("rect", shapeFactory<TZelvoRect>(), false);
    row("square", shapeFactory<TZelvoSquare>(), true);
    row("circ", shapeFactory<TZelvoCirc>(), true);
    row("ellipse", shapeFactory<TZelvoEllipse>(), false);
}

// Counts OnResize calls from the moment attach runs. The handler holds a pointer to this counter,
// so the counter must stay alive and in place for as long as the shape can still fire the event.
// Attaching also replaces the handler that was set before.
struct ResizeCounter {
    int count = 0;
    void attach(TZelvoSizingShape* shape) { shape->OnResize = [this](TObject*) { ++count; }; }
};

// Whether the row just inside the boxes shows the dots of a focus rectangle.
bool showsFocusRect(ShapeTestHost& host, TZelvoSizingShape* shape)
{
    // Samples 20 pixels around the middle of one row, x from 40 to 59 on a shape 100 wide. Both
    // pure black and pure white must occur: a plain fill or a solid line gives at most one of
    // them, and a blended pixel counts as neither.
    const QImage image = host.grab(shape);
    const int y = shape->BoxSize() + 2;
    bool black = false, white = false;
    for (int x = shape->Width() / 2 - 10; x < shape->Width() / 2 + 10; ++x) {
        black |= image.pixelColor(x, y) == QColor(Qt::black);
        white |= image.pixelColor(x, y) == QColor(Qt::white);
    }
    return black && white;
}

} // namespace


// Each test makes its own host and shape, so bounds, focus and handlers never carry over from one
// row to the next.
class KeyboardSizingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Shared table of the four controls. Qt Test looks for a slot named after the test plus _data,
    // so the tests that use this table forward to it. The name's own _data ending keeps Qt Test
    // from running it as a test.
    void classes_data();
    void offTakesNoFocusAndNoKeys_data() { classes_data(); }
    void offTakesNoFocusAndNoKeys();
    void storedOnlyWhenOnAndListedLast_data() { classes_data(); }
    void storedOnlyWhenOnAndListedLast();
    void tabAndClickFocusShowFocusRect_data() { classes_data(); }
    void tabAndClickFocusShowFocusRect();
    void keys_data();
    void keys();
    void escapeCancelsDrag_data();
    void escapeCancelsDrag();
};

void KeyboardSizingTest::initTestCase()
{
    // Qt Test runs this once before the first test, so the classes are registered by the time a
    // component is written or read back.
    RegisterZelvoComponents();
}

void KeyboardSizingTest::classes_data()
{
    QTest::addColumn<ShapeFactory>("make");
    addClassRows([](const char* name, const ShapeFactory& make, bool) { QTest::newRow(name) << make; });
}

void KeyboardSizingTest::offTakesNoFocusAndNoKeys()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    ResizeCounter resizes;
    resizes.attach(shape);
    QCOMPARE(shape->focusPolicy(), Qt::NoFocus);
    // A full click in the middle of the shape, which would bring focus if the policy allowed it.
    host.press(shape, QPoint(50, 50));
    host.release();
    QVERIFY(!shape->hasFocus());
    // Keys sent straight to it still do nothing.
    QTest::keyClick(shape, Qt::Key_Right);
    QTest::keyClick(shape, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    QCOMPARE(resizes.count, 0);
    QVERIFY(!showsFocusRect(host, shape));
}

void KeyboardSizingTest::storedOnlyWhenOnAndListedLast()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, 0, 0, 100, 100);
    shape->setObjectName(QStringLiteral("s"));
    QVERIFY(!WriteComponent(shape).contains(QLatin1String("KeyboardSizing")));

    shape->SetKeyboardSizing(true);
    // A named handler puts an event line into the text, so the check below also proves that
    // KeyboardSizing is written after the events.
    shape->OnPaint.Bind(QStringLiteral("sPaint"), [](TObject*) {});
    const QString text = WriteComponent(shape);
    QVERIFY2(text.endsWith(QLatin1String("  OnPaint = sPaint\n  KeyboardSizing = True\nend\n")), qPrintable(text));
    // After every other published property, followed only by the editor options.
    QStringList trailing;
    // Compares the last seven names only. A property published after or among them shifts this
    // tail and fails the test.
    for (const QMetaProperty& p : PublishedProperties(*shape->metaObject())) trailing << QLatin1String(p.name());
    QCOMPARE(trailing.mid(trailing.size() - 7), QStringList({"KeyboardSizing", "SizingModifiers", "SnapGrid", "SnapDistance",
                                                             "KeepInParent", "AspectRatio", "EnabledBoxes"}));

    // The text holds just the name sPaint, so the reader gets a handler of that name to bind. The
    // final comparison needs the OnPaint line to come back as well.
    THandlerTable handlers{MakeHandler<TNotifyEvent>(QStringLiteral("sPaint"), [](TObject*) {})};
    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr, handlers);
    auto* copy = qobject_cast<TZelvoSizingShape*>(read.get());
    QVERIFY(copy && copy->KeyboardSizing());
    QCOMPARE(copy->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(WriteComponent(copy), text);
}

void KeyboardSizingTest::tabAndClickFocusShowFocusRect()
{
    QFETCH(ShapeFactory, make);
    ShapeTestHost host;
    // Made before the shape, so it comes first in Qt's default focus chain, which follows creation
    // order, and one Tab leads from it to the shape.
    auto* edit = new QLineEdit(&host.window);
    edit->show();
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    // Keyboard focus takes effect only in the active window, so the hasFocus checks have to wait
    // for activation.
    QApplication::setActiveWindow(&host.window);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));

    edit->setFocus();
    QVERIFY(!showsFocusRect(host, shape));
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(shape->hasFocus());
    QVERIFY(showsFocusRect(host, shape));
    // Drawn opaque whatever the box pens' alpha, so that it shows on any fill.
    shape->NormalBoxPen()->SetAlpha(60);
    shape->ActiveBoxPen()->SetAlpha(60);
    QVERIFY(showsFocusRect(host, shape));

    // Takes the focus away again, so that the click below has to win it by itself.
    edit->setFocus();
    QVERIFY(!showsFocusRect(host, shape));
    host.press(shape, QPoint(50, 50));
    host.release();
    QVERIFY(shape->hasFocus());

    // Turned off, it gives the focus up and takes no more.
    shape->SetKeyboardSizing(false);
    QVERIFY(!shape->hasFocus());
    QVERIFY(!showsFocusRect(host, shape));
}

// Plain arrows step by 1 and Ctrl steps by 10. The expected count is one Resize per changed
// coordinate, so an equal-sided shape going from 100 by 100 to 101 by 101 counts 2. The shrinking
// row would leave 12 - 10 = 2 pixels, so nothing changes and the count is 0.
void KeyboardSizingTest::keys_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("resizes");

    const QRect start(100, 100, 100, 100);
    addClassRows([&](const char* name, const ShapeFactory& make, bool equal) {
        // Starts a row with the name and the factory, and returns it so that the caller can stream
        // the remaining five columns in their declared order.
        const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s %s", name, what) << make; };
        row("left") << start << int(Qt::Key_Left) << 0 << QRect(99, 100, 100, 100) << 1;
        row("ctrl+down") << start << int(Qt::Key_Down) << int(Qt::ControlModifier) << QRect(100, 110, 100, 100) << 1;
        row("shift+right") << start << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                           << (equal ? QRect(100, 100, 101, 101) : QRect(100, 100, 101, 100)) << (equal ? 2 : 1);
        row("ctrl+shift+up") << start << int(Qt::Key_Up) << (int(Qt::ShiftModifier) | int(Qt::ControlModifier))
                             << (equal ? QRect(100, 100, 90, 90) : QRect(100, 100, 100, 90)) << (equal ? 2 : 1);
        // Below twice BoxSize the mouse rule keeps the size.
        row("shrink below the minimum") << QRect(100, 100, 12, 12) << int(Qt::Key_Left)
                                         << (int(Qt::ShiftModifier) | int(Qt::ControlModifier)) << QRect(100, 100, 12, 12)
                                         << 0;
        // Here 100 by 60 ends as 81 by 81; both sides change, hence two resizes.
        if (equal) // a drag of a corner makes unequal sides equal, and so does a key
            row("unequal sides") << QRect(100, 100, 100, 60) << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                 << QRect(100, 100, 81, 81) << 2;
    });
}

void KeyboardSizingTest::keys()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QRect, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, bounds);
    QFETCH(int, resizes);

    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, start.x(), start.y(), start.width(), start.height());
    shape->SetKeyboardSizing(true);
    ResizeCounter counter;
    counter.attach(shape);
    // The event goes straight to the shape, so this test neither activates the window nor sets the
    // focus first.
    QTest::keyClick(shape, Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(boundsOf(*shape), bounds);
    QCOMPARE(counter.count, resizes);
    // Qt's own geometry of the widget must agree too.
    QCOMPARE(shape->geometry(), bounds);
}

// The pointer goes 30 right and 20 down before Escape. A body drag changes left and top, so
// undoing it takes 2 resizes; the right edge changes the width alone, so 1; the square's corner
// changes both sides, so 2.
void KeyboardSizingTest::escapeCancelsDrag_data()
{
    QTest::addColumn<ShapeFactory>("make");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("resizes");
    addClassRows([](const char* name, const ShapeFactory& make, bool) {
        QTest::addRow("%s body", name) << make << QPoint(50, 50) << 2;
    });
    QTest::newRow("rect right edge") << shapeFactory<TZelvoRect>() << QPoint(98, 50) << 1;
    QTest::newRow("square corner") << shapeFactory<TZelvoSquare>() << QPoint(98, 98) << 2;
}

// Moved by the mouse, Escape puts back the bounds of the press, one Resize per changed
// coordinate; the pointer then moves nothing until the button is up.
void KeyboardSizingTest::escapeCancelsDrag()
{
    QFETCH(ShapeFactory, make);
    QFETCH(QPoint, grab);
    QFETCH(int, resizes);

    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host, 100, 100, 100, 100);
    shape->SetKeyboardSizing(true);
    QApplication::setActiveWindow(&host.window);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));

    host.park(); // so that the move below reaches the control and hit-tests
    QWindow* window = host.window.windowHandle();
    // Fixed in window coordinates before the drag starts. Later points are offsets from it, so
    // they stay right while the shape moves under the pointer.
    const QPoint from = shape->mapTo(&host.window, grab);
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QVERIFY(shape->hasFocus());
    QTest::mouseMove(window, from + QPoint(30, 20));
    // Without a real change here, the restored bounds below would prove nothing.
    QVERIFY(boundsOf(*shape) != QRect(100, 100, 100, 100));

    // Attached only after the drag has moved the shape, so the count holds just the resizes that
    // Escape causes.
    ResizeCounter counter;
    counter.attach(shape);
    QTest::keyClick(shape, Qt::Key_Escape);
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    QCOMPARE(counter.count, resizes);

    // The button is still down, so this move and the release belong to the cancelled drag and must
    // change neither the bounds nor the count.
    QTest::mouseMove(window, from + QPoint(40, 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(40, 40));
    QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 100));
    QCOMPARE(counter.count, resizes);

    // The next drag moves it again.
    host.drag(shape, QPoint(50, 50), QPoint(60, 50));
    // The pointer went from 50 to 60, so Left goes from 100 to 110.
    QCOMPARE(shape->Left(), 110);
}

// Supplies main with a QApplication and runs the slots. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(KeyboardSizingTest)
#include "KeyboardSizingTest.moc"
