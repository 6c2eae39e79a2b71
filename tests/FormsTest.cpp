// TForm's frame: the window flags Qt is given for each BorderStyle and set of BorderIcons,
// BorderIcons in form files, and a fixed-size form ending at the size its file gives it
// whatever the order of the lines.

#include <ClassRegistry.h>
#include <FormReader.h>
#include <FormWriter.h>
#include <Forms.h>

#include <QTest>
#include <QWindow>

using namespace Zelvo;

namespace {

constexpr int kAllIcons = TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize | TForm::biHelp;
constexpr int kDefaultIcons = TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize;

// The title bar's buttons as a window system reads them from the flags.
enum Button { Close = 0x1, Minimise = 0x2, Maximise = 0x4, Help = 0x8 };

int buttonsOf(Qt::WindowFlags flags)
{
    return (flags.testFlag(Qt::WindowCloseButtonHint) ? Close : 0) |
           (flags.testFlag(Qt::WindowMinimizeButtonHint) ? Minimise : 0) |
           (flags.testFlag(Qt::WindowMaximizeButtonHint) ? Maximise : 0) |
           (flags.testFlag(Qt::WindowContextHelpButtonHint) ? Help : 0);
}

QString formText(const QStringList& lines)
{
    QString text = QStringLiteral("object Form1: TForm\n");
    for (const QString& line : lines) text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text + QStringLiteral("end\n");
}

} // namespace

Q_DECLARE_METATYPE(TForm::TBorderStyle)

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frameFlagsFollowStyleAndIcons_data();
    void frameFlagsFollowStyleAndIcons();
    void borderIconsInFormFiles_data();
    void borderIconsInFormFiles();
    void fixedSizeWhateverTheOrder_data();
    void fixedSizeWhateverTheOrder();
};

void FormsTest::initTestCase()
{
    // As for any registered class, the writer leaves out what equals a new form's.
    RegisterClass<TForm>();
}

void FormsTest::frameFlagsFollowStyleAndIcons_data()
{
    QTest::addColumn<TForm::TBorderStyle>("style");
    QTest::addColumn<int>("icons");   // TForm::TBorderIcons
    QTest::addColumn<int>("type");    // Qt::WindowType
    QTest::addColumn<int>("buttons"); // Button
    const int sys = TForm::biSystemMenu, min = TForm::biMinimize, max = TForm::biMaximize, help = TForm::biHelp;
    const int window = Qt::Window, dialog = Qt::Dialog;

    QTest::newRow("sizeable, default") << TForm::bsSizeable << kDefaultIcons << window << (Close | Minimise | Maximise);
    QTest::newRow("sizeable, system menu") << TForm::bsSizeable << sys << window << int(Close);
    QTest::newRow("sizeable, minimise") << TForm::bsSizeable << (sys | min) << window << (Close | Minimise);
    QTest::newRow("sizeable, maximise") << TForm::bsSizeable << (sys | max) << window << (Close | Maximise);
    QTest::newRow("sizeable, help") << TForm::bsSizeable << (sys | help) << window << (Close | Help);
    QTest::newRow("sizeable, all") << TForm::bsSizeable << kAllIcons << window << (Close | Minimise | Maximise);
    QTest::newRow("sizeable, no system menu") << TForm::bsSizeable << (min | max | help) << window << 0;
    QTest::newRow("sizeable, none") << TForm::bsSizeable << 0 << window << 0;

    QTest::newRow("single, default") << TForm::bsSingle << kDefaultIcons << window << (Close | Minimise);
    QTest::newRow("single, system menu") << TForm::bsSingle << sys << window << int(Close);
    QTest::newRow("single, maximise") << TForm::bsSingle << (sys | max) << window << int(Close);
    QTest::newRow("single, help") << TForm::bsSingle << (sys | help) << window << (Close | Help);
    QTest::newRow("single, all") << TForm::bsSingle << kAllIcons << window << (Close | Minimise);
    QTest::newRow("single, no system menu") << TForm::bsSingle << (min | max) << window << 0;

    QTest::newRow("dialog, default") << TForm::bsDialog << kDefaultIcons << dialog << int(Close);
    QTest::newRow("dialog, help") << TForm::bsDialog << (sys | help) << dialog << (Close | Help);
    QTest::newRow("dialog, all") << TForm::bsDialog << kAllIcons << dialog << (Close | Help);
    QTest::newRow("dialog, no system menu") << TForm::bsDialog << (min | help) << dialog << 0;
    QTest::newRow("dialog, none") << TForm::bsDialog << 0 << dialog << 0;
}

// The flags name every button the title bar gets, so that neither Qt nor the window system
// adds any; the close button comes with the system menu, and a form's flags do not depend
// on which of the two properties was set first.
void FormsTest::frameFlagsFollowStyleAndIcons()
{
    QFETCH(TForm::TBorderStyle, style);
    QFETCH(int, icons);
    QFETCH(int, type);
    QFETCH(int, buttons);

    TForm form;
    form.SetBorderStyle(style);
    form.SetBorderIcons(TForm::TBorderIcons(icons));
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(int(flags & Qt::WindowType_Mask), type);
    QCOMPARE(buttonsOf(flags), buttons);
    QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), bool(buttons & Close));
    QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), style != TForm::bsSizeable);

    TForm other;
    other.SetBorderIcons(TForm::TBorderIcons(icons));
    other.SetBorderStyle(style);
    QCOMPARE(other.windowFlags(), flags);

    // What the window is created with; a shown form takes new icons without being hidden.
    form.show();
    QVERIFY(form.windowHandle());
    QCOMPARE(form.windowHandle()->flags(), flags);
    other.SetBorderIcons({});
    other.show();
    other.SetBorderIcons(TForm::TBorderIcons(icons));
    QVERIFY(other.isVisible());
    QCOMPARE(other.windowFlags(), flags);
    QCOMPARE(other.windowHandle()->flags(), flags);
}

void FormsTest::borderIconsInFormFiles_data()
{
    QTest::addColumn<QString>("line");    // read; none: not in the file
    QTest::addColumn<int>("icons");       // read
    QTest::addColumn<QString>("written"); // none: left out
    const QString none;
    QTest::newRow("absent") << none << kDefaultIcons << none;
    QTest::newRow("the default") << "BorderIcons = [biSystemMenu, biMinimize, biMaximize]" << kDefaultIcons << none;
    QTest::newRow("system menu") << "BorderIcons = [biSystemMenu]" << int(TForm::biSystemMenu)
                                 << "BorderIcons = [biSystemMenu]";
    QTest::newRow("empty") << "BorderIcons = []" << 0 << "BorderIcons = []";
    QTest::newRow("out of order") << "BorderIcons = [biHelp, biSystemMenu]" << int(TForm::biSystemMenu | TForm::biHelp)
                                  << "BorderIcons = [biSystemMenu, biHelp]";
    QTest::newRow("all") << "BorderIcons = [biSystemMenu, biMinimize, biMaximize, biHelp]" << kAllIcons
                         << "BorderIcons = [biSystemMenu, biMinimize, biMaximize, biHelp]";
}

// Read into the form's frame; written only away from the default, and read back the same.
void FormsTest::borderIconsInFormFiles()
{
    QFETCH(QString, line);
    QFETCH(int, icons);
    QFETCH(QString, written);

    TForm form;
    ReadComponentInto(&form, formText(line.isEmpty() ? QStringList() : QStringList{line}));
    QCOMPARE(int(form.BorderIcons()), icons);
    TForm direct;
    direct.SetBorderIcons(TForm::TBorderIcons(icons));
    QCOMPARE(form.windowFlags(), direct.windowFlags());

    const QString text = WriteComponent(&form);
    QCOMPARE(text.contains(QLatin1String("BorderIcons")), !written.isEmpty());
    if (!written.isEmpty()) QVERIFY2(text.contains(QStringLiteral("  ") + written + QLatin1Char('\n')), qPrintable(text));
    TForm copy;
    ReadComponentInto(&copy, text);
    QCOMPARE(int(copy.BorderIcons()), icons);
    QCOMPARE(WriteComponent(&copy), text);
}

void FormsTest::fixedSizeWhateverTheOrder_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("fixed");
    const QString width = QStringLiteral("ClientWidth = 300"), height = QStringLiteral("ClientHeight = 200");
    for (const char* style : {"bsSingle", "bsDialog", "bsSizeable"}) {
        const QString border = QStringLiteral("BorderStyle = ") + QLatin1String(style);
        const bool fixed = qstrcmp(style, "bsSizeable") != 0;
        QTest::addRow("%s first", style) << QStringList{border, width, height} << fixed;
        QTest::addRow("%s between", style) << QStringList{width, border, height} << fixed;
        QTest::addRow("%s last", style) << QStringList{width, height, border} << fixed;
        QTest::addRow("%s first, height before width", style) << QStringList{border, height, width} << fixed;
    }
}

// A fixed-size frame takes the size the file gives, set before or after it, and keeps it;
// ClientWidth set later resizes it still.
void FormsTest::fixedSizeWhateverTheOrder()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, fixed);

    TForm form;
    ReadComponentInto(&form, formText(lines));
    QCOMPARE(form.size(), QSize(300, 200));
    QCOMPARE(form.minimumSize() == form.maximumSize(), fixed);

    form.resize(500, 400); // as the user would drag the border
    QCOMPARE(form.size(), fixed ? QSize(300, 200) : QSize(500, 400));

    form.SetClientWidth(320);
    QCOMPARE(form.width(), 320);
    if (fixed) QCOMPARE(form.minimumSize(), QSize(320, 200));
    QCOMPARE(form.minimumSize() == form.maximumSize(), fixed);
}

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
