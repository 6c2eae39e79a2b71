// The demo's pen and brush dialogs and its More Components window, driven as the user
// drives them: the main window's buttons open them, their controls change values, and
// OK, Cancel, Escape or the window frame close them.
//
// A combo-box choice is made the way a click in the open list makes it: the entry becomes
// current and QComboBox::activated follows, which is what the dialogs' handlers listen to.

#include "BrushDialog.h"
#include "DemoApplication.h"
#include "MoreCompsWin.h"
#include "PenDialog.h"
#include "TestControls.h"
#include "main.h"

#include <ClassRegistry.h>
#include <ExceptionHandler.h>
#include <StandardClasses.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSquare.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <utility>

using namespace Zelvo;

namespace {

using PenOf = TPen* (TZelvoRect::*)() const;
using BrushOf = TBrush* (TZelvoRect::*)() const;

// The colour buttons, in the order of their style objects below.
const std::array<const char*, 4> kPenButtons{"NPen", "APen", "NBPen", "ABPen"};
// Entry i belongs to the button in entry i of kPenButtons, so the two arrays must keep the same
// order. The entries are pointers to member functions, called as (sr()->*kPens[i])() on the main
// window's rectangle.
const std::array<PenOf, 4> kPens{&TZelvoRect::NormalPen, &TZelvoRect::ActivePen, &TZelvoRect::NormalBoxPen,
                                 &TZelvoRect::ActiveBoxPen};
const std::array<const char*, 4> kBrushButtons{"NBrush", "ABrush", "NBBrush", "ABBrush"};
// Paired by index with kBrushButtons in the same way. Swapping two entries here alone would make
// eachBrushButtonEditsItsOwnBrush expect the wrong brush to change.
const std::array<BrushOf, 4> kBrushes{&TZelvoRect::NormalBrush, &TZelvoRect::ActiveBrush,
                                      &TZelvoRect::NormalBoxBrush, &TZelvoRect::ActiveBoxBrush};

// Runs open, which is to show a window modally, and inside on that window from within its
// modal loop.  Whatever inside leaves open is closed by the frame, so that a failed check
// ends the loop instead of hanging the test.  False when no modal loop ran or its window
// never became active.
bool runModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    // Set from inside the timer's lambda, which runs while open() is still blocked in its modal
    // loop. It stays false if that loop never gets to run.
    bool ran = false;
    QTimer timer;
    // A zero-length single shot fires on the first pass of whichever event loop runs next. Since
    // open() is called straight after start, that is the modal loop of the window it shows.
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Focus moves as for a user only in the active window, so one that never becomes
        // active counts as no modal loop.
        ran = QTest::qWaitForWindowActive(modal);
        if (ran) inside(modal);
        // A failed QVERIFY or QCOMPARE returns only from the lambda it stands in, so inside may
        // come back early with the window still up. If inside has closed the window already,
        // nothing is left to do.
        if (modal->isVisible()) modal->close();
    });
    timer.start(0);
    open();
    // If open() returned without running an event loop, the timer is still pending. Stopping it
    // keeps the lambda, which refers to locals of this function, from firing later.
    timer.stop();
    return ran;
}

// Presses a button of the main window and runs inside on the modal window this opens. False means
// that the button was not found or no modal window became active. A check that fails within inside
// still gives true: Qt Test has recorded the failure by then, and the code after the call goes on
// running.
bool clickModal(const char* buttonName, const std::function<void(QWidget*)>& inside)
{
    auto* button = ZelvoRectDemo->findChild<TButton*>(QLatin1String(buttonName));
    if (!button) return false;
    return runModal([button] { QTest::mouseClick(button, Qt::LeftButton); }, inside);
}

// Selects the entry with this caption and reports the choice to the handlers. False means the list
// has no such entry; the selection is then left alone, where passing -1 on would have cleared it.
bool choose(QComboBox* box, const QString& caption)
{
    const int index = box->findText(caption, Qt::MatchExactly);
    if (index < 0) return false;
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so it
    // is emitted by hand. It comes second because a handler reading the box must find the new
    // entry current.
    emit box->activated(index);
    return true;
}

// Replaces the spin edit's text by typing; an empty text leaves it cleared.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    // Selecting first lets a single Backspace remove the whole old text. The new text then arrives
    // key by key, so the box and its handlers also see each intermediate text, such as "1" on the
    // way to "12".
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// Gives a pen known values before a test opens the dialog. The tests share one main window, so a
// pen still holds whatever the test before left in it.
void setPen(TPen* pen, TColor color, int width, TPenStyle style, TPenMode mode)
{
    pen->SetColor(color);
    pen->SetWidth(width);
    pen->SetStyle(style);
    pen->SetMode(mode);
}

// The title a window system is given for window: Qt's platform windows append the
// application's display name, where one is set, to every title that does not end with it.
QString titleShown(const QWidget* window)
{
    const QString title = window->windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    // applicationDisplayName falls back to the application name when none was set, so equality is
    // taken to mean "not set". With a display name "Demo", a window titled "Pen" would give "Pen —
    // Demo", while "About Demo" would stay as it is.
    const bool displayNameSet = display != QCoreApplication::applicationName();
    return displayNameSet && !title.endsWith(display) ? title + QStringLiteral(" \u2014 ") + display : title;
}

// What the dialog shows of the preview shape.
QImage preview(QWidget* dialog, TShape* shape) { return dialog->grab(shape->geometry()).toImage(); }

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void penDialogShowsThePen();
    void penPreviewDrawsTheChoice();
    void okWritesIntoThePen_data();
    void okWritesIntoThePen();
    void cancelLeavesThePen_data();
    void cancelLeavesThePen();
    void eachPenButtonEditsItsOwnPen_data();
    void eachPenButtonEditsItsOwnPen();

    void brushStyleGoesByCaption_data();
    void brushStyleGoesByCaption();
    void eachBrushButtonEditsItsOwnBrush_data();
    void eachBrushButtonEditsItsOwnBrush();
    void unnamedColourShowsInCustomEntry();
    void colourEntriesShowTheirSwatches();
    void customEntryOpensColourPicker_data();
    void customEntryOpensColourPicker();
    void typingDropsOnlyTheBrushColourList_data();
    void typingDropsOnlyTheBrushColourList();

    void enterAndEscape_data();
    void enterAndEscape();

    void moreComponentsWindow_data();
    void moreComponentsWindow();
    void droppedEllipseStaysAfterReopening();
    void rectangleSettingsStayOffZelvoRect1();

    void screenshotsHaveWindowSizes();

    void windowsAreTitledByTheirCaptions_data();
    void windowsAreTitledByTheirCaptions();
    void dropDownItemsAre16PixelsHigh_data();
    void dropDownItemsAre16PixelsHigh();
    void escapeLeavesMoreComponentsOpen_data();
    void escapeLeavesMoreComponentsOpen();
    void dialogsOpenCentredOverMainWindow_data();
    void dialogsOpenCentredOverMainWindow();
    void windowsHaveTheirFrames_data();
    void windowsHaveTheirFrames();

    void fieldsAreLabelledByTheirCaptions_data();
    void fieldsAreLabelledByTheirCaptions();

private:
    // The rectangle on the main window whose pens and brushes the dialogs edit. It is looked up at
    // each call and belongs to the main window, so it must not be used after cleanupTestCase.
    TZelvoRect* sr() const { return ZelvoRectDemo->sr; }

    // The directory handed to CreateDemoForms. It is removed with the test object, which outlives
    // the forms because cleanupTestCase deletes the main window first.
    QTemporaryDir m_tempDir;
    // Messages gathered by the exception handler since the last cleanup, which empties the list.
    QStringList m_errors;
};

void DialogsTest::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    // Installed before the rest of the set-up, so an error raised there is collected too and fails
    // the first test at its cleanup. The handler captures this, which is why cleanupTestCase takes
    // it out again.
    SetExceptionHandler([this](const QString& message) { m_errors << message; });
    SetUpDemoApplication();
    RegisterStandardClasses();
    RegisterZelvoComponents();
    // As the program does at start-up.
    CreateDemoForms(m_tempDir.path());
    ZelvoRectDemo->show();
    // The tests send mouse clicks to this window's buttons, so it has to be on the screen before
    // the first one starts.
    QVERIFY(QTest::qWaitForWindowExposed(ZelvoRectDemo));
}

void DialogsTest::cleanupTestCase()
{
    // The handler is still in place while the window is destroyed and is cleared afterwards,
    // before the test object it refers to goes away.
    delete ZelvoRectDemo;
    SetExceptionHandler({});
}

// A modal window left over from an earlier test would block clicks on the main window, and
// runModal could mistake it for the one just opened.
void DialogsTest::init() { QVERIFY(!QApplication::activeModalWidget()); }

// An error raised in any handler is a failure of the test that caused it.
void DialogsTest::cleanup()
{
    // The list is emptied before the check, because a failing QVERIFY2 returns at once and the
    // same messages would otherwise fail the next test as well.
    const QStringList errors = std::exchange(m_errors, {});
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Opening the dialog has to carry the pen's four properties to two places: the controls and the
// pen of the preview shape. Both are compared, since either could be filled without the other.
void DialogsTest::penDialogShowsThePen()
{
    setPen(sr()->NormalPen(), clRed, 3, psDash, pmXor);
    QVERIFY(clickModal("NPen", [](QWidget* dialog) {
        QCOMPARE(dialog, PenWin);
        QCOMPARE(PenWin->widthbox->text(), QStringLiteral("3"));
        // Checked apart from the text: one is what the user reads, the other the number the box
        // makes of it.
        QCOMPARE(PenWin->widthbox->Value(), 3);
        QCOMPARE(PenWin->stylebox->currentText(), QStringLiteral("psDash"));
        QCOMPARE(PenWin->modebox->currentText(), QStringLiteral("pmXor"));
        QCOMPARE(PenWin->ColorBox->currentText(), QStringLiteral("Red"));
        const TPen* shown = PenWin->Shape1->Pen();
        QCOMPARE(shown->Color(), clRed);
        QCOMPARE(shown->Width(), 3);
        QCOMPARE(shown->Style(), psDash);
        QCOMPARE(shown->Mode(), pmXor);
        QTest::mouseClick(PenWin->Cancelbtn, Qt::LeftButton);
    }));
}

// The preview repaints as the controls change, before anything is confirmed.
void DialogsTest::penPreviewDrawsTheChoice()
{
    // Each of the four starting values differs from the one chosen below, so a control whose
    // change did not reach the preview would show in the image.
    setPen(sr()->NormalPen(), clBlack, 1, psDot, pmXor);
    QVERIFY(clickModal("NPen", [](QWidget* dialog) {
        QVERIFY(choose(PenWin->stylebox, QStringLiteral("psSolid")));
        QVERIFY(choose(PenWin->modebox, QStringLiteral("pmCopy")));
        QVERIFY(choose(PenWin->ColorBox, QStringLiteral("Lime")));
        typeInto(PenWin->widthbox, QStringLiteral("5"));
        const QImage image = preview(dialog, PenWin->Shape1);
        // The middle row crosses the left and right sides of the outline, well away from its top
        // and bottom edges.
        const int middle = image.height() / 2;
        // A 5-pixel outline inset by 2 covers columns 0 to 4; the clear brush shows the dialog inside.
        QCOMPARE(image.pixelColor(0, middle), QColor(Qt::green));
        // Column 4 is the innermost one of the left side, so a thinner pen would leave it in the
        // window's colour. Lime is the full green of Qt::green, (0, 255, 0); the palette's Green
        // is darker.
        QCOMPARE(image.pixelColor(4, middle), QColor(Qt::green));
        QCOMPARE(image.pixelColor(image.width() - 1, middle), QColor(Qt::green));
        QCOMPARE(image.pixelColor(image.width() / 2, middle), ColorToQColor(clBtnFace));
        QTest::mouseClick(PenWin->Cancelbtn, Qt::LeftButton);
    }));
}

void DialogsTest::okWritesIntoThePen_data()
{
    QTest::addColumn<QString>("typed");
    // shown is the preview's width straight after typing, width the edited pen's width after OK.
    // They differ only where the typed number is refused.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("width");

    // The pen starts at width 3.  Typing "-5" passes through a lone "-", which gives the
    // preview 0 before -5 is refused.
    QTest::newRow("whole number") << QStringLiteral("7") << 7 << 7;
    // The two sides keep different values: the preview stays at the 0 it took from the lone "-",
    // and the pen stays at its old 3.
    QTest::newRow("negative: the pen keeps its width") << QStringLiteral("-5") << 0 << 3;
    QTest::newRow("cleared: reads 0") << QString() << 0 << 0;
    QTest::newRow("lone minus sign: reads 0") << QStringLiteral("-") << 0 << 0;
}

void DialogsTest::okWritesIntoThePen()
{
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(int, width);

    TPen* pen = sr()->NormalPen();
    setPen(pen, clRed, 3, psDash, pmXor);
    QVERIFY(clickModal("NPen", [&](QWidget*) {
        typeInto(PenWin->widthbox, typed);
        // Checked before the other choices are made, so the width seen here comes from typing
        // alone.
        QCOMPARE(PenWin->Shape1->Pen()->Width(), shown);
        QVERIFY(choose(PenWin->stylebox, QStringLiteral("psDot")));
        QVERIFY(choose(PenWin->modebox, QStringLiteral("pmNotXor")));
        QVERIFY(choose(PenWin->ColorBox, QStringLiteral("Lime")));
        // This shown is the preview's pen and hides the fetched width of the same name for the
        // rest of the lambda, so the width comparison has to stay above it.
        const TPen* shown = PenWin->Shape1->Pen();
        QCOMPARE(shown->Style(), psDot);
        QCOMPARE(shown->Mode(), pmNotXor);
        QCOMPARE(shown->Color(), clLime);
        QTest::mouseClick(PenWin->OKbtn, Qt::LeftButton);
    }));
    // OK must write into the existing pen and not put another in its place. The checks that follow
    // read through the pointer taken before the dialog opened.
    QCOMPARE(sr()->NormalPen(), pen);
    QCOMPARE(pen->Width(), width);
    QCOMPARE(pen->Style(), psDot);
    QCOMPARE(pen->Mode(), pmNotXor);
    QCOMPARE(pen->Color(), clLime);
}

void DialogsTest::cancelLeavesThePen_data()
{
    // The numbers select the branch in cancelLeavesThePen: 0 clicks the button, 1 presses the key,
    // 2 closes the window itself.
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape key") << 1;
    QTest::newRow("window frame") << 2;
}

void DialogsTest::cancelLeavesThePen()
{
    QFETCH(int, way);

    TPen* pen = sr()->NormalPen();
    // The four controls are moved away from these values before the dialog is left, so any one of
    // them written through to the pen would be noticed.
    setPen(pen, clRed, 3, psDash, pmXor);
    bool closed = false;
    QVERIFY(clickModal("NPen", [&](QWidget* dialog) {
        QVERIFY(choose(PenWin->ColorBox, QStringLiteral("Blue")));
        QVERIFY(choose(PenWin->stylebox, QStringLiteral("psDot")));
        QVERIFY(choose(PenWin->modebox, QStringLiteral("pmCopy")));
        typeInto(PenWin->widthbox, QStringLiteral("9"));
        if (way == 0) QTest::mouseClick(PenWin->Cancelbtn, Qt::LeftButton);
        // typeInto has left the focus in the width box, so Escape arrives there first and has to
        // get from the box to the dialog.
        if (way == 1) QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        if (way == 2) dialog->close();
        // Taken here because runModal closes a window that is still open once this lambda returns.
        // Asked afterwards, a dialog that had ignored the key or the button would look closed too.
        closed = !dialog->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(pen->Color(), clRed);
    QCOMPARE(pen->Width(), 3);
    QCOMPARE(pen->Style(), psDash);
    QCOMPARE(pen->Mode(), pmXor);

    // The next opening shows the pen again, not what was cancelled.
    QVERIFY(clickModal("NPen", [](QWidget*) {
        QCOMPARE(PenWin->ColorBox->currentText(), QStringLiteral("Red"));
        QCOMPARE(PenWin->widthbox->text(), QStringLiteral("3"));
        QCOMPARE(PenWin->stylebox->currentText(), QStringLiteral("psDash"));
        QCOMPARE(PenWin->modebox->currentText(), QStringLiteral("pmXor"));
        QCOMPARE(PenWin->Shape1->Pen()->Width(), 3);
        QCOMPARE(PenWin->Shape1->Pen()->Color(), clRed);
        QTest::mouseClick(PenWin->Cancelbtn, Qt::LeftButton);
    }));
}

void DialogsTest::eachPenButtonEditsItsOwnPen_data()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < 4; ++i) QTest::newRow(kPenButtons[i]) << i;
}

// One dialog serves four pens: it must show and write the pen of the button pressed.
void DialogsTest::eachPenButtonEditsItsOwnPen()
{
    QFETCH(int, which);

    // Colour, width and style differ from pen to pen, so showing or writing the wrong pen cannot
    // go unnoticed. The widths run from 2 to 5; for the third button, NBPen, the dialog has to
    // show navy, 4 and psDot.
    const std::array<TColor, 4> colors{clRed, clGreen, clNavy, clPurple};
    const std::array<TPenStyle, 4> styles{psSolid, psDash, psDot, psDashDot};
    for (int i = 0; i < 4; ++i) setPen((sr()->*kPens[i])(), colors[i], 2 + i, styles[i], pmCopy);

    QVERIFY(clickModal(kPenButtons[which], [&](QWidget*) {
        QCOMPARE(PenWin->widthbox->Value(), 2 + which);
        QCOMPARE(PenWin->ColorBox->Selected(), colors[which]);
        // The item index can be compared with the ordinal because the pen style list has these
        // four styles in the order of the enumeration. The brush style list does not allow this;
        // see brushStyleGoesByCaption.
        QCOMPARE(PenWin->stylebox->ItemIndex(), int(styles[which]));
        typeInto(PenWin->widthbox, QStringLiteral("8"));
        QVERIFY(choose(PenWin->ColorBox, QStringLiteral("Olive")));
        QTest::mouseClick(PenWin->OKbtn, Qt::LeftButton);
    }));
    // The pens that were not edited are checked as well. With NBPen edited, the widths end as 2,
    // 3, 8 and 5, and the styles are unchanged throughout because only width and colour were
    // altered.
    for (int i = 0; i < 4; ++i) {
        const TPen* pen = (sr()->*kPens[i])();
        QCOMPARE(pen->Width(), i == which ? 8 : 2 + i);
        QCOMPARE(pen->Color(), i == which ? clOlive : colors[i]);
        QCOMPARE(pen->Style(), styles[i]);
    }
}

void DialogsTest::brushStyleGoesByCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TBrushStyle>("style");

    // Items 4 and 5 list the diagonals in the opposite order from their ordinals.
    QTest::newRow("bsBDiagonal") << QStringLiteral("bsBDiagonal") << bsBDiagonal;
    QTest::newRow("bsFDiagonal") << QStringLiteral("bsFDiagonal") << bsFDiagonal;
    QTest::newRow("bsVertical") << QStringLiteral("bsVertical") << bsVertical;
    QTest::newRow("bsCross") << QStringLiteral("bsCross") << bsCross;
}

// Checks the mapping in both directions: caption to style on choosing, style to caption on the
// next opening. A mapping by item index used both ways would swap the two diagonals and swap them
// back, showing the right caption again, so the brush's own style is compared in between.
void DialogsTest::brushStyleGoesByCaption()
{
    QFETCH(QString, caption);
    QFETCH(TBrushStyle, style);

    TBrush* brush = sr()->NormalBrush();
    // None of the rows uses bsSolid, so the style found afterwards must come from the choice.
    brush->SetStyle(bsSolid);
    QVERIFY(clickModal("NBrush", [&](QWidget*) {
        QVERIFY(choose(BrushWin->stylebox, caption));
        QCOMPARE(BrushWin->Shape1->Brush()->Style(), style);
        QTest::mouseClick(BrushWin->OKbtn, Qt::LeftButton);
    }));
    QCOMPARE(brush->Style(), style);

    QVERIFY(clickModal("NBrush", [&](QWidget*) {
        QCOMPARE(BrushWin->stylebox->currentText(), caption);
        QCOMPARE(BrushWin->Shape1->Brush()->Style(), style);
        QTest::mouseClick(BrushWin->Cancelbtn, Qt::LeftButton);
    }));
}

void DialogsTest::eachBrushButtonEditsItsOwnBrush_data()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < 4; ++i) QTest::newRow(kBrushButtons[i]) << i;
}

void DialogsTest::eachBrushButtonEditsItsOwnBrush()
{
    QFETCH(int, which);

    const std::array<TColor, 4> colors{clRed, clGreen, clBlue, clYellow};
    // The captions the colour list has to show for the colours above, entry by entry.
    const std::array<QString, 4> names{"Red", "Green", "Blue", "Yellow"};
    for (int i = 0; i < 4; ++i) {
        (sr()->*kBrushes[i])()->SetColor(colors[i]);
        (sr()->*kBrushes[i])()->SetStyle(bsSolid);
    }

    QVERIFY(clickModal(kBrushButtons[which], [&](QWidget* dialog) {
        QCOMPARE(BrushWin->colorbox->currentText(), names[which]);
        QCOMPARE(BrushWin->stylebox->currentText(), QStringLiteral("bsSolid"));
        QVERIFY(choose(BrushWin->colorbox, QStringLiteral("Teal")));
        // The picture is taken while the brush is still solid, so the centre pixel is sure to be
        // the fill colour. Under the hatch chosen next, that pixel could fall between two lines.
        const QImage image = preview(dialog, BrushWin->Shape1);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), ColorToQColor(clTeal));
        QVERIFY(choose(BrushWin->stylebox, QStringLiteral("bsDiagCross")));
        QTest::mouseClick(BrushWin->OKbtn, Qt::LeftButton);
    }));
    // Only the brush of the pressed button may have turned teal and hatched; the other three must
    // keep their colour and bsSolid.
    for (int i = 0; i < 4; ++i) {
        const TBrush* brush = (sr()->*kBrushes[i])();
        QCOMPARE(brush->Color(), i == which ? clTeal : colors[i]);
        QCOMPARE(brush->Style(), i == which ? bsDiagCross : bsSolid);
    }
}

void DialogsTest::unnamedColourShowsInCustomEntry()
{
    // A TColor holds red in its lowest byte: 0x123456 is red 0x56, green 0x34 and blue 0x12, which
    // is why the pixel below is compared with QColor(0x56, 0x34, 0x12).
    const TColor unnamed = TColor(0x123456);
    TBrush* brush = sr()->NormalBrush();
    brush->SetColor(unnamed);
    brush->SetStyle(bsSolid);
    QVERIFY(clickModal("NBrush", [&](QWidget* dialog) {
        TColorBox* box = BrushWin->colorbox;
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), TColorBox::CustomCaption);
        // The first entry has to carry the brush's actual colour along with its caption, because
        // that entry is what the box reports as selected.
        QCOMPARE(box->Colors(0), unnamed);
        QCOMPARE(box->Selected(), unnamed);
        const QImage image = preview(dialog, BrushWin->Shape1);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x56, 0x34, 0x12));
        // OK is pressed without touching a control, so the colour has to survive the way from the
        // brush into the box and back.
        QTest::mouseClick(BrushWin->OKbtn, Qt::LeftButton);
    }));
    QCOMPARE(brush->Color(), unnamed);
}

// Each entry of both colour lists shows its colour inside a one-pixel black frame.
void DialogsTest::colourEntriesShowTheirSwatches()
{
    for (TColorBox* box : {PenWin->ColorBox, BrushWin->colorbox}) {
        QVERIFY(box->count() > 40);
        for (int i = 0; i < box->count(); ++i) {
            const QImage swatch = box->itemIcon(i).pixmap(QSize(16, 12)).toImage();
            QCOMPARE(swatch.size(), QSize(16, 12));
            const QRgb inside = ColorToQColor(box->Colors(i)).rgba();
            for (const QPoint p : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 11), QPoint(15, 11), QPoint(7, 0), QPoint(0, 5)})
                QCOMPARE(swatch.pixel(p), qRgb(0, 0, 0));
            for (const QPoint p : {QPoint(1, 1), QPoint(14, 10), QPoint(8, 6)})
                QCOMPARE(swatch.pixel(p), inside);
        }
    }
}

void DialogsTest::customEntryOpensColourPicker_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("colour taken") << true;
    QTest::newRow("picker cancelled") << false;
}

void DialogsTest::customEntryOpensColourPicker()
{
    QFETCH(bool, accept);

    const QColor picked(0x12, 0x34, 0x56);
    // Taking the picked colour gives red 0x12 in the lowest byte, so 0x563412 as a TColor.
    // Cancelling has to leave the white the brush started with.
    const TColor expected = accept ? QColorToColor(picked) : clWhite;
    TBrush* brush = sr()->NormalBrush();
    brush->SetColor(clWhite);
    brush->SetStyle(bsSolid);
    QVERIFY(clickModal("NBrush", [&](QWidget* dialog) {
        TColorBox* box = BrushWin->colorbox;
        // A second modal loop inside the first: choosing the custom entry opens the picker, and
        // choose returns only once the picker is closed. The result of choose is not needed, since
        // without that entry no picker runs and pickerRan is false.
        const bool pickerRan = runModal([box] { choose(box, TColorBox::CustomCaption); }, [&](QWidget* modal) {
            auto* picker = qobject_cast<QColorDialog*>(modal);
            QVERIFY(picker);
            // Set in both rows, so that the cancelled picker also holds a different colour that
            // must not reach the box.
            picker->setCurrentColor(picked);
            if (accept)
                picker->accept();
            else
                picker->reject();
        });
        QVERIFY(pickerRan);
        // By the time the picker opens, choose has already made the custom entry current. After a
        // cancelled pick the box therefore has to go back to the entry it showed before.
        QCOMPARE(box->currentText(), accept ? TColorBox::CustomCaption : QStringLiteral("White"));
        QCOMPARE(box->Selected(), expected);
        const QImage image = preview(dialog, BrushWin->Shape1);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), ColorToQColor(expected));
        QTest::mouseClick(BrushWin->OKbtn, Qt::LeftButton);
    }));
    QCOMPARE(brush->Color(), expected);

    // The next opening shows the brush's colour in the entry it was chosen from.
    QVERIFY(clickModal("NBrush", [&](QWidget*) {
        // The picked colour has no name in the list and so belongs to entry 0; white is found
        // under its own name.
        QCOMPARE(BrushWin->colorbox->currentIndex(), accept ? 0 : BrushWin->colorbox->findText("White"));
        QCOMPARE(BrushWin->colorbox->Selected(), expected);
        QTest::mouseClick(BrushWin->Cancelbtn, Qt::LeftButton);
    }));
}

void DialogsTest::typingDropsOnlyTheBrushColourList_data()
{
    QTest::addColumn<QString>("button");
    // The object name of the list in its dialog. The two names differ only in case, and findChild
    // tells them apart.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("drops");
    QTest::newRow("brush colours") << "NBrush" << "colorbox" << true;
    QTest::newRow("pen colours") << "NPen" << "ColorBox" << false;
}

void DialogsTest::typingDropsOnlyTheBrushColourList()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(bool, drops);

    sr()->NormalBrush()->SetColor(clWhite);
    // The text behind qPrintable lives until the end of the full expression, so it remains valid
    // for as long as the dialog is open inside this call.
    QVERIFY(clickModal(qPrintable(button), [&](QWidget* dialog) {
        auto* box = dialog->findChild<TColorBox*>(list);
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_G);
        const bool dropped = box->view()->isVisible();
        if (!dropped) box->hidePopup();
        QCOMPARE(dropped, drops);
        // For the pen's list the test is over here, and runModal closes the dialog.
        if (!drops) return;
        // The open list has the keyboard: the search goes on there, and Enter chooses.
        QCOMPARE(BrushWin->Shape1->Brush()->Color(), clWhite);
        // Sent without a pause, because an item view starts its search afresh when the gap between
        // keys exceeds QApplication::keyboardInputInterval.
        QTest::keyClicks(box->view(), QStringLiteral("ree"));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("Green"));
        // The preview was still white while the list was open and turns green only now, which
        // shows that Enter made the choice and that the dialog's handler heard of it.
        QCOMPARE(BrushWin->Shape1->Brush()->Color(), clGreen);
    }));
}

void DialogsTest::enterAndEscape_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // With both flags false, the key must leave the dialog open and the edited object untouched.
    QTest::addColumn<bool>("confirms");
    QTest::addColumn<bool>("cancels");

    QTest::newRow("pen: Escape in the colour list") << "NPen" << "ColorBox" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("pen: Escape in the width box") << "NPen" << "widthbox" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("pen: Enter in the width box") << "NPen" << "widthbox" << int(Qt::Key_Return) << false << false;
    QTest::newRow("pen: Enter on OK") << "NPen" << "OKbtn" << int(Qt::Key_Return) << true << false;
    QTest::newRow("brush: Escape in the style list") << "NBrush" << "stylebox" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("brush: Enter in the colour list") << "NBrush" << "colorbox" << int(Qt::Key_Return) << false << false;
    QTest::newRow("brush: Enter on OK") << "NBrush" << "OKbtn" << int(Qt::Key_Return) << true << false;
}

// Neither OK is the default button: Enter confirms only from OK itself; Escape presses Cancel.
void DialogsTest::enterAndEscape()
{
    QFETCH(QString, button);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, confirms);
    QFETCH(bool, cancels);

    const bool pen = button == QLatin1String("NPen");
    // Both start solid, so finding psDot or bsCross at the end can only mean that this dialog
    // wrote its choice.
    sr()->NormalPen()->SetStyle(psSolid);
    sr()->NormalBrush()->SetStyle(bsSolid);
    // The cast gives both branches a common type; pointers to two different dialog classes do not
    // convert to each other.
    QWidget* form = pen ? static_cast<QWidget*>(PenWin) : BrushWin;
    // A QDialog closes on Escape by itself, so a closed dialog does not prove that Cancel was
    // pressed. Counting the button's clicked signal does.
    QSignalSpy cancelPressed(pen ? PenWin->Cancelbtn : BrushWin->Cancelbtn, &QPushButton::clicked);
    bool stillOpen = false;
    QVERIFY(clickModal(qPrintable(button), [&](QWidget* dialog) {
        QCOMPARE(dialog, form);
        QVERIFY(choose(dialog->findChild<QComboBox*>("stylebox"), pen ? "psDot" : "bsCross"));
        // Checked before the focus moves, since Qt makes an auto-default button the default one
        // while it has the focus.
        for (auto* b : dialog->findChildren<QPushButton*>()) QVERIFY2(!b->isDefault(), qPrintable(b->text()));
        auto* target = dialog->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        // Read before runModal closes a dialog that the key left open.
        stillOpen = dialog->isVisible();
    }));
    QCOMPARE(stillOpen, !confirms && !cancels);
    QCOMPARE(cancelPressed.count(), cancels ? 1 : 0);
    // Only the object this dialog edits is looked at: the pen's style for the pen dialog, the
    // brush's for the other.
    const bool written = pen ? sr()->NormalPen()->Style() == psDot : sr()->NormalBrush()->Style() == bsCross;
    QCOMPARE(written, confirms);
}

void DialogsTest::moreComponentsWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("bounds");

    // Stored bounds stand as they are, the circle's unequal sides included.
    QTest::newRow("square") << "ZelvoSquare1" << "TZelvoSquare" << QRect(62, 248, 100, 100);
    QTest::newRow("ellipse") << "ZelvoEllipse1" << "TZelvoEllipse" << QRect(88, 78, 135, 133);
    QTest::newRow("circle") << "ZelvoCirc1" << "TZelvoCirc" << QRect(270, 154, 99, 93);
    QTest::newRow("rectangle") << "ZelvoRect1" << "TZelvoRect" << QRect(258, 30, 125, 105);
}

void DialogsTest::moreComponentsWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, bounds);

    QVERIFY(clickModal("Button1", [&](QWidget* dialog) {
        QCOMPARE(dialog, MoreComps);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("More Components"));
        QCOMPARE(dialog->size(), QSize(445, 416));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        auto* control = dialog->findChild<TGraphicControl*>(name);
        QVERIFY(control);
        QCOMPARE(ClassNameOf(*control->metaObject()), className);
        // The bounds the component keeps and the geometry of its widget are compared separately,
        // because either could be adjusted without the other.
        QCOMPARE(boundsOf(*control), bounds);
        QCOMPARE(control->geometry(), bounds);
        dialog->close();
    }));
    // Closing only hides the window: the object remains, so the pointer can still be used here and
    // the same window is shown at the next click.
    QVERIFY(!MoreComps->isVisible());
}

// The window is kept between openings, and so is the new place of the ellipse.
// moreComponentsWindow expects the ellipse at (88, 78) and therefore has to be declared before
// this test.
void DialogsTest::droppedEllipseStaysAfterReopening()
{
    const QPoint shift(40, 30);
    QRect dropped;
    QVERIFY(clickModal("Button1", [&](QWidget* dialog) {
        auto* ellipse = dialog->findChild<TZelvoEllipse*>("ZelvoEllipse1");
        QVERIFY(ellipse);
        const QRect before = ellipse->geometry();
        // The drag is sent to the dialog's window, so the centre of the ellipse is converted to
        // the dialog's coordinates.
        const QPoint grab = ellipse->mapTo(dialog, ellipse->rect().center());
        dragInWindow(dialog->windowHandle(), grab, grab + shift);
        dropped = boundsOf(*ellipse);
        QCOMPARE(dropped, before.translated(shift));
        dialog->close();
    }));
    // 88 + 40 = 128 and 78 + 30 = 108, with the size unchanged. The literal position holds only if
    // nothing has moved the ellipse before.
    QCOMPARE(dropped, QRect(128, 108, 135, 133));

    QVERIFY(clickModal("Button1", [&](QWidget* dialog) {
        auto* ellipse = dialog->findChild<TZelvoEllipse*>("ZelvoEllipse1");
        QCOMPARE(boundsOf(*ellipse), dropped);
        const QImage image = dialog->grab().toImage();
        const QColor face = ColorToQColor(clBtnFace);
        // Left of the new outline, inside the old one: the window shows; right of the old, the ellipse.
        QCOMPARE(image.pixelColor(95, 174), face);
        // Row 174 is the middle of the moved ellipse, 108 + 66. Column 255 lies beyond the old
        // right edge at 222 and inside the new one at 262.
        QVERIFY(image.pixelColor(255, 174) != face);
        dialog->close();
    }));
}

void DialogsTest::rectangleSettingsStayOffZelvoRect1()
{
    typeInto(ZelvoRectDemo->boxsize, QStringLiteral("9"));
    // The main window's edit acts at once, with no OK. Without this check the comparison with
    // ZelvoRect1 below would prove nothing if the typing had failed.
    QCOMPARE(sr()->BoxSize(), 9);
    sr()->NormalBrush()->SetColor(clRed);
    QVERIFY(clickModal("Button1", [&](QWidget* dialog) {
        auto* rect = dialog->findChild<TZelvoRect*>("ZelvoRect1");
        QVERIFY(rect);
        // Both are of class TZelvoRect, so this makes sure that the search in the dialog did not
        // return the main window's own rectangle.
        QVERIFY(rect != sr());
        QCOMPARE(rect->BoxSize(), 5);
        QCOMPARE(rect->NormalBrush()->Color(), clWhite);
        const QImage image = dialog->grab(rect->geometry()).toImage();
        QCOMPARE(image.pixelColor(rect->Width() / 2, rect->Height() / 2), QColor(Qt::white));
        dialog->close();
    }));
    // Puts back the box size on the main window, which later tests go on using.
    typeInto(ZelvoRectDemo->boxsize, QStringLiteral("5"));
}

// The program itself, run in a folder of its own: it writes its shortcut file beside its
// executable at every start, so the one it writes is in that folder, and nothing is left
// beside the executable in the build tree.
void DialogsTest::screenshotsHaveWindowSizes()
{
    const QFileInfo built(QStringLiteral(DEMO_EXE));
    const QString leftBehind = built.dir().filePath(TZelvoRectDemo::ShortcutFileName);
    QFile::remove(leftBehind); // from a run of the built executable itself
    QTemporaryDir run;
    QVERIFY(run.isValid());
    const QString copy = run.filePath(built.fileName());
    // It finds the pack's libraries through its runpath, which names the build tree's folders.
    QVERIFY(QFile::copy(built.filePath(), copy));

    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(copy, {QStringLiteral("--screenshot"), out.path()});
    QVERIFY2(demo.waitForFinished(-1), qPrintable(demo.errorString()));
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), 0);
    QVERIFY(QFileInfo::exists(run.filePath(TZelvoRectDemo::ShortcutFileName)));
    QVERIFY2(!QFileInfo::exists(leftBehind), qPrintable(leftBehind));

    const std::pair<const char*, QSize> shots[] = {{"main.png", QSize(636, 365)},
                                                   {"PenDialog.png", QSize(285, 150)},
                                                   {"BrushDialog.png", QSize(238, 150)},
                                                   {"MoreCompsWin.png", QSize(445, 416)}};
    for (const auto& [file, size] : shots) {
        const QImage image(out.filePath(QLatin1String(file)));
        QVERIFY2(!image.isNull(), file);
        QCOMPARE(image.size(), size);
    }
}

void DialogsTest::windowsAreTitledByTheirCaptions_data()
{
    QTest::addColumn<QString>("button"); // opens the window; none for the main window
    QTest::addColumn<QString>("title");  // empty: the window's own caption, unchanged
    QTest::newRow("main window") << "" << DemoTitle;
    QTest::newRow("pen") << "NPen" << "Pen";
    QTest::newRow("brush") << "NBrush" << "Brush";
    QTest::newRow("More Components") << "Button1" << "More Components";
    // The title of Qt's font dialog is not fixed here, as it can depend on the translation; the
    // row only asks that nothing is added to it.
    QTest::newRow("font dialog") << "NormalDisplayFontbtn" << "";
}

// Each window is titled by its caption alone; the application title is no part of it.
void DialogsTest::windowsAreTitledByTheirCaptions()
{
    QFETCH(QString, button);
    QFETCH(QString, title);

    if (button.isEmpty()) {
        QCOMPARE(titleShown(ZelvoRectDemo), title);
        return;
    }
    // Declared outside the lambda so that the titles can be compared after the window has closed.
    QString shown;
    QString caption;
    QVERIFY(clickModal(qPrintable(button), [&](QWidget* window) {
        caption = window->windowTitle();
        shown = titleShown(window);
        // Rejecting leaves without choosing a font. The other windows are still open when the
        // lambda ends and are closed by runModal.
        if (auto* fonts = qobject_cast<QFontDialog*>(window)) fonts->reject();
    }));
    // In the font dialog's row the caption is compared with what is made from it, so two empty
    // texts could pass as equal.
    QVERIFY(!caption.isEmpty());
    QCOMPARE(shown, title.isEmpty() ? caption : title);
}

void DialogsTest::dropDownItemsAre16PixelsHigh_data()
{
    QTest::addColumn<QString>("button"); // opens the dialog; none for the main window
    QTest::addColumn<QString>("list");
    for (const char* list : {"boxpos", "CenterMark", "DefaultCursor"}) QTest::addRow("main %s", list) << "" << list;
    for (const char* list : {"ColorBox", "stylebox", "modebox"}) QTest::addRow("pen %s", list) << "NPen" << list;
    for (const char* list : {"colorbox", "stylebox"}) QTest::addRow("brush %s", list) << "NBrush" << list;
}

// Every item of an open drop-down list is 16 pixels high, one right under the other.
void DialogsTest::dropDownItemsAre16PixelsHigh()
{
    QFETCH(QString, button);
    QFETCH(QString, list);

    // One check for both cases: called directly on the main window, or from within the modal loop
    // of a dialog.
    const auto check = [&](QWidget* window) {
        auto* combo = window->findChild<QComboBox*>(list);
        QVERIFY(combo);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The items are measured only once the popup is on the screen, when the view has been laid
        // out at its final size.
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        for (int row = 0; row < combo->count(); ++row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            QCOMPARE(item.height(), 16);
            // Tops 16 pixels apart, together with a height of 16, leave neither a gap nor an
            // overlap between two rows.
            if (row > 0) QCOMPARE(item.top() - view->visualRect(view->model()->index(row - 1, 0)).top(), 16);
        }
        // The main window stays open after its rows, so the popup has to be closed explicitly
        // before the next one starts.
        combo->hidePopup();
    };
    if (button.isEmpty())
        check(ZelvoRectDemo);
    else
        QVERIFY(clickModal(qPrintable(button), check));
}

void DialogsTest::escapeLeavesMoreComponentsOpen_data()
{
    QTest::addColumn<QString>("target"); // what receives the key
    QTest::newRow("the window") << "MoreComps";
    QTest::newRow("a component") << "ZelvoEllipse1";
}

// More Components closes only through its window's close command.
void DialogsTest::escapeLeavesMoreComponentsOpen()
{
    QFETCH(QString, target);

    bool openAfterEscape = false;
    QVERIFY(clickModal("Button1", [&](QWidget* dialog) {
        QCOMPARE(dialog, MoreComps);
        // The window is the dialog itself, which findChild would not return, as it searches only
        // below the object it is called on.
        QWidget* receiver = target == QLatin1String("MoreComps") ? dialog : dialog->findChild<QWidget*>(target);
        QVERIFY(receiver);
        QTest::keyClick(receiver, Qt::Key_Escape);
        // Recorded before the close that follows. Without that record, a window closed by Escape
        // and one closed here would look the same afterwards.
        openAfterEscape = dialog->isVisible();
        dialog->close();
    }));
    QVERIFY(openAfterEscape);
    QVERIFY(!MoreComps->isVisible());
}

void DialogsTest::dialogsOpenCentredOverMainWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("pen") << "NPen";
    QTest::newRow("brush") << "NBrush";
    QTest::newRow("More Components") << "Button1";
}

// Each opening centres the window over the main window where that is now, not where it
// was the first time.
void DialogsTest::dialogsOpenCentredOverMainWindow()
{
    QFETCH(QString, button);

    // Each shift is counted from this position, not from the last one, and the window is put back
    // here at the end.
    const QPoint home = ZelvoRectDemo->pos();
    // Measures from centre to centre with the frames included, so the title bars count as part of
    // both windows.
    const auto centreOffset = [](QWidget* dialog) {
        return dialog->frameGeometry().center() - ZelvoRectDemo->frameGeometry().center();
    };
    // The first opening is at the starting place, the next two after moves in different
    // directions. A dialog that kept its earlier position would be off by the shift, 57 and 31
    // pixels in the second round.
    for (const QPoint shift : {QPoint(0, 0), QPoint(57, 31), QPoint(-40, 12)}) {
        ZelvoRectDemo->move(home + shift);
        // A window system may carry out a move some time after it was asked to, so the position is
        // polled until it arrives.
        QTRY_COMPARE(ZelvoRectDemo->pos(), home + shift);
        // Far outside the tolerance, so an offset that was not measured cannot pass for a centred
        // window.
        QPoint offset(1000, 1000);
        QVERIFY(clickModal(qPrintable(button), [&](QWidget* dialog) {
            offset = centreOffset(dialog);
            dialog->close();
        }));
        // QRect::center rounds to whole pixels: a width of 238 starting at 0 has its centre at 118
        // instead of 118.5. Two roundings can put well-centred windows one pixel apart.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }
    ZelvoRectDemo->move(home);
}

void DialogsTest::windowsHaveTheirFrames_data()
{
    QTest::addColumn<QString>("button"); // opens the window; none for the main window
    QTest::addColumn<int>("type");       // Qt::WindowType
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<bool>("fixed"); // of the size its layout gives it
    QTest::newRow("main window") << "" << int(Qt::Window) << true << true << false;
    QTest::newRow("pen") << "NPen" << int(Qt::Dialog) << false << false << true;
    QTest::newRow("brush") << "NBrush" << int(Qt::Dialog) << false << false << true;
    QTest::newRow("More Components") << "Button1" << int(Qt::Window) << true << false << true;
}

// The frame each window asks the window system for, by its layout's BorderStyle and the
// default BorderIcons: the main window's sizeable border makes it an ordinary window that
// can be minimised and maximised; More Components' single border, a window of a fixed
// size that can be minimised; the dialogs keep a fixed dialog frame with a close button.
void DialogsTest::windowsHaveTheirFrames()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(bool, minimise);
    QFETCH(bool, maximise);
    QFETCH(bool, fixed);

    Qt::WindowFlags flags;
    QSize minimum, maximum, size;
    const auto look = [&](QWidget* window) {
        QVERIFY(window->windowHandle());
        flags = window->windowHandle()->flags();
        QCOMPARE(flags, window->windowFlags());
        minimum = window->minimumSize();
        maximum = window->maximumSize();
        size = window->size();
    };
    if (button.isEmpty())
        look(ZelvoRectDemo);
    else
        QVERIFY(clickModal(qPrintable(button), look));

    QCOMPARE(int(flags & Qt::WindowType_Mask), type);
    QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximise);
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), fixed);
    QCOMPARE(minimum == maximum, fixed);
    if (fixed) QCOMPARE(minimum, size);
}

void DialogsTest::fieldsAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("window"); // main, pen or brush
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::newRow("BoxPos") << "main" << "boxpos" << "BoxPos:";
    QTest::newRow("BoxSize") << "main" << "boxsize" << "BoxSize:";
    QTest::newRow("CenterMark") << "main" << "CenterMark" << "CenterMark:";
    QTest::newRow("CenterMarkRadius") << "main" << "CenterMarkRadius" << "CenterMarkRadius:";
    QTest::newRow("DefaultCursor") << "main" << "DefaultCursor" << "DefaultCursor:";
    QTest::newRow("DisplayInfoFormat") << "main" << "DisplayInfoFormat" << "Format:";
    QTest::newRow("pen colour") << "pen" << "ColorBox" << "Color:";
    QTest::newRow("pen style") << "pen" << "stylebox" << "Style:";
    QTest::newRow("pen mode") << "pen" << "modebox" << "Mode:";
    QTest::newRow("pen width") << "pen" << "widthbox" << "Width:";
    QTest::newRow("brush colour") << "brush" << "colorbox" << "Color:";
    QTest::newRow("brush style") << "brush" << "stylebox" << "Style:";
}

// Assistive tools name each field by the caption beside it: its name, combo boxes' too
// (Qt's own name them by their current entry on Unix), and Qt's label relation.
void DialogsTest::fieldsAreLabelledByTheirCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QWidget* form = window == QLatin1String("pen") ? static_cast<QWidget*>(PenWin)
                    : window == QLatin1String("brush") ? static_cast<QWidget*>(BrushWin)
                                                       : static_cast<QWidget*>(ZelvoRectDemo);
    auto* widget = form->findChild<QWidget*>(field);
    QVERIFY(widget);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), caption);
    // A combo box's entry is still told, as its value.
    if (auto* box = qobject_cast<QComboBox*>(widget)) QCOMPARE(face->text(QAccessible::Value), box->currentText());
    QStringList labels;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
    // Qt adds the title of an enclosing group box after it.
    QCOMPARE(labels.value(0), caption);
}

// QTEST_MAIN creates the QApplication before the test object, since widgets cannot exist without
// one. The moc include after it is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
