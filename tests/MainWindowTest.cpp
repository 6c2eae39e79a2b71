// The demonstration's main window, driven as a user would: the panel controls and what
// they do to the rectangle `sr`, the read-outs and hint that follow the mouse, the overlay
// painted on the rectangle, the shortcut file written at creation, and the picture and
// font dialogs.  Runs offscreen (QT_QPA_PLATFORM=offscreen); every test gets a new window.

#include "BrushDialog.h"
#include "DemoApplication.h"
#include "MoreCompsWin.h"
#include "PenDialog.h"
#include "TestControls.h"
#include "main.h"

#include <ExceptionHandler.h>
#include <Picture.h>
#include <PopupMenu.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Zelvo;

namespace {

QStringList g_errors;

// What the window has actually painted over widget (its backing store), not a fresh
// rendering: a repaint that never happened shows here as stale pixels.
QImage onScreen(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Lets pending repaints and posted events run.
void letEventsFlow() { QTest::qWait(50); }

bool yellowish(QRgb p) { return qRed(p) > 180 && qGreen(p) > 160 && qBlue(p) < 110; }

QRect yellowBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (yellowish(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Runs action on the modal dialog of type D once it is open (the dialogs run their own
// event loop, so the test acts from a timer inside it).  The timer dies with context.
template <typename D>
void whenModal(QObject* context, std::function<void(D*)> action)
{
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(dialog);
        }
    });
    poll->start();
}

// Chooses an item with the keyboard, as a user does: Home and End jump to the ends, Down
// and Up step, and every step is a choice (QComboBox emits activated).  Moving up goes
// through Home and then down, so from cmNone the route to cmCircle or cmCross never lands
// on cmCustom, whose choice opens a dialog.
void chooseItem(QComboBox* combo, int target)
{
    combo->setFocus();
    const int current = combo->currentIndex();
    if (target > current) {
        for (int i = current; i < target; ++i) QTest::keyClick(combo, Qt::Key_Down);
    } else if (target < current || target == combo->count() - 1) {
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(combo, Qt::Key_Down);
    } else {
        // Choosing the item shown already: away to the end and back.
        QTest::keyClick(combo, Qt::Key_End);
        for (int i = combo->count() - 1; i > target; --i) QTest::keyClick(combo, Qt::Key_Up);
    }
    QCOMPARE(combo->currentIndex(), target);
}

void typeInto(QSpinBox* spin, const QString& text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelSetsRectangle_data();
    void panelSetsRectangle();
    void memoReachesRectangleOnlyWhenEdited();
    void readoutsFollowDragsOnly();
    void hintFollowsPointer();
    void overlay_data();
    void overlay();
    void uncheckingPPRemovesOverlayAtOnce();
    void shortcutFile_data();
    void shortcutFile();
    void unwritableShortcutIsReportedAndWindowStillOpens();
    void customCenterMark_data();
    void customCenterMark();
    void fontButtons_data();
    void fontButtons();
    void tabLeavesFormatMemo_data();
    void tabLeavesFormatMemo();
    void contextMenuLeavesNextDragWorking_data();
    void contextMenuLeavesNextDragWorking();
    void menuSeparatorsAreLinesAlone();
    void anchoringSurvivesSmallWindow_data();
    void anchoringSurvivesSmallWindow();

private:
    // The forms as the program creates them, the main window shown.
    void createForms(const QString& shortcutFolder);
    void dragInSr(QPoint from, QPoint to);
    void hoverSr(QPoint at);
    QPoint inWindow(QPoint inSr) const { return main->sr->mapTo(main, inSr); }

    std::unique_ptr<QTemporaryDir> tempDir;
    TZelvoRectDemo* main = nullptr;
    TZelvoRect* sr = nullptr;
};

void MainWindowTest::initTestCase()
{
    SetUpDemoApplication();
    RegisterStandardClasses();
    RegisterZelvoComponents();
    SetExceptionHandler([](const QString& message) { g_errors << message; });
}

void MainWindowTest::createForms(const QString& shortcutFolder)
{
    main = CreateDemoForms(shortcutFolder);
    sr = main->sr;
    // Keep the pointer off the window as it appears, so hovering starts from outside.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QApplication::setActiveWindow(main); // for keyboard focus to move
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void MainWindowTest::init()
{
    g_errors.clear();
    tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir->isValid());
    createForms(tempDir->path());
}

void MainWindowTest::cleanup()
{
    delete main; // owns the other three forms
    main = nullptr;
    sr = nullptr;
    tempDir.reset();
}

void MainWindowTest::dragInSr(QPoint from, QPoint to)
{
    dragInWindow(main->windowHandle(), inWindow(from), inWindow(to));
}

void MainWindowTest::hoverSr(QPoint at) { QTest::mouseMove(main->windowHandle(), inWindow(at)); }

// ---- the panel ----

void MainWindowTest::panelSetsRectangle_data()
{
    QTest::addColumn<QString>("control");
    // Check box: unused (one click); list: the item's caption; spin edit: the typed text.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("expected");

    QTest::newRow("ActiveAnimation") << "ActiveAnimation" << "" << QByteArray("ActiveAnimation") << 1;
    QTest::newRow("ActiveBoxAnimation") << "ActiveBoxAnimation" << "" << QByteArray("ActiveBoxAnimation") << 1;
    QTest::newRow("AutoHideBoxes") << "AutoHideBoxes" << "" << QByteArray("AutoHideBoxes") << 1;
    QTest::newRow("DisplayInfo") << "DisplayInfo" << "" << QByteArray("DisplayInfo") << 1;

    QTest::newRow("boxpos bpInside") << "boxpos" << "bpInside" << QByteArray("BoxPos") << int(dbpInside);
    QTest::newRow("boxpos bpMiddle") << "boxpos" << "bpMiddle" << QByteArray("BoxPos") << int(dbpMiddle);
    QTest::newRow("boxpos bpOutside") << "boxpos" << "bpOutside" << QByteArray("BoxPos") << int(dbpOutside);

    QTest::newRow("boxsize 12") << "boxsize" << "12" << QByteArray("BoxSize") << 12;
    QTest::newRow("boxsize negative") << "boxsize" << "-7" << QByteArray("BoxSize") << -7;
    QTest::newRow("boxsize not a number") << "boxsize" << "-" << QByteArray("BoxSize") << 0;
    QTest::newRow("CenterMarkRadius 9") << "CenterMarkRadius" << "9" << QByteArray("CenterMarkRadius") << 9;
    QTest::newRow("CenterMarkRadius negative") << "CenterMarkRadius" << "-3" << QByteArray("CenterMarkRadius") << -3;
    QTest::newRow("CenterMarkRadius not a number") << "CenterMarkRadius" << "-" << QByteArray("CenterMarkRadius") << 0;

    // cmCustom opens the picture dialog: see customCenterMark.
    const std::pair<const char*, TCenterMark> marks[] = {
        {"cmCircle", cmCircle}, {"cmCross", cmCross}, {"cmNone", cmNone}, {"cmSquare", cmSquare}, {"cmXMark", cmXMark}};
    for (const auto& [caption, mark] : marks)
        QTest::addRow("CenterMark %s", caption) << "CenterMark" << caption << QByteArray("CenterMark") << int(mark);

    const std::pair<const char*, TCursor> cursors[] = {
        {"crAppStart", crAppStart}, {"crArrow", crArrow},         {"crCross", crCross},       {"crDefault", crDefault},
        {"crDrag", crDrag},         {"crHandPoint", crHandPoint}, {"crHourGlass", crHourGlass}, {"crHSplit", crHSplit},
        {"crBeam", crIBeam},        {"crMultiDrag", crMultiDrag}, {"crNo", crNo},             {"crNoDrop", crNoDrop},
        {"crSizeAll", crSizeAll},   {"crSizeNESW", crSizeNESW},   {"crSizeNS", crSizeNS},     {"crSizeNWSE", crSizeNWSE},
        {"crSizeWE", crSizeWE},     {"crSQLWait", crSQLWait},     {"crUpArrow", crUpArrow},   {"crVSplit", crVSplit}};
    for (const auto& [caption, cursor] : cursors)
        QTest::addRow("DefaultCursor %s", caption) << "DefaultCursor" << caption << QByteArray("DefaultCursor") << int(cursor);
}

void MainWindowTest::panelSetsRectangle()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QByteArray, property);
    QFETCH(int, expected);

    QWidget* widget = main->findChild<QWidget*>(control);
    QVERIFY(widget);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(7, check->height() / 2)); // on the box
        QVERIFY(check->isChecked());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The item shown at start matches sr: start sr elsewhere, so that only the
        // choice can bring the expected value.
        if (property == "DefaultCursor") sr->SetDefaultCursor(TCursor(1));
        if (property == "BoxPos") sr->SetBoxPos(TDragBoxPos((expected + 1) % 3));
        if (property == "CenterMark") sr->SetCenterMark(expected == cmCircle ? cmCross : cmCircle);
        chooseItem(combo, combo->findText(input));
        if (QTest::currentTestFailed()) return;
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        typeInto(spin, input);
        QCOMPARE(spin->text(), input);
    } else {
        QFAIL("unexpected kind of control");
    }
    QCOMPARE(sr->property(property).toInt(), expected);
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // Leaving the edit must not take back what it passed on: the edit goes on reading
        // the value the rectangle has.
        QTest::keyClick(spin, Qt::Key_Tab);
        QVERIFY(!spin->hasFocus());
        QCOMPARE(static_cast<TSpinEdit*>(spin)->Value(), expected);
        QCOMPARE(sr->property(property).toInt(), expected);
    }
    QVERIFY2(g_errors.isEmpty(), qPrintable(g_errors.join(u'\n')));
}

void MainWindowTest::memoReachesRectangleOnlyWhenEdited()
{
    TMemo* memo = main->DisplayInfoFormat;
    QCOMPARE(memo->toPlainText(), QStringLiteral("h: %h w: %w\nl: %l t: %t"));
    QCOMPARE(sr->DisplayInfoFormat(), QStringLiteral("w: %w h: %h l: %l t: %t"));

    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(sr->DisplayInfoFormat(), QStringLiteral("h: %h w: %w\r\nl: %l t: %t\r\n"));
    QTest::keyClicks(memo, "%w");
    QCOMPARE(sr->DisplayInfoFormat(), QStringLiteral("h: %h w: %w\r\nl: %l t: %t\r\n%w"));
}

// ---- read-outs and hint ----

void MainWindowTest::readoutsFollowDragsOnly()
{
    QCOMPARE(main->Label6->text(), QString());
    QCOMPARE(main->Label9->text(), QString());

    hoverSr(QPoint(30, 30));
    QCOMPARE(main->Label6->text(), QString());

    // The middle box of the right edge: the width follows the pointer.
    dragInSr(QPoint(99, 50), QPoint(120, 50));
    QCOMPARE(sr->Width(), 120);
    QCOMPARE(main->Label9->text(), QStringLiteral("Height: 100 Width: 120 ; Center: 60, 50"));
    QCOMPARE(main->Label6->text(), QStringLiteral("Left: 100 Top: 122"));

    dragInSr(QPoint(30, 30), QPoint(40, 50));
    QCOMPARE(QPoint(sr->Left(), sr->Top()), QPoint(110, 142));
    QCOMPARE(main->Label6->text(), QStringLiteral("Left: 110 Top: 142"));
    QCOMPARE(main->Label9->text(), QStringLiteral("Height: 100 Width: 120 ; Center: 60, 50"));

    // The shape's geometry changes without a move or resize: neither read-out follows,
    // not even on a hover.
    chooseItem(main->boxpos, dbpOutside);
    QCOMPARE(sr->ShapeLeft(), 115);
    hoverSr(QPoint(40, 40));
    QCOMPARE(main->Label6->text(), QStringLiteral("Left: 110 Top: 142"));
    QCOMPARE(main->Label9->text(), QStringLiteral("Height: 100 Width: 120 ; Center: 60, 50"));
}

void MainWindowTest::hintFollowsPointer()
{
    QCOMPARE(sr->Hint(), QStringLiteral("Drag me baby..."));
    hoverSr(QPoint(30, 30));
    QCOMPARE(sr->Hint(), QStringLiteral("Drag me baby!"));
    hoverSr(QPoint(99, 50));
    QCOMPARE(sr->Hint(), QStringLiteral("Resize me, gently..."));
    hoverSr(QPoint(30, 70));
    QCOMPARE(sr->Hint(), QStringLiteral("Drag me baby!"));
}

// ---- overlay ----

void MainWindowTest::overlay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("start size") << QSize(100, 100) << 5 << true;
    QTest::newRow("sides 40") << QSize(40, 40) << 5 << true;
    QTest::newRow("width 39") << QSize(39, 100) << 5 << false;
    QTest::newRow("height 39") << QSize(100, 39) << 5 << false;
    QTest::newRow("box 10, sides 55") << QSize(55, 80) << 10 << true;
    QTest::newRow("box 10, width 54") << QSize(54, 80) << 10 << false;
}

void MainWindowTest::overlay()
{
    QFETCH(QSize, size);
    QFETCH(int, boxSize);
    QFETCH(bool, drawn);

    QCOMPARE(main->PP->isChecked(), true);
    if (boxSize != sr->BoxSize()) typeInto(main->boxsize, QString::number(boxSize));
    QCOMPARE(sr->BoxSize(), boxSize);
    sr->SetBounds(sr->Left(), sr->Top(), size.width(), size.height());
    letEventsFlow();

    const QImage shot = onScreen(sr);
    if (!drawn) {
        QCOMPARE(yellowBox(shot), QRect());
        return;
    }
    // The smiley as it should look on sr's white fill: its edges blend into the white.
    QImage smiley(24, 24, QImage::Format_RGB32);
    smiley.fill(Qt::white);
    QPainter(&smiley).drawImage(0, 0, QImage::fromData(main->images->Data()), 0, 0, 24, 24);
    const QRect inSmiley = yellowBox(smiley);
    QVERIFY(inSmiley.width() > 12 && inSmiley.height() > 12);
    const QPoint corner(size.width() - 2 * boxSize - 24, size.height() - 2 * boxSize - 24);
    QCOMPARE(yellowBox(shot), inSmiley.translated(corner));
}

void MainWindowTest::uncheckingPPRemovesOverlayAtOnce()
{
    const QPoint centre(66 + 12, 66 + 12);
    letEventsFlow();
    QVERIFY(yellowish(onScreen(sr).pixel(centre)));

    QTest::mouseClick(main->PP, Qt::LeftButton, {}, QPoint(7, main->PP->height() / 2));
    QVERIFY(!main->PP->isChecked());
    letEventsFlow();
    const QImage shot = onScreen(sr);
    QCOMPARE(shot.pixel(centre) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(yellowBox(shot), QRect());
}

// ---- shortcut file ----

void MainWindowTest::shortcutFile_data()
{
    const QByteArray exe = QCoreApplication::applicationFilePath().toUtf8();
    const QByteArray url = TZelvoRectDemo::WebSiteUrl.toUtf8();
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file yet") << QByteArray()
                                 << "[InternetShortcut]\r\nURL=" + url + "\r\nIconIndex=1\r\nIconFile=\"" + exe + "\"\r\n";
    // Rewritten at every start; what the program does not write stays.
    QTest::newRow("earlier file") << QByteArray("; mine\r\n[InternetShortcut]\r\nURL=http://old.example/\r\nIconIndex=0\r\n"
                                                "IconFile=\"/old/Demo\"\r\nHotKey=0\r\n")
                                  << "; mine\r\n[InternetShortcut]\r\nURL=" + url + "\r\nIconIndex=1\r\nIconFile=\"" + exe +
                                         "\"\r\nHotKey=0\r\n";
}

void MainWindowTest::shortcutFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(TZelvoRectDemo::WebSiteUrl.startsWith(QLatin1String("http")));

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Ravix Website.url"));
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    delete main;
    createForms(folder.path());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    QCOMPARE(g_errors, QStringList());
}

void MainWindowTest::unwritableShortcutIsReportedAndWindowStillOpens()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Ravix Website.url"));
    // A directory where the file should be: permissions would not stop root.
    QVERIFY(QDir().mkdir(path));
    delete main;
    createForms(folder.path());
    if (QTest::currentTestFailed()) return;

    QCOMPARE(g_errors, QStringList{QStringLiteral("Unable to write to %1").arg(path)});
    QVERIFY(main->isVisible());
    QCOMPARE(sr->Hint(), QStringLiteral("Drag me baby..."));
}

// ---- picture and font dialogs ----

void MainWindowTest::customCenterMark_data()
{
    QTest::addColumn<QString>("confirm"); // file chosen in the dialog; empty: cancel
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancelled") << QString() << QStringList() << false;
    QTest::newRow("unknown extension") << "x.txt" << QStringList{"Unknown picture file extension (.txt)"} << false;
    QTest::newRow("png") << "blue.png" << QStringList() << true;
}

void MainWindowTest::customCenterMark()
{
    QFETCH(QString, confirm);
    QFETCH(QStringList, errors);
    QFETCH(bool, replaced);

    QImage red(10, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    const TBitmapGraphic known(red);
    sr->CustomCenterMark()->SetGraphic(&known);

    QImage blue(7, 7, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(tempDir->filePath(QStringLiteral("blue.png"))));
    QFile text(tempDir->filePath(QStringLiteral("x.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();

    bool dialogSeen = false;
    const QString chosen = confirm.isEmpty() ? QString() : tempDir->filePath(confirm);
    whenModal<QFileDialog>(main, [&](QFileDialog* dialog) {
        // Typed into the file name box: selectFile leaves that box alone while it has focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        dialogSeen = name != nullptr;
        if (chosen.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        name->setText(chosen);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
    });
    chooseItem(main->CenterMark, cmCustom); // from cmNone: one step up
    QVERIFY(dialogSeen);

    QCOMPARE(sr->CenterMark(), cmCustom);
    QCOMPARE(g_errors, errors);
    const auto* graphic = dynamic_cast<const TBitmapGraphic*>(sr->CustomCenterMark()->Graphic());
    QVERIFY(graphic);
    QCOMPARE(graphic->Image().convertToFormat(QImage::Format_RGB32), replaced ? blue : red);
}

void MainWindowTest::fontButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("property"); // the font of sr the button edits
    QTest::addColumn<bool>("confirm");
    QTest::newRow("NormalDisplayFont, OK") << "NormalDisplayFontbtn" << QByteArray("NormalDisplayFont") << true;
    QTest::newRow("NormalDisplayFont, cancel") << "NormalDisplayFontbtn" << QByteArray("NormalDisplayFont") << false;
    QTest::newRow("ActiveDisplayFont, OK") << "ActiveDisplayFontbtn" << QByteArray("ActiveDisplayFont") << true;
    QTest::newRow("ActiveDisplayFont, cancel") << "ActiveDisplayFontbtn" << QByteArray("ActiveDisplayFont") << false;
}

void MainWindowTest::fontButtons()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, property);
    QFETCH(bool, confirm);

    auto fontOf = [&](const char* name) { return sr->property(name).value<TFont*>(); };
    TFont normalBefore, activeBefore;
    normalBefore.Assign(*sr->NormalDisplayFont());
    activeBefore.Assign(*sr->ActiveDisplayFont());

    // A family other than the one in place, bold and larger, so a copied font shows.  It must
    // have a bold face of its own, or the dialog shows the regular one whatever is asked.
    QString family;
    for (const QString& f : QFontDatabase::families())
        if (QFontDatabase::isSmoothlyScalable(f) && f != fontOf(property)->ToQFont().family()
            && QFontDatabase::styles(f).contains(QStringLiteral("Bold"))) {
            family = f;
            break;
        }
    QVERIFY2(!family.isEmpty(), "no scalable font family with a bold face is installed");
    QFont wanted(family);
    wanted.setPointSize(14);
    wanted.setBold(true);

    bool dialogSeen = false;
    QFont shown;
    whenModal<QFontDialog>(main, [&](QFontDialog* dialog) {
        dialogSeen = true;
        dialog->setCurrentFont(wanted);
        shown = dialog->currentFont();
        confirm ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
    });
    auto* pushButton = main->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QVERIFY(dialogSeen);
    QCOMPARE(g_errors, QStringList());

    TFont* edited = fontOf(property);
    TFont* other = fontOf(property == "NormalDisplayFont" ? "ActiveDisplayFont" : "NormalDisplayFont");
    const TFont& otherBefore = property == "NormalDisplayFont" ? activeBefore : normalBefore;
    QVERIFY(other->SameAs(otherBefore));
    if (!confirm) {
        QVERIFY(edited->SameAs(property == "NormalDisplayFont" ? normalBefore : activeBefore));
        return;
    }
    QCOMPARE(edited->Name(), shown.family());
    QCOMPARE(edited->Size(), 14);
    QVERIFY(shown.bold());
    QCOMPARE(edited->Style(), TFontStyles(fsBold));
    // A copy of the dialog's font, not the dialog's font object itself.
    TFont* dialogFont = property == "NormalDisplayFont" ? main->DFont->Font() : main->ADFont->Font();
    QVERIFY(edited->SameAs(*dialogFont));
    QVERIFY(edited != dialogFont);
}

// ---- keyboard, context menu, resizing ----

void MainWindowTest::tabLeavesFormatMemo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "NormalDisplayFontbtn";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "DisplayInfo";
}

// Tab moves on in the tab order; it types nothing and changes nothing.
void MainWindowTest::tabLeavesFormatMemo()
{
    QFETCH(int, key);
    QFETCH(QString, next);

    TMemo* memo = main->DisplayInfoFormat;
    const QString text = memo->toPlainText();
    const QString format = sr->DisplayInfoFormat();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key(key));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
    QCOMPARE(memo->toPlainText(), text);
    QCOMPARE(sr->DisplayInfoFormat(), format);
}

void MainWindowTest::contextMenuLeavesNextDragWorking_data()
{
    QTest::addColumn<QPoint>("rightClickAt"); // in sr
    QTest::newRow("on the body") << QPoint(50, 50);
    QTest::newRow("on the top-left box") << QPoint(2, 2);
    QTest::newRow("on the bottom-right box") << QPoint(97, 97);
}

// The menu opens once the right button is up, after the rectangle's MouseUp, so the
// rectangle is not left pressed: a left drag on the bottom-right box then resizes it.
void MainWindowTest::contextMenuLeavesNextDragWorking()
{
    QFETCH(QPoint, rightClickAt);

    auto* menu = main->findChild<TPopupMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    QStringList upSeen;
    sr->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        upSeen << QStringLiteral("%1 menu %2").arg(int(button)).arg(menu->isVisible() ? "open" : "closed");
    };
    hoverSr(rightClickAt);
    QTest::mousePress(main->windowHandle(), Qt::RightButton, {}, inWindow(rightClickAt));
    QVERIFY(!menu->isVisible());
    QTest::mouseRelease(main->windowHandle(), Qt::RightButton, {}, inWindow(rightClickAt));
    QCOMPARE(upSeen, QStringList{QStringLiteral("%1 menu closed").arg(int(mbRight))});
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // The dragged corner follows the pointer; the top-left corner stays.
    const QRect before = boundsOf(*sr);
    dragInSr(QPoint(97, 97), QPoint(127, 117));
    QCOMPARE(boundsOf(*sr), QRect(before.topLeft(), QSize(127, 117)));
}

// Each separator of the rectangle's menu is drawn as a separator with no text would be.
void MainWindowTest::menuSeparatorsAreLinesAlone()
{
    auto* menu = main->findChild<TPopupMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    const QPoint at(50, 50);
    hoverSr(at);
    QTest::mouseClick(main->windowHandle(), Qt::RightButton, {}, inWindow(at));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage shown = menu->grab().toImage();

    QMenu reference;
    reference.setPalette(menu->palette());
    reference.setFont(menu->font());
    reference.addAction(QStringLiteral("x"));
    QAction* line = reference.addSeparator();
    reference.addAction(QStringLiteral("y")); // a separator at the end would not show
    reference.setFixedWidth(menu->width());
    reference.popup(menu->pos());
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    const QImage plain = reference.grab().toImage();
    const QRect plainLine = reference.actionGeometry(line);

    int separators = 0;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) continue;
        ++separators;
        const QRect r = menu->actionGeometry(action);
        QCOMPARE(r.size(), plainLine.size());
        QCOMPARE(shown.copy(r), plain.copy(plainLine));
    }
    QCOMPARE(separators, 2);
    menu->close();
}

void MainWindowTest::anchoringSurvivesSmallWindow_data()
{
    QTest::addColumn<QSize>("through");
    QTest::newRow("200 wide") << QSize(200, 365);
    QTest::newRow("200 high") << QSize(636, 200);
    QTest::newRow("50 by 50") << QSize(50, 50);
    QTest::newRow("wider and taller first") << QSize(900, 600);
}

// Every control is back at its stored bounds once the window is back at its size,
// whatever size it went through: a distance to the right or bottom edge is kept even
// where the window was too small for it.
void MainWindowTest::anchoringSurvivesSmallWindow()
{
    QFETCH(QSize, through);

    const QSize size = main->size();
    QCOMPARE(size, QSize(636, 365));
    QHash<QWidget*, QRect> stored;
    for (QWidget* w : main->findChildren<QWidget*>())
        if (w->window() == main && !w->objectName().isEmpty()) stored.insert(w, w->geometry());
    QVERIFY(stored.size() > 30);

    main->resize(through);
    QTRY_COMPARE(main->size(), through);
    main->resize(size);
    QTRY_COMPARE(main->size(), size);

    auto* space = main->findChild<QWidget*>(QStringLiteral("ZelvoSpace"));
    QVERIFY(space);
    QCOMPARE(space->geometry().right(), 303);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    // The box's frame is drawn at its right edge again, beside the right-hand column.
    const QImage image = onScreen(main);
    const QColor face = ColorToQColor(clBtnFace);
    bool frameSeen = false;
    for (int x = 300; x <= 303; ++x) frameSeen |= image.pixelColor(x, 200) != face;
    QVERIFY(frameSeen);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
