// The demo's main window with the keyboard only: Tab and Shift+Tab visit the controls in
// the layout's tab order, Tab reaches the rectangle, the arrow keys move it and
// Shift+arrows resize it, and the read-out follows each resize.

#include "main.h"

#include <ExceptionHandler.h>
#include <StandardClasses.h>
#include <StdCtrls.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Zelvo;

namespace {

// main.frm's tab stops in the order Tab visits them: siblings by TabOrder, the controls of
// a group box right after the box itself.  On the form: ZelvoSpace 0, Animation 1, Boxes 2,
// Center 3, Info 4, Colors 5, DefaultCursor 6, PP 7, Button1 8.
const QStringList kTabOrder{
    // in ZelvoSpace
    "sr",
    // in Animation
    "ActiveAnimation", "ActiveBoxAnimation", "AutoHideBoxes",
    // in Boxes
    "boxpos", "boxsize",
    // in Center
    "CenterMark", "CenterMarkRadius",
    // in Info
    "DisplayInfo", "DisplayInfoFormat", "NormalDisplayFontbtn", "ActiveDisplayFontbtn",
    // in Colors
    "NBrush", "ABrush", "NBBrush", "ABBrush", "NPen", "APen", "NBPen", "ABPen",
    // on the form itself
    "DefaultCursor", "PP", "Button1",
};

// Shows main and makes it the active window, where focus moves as it does for a user.
bool showActive(QWidget* main)
{
    main->show();
    if (!QTest::qWaitForWindowExposed(main)) return false;
    QApplication::setActiveWindow(main);
    return QTest::qWaitForWindowActive(main);
}

} // namespace

class MainWindowKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabVisitsControlsInTabOrder_data();
    void tabVisitsControlsInTabOrder();
    void tabReachesRectangleAndKeysSizeIt();
};

void MainWindowKeyboardTest::initTestCase()
{
    RegisterStandardClasses();
    RegisterZelvoComponents();
}

void MainWindowKeyboardTest::tabVisitsControlsInTabOrder_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited"); // press by press, once round the window
    QTest::newRow("Tab") << false << kTabOrder;
    QTest::newRow("Shift+Tab") << true << QStringList(kTabOrder.rbegin(), kTabOrder.rend());
}

// What Tab (or Shift+Tab) actually focuses, press by press, once round the window from
// the last control of the list, so that the round ends where it started.
void MainWindowKeyboardTest::tabVisitsControlsInTabOrder()
{
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);

    QTemporaryDir shortcutFolder;
    QVERIFY(shortcutFolder.isValid());
    const std::unique_ptr<TZelvoRectDemo> main(CreateDemoForms(shortcutFolder.path()));
    QVERIFY(showActive(main.get()));
    auto* start = main->findChild<QWidget*>(visited.last());
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);

    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (backwards)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
        seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    // Joined, so that a failure shows the whole order.
    QCOMPARE(seen.join(QLatin1String(", ")), visited.join(QLatin1String(", ")));
}

void MainWindowKeyboardTest::tabReachesRectangleAndKeysSizeIt()
{
    QTemporaryDir shortcutFolder;
    QVERIFY(shortcutFolder.isValid());
    const std::unique_ptr<TZelvoRectDemo> main(CreateDemoForms(shortcutFolder.path()));
    TZelvoRect* sr = main->sr;
    QVERIFY(showActive(main.get()));

    QVERIFY(sr->KeyboardSizing());
    // The window opens on its first windowed control, after the rectangle in the tab order:
    // the arrow keys move nothing until the user chooses the rectangle.
    QCOMPARE(QApplication::focusWidget()->objectName(), kTabOrder.at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(sr->hasFocus());
    // Tab from the last control comes round to it too.
    auto* last = main->findChild<QWidget*>(kTabOrder.last());
    QVERIFY(last);
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Tab);
    QVERIFY(sr->hasFocus());

    // Count the resizes the form's own handler sees, and keep it running.
    int resizes = 0;
    const TNotifyEvent formHandler = sr->OnResize;
    sr->OnResize = [&](TObject* sender) {
        ++resizes;
        formHandler(sender);
    };
    const QRect start(sr->Left(), sr->Top(), sr->Width(), sr->Height());

    QTest::keyClick(sr, Qt::Key_Right);
    QTest::keyClick(sr, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(QRect(sr->Left(), sr->Top(), sr->Width(), sr->Height()), start.translated(1, 10));
    QCOMPARE(resizes, 2);

    QTest::keyClick(sr, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(sr, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(sr->Width(), start.width() + 10);
    QCOMPARE(sr->Height(), start.height() - 1);
    QCOMPARE(resizes, 4);
    QCOMPARE(main->Label9->Caption(), QStringLiteral("Height: %1 Width: %2 ; Center: %3, %4")
                                          .arg(start.height() - 1)
                                          .arg(start.width() + 10)
                                          .arg((start.width() + 10) / 2)
                                          .arg((start.height() - 1) / 2));
    QCOMPARE(sr->geometry(), QRect(start.x() + 1, start.y() + 10, start.width() + 10, start.height() - 1));
}

QTEST_MAIN(MainWindowKeyboardTest)
#include "MainWindowKeyboardTest.moc"
