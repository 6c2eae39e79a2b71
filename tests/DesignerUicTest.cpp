// A form as Qt Designer saves it, compiled by uic into this test.  The generated code calls
// the field properties' setters (setNormalPenColor) and, for the published properties,
// whose setters Designer marks as not Qt-named (stdset="0"), setProperty.

#include "TestControls.h"
#include "ui_DesignerForm.h"

#include <ZelvoEllipse.h>
#include <ZelvoRect.h>

#include <QTest>

using namespace Zelvo;

class DesignerUicTest : public QObject {
    Q_OBJECT
private slots:
    void setsWhatTheFormSays();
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
    QCOMPARE(rect->NormalPen()->Color(), clRed);
    QCOMPARE(rect->NormalPen()->Style(), psDash);
    QCOMPARE(rect->NormalPen()->Width(), 3);
    QCOMPARE(rect->ActivePen()->Mode(), pmXor);
    QCOMPARE(rect->NormalBrush()->Style(), bsCross);
    QCOMPARE(rect->NormalDisplayFont()->Name(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(rect->NormalDisplayFont()->Size(), 12);
    QCOMPARE(rect->NormalDisplayFont()->Style(), TFontStyles(fsBold) | fsItalic);
    // Fields the form leaves alone keep their defaults.
    QCOMPARE(rect->NormalPen()->Mode(), pmCopy);
    QCOMPARE(rect->ActiveDisplayFont()->Name(), TFont::DefaultName);

    QCOMPARE(ui.ellipse->ActiveBoxBrush()->Color(), clBlue);
    QCOMPARE(ui.ellipse->Width(), 135);
}

QTEST_MAIN(DesignerUicTest)
#include "DesignerUicTest.moc"
