// A form as Qt Designer saves it, compiled by uic into this test.  The generated code calls
// the field properties' setters (setNormalPenColor) and, for the published properties,
// whose setters Designer marks as not Qt-named (stdset="0"), setProperty.  The same form
// loaded at run time through QUiLoader draws the same.

#include "TestControls.h"
#include "ui_DesignerForm.h"

#include <ZelvoEllipse.h>
#include <ZelvoRect.h>

#include <QFile>
#include <QTest>
#include <QUiLoader>

#include <memory>

using namespace Zelvo;

namespace {

const char kCentreMark[] = ":/designer/CentreMark.png";

// The form built by the code uic generated, or loaded through QUiLoader and the plugin.
std::unique_ptr<QWidget> buildForm(bool compiled)
{
    if (compiled) {
        auto form = std::make_unique<QWidget>();
        Ui::DesignerForm().setupUi(form.get());
        return form;
    }
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    QFile file(QStringLiteral(ZELVO_DESIGNER_FORM));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    return std::unique_ptr<QWidget>(loader.load(&file));
}

} // namespace

class DesignerUicTest : public QObject {
    Q_OBJECT
private slots:
    void setsWhatTheFormSays();
    void drawsTheFormsPictureAsCentreMark_data();
    void drawsTheFormsPictureAsCentreMark();
};

void DesignerUicTest::setsWhatTheFormSays()
{
    QWidget form;
    Ui::DesignerForm ui;
    ui.setupUi(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    TZelvoRect* rect = ui.rect;
    QCOMPARE(boundsOf(*rect), QRect(10, 20, 120, 90));
    QCOMPARE(rect->Cursor(), crHandPoint);
    QCOMPARE(rect->DefaultCursor(), crCross);
    QCOMPARE(rect->BoxSize(), 9);
    QCOMPARE(rect->BoxPos(), dbpOutside);
    QVERIFY(rect->DisplayInfo());
    QCOMPARE(rect->CenterMark(), cmCustom);
    QCOMPARE(rect->EnabledBoxes(), TZelvoBoxes(TZelvoBox::hzTopLeft) | TZelvoBox::hzBottomRight);
    QCOMPARE(rect->NormalPen()->Color(), clRed);
    QCOMPARE(rect->NormalPen()->Style(), psDash);
    QCOMPARE(rect->NormalPen()->Width(), 3);
    QCOMPARE(rect->ActivePen()->Mode(), pmXor);
    QCOMPARE(rect->NormalBrush()->Style(), bsCross);
    QCOMPARE(rect->NormalDisplayFont()->Name(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(rect->NormalDisplayFont()->Size(), 12);
    QCOMPARE(rect->NormalDisplayFont()->Style(), TFontStyles(fsBold) | fsItalic);
    QCOMPARE(rect->CustomCenterMark()->Width(), 9);
    QCOMPARE(rect->CustomCenterMark()->Height(), 9);
    // Fields the form leaves alone keep their defaults.
    QCOMPARE(rect->NormalPen()->Mode(), pmCopy);
    QCOMPARE(rect->ActiveDisplayFont()->Name(), TFont::DefaultName);

    QCOMPARE(ui.ellipse->ActiveBoxBrush()->Color(), clBlue);
    QCOMPARE(ui.ellipse->ActiveBoxBrush()->Alpha(), 128); // a translucent colour keeps its alpha
    QCOMPARE(ui.ellipse->activeBoxBrushColor(), QColor(0, 0, 255, 128));
    QCOMPARE(ui.ellipse->Width(), 135);
    QCOMPARE(ui.ellipse->CustomCenterMark()->Graphic(), nullptr);
}

void DesignerUicTest::drawsTheFormsPictureAsCentreMark_data()
{
    QTest::addColumn<bool>("compiled");
    QTest::newRow("uic") << true;
    QTest::newRow("QUiLoader") << false;
}

// The picture chosen in Designer is the centre mark, drawn exactly as the same picture
// given through the published CustomCenterMark.
void DesignerUicTest::drawsTheFormsPictureAsCentreMark()
{
    QFETCH(bool, compiled);
    std::unique_ptr<QWidget> form = buildForm(compiled);
    QVERIFY(form);
    auto* rect = form->findChild<TZelvoRect*>(QStringLiteral("rect"));
    QVERIFY(rect);
    const QImage drawn = rect->grab().toImage();
    // The picture's green middle at the shape's centre.
    QCOMPARE(drawn.pixelColor(rect->Width() / 2, rect->Height() / 2), QColor(0, 160, 0));

    TPicture picture;
    picture.LoadFromFile(QString::fromLatin1(kCentreMark));
    rect->SetCustomCenterMark(&picture);
    QCOMPARE(drawn, rect->grab().toImage());
}

QTEST_MAIN(DesignerUicTest)
#include "DesignerUicTest.moc"
