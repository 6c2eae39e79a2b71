// The demo's four forms, converted to .ui files and loaded through QUiLoader and the
// Designer plugin, give the widgets the pack's reader gives: each standard control as its
// Qt class and the four controls as themselves, with the same bounds, texts and, for the
// controls, every published value Designer edits.

#include <FormReader.h>
#include <FormToUi.h>
#include <Loadable.h>
#include <ZelvoSizingShape.h>

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUiLoader>

#include <memory>

using namespace Zelvo;

namespace {

// The widgets the form file made, by name: not a control's own inner widgets nor a menu.
QList<QWidget*> formWidgets(QWidget* root)
{
    QList<QWidget*> widgets;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (dynamic_cast<TLoadable*>(w) && !w->isWindow()) widgets << w;
    return widgets;
}

// What the user reads on a widget.
QString textOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* spin = qobject_cast<const QSpinBox*>(w))
        return QStringLiteral("%1 in %2..%3").arg(spin->value()).arg(spin->minimum()).arg(spin->maximum());
    if (auto* list = qobject_cast<const QComboBox*>(w)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        return QStringLiteral("entry %1 of %2").arg(list->currentIndex()).arg(entries.join(QLatin1Char('|')));
    }
    return w->windowTitle();
}

// The class QUiLoader is to make: the control itself, or the Qt class a standard control is.
QByteArray expectedClass(const QWidget* w)
{
    const QMetaObject* meta = w->metaObject();
    if (!qobject_cast<const TZelvoSizingShape*>(w))
        while (QByteArray(meta->className()).startsWith("Zelvo::")) meta = meta->superClass();
    return meta->className();
}

// The values our classes publish to Designer (QWidget's own, such as a font sized in
// pixels, are not all kept).
void compareControlValues(const QWidget* read, const QWidget* loaded)
{
    const QMetaObject* meta = read->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isDesignable() || !property.isWritable() || property.metaType().id() == QMetaType::QPixmap) continue;
        const QVariant value = property.read(read);
        QVERIFY2(property.read(loaded) == value,
                 qPrintable(read->objectName() + u'.' + QLatin1String(property.name()) + " differs"));
    }
}

} // namespace

class FormToUiTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAsThePackReads_data();
    void loadsAsThePackReads();
    void refusesAMalformedForm();
};

// A form of ours with a value other than its default in every kind of field Designer edits.
static const char kEveryKindOfValue[] = R"(object Root: TForm
  ClientWidth = 300
  ClientHeight = 200
  Caption = 'Every kind'
  object Shape: TZelvoRect
    Left = 10
    Top = 20
    Width = 150
    Height = 90
    Cursor = crHandPoint
    Hint = 'a hint'
    BoxSize = 7
    BoxPos = dbpOutside
    DisplayInfo = True
    DefaultCursor = crCross
    CenterMark = cmCross
    CenterMarkRadius = 9
    DisplayInfoFormat = '%w x %h'
    NormalPen.Color = clRed
    NormalPen.Style = psDash
    NormalPen.Width = 3
    ActivePen.Mode = pmXor
    NormalBrush.Style = bsCross
    NormalBrush.Alpha = 128
    NormalDisplayFont.Name = 'DejaVu Sans'
    NormalDisplayFont.Style = [fsBold, fsItalic]
    SnapGrid = 4
  end
end
)";

static QString demoForm(const char* name)
{
    QFile file(QStringLiteral(ZELVO_DEMO_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

void FormToUiTest::loadsAsThePackReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("controls"); // how many of the four controls the form holds
    QTest::newRow("main") << demoForm("main.frm") << 1;
    QTest::newRow("PenDialog") << demoForm("PenDialog.frm") << 0;
    QTest::newRow("BrushDialog") << demoForm("BrushDialog.frm") << 0;
    QTest::newRow("MoreCompsWin") << demoForm("MoreCompsWin.frm") << 4;
    QTest::newRow("every kind of value") << QString::fromLatin1(kEveryKindOfValue) << 1;
}

void FormToUiTest::loadsAsThePackReads()
{
    QFETCH(QString, text);
    QFETCH(int, controls);
    QVERIFY(!text.isEmpty());
    const std::unique_ptr<QWidget> read = ReadFormWithStandIns(text);

    QBuffer ui;
    ui.open(QIODevice::ReadWrite);
    QString error;
    QVERIFY2(SaveAsUi(read.get(), &ui, {QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR)}, &error), qPrintable(error));
    ui.seek(0);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    const std::unique_ptr<QWidget> loaded(loader.load(&ui));
    QVERIFY2(loaded, qPrintable(loader.errorString()));

    QCOMPARE(loaded->metaObject()->className(), expectedClass(read.get()));
    QCOMPARE(loaded->size(), read->size());
    QCOMPARE(loaded->windowTitle(), read->windowTitle());
    const QList<QWidget*> widgets = formWidgets(read.get());
    QVERIFY(widgets.size() >= std::max(controls, 1));
    int controlsSeen = 0;
    for (const QWidget* w : widgets) {
        const auto* twin = loaded->findChild<QWidget*>(w->objectName());
        QVERIFY2(twin, qPrintable(w->objectName()));
        QCOMPARE(twin->metaObject()->className(), expectedClass(w));
        QCOMPARE(twin->parentWidget()->objectName(), w->parentWidget()->objectName());
        QCOMPARE(twin->geometry(), w->geometry());
        QCOMPARE(textOf(twin), textOf(w));
        if (qobject_cast<const TZelvoSizingShape*>(w)) {
            ++controlsSeen;
            compareControlValues(w, twin);
        }
    }
    QCOMPARE(controlsSeen, controls);
}

void FormToUiTest::refusesAMalformedForm()
{
    QVERIFY_THROWS_EXCEPTION(EFormError, ReadFormWithStandIns(QStringLiteral("object A: TLabel\n  Left = \nend\n")));
}

QTEST_MAIN(FormToUiTest)
#include "FormToUiTest.moc"
