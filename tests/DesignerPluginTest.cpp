// The Qt Designer plugin: a form saved by Designer, loaded at run time through QUiLoader,
// gives working controls with the properties set there.  Where Designer's development
// files are installed, Designer's own editing core (run without a window) edits a control
// through its property sheet and saves the form.

#include "TestControls.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUiLoader>

#ifdef ZELVO_DESIGNER_CORE
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>
#endif

using namespace Zelvo;

namespace {

// One form for the run-time test, with a child for each of the four controls. Between them they
// set a number, an enum by its qualified name, a bool and a string, so each of these kinds of
// value has to pass from XML text into a control.
const char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>400</height></rect></property>
  <widget class="Zelvo::TZelvoRect" name="rect">
   <property name="geometry"><rect><x>10</x><y>20</y><width>120</width><height>90</height></rect></property>
   <property name="BoxSize"><number>9</number></property>
   <property name="BoxPos"><enum>Zelvo::dbpOutside</enum></property>
   <property name="DisplayInfo"><bool>true</bool></property>
   <property name="DisplayInfoFormat"><string>%w x %h</string></property>
  </widget>
  <widget class="Zelvo::TZelvoSquare" name="square">
   <property name="geometry"><rect><x>150</x><y>20</y><width>80</width><height>80</height></rect></property>
   <property name="CenterMark"><enum>Zelvo::cmCross</enum></property>
  </widget>
  <widget class="Zelvo::TZelvoCirc" name="circle">
   <property name="geometry"><rect><x>250</x><y>20</y><width>99</width><height>93</height></rect></property>
   <property name="AutoHideBoxes"><bool>true</bool></property>
  </widget>
  <widget class="Zelvo::TZelvoEllipse" name="ellipse">
   <property name="geometry"><rect><x>350</x><y>20</y><width>135</width><height>133</height></rect></property>
   <property name="CenterMarkRadius"><number>11</number></property>
  </widget>
 </widget>
</ui>
)";

// Gives the caller ownership of the root widget, or null when the form cannot be read. The error
// text is written in both cases, so callers test the pointer and use the text only to report a
// failure.
std::unique_ptr<QWidget> loadForm(const QByteArray& form, QString* error)
{
    QUiLoader loader;
    // Dropping the default search paths first leaves the directory added next as the only one
    // searched, so a copy of the plugin installed elsewhere cannot stand in for the one under
    // test.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    // QBuffer wants a pointer to a non-const QByteArray, hence the local copy, which has to
    // outlive the load call.
    QByteArray bytes(form);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> root(loader.load(&buffer));
    *error = loader.errorString();
    return root;
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared, except that initTestCase
// comes first and cleanupTestCase last, wherever they stand. A slot ending in _data supplies the
// rows for the slot it is named after. Order matters here: designerSavesEditedFieldsThatLoadBack
// changes the shared m_rect, while the tests after it build forms of their own.
class DesignerPluginTest : public QObject {
    Q_OBJECT
private slots:
    void loadsEachControlWithItsProperties();
#ifdef ZELVO_DESIGNER_CORE
    void initTestCase();
    void cleanupTestCase();
    void propertyEditorListsEachSettingOnce_data();
    void propertyEditorListsEachSettingOnce();
    void propertyEditorGroupsFieldsByObject_data();
    void propertyEditorGroupsFieldsByObject();
    void designerSavesEditedFieldsThatLoadBack();
    void propertyEditorShowsDroppedControlQuietly_data();
    void propertyEditorShowsDroppedControlQuietly();
    void designerEditsCentreMarkPixmap();

private:
    // Searches every category for an entry whose name equals className and returns the XML of the
    // first match, or an empty string when there is none. The comparison is with the entry's name,
    // not with the class written in its XML.
    QString widgetBoxXml(const QString& className) const;
    // Looks up the property sheet that Designer keeps for an object. Callers only borrow the
    // pointer and must not delete it.
    QDesignerPropertySheetExtension* sheetOf(QObject* object) const;

    // Created with this test object as its QObject parent, yet deleted by hand in cleanupTestCase
    // so that it goes at a known moment.
    QDesignerFormEditorInterface* m_core = nullptr;
    // Owned by m_formHost as its parent widget, so it is valid only until cleanupTestCase resets
    // the host.
    QDesignerFormWindowInterface* m_formWindow = nullptr;
    // Belongs to the form in m_formWindow. Loading other contents into that window would leave
    // this pointer dangling, which is why tests that need another form create another window.
    TZelvoRect* m_rect = nullptr;
    // Parent of the widget box, the property editor and the form windows. No code here shows it.
    std::unique_ptr<QWidget> m_formHost;
#endif
};

// Repeats the loader setup of loadForm instead of calling it, because the loader itself is needed
// to ask which widgets the plugin offers. Checking that first separates a plugin that was not
// found from a form that was read wrongly.
void DesignerPluginTest::loadsEachControlWithItsProperties()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    for (const char* name : {"Zelvo::TZelvoRect", "Zelvo::TZelvoSquare", "Zelvo::TZelvoCirc", "Zelvo::TZelvoEllipse"})
        QVERIFY2(loader.availableWidgets().contains(QLatin1String(name)), name);

    QByteArray form(kForm);
    QBuffer buffer(&form);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> root(loader.load(&buffer));
    QVERIFY2(root, qPrintable(loader.errorString()));

    // The lookup goes by type as well as by name, so a plain widget created under the name "rect"
    // in place of the control would give null and fail here.
    auto* rect = root->findChild<TZelvoRect*>(QStringLiteral("rect"));
    QVERIFY(rect);
    QCOMPARE(boundsOf(*rect), QRect(10, 20, 120, 90));
    QCOMPARE(rect->BoxSize(), 9);
    QCOMPARE(rect->BoxPos(), dbpOutside);
    QVERIFY(rect->DisplayInfo());
    QCOMPARE(rect->DisplayInfoFormat(), QStringLiteral("%w x %h"));
    // Loaded at run time, not in Designer: the controls are not in design state.
    QVERIFY(!rect->ComponentState().testFlag(csDesigning));

    auto* square = root->findChild<TZelvoSquare*>(QStringLiteral("square"));
    QVERIFY(square);
    QCOMPARE(square->CenterMark(), cmCross);
    auto* circle = root->findChild<TZelvoCirc*>(QStringLiteral("circle"));
    QVERIFY(circle);
    QVERIFY(circle->AutoHideBoxes());
    // The form gives the circle 99 by 93. The width must come back as 99, so loading does not
    // shrink it to the smaller side.
    QCOMPARE(circle->Width(), 99);
    auto* ellipse = root->findChild<TZelvoEllipse*>(QStringLiteral("ellipse"));
    QVERIFY(ellipse);
    QCOMPARE(ellipse->CenterMarkRadius(), 11);
}

#ifdef ZELVO_DESIGNER_CORE

// The control gets nothing but a geometry, so any other property of it found in the saved form
// later must come from an edit made by the test.
const char kDesignerForm[] = R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
  <widget class="Zelvo::TZelvoRect" name="rect">
   <property name="geometry"><rect><x>10</x><y>20</y><width>120</width><height>90</height></rect></property>
  </widget>
 </widget>
</ui>
)";

namespace {

// Collects the warnings Qt reports while it lives, and passes them on to Qt Test's log.
class WarningLog {
public:
    // Installing a handler returns the one it replaces. That one is kept both for passing messages
    // on and for putting it back in the destructor.
    WarningLog() : m_previous(qInstallMessageHandler(&WarningLog::handle)) { s_current = this; }
    ~WarningLog()
    {
        // The old handler goes back before the pointer is cleared, because handle uses s_current
        // without checking it for null.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy would restore the handler a second time from its own destructor and clear s_current
    // while the first log might still be in use.
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Whatever is neither debug nor info is recorded, so critical messages count as well as
        // warnings.
        if (type != QtDebugMsg && type != QtInfoMsg) s_current->warnings << message;
        if (s_current->m_previous) s_current->m_previous(type, context, message);
    }

    // Qt takes a plain function as message handler, with no room for an object pointer, so the
    // live log is reached through this static. That allows one log at a time.
    static inline WarningLog* s_current = nullptr;
    QtMessageHandler m_previous;
};

// A form holding one widget, given as the <widget> element of a widget box entry.
QString formWith(const QString& entryXml)
{
    // Cuts from the first opening tag to the end of the last closing tag, so widgets nested inside
    // the entry stay whole and the surrounding ui element is left out. The entry must contain a
    // widget element.
    const qsizetype begin = entryXml.indexOf(QLatin1String("<widget"));
    // The closing tag is 9 characters long, and its length is added to include it. For
    // "<ui><widget></widget></ui>", begin is 4, the last closing tag starts at 12 and end is 21,
    // so 17 characters are kept.
    const qsizetype end = entryXml.lastIndexOf(QLatin1String("</widget>")) + qsizetype(qstrlen("</widget>"));
    return QStringLiteral("<ui version=\"4.0\"><class>Form</class><widget class=\"QWidget\" name=\"Form\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>"
                          "%1</widget></ui>")
        .arg(entryXml.mid(begin, end - begin));
}

} // namespace

void DesignerPluginTest::initTestCase()
{
    // Designer's core finds the plugin in <library path>/designer when it is created.
    QCoreApplication::addLibraryPath(QStringLiteral(ZELVO_LIBRARY_PATH));
    QDesignerComponents::initializeResources();
    // The plugins are initialised on this core, so the library path above has to be in place
    // already. The widget box, property editor and integration that follow are all built on the
    // core too.
    m_core = QDesignerComponents::createFormEditor(this);
    QDesignerComponents::initializePlugins(m_core);
    m_formHost = std::make_unique<QWidget>();
    // What Designer's main window sets up around its core.
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, m_formHost.get()));
    m_core->setPropertyEditor(QDesignerComponents::createPropertyEditor(m_core, m_formHost.get()));
    m_core->setIntegration(new QDesignerIntegration(m_core, m_core));
    m_formWindow = m_core->formWindowManager()->createFormWindow(m_formHost.get());
    QVERIFY(m_formWindow->setContents(QString::fromLatin1(kDesignerForm)));
    m_rect = m_formWindow->mainContainer()->findChild<TZelvoRect*>(QStringLiteral("rect"));
    QVERIFY2(m_rect, "Designer did not create the control from the plugin");
    // The opposite of the run-time test: a control created inside Designer must know that it is
    // being designed.
    QVERIFY(m_rect->ComponentState().testFlag(csDesigning));
}

void DesignerPluginTest::cleanupTestCase()
{
    // The host goes first, since the widget box, property editor and form window it owns were all
    // built on the core and must not outlive it.
    m_formHost.reset();
    // Deleting a QObject removes it from its parent's children, so the test object does not delete
    // the core again.
    delete m_core;
}

QDesignerPropertySheetExtension* DesignerPluginTest::sheetOf(QObject* object) const
{
    return qt_extension<QDesignerPropertySheetExtension*>(m_core->extensionManager(), object);
}

// A false in the second column means the property exists but is hidden. It does not mean that the
// name is unknown to the sheet.
void DesignerPluginTest::propertyEditorListsEachSettingOnce_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("listed");
    // Position and size in one place: Qt's geometry.
    QTest::newRow("geometry") << "geometry" << true;
    for (const char* repeated : {"Left", "Top", "Width", "Height"}) QTest::newRow(repeated) << repeated << false;
    // The platform's cursor, by name, instead of QWidget's.
    QTest::newRow("Cursor") << "Cursor" << true;
    // Differs from the row before it only in the case of the first letter, so the two properties
    // must be told apart by exact spelling.
    QTest::newRow("cursor") << "cursor" << false;
    QTest::newRow("DefaultCursor") << "DefaultCursor" << true;
    // Owned pens, brushes and fonts field by field.
    for (const char* field : {"normalPenColor", "normalPenStyle", "normalPenWidth", "normalPenMode", "activeBoxPenMode",
                              "normalBrushColor", "activeBoxBrushStyle", "normalDisplayFontName",
                              "normalDisplayFontSize", "activeDisplayFontStyle", "activeDisplayFontColor"})
        QTest::newRow(field) << field << true;
    QTest::newRow("customCenterMarkPixmap") << "customCenterMarkPixmap" << true;
    // Not what Designer has no editor for: the owned objects themselves, the menu, the events.
    for (const char* object : {"NormalPen", "ActiveBoxBrush", "NormalDisplayFont", "CustomCenterMark", "PopupMenu",
                               "OnResize", "OnPaint", "OnContextPopup"})
        QTest::newRow(object) << object << false;
    QTest::newRow("BoxSize") << "BoxSize" << true;
    for (const char* option : {"KeyboardSizing", "SizingModifiers", "SnapGrid", "SnapDistance", "KeepInParent",
                               "AspectRatio", "EnabledBoxes"})
        QTest::newRow(option) << option << true;
}

void DesignerPluginTest::propertyEditorListsEachSettingOnce()
{
    QFETCH(QString, property);
    QFETCH(bool, listed);
    QDesignerPropertySheetExtension* sheet = sheetOf(m_rect);
    QVERIFY(sheet);
    const int index = sheet->indexOf(property);
    // An unknown name gives -1 and fails even in the rows that expect a hidden property, so a
    // misspelt row cannot pass by accident.
    QVERIFY(index >= 0);
    QCOMPARE(sheet->isVisible(index), listed);
    if (listed) QVERIFY(sheet->isEnabled(index));
}

// A field is grouped under the object it belongs to, and similar names must not run together:
// activeBrushStyle goes to ActiveBrush but activeBoxBrushColor to ActiveBoxBrush. A plain setting
// such as BoxSize falls under the class name.
void DesignerPluginTest::propertyEditorGroupsFieldsByObject_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("group");
    QTest::newRow("normalPenColor") << "normalPenColor" << "NormalPen";
    QTest::newRow("normalBoxPenWidth") << "normalBoxPenWidth" << "NormalBoxPen";
    QTest::newRow("activeBrushStyle") << "activeBrushStyle" << "ActiveBrush";
    QTest::newRow("activeBoxBrushColor") << "activeBoxBrushColor" << "ActiveBoxBrush";
    QTest::newRow("normalDisplayFontSize") << "normalDisplayFontSize" << "NormalDisplayFont";
    QTest::newRow("customCenterMarkPixmap") << "customCenterMarkPixmap" << "CustomCenterMark";
    QTest::newRow("BoxSize") << "BoxSize" << "Zelvo::TZelvoRect";
}

void DesignerPluginTest::propertyEditorGroupsFieldsByObject()
{
    QFETCH(QString, property);
    QFETCH(QString, group);
    QDesignerPropertySheetExtension* sheet = sheetOf(m_rect);
    QCOMPARE(sheet->propertyGroup(sheet->indexOf(property)), group);
}

// Edits as the property editor does (one undoable property change each), saves the form,
// and loads the saved form at run time.
void DesignerPluginTest::designerSavesEditedFieldsThatLoadBack()
{
    QDesignerFormWindowCursorInterface* cursor = m_formWindow->cursor();
    cursor->setWidgetProperty(m_rect, QStringLiteral("normalPenColor"), QColor(Qt::red));
    // Designer's colour editor keeps an alpha.
    cursor->setWidgetProperty(m_rect, QStringLiteral("normalBrushColor"), QColor(0, 255, 0, 128));
    cursor->setWidgetProperty(m_rect, QStringLiteral("normalPenWidth"), 4);
    // Enums and flags are handed over as plain integers, but the saved form must spell them by
    // name, which the patterns below check.
    cursor->setWidgetProperty(m_rect, QStringLiteral("activeBrushStyle"), int(bsDiagCross));
    cursor->setWidgetProperty(m_rect, QStringLiteral("normalDisplayFontStyle"), int(fsBold | fsUnderline));
    cursor->setWidgetProperty(m_rect, QStringLiteral("Cursor"), int(crHandPoint));
    // Top left is given first here, while the saved text is expected to list hzBottomRight first,
    // so the order of the names does not follow the order of this expression.
    cursor->setWidgetProperty(m_rect, QStringLiteral("EnabledBoxes"), int(TZelvoBox::hzTopLeft) | int(TZelvoBox::hzBottomRight));
    // The control itself changed at once.
    QCOMPARE(m_rect->NormalPen()->Color(), clRed);
    QCOMPARE(m_rect->NormalPen()->Width(), 4);
    QCOMPARE(m_rect->NormalBrush()->Color(), clLime);
    // The control holds transparency apart from colour: (0, 255, 0, 128) must read back as clLime
    // with an alpha of 128.
    QCOMPARE(m_rect->NormalBrush()->Alpha(), 128);
    QCOMPARE(m_rect->Cursor(), crHandPoint);

    const QString ui = m_formWindow->contents();
    // Searches anywhere in the saved text. The patterns allow any white space between elements, an
    // optional scope before enum names and, for some properties, extra attributes on the tag, so
    // they check values and not layout.
    const auto saved = [&ui](const QString& pattern) {
        return QRegularExpression(pattern).match(ui).hasMatch();
    };
    // Opaque red must be written without an alpha attribute, while the brush colour in the next
    // check must carry alpha="128".
    QVERIFY2(saved(QStringLiteral(R"(<property name="normalPenColor">\s*<color>\s*<red>255</red>\s*<green>0</green>\s*<blue>0</blue>)")), qPrintable(ui));
    QVERIFY2(saved(QStringLiteral(R"(<property name="normalBrushColor">\s*<color alpha="128">\s*<red>0</red>\s*<green>255</green>)")), qPrintable(ui));
    QVERIFY2(saved(QStringLiteral(R"(<property name="normalPenWidth">\s*<number>4</number>)")), qPrintable(ui));
    QVERIFY2(saved(QStringLiteral(R"(<property name="activeBrushStyle">\s*<enum>[\w:]*bsDiagCross</enum>)")), qPrintable(ui));
    QVERIFY2(saved(QStringLiteral(R"(<property name="normalDisplayFontStyle">\s*<set>[\w:]*fsBold\|[\w:]*fsUnderline</set>)")), qPrintable(ui));
    QVERIFY2(saved(QStringLiteral(R"(<property name="Cursor"[^>]*>\s*<enum>[\w:]*crHandPoint</enum>)")), qPrintable(ui));
    // A set of boxes, as Designer edits flags.
    QVERIFY2(saved(QStringLiteral(R"(<property name="EnabledBoxes"[^>]*>\s*<set>Zelvo::Boxes::hzBottomRight\|Zelvo::Boxes::hzTopLeft</set>)")), qPrintable(ui));
    // Only what was edited is saved.
    QVERIFY2(!ui.contains(QLatin1String("activePenColor")), qPrintable(ui));

    QString error;
    std::unique_ptr<QWidget> root = loadForm(ui.toUtf8(), &error);
    QVERIFY2(root, qPrintable(error));
    auto* rect = root->findChild<TZelvoRect*>(QStringLiteral("rect"));
    QVERIFY(rect);
    QCOMPARE(boundsOf(*rect), QRect(10, 20, 120, 90));
    QCOMPARE(rect->NormalPen()->Color(), clRed);
    QCOMPARE(rect->NormalPen()->Width(), 4);
    // The saved pen colour names no alpha, so loading it has to give a fully opaque pen.
    QCOMPARE(rect->NormalPen()->Alpha(), 255);
    QCOMPARE(rect->NormalBrush()->Color(), clLime);
    QCOMPARE(rect->NormalBrush()->Alpha(), 128);
    QCOMPARE(rect->ActiveBrush()->Style(), bsDiagCross);
    QCOMPARE(rect->NormalDisplayFont()->Style(), TFontStyles(fsBold) | fsUnderline);
    QCOMPARE(rect->Cursor(), crHandPoint);
    QCOMPARE(rect->EnabledBoxes(), TZelvoBoxes(TZelvoBox::hzTopLeft) | TZelvoBox::hzBottomRight);
    // This pen was neither edited nor saved, so it must still be black after loading.
    QCOMPARE(rect->ActivePen()->Color(), clBlack);
}

// What a drag from the widget box drops: the entry's XML.
QString DesignerPluginTest::widgetBoxXml(const QString& className) const
{
    QDesignerWidgetBoxInterface* box = m_core->widgetBox();
    for (int c = 0; c < box->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category category = box->category(c);
        for (int w = 0; w < category.widgetCount(); ++w)
            if (category.widget(w).name() == className) return category.widget(w).domXml();
    }
    return {};
}

void DesignerPluginTest::propertyEditorShowsDroppedControlQuietly_data()
{
    QTest::addColumn<QString>("className");
    for (const char* name : {"Zelvo::TZelvoRect", "Zelvo::TZelvoSquare", "Zelvo::TZelvoCirc", "Zelvo::TZelvoEllipse"})
        QTest::newRow(name) << name;
}

// Drops the control on a new form and selects it, then the form, then it again: each
// selection rebuilds the property editor, which warns of any listed property it cannot edit.
void DesignerPluginTest::propertyEditorShowsDroppedControlQuietly()
{
    QFETCH(QString, className);
    const QString entry = widgetBoxXml(className);
    QVERIFY2(!entry.isEmpty(), "not in the widget box");

    // Starts before the form window is created, so warnings from building the form count as well
    // as those from selecting the control.
    WarningLog log;
    QDesignerFormWindowManagerInterface* manager = m_core->formWindowManager();
    std::unique_ptr<QDesignerFormWindowInterface> form(manager->createFormWindow(m_formHost.get()));
    QVERIFY(form->setContents(formWith(entry)));
    QWidget* control = nullptr;
    // The search returns every widget below the container, including any helpers, so the control
    // is picked by its exact class name.
    for (QWidget* child : form->mainContainer()->findChildren<QWidget*>())
        if (className == QLatin1String(child->metaObject()->className())) control = child;
    QVERIFY2(control, "the form has no such control");
    manager->setActiveFormWindow(form.get());
    for (QWidget* selected : {control, form->mainContainer(), control}) {
        // Passing false keeps the property editor from being updated for the empty selection in
        // between, so it goes straight from one object to the next.
        form->clearSelection(false);
        form->selectWidget(selected);
        // The editor may follow the selection only after events have been processed, so this polls
        // until it shows the selected object or the wait times out.
        QTRY_COMPARE(m_core->propertyEditor()->object(), selected);
    }

    // The editor lets go of the control and the shared form becomes active before this form is
    // destroyed, so neither is left referring to deleted objects. The log is checked after that,
    // so warnings from the teardown count too.
    m_core->propertyEditor()->setObject(nullptr);
    manager->setActiveFormWindow(m_formWindow);
    form.reset();
    QVERIFY2(log.warnings.isEmpty(), qPrintable(log.warnings.join(QLatin1Char('\n'))));
}

// Opens the form of DesignerUicTest, whose rectangle has a picture from a resource file, as
// Designer opens a file; gives the ellipse the same picture as the property editor does
// after the resource chooser; saves, loads what was saved, and resets the picture.
void DesignerPluginTest::designerEditsCentreMarkPixmap()
{
    const QString property = QStringLiteral("customCenterMarkPixmap");
    std::unique_ptr<QDesignerFormWindowInterface> form(m_core->formWindowManager()->createFormWindow(m_formHost.get()));
    QFile file(QStringLiteral(ZELVO_DESIGNER_FORM));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The name is set before the contents are read, so that the form's relative reference to
    // DesignerForm.qrc has a directory to be resolved against.
    form->setFileName(file.fileName());
    QVERIFY(form->setContents(&file));
    // Designer registers a form's resource files while it is the active form.
    m_core->formWindowManager()->setActiveFormWindow(form.get());
    auto* rect = form->mainContainer()->findChild<TZelvoRect*>(QStringLiteral("rect"));
    auto* ellipse = form->mainContainer()->findChild<TZelvoEllipse*>(QStringLiteral("ellipse"));
    QVERIFY(rect && ellipse);
    QCOMPARE(rect->CustomCenterMark()->Width(), 9);
    QDesignerPropertySheetExtension* rectSheet = sheetOf(rect);
    const int index = rectSheet->indexOf(property);
    QVERIFY(rectSheet->isChanged(index));

    QCOMPARE(ellipse->CustomCenterMark()->Graphic(), nullptr);
    // The value comes from the rectangle's property sheet, not from the control's pixmap, so it
    // still carries the resource reference that the saved form has to name.
    form->cursor()->setWidgetProperty(ellipse, property, rectSheet->property(index));
    QCOMPARE(ellipse->CustomCenterMark()->Width(), 9);

    const QString ui = form->contents();
    const QRegularExpression saved(QStringLiteral(
        R"(<property name="customCenterMarkPixmap">\s*<pixmap resource="DesignerForm.qrc">:/designer/CentreMark.png</pixmap>)"));
    // Two matches are needed: the rectangle's picture, which came with the file, and the
    // ellipse's, which was set just now.
    QVERIFY2(ui.count(saved) == 2, qPrintable(ui));

    QString error;
    std::unique_ptr<QWidget> root = loadForm(ui.toUtf8(), &error);
    QVERIFY2(root, qPrintable(error));
    auto* loaded = root->findChild<TZelvoEllipse*>(QStringLiteral("ellipse"));
    QVERIFY(loaded);
    const QImage picture(QStringLiteral(":/designer/CentreMark.png"));
    // QImage equality requires the same pixel format, so the picture is converted to the 32-bit
    // format without alpha in which the control's pixmap is expected back.
    QCOMPARE(loaded->customCenterMarkPixmap().toImage(), picture.convertToFormat(QImage::Format_RGB32));

    // The property editor's reset button empties it again.
    form->cursor()->resetWidgetProperty(ellipse, property);
    QCOMPARE(ellipse->CustomCenterMark()->Graphic(), nullptr);
    // The local form is destroyed when this function returns, so the shared form is made active
    // again first.
    m_core->formWindowManager()->setActiveFormWindow(m_formWindow);
}

#endif

// Supplies a main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DesignerPluginTest)
#include "DesignerPluginTest.moc"
