// The demo's main window with the keyboard only: Tab reaches the rectangle, the arrow
// keys move it and Shift+arrows resize it, and the read-out follows each resize.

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

class MainWindowKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabReachesRectangleAndKeysSizeIt();
};

void MainWindowKeyboardTest::initTestCase()
{
    RegisterStandardClasses();
    RegisterZelvoComponents();
}

void MainWindowKeyboardTest::tabReachesRectangleAndKeysSizeIt()
{
    QTemporaryDir shortcutFolder;
    QVERIFY(shortcutFolder.isValid());
    const std::unique_ptr<TZelvoRectDemo> main(CreateDemoForms(shortcutFolder.path()));
    TZelvoRect* sr = main->sr;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QApplication::setActiveWindow(main.get());
    QVERIFY(QTest::qWaitForWindowActive(main.get()));

    QVERIFY(sr->KeyboardSizing());
    // From the window's first control, forward along the tab chain.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != sr);
    int presses = 0;
    while (QApplication::focusWidget() != sr && presses++ < 20)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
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
