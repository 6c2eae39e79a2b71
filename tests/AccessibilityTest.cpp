// What assistive tools get from the four controls: a role they announce, a name, a
// description with the geometry, a focusable state with keyboard sizing, and events
// when the bounds or the name change.

#include "ShapeTestHost.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <functional>

using namespace Zelvo;

namespace {

using Factory = std::function<TZelvoSizingShape*(ShapeTestHost&)>;
using Change = std::function<void(TZelvoSizingShape*)>;

// Wraps the control's type in a callable, so that a data row can carry it as a value; the control
// itself is made only when the test calls it with a host of its own.
template <typename Control>
Factory factory()
{
    // The arguments are left, top, width and height, which the descriptions expected below repeat
    // as "100 by 100 at 100, 122".
    return [](ShapeTestHost& host) -> TZelvoSizingShape* { return host.create<Control>(100, 122, 100, 100); };
}

// The parts of an event that outlive the handler's call. The object pointer is only compared, so
// an entry may stay after its control is gone.
struct Update {
    QObject* object;
    QAccessible::Event type;
};
// Shared by all tests and never emptied on its own. A test that looks for events clears it right
// before the action it checks, or events from the setup would count too.
QList<Update> g_updates;

// While a handler is installed, Qt hands it the events instead of passing them on to the platform.
void recordUpdate(QAccessibleEvent* event)
{
    g_updates << Update{event->object(), event->type()};
}

} // namespace

// Lets QtTest keep the callables in data columns and QFETCH take them out again.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Change)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Not a test itself: QtTest does not run slots whose names end in _data. The tests that go
    // through all four controls forward to it, because QtTest finds a test's data by that test's
    // own name.
    void classes_data();
    void roleNameAndDescription_data() { classes_data(); }
    void roleNameAndDescription();
    void descriptionFollowsBounds_data() { classes_data(); }
    void descriptionFollowsBounds();
    void boundsChangesAreAnnounced_data() { classes_data(); }
    void boundsChangesAreAnnounced();
    void nameChangesAreAnnounced_data();
    void nameChangesAreAnnounced();
    void renameAnnouncedOnceAfterInterfaceRebuilt();
    void focusableOnlyWithKeyboardSizing_data() { classes_data(); }
    void focusableOnlyWithKeyboardSizing();
    void captionNamesItsFocusControl_data();
    void captionNamesItsFocusControl();
    void comboBoxNameFollowsItsCaption();
};

void AccessibilityTest::initTestCase()
{
    // Replaces Qt's delivery for the whole run, so it has to happen before any control is made.
    // QtTest runs this slot first and skips the tests if it fails.
    QAccessible::installUpdateHandler(recordUpdate);
    // No assistive tool runs here; switch the platform's accessibility on as one would, so
    // that the controls raise their events as they do for a screen reader.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // Qt drops events while accessibility is inactive; the rows that expect no announcement would
    // then pass without proving anything.
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::classes_data()
{
    QTest::addColumn<Factory>("make");
    // The word each control's description begins with.
    QTest::addColumn<QString>("kind");
    QTest::newRow("rect") << factory<TZelvoRect>() << "rectangle";
    QTest::newRow("square") << factory<TZelvoSquare>() << "square";
    QTest::newRow("circ") << factory<TZelvoCirc>() << "circle";
    QTest::newRow("ellipse") << factory<TZelvoEllipse>() << "ellipse";
}

void AccessibilityTest::roleNameAndDescription()
{
    QFETCH(Factory, make);
    QFETCH(QString, kind);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host);
    shape->setObjectName(QStringLiteral("shape1"));

    // Qt owns and caches the interface, so it is not deleted here. The same pointer is used after
    // the changes below, which shows that the texts are read from the control afresh.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shape);
    QVERIFY(face);
    QVERIFY(face->isValid());
    QCOMPARE(face->role(), QAccessible::Graphic);
    // Without a hint the object name serves as the name; the hint set further down takes
    // precedence over it.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("shape1"));
    QCOMPARE(face->text(QAccessible::Description), kind + QStringLiteral(", 100 by 100 at 100, 122"));
    // An interface gives its rectangle in screen coordinates, so only the size can be compared
    // with the control's own numbers.
    QCOMPARE(face->rect().size(), QSize(100, 100));

    shape->SetHint(QStringLiteral("Drag me"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Drag me"));
    // The negative left edge must appear with its sign, and the unequal sides must be kept by the
    // square and the circle as well.
    shape->SetBounds(-5, 7, 60, 45);
    QCOMPARE(face->text(QAccessible::Description), kind + QStringLiteral(", 60 by 45 at -5, 7"));
}

void AccessibilityTest::descriptionFollowsBounds()
{
    QFETCH(Factory, make);
    QFETCH(QString, kind);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shape);
    // Grabbed in the middle, the control moves and keeps its size: 10 right and 5 down take it
    // from 100, 122 to 110, 127.
    host.drag(shape, QPoint(50, 50), QPoint(60, 55));
    QCOMPARE(face->text(QAccessible::Description), kind + QStringLiteral(", 100 by 100 at 110, 127"));
    QCOMPARE(face->rect().topLeft(), host.window.mapToGlobal(QPoint(110, 127)));
}

void AccessibilityTest::boundsChangesAreAnnounced()
{
    QFETCH(Factory, make);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host);
    // Drops what making and showing the control has raised.
    g_updates.clear();
    shape->SetLeft(130);

    QList<QAccessible::Event> types;
    for (const Update& u : std::as_const(g_updates))
        if (u.object == shape) types << u.type;
    QVERIFY(types.contains(QAccessible::LocationChanged));
    // The description quotes the position, so a move changes it too. Other events may come along;
    // only these two are required.
    QVERIFY(types.contains(QAccessible::DescriptionChanged));

    // A drag is a series of such changes.
    g_updates.clear();
    host.drag(shape, QPoint(50, 50), QPoint(60, 55));
    int locations = 0;
    for (const Update& u : std::as_const(g_updates))
        locations += u.object == shape && u.type == QAccessible::LocationChanged;
    // An exact count: a change announced twice, or one left out, fails here.
    QCOMPARE(locations, 2);
}

void AccessibilityTest::nameChangesAreAnnounced_data()
{
    QTest::addColumn<QString>("hint"); // before the change; the object name is "shape1"
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("name"); // after it
    QTest::addColumn<bool>("announced");
    // Builds a change that sets the given hint. The lambda keeps only the pointer and runs after
    // this function has returned, so the text must be a string literal.
    const auto hint = [](const char* text) { return [text](TZelvoSizingShape* s) { s->SetHint(QLatin1String(text)); }; };
    const auto objectName = [](TZelvoSizingShape* s) { s->setObjectName(QStringLiteral("shape2")); };
    QTest::newRow("first hint") << "" << Change(hint("Drag me")) << "Drag me" << true;
    QTest::newRow("other hint") << "Drag me" << Change(hint("Resize me")) << "Resize me" << true;
    QTest::newRow("same hint") << "Drag me" << Change(hint("Drag me")) << "Drag me" << false;
    // With the hint gone the name falls back to the object name, which is a change a listener has
    // to hear about.
    QTest::newRow("hint cleared") << "Drag me" << Change(hint("")) << "shape1" << true;
    QTest::newRow("object name") << "" << Change(objectName) << "shape2" << true;
    // The hint hides the object name, so the name stays "Drag me" and nothing may be announced.
    QTest::newRow("object name under a hint") << "Drag me" << Change(objectName) << "Drag me" << false;
}

// Screen readers keep the name they read; each change of it is announced once.
void AccessibilityTest::nameChangesAreAnnounced()
{
    QFETCH(QString, hint);
    QFETCH(Change, change);
    QFETCH(QString, name);
    QFETCH(bool, announced);
    ShapeTestHost host;
    TZelvoSizingShape* shape = host.create<TZelvoEllipse>(100, 122, 100, 100);
    shape->setObjectName(QStringLiteral("shape1"));
    // Set before the list is cleared, so that only the row's own change is counted.
    shape->SetHint(hint);
    // A screen reader announces changes to the name it has read.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shape);
    QCOMPARE(face->text(QAccessible::Name), hint.isEmpty() ? QStringLiteral("shape1") : hint);

    g_updates.clear();
    change(shape);
    QCOMPARE(face->text(QAccessible::Name), name);
    int changes = 0;
    // Each match adds one, since the comparison converts to 0 or 1.
    for (const Update& u : std::as_const(g_updates))
        changes += u.object == shape && u.type == QAccessible::NameChanged;
    QCOMPARE(changes, announced ? 1 : 0);
}

// Qt may drop an interface and build a new one for the same control; a rename is still
// announced once, not once for every interface the control ever had.
void AccessibilityTest::renameAnnouncedOnceAfterInterfaceRebuilt()
{
    ShapeTestHost host;
    TZelvoSizingShape* shape = host.create<TZelvoRect>(100, 122, 100, 100);
    shape->setObjectName(QStringLiteral("shape1"));
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(shape);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("shape1"));
    // This deletes the interface, so first must not be used from here on; the next query builds a
    // new one for the same control.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(first));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shape);
    // Reading the name through the new interface puts it in the same position as the first, which
    // had also been read.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("shape1"));

    g_updates.clear();
    shape->setObjectName(QStringLiteral("renamed"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("renamed"));
    int changes = 0;
    for (const Update& u : std::as_const(g_updates))
        changes += u.object == shape && u.type == QAccessible::NameChanged;
    // Two interfaces have given out the name by now; an announcement from each would make this 2.
    QCOMPARE(changes, 1);
}

void AccessibilityTest::focusableOnlyWithKeyboardSizing()
{
    QFETCH(Factory, make);
    ShapeTestHost host;
    TZelvoSizingShape* shape = make(host);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shape);
    // Keyboard sizing is off in a new control, and with it the focusable state.
    QVERIFY(!face->state().focusable);

    g_updates.clear();
    shape->SetKeyboardSizing(true);
    QVERIFY(face->state().focusable);
    // One state event is enough here; unlike the name changes, they are not counted.
    bool announced = false;
    for (const Update& u : std::as_const(g_updates))
        announced |= u.object == shape && u.type == QAccessible::StateChanged;
    QVERIFY(announced);

    // A widget gets the focus only in the active window, so without the activation and the wait
    // the focused state could not be relied on.
    QApplication::setActiveWindow(&host.window);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    shape->setFocus();
    QVERIFY(face->state().focused);
}

void AccessibilityTest::captionNamesItsFocusControl_data()
{
    QTest::addColumn<QString>("control"); // the focus control's class
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name"); // of the focus control
    QTest::addColumn<bool>("sameLook"); // as without a focus control
    // Every caption is tried with each class. A doubled ampersand stands for one character, a
    // single one marks the access key and is left out of the name, and a CR LF pair becomes one
    // line feed.
    for (const char* control : {"TSpinEdit", "TComboBox", "TColorBox"}) {
        QTest::addRow("%s, plain", control) << control << "BoxSize:" << "BoxSize:" << true;
        QTest::addRow("%s, ampersand", control) << control << "Pen && brush:" << "Pen & brush:" << true;
        QTest::addRow("%s, access key", control) << control << "&Width:" << "Width:" << false;
        QTest::addRow("%s, two lines", control) << control << "Box\r\nsize:" << "Box\nsize:" << true;
    }
}

// A caption names the control it belongs to, a combo box too (Qt's own interface would
// name it by its entry on Unix), and shows as it did without one, except for an access
// key, which it then marks.
void AccessibilityTest::captionNamesItsFocusControl()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(bool, sameLook);
    QWidget window;
    // The reference for the look: same parent and caption, but never given a focus control.
    auto* alone = new TLabel(&window);
    auto* label = new TLabel(&window);
    // The casts give the branches of the conditional one common type.
    QWidget* field = control == QLatin1String("TSpinEdit")   ? static_cast<QWidget*>(new TSpinEdit(&window))
                     : control == QLatin1String("TComboBox") ? static_cast<QWidget*>(new TComboBox(&window))
                                                             : static_cast<QWidget*>(new TColorBox(&window));
    // Gives the combo box entries that could be mistaken for its name; the caption must still win.
    if (auto* box = qobject_cast<TComboBox*>(field)) box->SetItems({QStringLiteral("first"), QStringLiteral("second")});
    alone->SetCaption(caption);
    label->SetCaption(caption);
    label->SetFocusControl(field);
    QCOMPARE(label->FocusControl(), field);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(face->text(QAccessible::Name), name);
    const auto labels = face->relations(QAccessible::Label);
    // Exactly one, so the other label with the same caption is not taken for this control's. The
    // check also keeps first() below from running on an empty list.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), label);
    // Holds for the access key too: marking it must not change the label's size.
    QCOMPARE(label->size(), alone->size());
    // Compared pixel by pixel, and in both directions: for "&Width:" the images have to differ.
    QCOMPARE(label->grab().toImage() == alone->grab().toImage(), sameLook);
}

// A combo box's name follows its caption, announced as the name changes; the box the
// caption leaves is known by its entry again; a name the program gave stays.  Its entry is
// told as its value throughout.
void AccessibilityTest::comboBoxNameFollowsItsCaption()
{
    QWidget window;
    auto* label = new TLabel(&window);
    auto* first = new TComboBox(&window);
    auto* second = new TColorBox(&window);
    first->SetItems({QStringLiteral("psSolid"), QStringLiteral("psDash")});
    // Selects "psDash", which is the box's name as long as no caption belongs to it.
    first->SetItemIndex(1);
    QAccessibleInterface* firstFace = QAccessible::queryAccessibleInterface(first);
    QAccessibleInterface* secondFace = QAccessible::queryAccessibleInterface(second);
    QCOMPARE(firstFace->role(), QAccessible::ComboBox);
    QCOMPARE(firstFace->text(QAccessible::Name), QStringLiteral("psDash"));

    label->SetCaption(QStringLiteral("&Style:"));
    label->SetFocusControl(first);
    QCOMPARE(firstFace->text(QAccessible::Name), QStringLiteral("Style:"));
    QCOMPARE(firstFace->text(QAccessible::Value), QStringLiteral("psDash"));

    g_updates.clear();
    label->SetCaption(QStringLiteral("&Mode:"));
    QCOMPARE(firstFace->text(QAccessible::Name), QStringLiteral("Mode:"));
    // Counts the name changes recorded for one object since the list was last cleared.
    const auto announced = [](QObject* object) {
        return std::count_if(g_updates.cbegin(), g_updates.cend(), [object](const Update& u) {
            return u.object == object && u.type == QAccessible::NameChanged;
        });
    };
    QCOMPARE(announced(first), 1);

    // One step changes two names: the first box goes back to "psDash", the second takes "Mode:"
    // from the caption.
    label->SetFocusControl(second);
    QCOMPARE(firstFace->text(QAccessible::Name), QStringLiteral("psDash"));
    QCOMPARE(secondFace->text(QAccessible::Name), QStringLiteral("Mode:"));
    QCOMPARE(secondFace->text(QAccessible::Value), second->currentText());

    // A name set this way outranks the caption, so neither the new caption nor the loss of it
    // below may alter it.
    second->setAccessibleName(QStringLiteral("Fill colour"));
    label->SetCaption(QStringLiteral("Colour:"));
    QCOMPARE(secondFace->text(QAccessible::Name), QStringLiteral("Fill colour"));
    label->SetFocusControl(nullptr);
    QCOMPARE(secondFace->text(QAccessible::Name), QStringLiteral("Fill colour"));

    // The list is the box's child, opened by its action.
    QCOMPARE(firstFace->childCount(), 1);
    QCOMPARE(firstFace->child(0)->object(), first->view());
    QCOMPARE(firstFace->indexOfChild(firstFace->child(0)), 0);
    // Checked first because the next line calls through this pointer.
    QVERIFY(firstFace->actionInterface());
    QVERIFY(firstFace->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// Runs the test slots in the order of their declaration on one object in one process, which is why
// recorded events carry over between tests.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
