// The platform style on the demo's forms: every caption shows whole in the bounds its
// layout gives it, group-box frames pass above the controls inside them, and check
// indicators are the platform's 13 pixels.  The forms are created as the program creates
// them, with the program's application settings.

#include "BrushDialog.h"
#include "DemoApplication.h"
#include "MoreCompsWin.h"
#include "PenDialog.h"
#include "main.h"

#include <Color.h>
#include <ExceptionHandler.h>
#include <StdCtrls.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

using namespace Zelvo;

namespace {

QList<QWidget*> demoForms() { return {ZelvoRectDemo, PenWin, BrushWin, MoreComps}; }

QWidget* findInForm(const QString& form, const QString& name)
{
    for (QWidget* f : demoForms())
        if (f->objectName() == form)
            for (QWidget* w : f->findChildren<QWidget*>(name))
                if (w->window() == f) return w;
    return nullptr;
}

QImage rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The columns holding the darkest pixels (text ink, not frames) of image within area.
QPair<int, int> inkColumns(const QImage& image, const QRect& area)
{
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 64) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

int textWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(text, Qt::TextShowMnemonic);
}

} // namespace

class PlatformStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void captionsShowWhole_data();
    void captionsShowWhole();
    void captionInkIsWhole_data();
    void captionInkIsWhole();
    void groupFramesPassAboveTheirControls_data();
    void groupFramesPassAboveTheirControls();
    void groupTitleSitsOnTheFrameLine();
    void checkIndicatorsAre13Pixels();

private:
    QTemporaryDir m_tempDir;
};

void PlatformStyleTest::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    SetUpDemoApplication();
    RegisterStandardClasses();
    RegisterZelvoComponents();
    CreateDemoForms(m_tempDir.path());
    for (QWidget* form : demoForms()) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
}

void PlatformStyleTest::cleanupTestCase()
{
    delete ZelvoRectDemo;
}

void PlatformStyleTest::captionsShowWhole_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    for (QWidget* form : demoForms())
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->window() == form && (qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w) ||
                                        qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w)))
                QTest::addRow("%s %s", qPrintable(form->objectName()), qPrintable(w->objectName()))
                    << form->objectName() << w->objectName();
}

// The space the style gives each caption holds its whole text, with room to spare
// between a button's text and its edges.  A drop-down list must hold every item.
void PlatformStyleTest::captionsShowWhole()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QWidget* w = findInForm(form, name);
    QVERIFY(w);
    QStyle* style = w->style();
    const QRect inside = w->rect();
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect label = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        QVERIFY2(inside.contains(label), qPrintable(QStringLiteral("label %1,%2 %3x%4").arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())));
        QVERIFY2(textWidth(check, check->text()) <= label.width(), qPrintable(check->text()));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect label = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY(inside.contains(label));
        QVERIFY2(textWidth(button, button->text()) <= label.width(),
                 qPrintable(QStringLiteral("%1: %2 in %3").arg(button->text()).arg(textWidth(button, button->text())).arg(label.width())));
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        QVERIFY(inside.contains(label));
        QVERIFY(textWidth(box, box->title()) <= label.width());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        QVERIFY(inside.contains(field));
        // The text starts one pixel into the field.  Every item must fit, except in the
        // colour and mode lists, whose longest names are wider than their boxes on the
        // platform itself; there the item shown at the start must.
        const bool everyItem = qobject_cast<TComboBox*>(combo) && name != QLatin1String("modebox");
        const int icon = combo->itemIcon(0).isNull() ? 0 : combo->iconSize().width() + 4;
        for (int i = everyItem ? 0 : combo->currentIndex(); i < (everyItem ? combo->count() : combo->currentIndex() + 1); ++i) {
            const int needed = 1 + icon + textWidth(combo, combo->itemText(i));
            QVERIFY2(needed <= field.width(),
                     qPrintable(QStringLiteral("%1: %2 in %3").arg(combo->itemText(i)).arg(needed).arg(field.width())));
        }
        // The text's line fits the field's height too.
        QVERIFY(combo->fontMetrics().height() <= field.height());
    }
}

void PlatformStyleTest::captionInkIsWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("item"); // for a drop-down list, the item shown; else -1
    QTest::newRow("CenterMark cmCustom") << "CenterMark" << 2;
    QTest::newRow("boxpos bpOutside") << "boxpos" << 2;
    QTest::newRow("DefaultCursor crHourGlass") << "DefaultCursor" << 6;
    QTest::newRow("NormalDisplayFontbtn") << "NormalDisplayFontbtn" << -1;
    QTest::newRow("ActiveDisplayFontbtn") << "ActiveDisplayFontbtn" << -1;
    QTest::newRow("NBBrush") << "NBBrush" << -1;
    QTest::newRow("ActiveAnimation") << "ActiveAnimation" << -1;
    QTest::newRow("ActiveBoxAnimation") << "ActiveBoxAnimation" << -1;
}

// What the window shows of a caption is as wide as the caption drawn with room to spare:
// nothing of it is cut off.
void PlatformStyleTest::captionInkIsWhole()
{
    QFETCH(QString, name);
    QFETCH(int, item);
    QWidget* w = findInForm(ZelvoRectDemo->objectName(), name);
    QVERIFY(w);
    QString text;
    int shownBefore = -1;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        shownBefore = combo->currentIndex();
        combo->setCurrentIndex(item); // by code: no handler runs
        text = combo->currentText();
    } else {
        text = w->property("text").toString();
    }
    const QImage shown = rendered(w);
    // Inside any frame; drop-down lists without their arrow.
    QRect area = w->rect().adjusted(2, 2, -2, -2);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        area.setRight(w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).left() - 1);
    }
    const auto [first, last] = inkColumns(shown, area);

    QImage free(w->fontMetrics().horizontalAdvance(text) + 40, w->height(), QImage::Format_RGB32);
    free.fill(Qt::white);
    {
        QPainter painter(&free);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(free.rect(), Qt::AlignCenter, text);
    }
    const auto [freeFirst, freeLast] = inkColumns(free, free.rect());
    QVERIFY(first >= 0 && freeFirst >= 0);
    QVERIFY2(qAbs((last - first) - (freeLast - freeFirst)) <= 1,
             qPrintable(QStringLiteral("%1 shows %2 pixels wide of %3").arg(text).arg(last - first + 1).arg(freeLast - freeFirst + 1)));
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(shownBefore);
}

void PlatformStyleTest::groupFramesPassAboveTheirControls_data()
{
    QTest::addColumn<QString>("name");
    for (QGroupBox* box : ZelvoRectDemo->findChildren<QGroupBox*>()) QTest::addRow("%s", qPrintable(box->objectName())) << box->objectName();
}

// Down the right-hand edge of the box, the first line drawn is the frame's top line; it
// runs above every control inside.
void PlatformStyleTest::groupFramesPassAboveTheirControls()
{
    QFETCH(QString, name);
    auto* box = ZelvoRectDemo->findChild<QGroupBox*>(name);
    QVERIFY(box);
    const QImage image = rendered(box);
    const QRgb face = ColorToQColor(clBtnFace).rgb(); // the window shows around the frame
    int frameTop = -1;
    for (int y = 0; y < image.height() && frameTop < 0; ++y)
        if (image.pixel(image.width() - 6, y) != face) frameTop = y;
    QVERIFY(frameTop >= 0);
    int highest = box->height();
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        highest = std::min(highest, child->y());
    QVERIFY2(frameTop + 1 < highest, qPrintable(QStringLiteral("frame at %1, a control at %2").arg(frameTop).arg(highest)));
}

// The title is drawn into the top line: the line stops before the title and resumes after
// it, and the title's text spans the line's row.
void PlatformStyleTest::groupTitleSitsOnTheFrameLine()
{
    auto* box = ZelvoRectDemo->findChild<QGroupBox*>(QStringLiteral("Boxes"));
    QVERIFY(box);
    const QImage image = rendered(box);
    const QRgb face = ColorToQColor(clBtnFace).rgb(); // the window shows around the frame
    int line = -1;
    for (int y = 0; y < image.height() && line < 0; ++y)
        if (image.pixel(image.width() - 6, y) != face) line = y;
    QVERIFY(line > 0);
    const int titleWidth = textWidth(box, box->title());
    QVERIFY(image.pixel(3, line) != face);                      // the line before the title
    QVERIFY(image.pixel(8 + titleWidth + 6, line) != face);      // and after it
    // Under the title the line is broken off, and the title's text reaches above and
    // below the line's row.
    const QRgb lineColour = image.pixel(image.width() - 6, line);
    int lineUnderTitle = 0, inkAbove = 0, inkBelow = 0;
    for (int x = 9; x < 8 + titleWidth; ++x) {
        lineUnderTitle += image.pixel(x, line) == lineColour;
        for (int y = 0; y < line; ++y) inkAbove += qGray(image.pixel(x, y)) < 64;
        for (int y = line + 2; y < line + 6; ++y) inkBelow += qGray(image.pixel(x, y)) < 64;
    }
    QVERIFY2(lineUnderTitle < titleWidth / 4, qPrintable(QString::number(lineUnderTitle)));
    QVERIFY(inkAbove > 0);
    QVERIFY(inkBelow > 0);
}

// The indicator's drawing is 13 pixels square, and the caption starts close to it.
void PlatformStyleTest::checkIndicatorsAre13Pixels()
{
    auto* check = ZelvoRectDemo->findChild<QCheckBox*>(QStringLiteral("ActiveAnimation"));
    QVERIFY(check);
    const QImage image = rendered(check);
    const QRgb face = image.pixel(image.width() - 1, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixel(x, y) != face) ink |= QRect(x, y, 1, 1);
    QCOMPARE(ink.width(), 13);
    QCOMPARE(ink.height(), 13);
    int captionStart = -1;
    for (int x = ink.right() + 1; x < image.width() && captionStart < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != face) {
                captionStart = x;
                break;
            }
    QVERIFY(captionStart > ink.right());
    QVERIFY2(captionStart - ink.right() <= 6, qPrintable(QString::number(captionStart - ink.right())));
}

QTEST_MAIN(PlatformStyleTest)
#include "PlatformStyleTest.moc"
