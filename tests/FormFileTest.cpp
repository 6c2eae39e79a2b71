// Form files: what is written for a control, exact round trips, loading through the
// setters, and a clear error with nothing built for every kind of bad file.

#include <FormReader.h>
#include <FormStandIns.h>
#include <FormWriter.h>
#include <Forms.h>
#include <StandardClasses.h>
#include <StdCtrls.h>
#include <ClassRegistry.h>
#include <FormStandIns.h>
#include <Published.h>
#include <ZelvoCirc.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSizingShape.h>

#include <QScopeGuard>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace Zelvo;

namespace {

// A component with the value kinds the controls do not have.
class TSampleList : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
public:
    using TGraphicControl::TGraphicControl;
    // The accessors are plain and fire no event, so a value read from a form file can be compared
    // directly with what the property holds. QStringList and QByteArray stand for the multi-line
    // kinds of value: a list in round brackets and hexadecimal data in braces.
    QStringList Lines() const { return m_lines; }
    void SetLines(const QStringList& lines) { m_lines = lines; }
    QByteArray Data() const { return m_data; }
    void SetData(const QByteArray& data) { m_data = data; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }

private:
    QStringList m_lines;
    QByteArray m_data;
    QString m_caption;
    // A form that leaves the colour at clBtnFace is written without a Color line.
    // focusControlRoundTrips depends on this, because its expected text gives the root four bounds
    // lines and nothing else.
    TColor m_color = clBtnFace;
};

// A component with floating-point properties: a double at 0 by default, as AspectRatio
// will be, and a float at 1, so that a zero of either sign is stored.
class TSampleRatio : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(double AspectRatio READ AspectRatio WRITE SetAspectRatio)
    Q_PROPERTY(float Scale READ Scale WRITE SetScale)
public:
    using TGraphicControl::TGraphicControl;
    double AspectRatio() const { return m_ratio; }
    void SetAspectRatio(double ratio) { m_ratio = ratio; }
    float Scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }

private:
    // A value equal to the default is left out of the file, so the rows of
    // decimalsRoundTripExactly give this property no zero. They look for a written line and would
    // not find one.
    double m_ratio = 0;
    float m_scale = 1;
};

// A form that binds one field of its layout, as the demo's forms bind theirs.
class TProbeForm : public TForm {
    Q_OBJECT
public:
    // LoadLayout must come before Field, as the button exists only once the layout has been read.
    // Both run in this constructor's body, when the object is already a TProbeForm and its
    // counters are initialised. The virtual Loaded() therefore reaches the override below, and its
    // count is not reset afterwards.
    TProbeForm(const QString& layoutFile)
    {
        LoadLayout(layoutFile, {});
        // Field throws when the layout has no child of this name and class. The exception leaves
        // the constructor, so no half-bound form exists for the caller to use.
        OKbtn = Field<TButton>("OKbtn");
    }
    TButton* OKbtn = nullptr;
    int loadedCalls = 0;

protected:
    // The geometry is recorded before TForm::Loaded() is called, so nothing the base class does
    // there can have placed the controls. The search looks for TGraphicControl descendants, which
    // is why the layout's TButton adds no entry to the list.
    void Loaded() override
    {
        ++loadedCalls;
        for (const TGraphicControl* control : findChildren<TGraphicControl*>()) controlsAtLoaded << control->geometry();
        TForm::Loaded();
    }

public:
    // The entries follow the order in which findChildren meets the controls, parents before
    // children and siblings in order of creation. For a flat layout that is the order of the file.
    QList<QRect> controlsAtLoaded; // the widgets' geometry when the form's Loaded() ran
};

// The bounds and both fonts are written in full even where they hold their defaults, while
// untouched pens, brushes and flags leave no line. The comparison is for the whole text, so the
// order of lines, the indentation and the final newline all count.
const QString kDefaultRect = QStringLiteral(
    "object sr: TZelvoRect\n"
    "  Left = 100\n"
    "  Top = 122\n"
    "  Width = 100\n"
    "  Height = 100\n"
    "  NormalDisplayFont.Charset = DEFAULT_CHARSET\n"
    "  NormalDisplayFont.Color = clWindowText\n"
    "  NormalDisplayFont.Height = -11\n"
    "  NormalDisplayFont.Name = 'MS Shell Dlg 2'\n"
    "  NormalDisplayFont.Style = []\n"
    "  ActiveDisplayFont.Charset = DEFAULT_CHARSET\n"
    "  ActiveDisplayFont.Color = clWindowText\n"
    "  ActiveDisplayFont.Height = -11\n"
    "  ActiveDisplayFont.Name = 'MS Shell Dlg 2'\n"
    "  ActiveDisplayFont.Style = []\n"
    "  DisplayInfoFormat = 'w: %w h: %h l: %l t: %t'\n"
    "end\n");

// Every stored property away from its default, events bound, and a nested control.
const QString kEverythingChanged = QStringLiteral(
    "object Form: TSampleList\n"
    "  Left = -20\n"
    "  Top = 0\n"
    "  Width = 640\n"
    "  Height = 480\n"
    "  Lines = (\n"
    "    'first'\n"
    "    'it''s'\n"
    "    '')\n"
    "  Data = {\n"
    "    00FF10}\n"
    "  Caption = 'Zelvo '#269'elva'#13#10'line '#55357#56354\n"
    "  Color = $00FF8000\n"
    "  object sr: TZelvoRect\n"
    "    Tag = -7\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 640\n"
    "    Height = 480\n"
    "    Cursor = crHandPoint\n"
    "    Hint = 'Drag me baby!'\n"
    "    NormalBrush.Color = clSkyBlue\n"
    "    NormalBrush.Style = bsBDiagonal\n"
    "    NormalBrush.Alpha = 128\n"
    "    NormalPen.Color = clRed\n"
    "    NormalPen.Mode = pmXor\n"
    "    NormalPen.Style = psDash\n"
    "    NormalPen.Width = 3\n"
    "    NormalPen.Alpha = 0\n"
    "    ActiveBrush.Color = clBtnFace\n"
    "    ActivePen.Width = 2\n"
    "    NormalBoxBrush.Style = bsClear\n"
    "    NormalBoxPen.Color = $00102030\n"
    "    ActiveBoxAnimation = True\n"
    "    ActiveBoxBrush.Color = clYellow\n"
    "    ActiveBoxPen.Style = psDot\n"
    "    BoxSize = 7\n"
    "    BoxPos = dbpOutside\n"
    "    AutoHideBoxes = True\n"
    "    DisplayInfo = True\n"
    "    NormalDisplayFont.Charset = EASTEUROPE_CHARSET\n"
    "    NormalDisplayFont.Color = clNavy\n"
    "    NormalDisplayFont.Height = -13\n"
    "    NormalDisplayFont.Name = 'Tahoma'\n"
    "    NormalDisplayFont.Style = [fsBold, fsItalic]\n"
    "    ActiveDisplayFont.Charset = DEFAULT_CHARSET\n"
    "    ActiveDisplayFont.Color = clWindowText\n"
    "    ActiveDisplayFont.Height = -11\n"
    "    ActiveDisplayFont.Name = 'MS Shell Dlg 2'\n"
    "    ActiveDisplayFont.Style = [fsUnderline]\n"
    "    ActiveAnimation = True\n"
    "    DefaultCursor = crHandPoint\n"
    "    CenterMark = cmXMark\n"
    "    CenterMarkRadius = -3\n"
    "    DisplayInfoFormat = '%w x %h'#13#10'l: %l'\n"
    "    Anchors = [akLeft, akRight, akBottom]\n"
    "    Align = alClient\n"
    "    ShowHint = True\n"
    "    ParentShowHint = False\n"
    "    OnResize = srResize\n"
    "    OnMouseMove = srMouseMove\n"
    "    OnPaint = srPaint\n"
    "    object inner: TZelvoCirc\n"
    "      Left = 5\n"
    "      Top = 6\n"
    "      Width = 99\n"
    "      Height = 93\n"
    "    end\n"
    "  end\n"
    "end\n");

// Supplies the handlers that the test layouts name and counts the Resize events that arrive
// through srResize. The lambda for it captures this, so a Recorder must outlive every control
// bound to it. The tests declare it before the form, which is then destroyed first.
struct Recorder {
    int resizes = 0;
    // Each entry pairs a name with an event type, and both matter to the reader. A name that is
    // not in the table is reported as not found, while srResize given to OnMouseDown is refused
    // because TNotifyEvent is not that event's type.
    THandlerTable handlers()
    {
        return THandlerTable{MakeHandler<TNotifyEvent>(QStringLiteral("srResize"), [this](TObject*) { ++resizes; }),
                             MakeHandler<TMouseMoveEvent>(QStringLiteral("srMouseMove"),
                                                          [](TObject*, TShiftState, int, int) {}),
                             MakeHandler<TNotifyEvent>(QStringLiteral("srPaint"), [](TObject*) {})};
    }
};

} // namespace

// QTest runs each private slot as a test. A slot with the suffix _data fills the table for the
// slot of the same name, which then runs once per row and fetches the columns by name with QFETCH.
// A test function that is not declared here as a slot is not run.
class FormFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultRectangleStoresPositionFontsAndTemplate();
    void everythingRoundTripsExactly();
    void readingUsesSettersWithoutResize();
    void flagLeavesPropertyOut_data();
    void flagLeavesPropertyOut();
    void readerWritesAsQtPropertyWriteDoes_data();
    void readerWritesAsQtPropertyWriteDoes();
    void objectsOfOneClassReadAsEachAlone();
    void pictureRoundTrips();
    void focusControlRoundTrips_data();
    void focusControlRoundTrips();
    void badFiles_data();
    void badFiles();
    void enumNumbersWithinWhatTheTypeHolds_data();
    void enumNumbersWithinWhatTheTypeHolds();
    void alphaStoredOnlyWhenTranslucent_data();
    void alphaStoredOnlyWhenTranslucent();
    void badFileIntoExistingRootChangesNothing_data();
    void badFileIntoExistingRootChangesNothing();
    void formFieldsAreBoundChecked_data();
    void formFieldsAreBoundChecked();
    void controlsArePlacedBeforeAnyLoaded();
    void decimalsRoundTripExactly_data();
    void decimalsRoundTripExactly();
    void decimalSpellingsRead_data();
    void decimalSpellingsRead();
    void nonFiniteValuesDoNotReadBack_data();
    void nonFiniteValuesDoNotReadBack();
    void demoFormsReadAndWriteByteForByte_data();
    void demoFormsReadAndWriteByteForByte();
    void demoFormsWriteBackUnchanged_data();
    void demoFormsWriteBackUnchanged();
};

// Runs once before the other slots. The reader creates objects from the class names in the text,
// so a class must be registered before a layout can mention it as a child or as a root to be
// created. TProbeForm needs no registration, since its layout is read into a form that already
// exists.
void FormFileTest::initTestCase()
{
    RegisterZelvoComponents();
    RegisterStandardClasses();
    RegisterClass<TSampleList>();
    RegisterClass<TSampleRatio>();
}

void FormFileTest::formFieldsAreBoundChecked_data()
{
    QTest::addColumn<QString>("child"); // the layout's one child
    QTest::addColumn<QString>("error"); // empty: the field binds
    QTest::newRow("present") << "object OKbtn: TButton\n  end" << "";
    // A button under another name and a label under the right name give the same message. Field
    // asks for name and class together and does not say which of them failed.
    QTest::newRow("missing") << "object Other: TButton\n  end" << "The layout of Probe has no OKbtn of class TButton";
    QTest::newRow("of another class") << "object OKbtn: TLabel\n  end" << "The layout of Probe has no OKbtn of class TButton";
}

// A form whose layout lacks a field it binds fails with an error naming the field, instead
// of going on with a null field.  Loading ends once, with the form's Loaded().
void FormFileTest::formFieldsAreBoundChecked()
{
    QFETCH(QString, child);
    QFETCH(QString, error);
    // The directory and the file in it are removed when this object goes out of scope, including
    // when a check fails and returns early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Probe.frm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("object Probe: TProbeForm\n  %1\nend\n").arg(child).toUtf8());
    // QFile buffers what is written, and the form opens the file again by its path. Without
    // closing first, the form could read an empty or cut-off layout.
    file.close();

    // The text stays empty when construction succeeds, which is what the row that binds expects.
    // One comparison at the end thus covers both outcomes, and a failure row that raised no
    // exception would be caught there too.
    QString message;
    try {
        TProbeForm form(file.fileName());
        QVERIFY(form.OKbtn);
        QCOMPARE(form.OKbtn->objectName(), QStringLiteral("OKbtn"));
        // One call shows that loading ended once for the whole form, and not again when the
        // constructor bound its field. Loading() must be off by then, since the constructor has
        // returned.
        QCOMPARE(form.loadedCalls, 1);
        QVERIFY(!form.Loading());
    } catch (const Exception& e) {
        message = e.Message();
    }
    QCOMPARE(message, error);
}

// The form is loaded before its controls, so its Loaded() runs before theirs: by then every
// control of the file already stands where the file puts it.
void FormFileTest::controlsArePlacedBeforeAnyLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Probe.frm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // OKbtn is needed although its position is not examined: the constructor of TProbeForm binds
    // it and would throw without it.
    file.write("object Probe: TProbeForm\n"
               "  object OKbtn: TButton\n  end\n"
               "  object a: TZelvoRect\n    Left = 10\n    Top = 20\n    Width = 30\n    Height = 40\n  end\n"
               "  object b: TZelvoCirc\n    Left = 50\n    Top = 60\n    Width = 70\n    Height = 80\n  end\n"
               "end\n");
    file.close();
    TProbeForm form(file.fileName());
    // QRect takes left, top, width and height, so the numbers stand in the same order as in the
    // file. Had a control been placed after the form's Loaded(), its entry would show the size and
    // position it was created with.
    QCOMPARE(form.controlsAtLoaded, QList<QRect>({QRect(10, 20, 30, 40), QRect(50, 60, 70, 80)}));
}

void FormFileTest::demoFormsWriteBackUnchanged_data()
{
    QTest::addColumn<QString>("form");
    // The count guards the loop of the test. If a form yielded no shapes, the loop would compare
    // nothing and the row would pass.
    QTest::addColumn<int>("controls"); // how many of the four controls it holds
    QTest::newRow("main") << "main.frm" << 1;
    QTest::newRow("MoreCompsWin") << "MoreCompsWin.frm" << 4;
}

// Each control of the demo's forms, read as the program reads the form, writes back byte for
// byte what the form holds of it: a field added to the pens and brushes leaves the files of
// today as they are.  (A form's own lines are not compared: the stand-in for the program's
// form class sizes and stores some of them otherwise.)
void FormFileTest::demoFormsWriteBackUnchanged()
{
    QFETCH(QString, form);
    QFETCH(int, controls);
    // ZELVO_DEMO_DIR is a macro for a string literal, joined with the slash at compile time, so
    // the build must define it. The file is opened without text mode, and its bytes reach the
    // comparison with their line endings as stored.
    QFile file(QStringLiteral(ZELVO_DEMO_DIR "/") + form);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const std::unique_ptr<QWidget> root = ReadFormWithStandIns(text);
    const QList<TZelvoSizingShape*> shapes = root->findChildren<TZelvoSizingShape*>();
    QCOMPARE(shapes.size(), controls);
    for (const TZelvoSizingShape* shape : shapes) {
        // In multiline mode the caret matches at the start of each line, and the captured spaces
        // give the nesting depth of the object. The colon after the name keeps a short name from
        // matching a longer one, as sr would otherwise match sr2.
        const QRegularExpression head(QStringLiteral("^( *)object %1: ").arg(shape->objectName()),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = head.match(text);
        QVERIFY2(found.hasMatch(), qPrintable(shape->objectName()));
        // The block ends at the first line holding end at exactly the indentation of its head. For
        // a head indented by two spaces the search is for a newline, two spaces and end, so the
        // end of a nested object, indented by four, does not match.
        const QString indent = found.captured(1), end = QLatin1Char('\n') + indent + QLatin1String("end\n");
        const qsizetype stop = text.indexOf(end, found.capturedStart());
        // indexOf gives -1 when there is no such line, and the length computed below would then be
        // wrong.
        QVERIFY(stop > 0);
        QString block;
        // WriteComponent writes a lone control from the first column, so the nesting indentation
        // is cut from each line: with two spaces, four before Left become two. The split leaves an
        // empty piece after the last newline, and skipping it avoids an extra blank line in the
        // block.
        for (const QString& line : text.mid(found.capturedStart(), stop + end.size() - found.capturedStart()).split(u'\n'))
            if (!line.isEmpty()) block += line.mid(indent.size()) + QLatin1Char('\n');
        QCOMPARE(WriteComponent(shape), block);
    }
}

void FormFileTest::defaultRectangleStoresPositionFontsAndTemplate()
{
    // Name, Left and Top are set here; the size of 100 by 100 in the expected text is the
    // control's own initial size. A change to that size, to the default fonts or to the
    // information template shows up in this test.
    TZelvoRect rect;
    rect.setObjectName(QStringLiteral("sr"));
    rect.SetLeft(100);
    rect.SetTop(122);
    QCOMPARE(WriteComponent(&rect), kDefaultRect);
}

void FormFileTest::everythingRoundTripsExactly()
{
    Recorder recorder;
    // With no parent given, the unique_ptr owns the root, and the nested controls go with it. The
    // handler table has to hold srResize, srMouseMove and srPaint, because a name it lacks makes
    // the read fail.
    const std::unique_ptr<QObject> form = ReadComponent(kEverythingChanged, nullptr, recorder.handlers());
    // Equality with the input works because the constant is spelled as the writer spells it: its
    // property order, its colour names and its hexadecimal form. A layout with the same meaning in
    // another order would read as well but fail this comparison.
    QCOMPARE(WriteComponent(form.get()), kEverythingChanged);

    auto* list = qobject_cast<TSampleList*>(form.get());
    QVERIFY(list);
    // A quote inside a string is doubled in the file, so 'it''s' reads as it's. The empty last
    // line has to survive as an element of its own, giving three lines and not two.
    QCOMPARE(list->Lines(), (QStringList{"first", "it's", ""}));
    // The length is given because the first byte is zero. Built from the literal alone, the array
    // would end there and be empty.
    QCOMPARE(list->Data(), QByteArray("\x00\xFF\x10", 3));
    // Character codes in the file are UTF-16 units. #269 is U+010D, while the last character needs
    // the two units #55357 and #56354, hexadecimal D83D and DC22, which together make U+1F422.
    // Reading them as two separate characters would spoil the text.
    QCOMPARE(list->Caption(), QStringLiteral("Zelvo \u010Delva\r\nline \U0001F422"));
    auto* rect = form->findChild<TZelvoRect*>(QStringLiteral("sr"));
    QVERIFY(rect);
    QCOMPARE(rect->NormalPen()->Mode(), pmXor);
    QCOMPARE(rect->NormalBrush()->Alpha(), 128);
    // The colour is still clSkyBlue with an Alpha of 128 beside it. The two are separate values,
    // and setting one must not alter what the other returns.
    QCOMPARE(rect->NormalBrush()->Color(), clSkyBlue);
    QCOMPARE(rect->NormalPen()->Alpha(), 0);
    QCOMPARE(rect->DisplayInfoFormat(), QStringLiteral("%w x %h\r\nl: %l"));
    QVERIFY(rect->findChild<TZelvoCirc*>(QStringLiteral("inner")));
}

void FormFileTest::readingUsesSettersWithoutResize()
{
    Recorder recorder;
    const std::unique_ptr<QObject> form = ReadComponent(kEverythingChanged, nullptr, recorder.handlers());
    auto* rect = form->findChild<TZelvoRect*>(QStringLiteral("sr"));
    // The setters ran (the widget has the stored bounds, where alClient keeps it) but no
    // Resize while loading.
    QCOMPARE(rect->geometry(), QRect(0, 0, 640, 480));
    // OnResize was bound from the file and the bounds were set by it, so a count of zero shows
    // that the event is held back during loading, not that it was unbound. The last check of this
    // test proves the binding.
    QCOMPARE(recorder.resizes, 0);
    // Unaligned, so that the setter's Left stands.
    rect->SetAlign(alNone);
    rect->SetLeft(101);
    // One event covers both SetAlign and SetLeft. Moving the control from 0 to 101 raises Resize
    // although its size stays the same.
    QCOMPARE(recorder.resizes, 1);
}

void FormFileTest::flagLeavesPropertyOut_data()
{
    QTest::addColumn<bool>("parentShowHint");
    QTest::addColumn<bool>("stored");
    QTest::newRow("taken from the parent") << true << false;
    QTest::newRow("own") << false << true;
}

// ShowHint is written only while ParentShowHint is off, whatever its value.
void FormFileTest::flagLeavesPropertyOut()
{
    QFETCH(bool, parentShowHint);
    QFETCH(bool, stored);
    TZelvoRect parent;
    // The parent owns this control and deletes it when the test returns, so there is no delete
    // here.
    auto* rect = new TZelvoRect(&parent);
    rect->setObjectName(QStringLiteral("sr"));
    rect->SetShowHint(true);
    // The flag is set last, so the value of the row is the one in force when the control is
    // written. ParentShowHint itself is stored only when off, which is why its line is expected
    // exactly when the flag is false.
    rect->SetParentShowHint(parentShowHint);
    const QString written = WriteComponent(rect);
    QCOMPARE(written.contains(QLatin1String("  ShowHint = True\n")), stored);
    QCOMPARE(written.contains(QLatin1String("  ParentShowHint = False\n")), !parentShowHint);
}

void FormFileTest::readerWritesAsQtPropertyWriteDoes_data()
{
    // The line is both the input and the expected output, so each row has to use the writer's
    // spelling. The path names the same property for QMetaProperty, with a dot before the field of
    // a style object.
    QTest::addColumn<QString>("line"); // as the control writes it back
    QTest::addColumn<QString>("path");
    QTest::newRow("int") << "BoxSize = 7" << "BoxSize";
    QTest::newRow("bool") << "DisplayInfo = True" << "DisplayInfo";
    QTest::newRow("enum") << "BoxPos = dbpOutside" << "BoxPos";
    QTest::newRow("set") << "Anchors = [akLeft, akRight, akBottom]" << "Anchors";
    QTest::newRow("colour") << "NormalBrush.Color = clSkyBlue" << "NormalBrush.Color";
    QTest::newRow("cursor") << "Cursor = crHandPoint" << "Cursor";
    QTest::newRow("string") << "Hint = 'Drag me'" << "Hint";
    QTest::newRow("event") << "OnResize = srResize" << "OnResize";
    // Menu1 is declared in the layout that the test builds around this line. The event row
    // likewise relies on srResize in the recorder's table.
    QTest::newRow("reference") << "PopupMenu = Menu1" << "PopupMenu";
    QTest::newRow("sub-object field") << "NormalPen.Width = 3" << "NormalPen.Width";
    QTest::newRow("sub-object enum") << "NormalDisplayFont.Charset = EASTEUROPE_CHARSET" << "NormalDisplayFont.Charset";
}

// The reader reaches a control's own properties through moc's accessor for the declaring
// class; the value it wrote, copied to a twin through QMetaProperty's general write, stores
// the same.
void FormFileTest::readerWritesAsQtPropertyWriteDoes()
{
    QFETCH(QString, line);
    QFETCH(QString, path);
    Recorder recorder;
    // The control under test and its twin start alike, and neither has bounds or other entries of
    // its own. Any difference in what they write at the end can then come only from the one line
    // put into the first, or from their names.
    const QString text = QStringLiteral("object Form: TSampleList\n"
                                        "  object Menu1: TPopupMenu\n"
                                        "  end\n"
                                        "  object sr: TZelvoRect\n"
                                        "    %1\n"
                                        "  end\n"
                                        "  object twin: TZelvoRect\n"
                                        "  end\n"
                                        "end\n").arg(line);
    const std::unique_ptr<QObject> form = ReadComponent(text, nullptr, recorder.handlers());
    auto* read = form->findChild<TZelvoRect*>(QStringLiteral("sr"));
    auto* twin = form->findChild<TZelvoRect*>(QStringLiteral("twin"));
    QVERIFY(read && twin);

    const QStringList parts = path.split(QLatin1Char('.'));
    const QMetaProperty own = FindPublishedProperty(TZelvoRect::staticMetaObject, parts[0]);
    QVERIFY(own.isValid());
    if (parts.size() == 1) {
        // A direct property is copied as a QVariant, whatever its kind: number, set, cursor, event
        // or reference. write returns false when the value cannot be converted, which fails the
        // row at once.
        QVERIFY(own.write(twin, own.read(read)));
    } else {
        // The meta-object comes from the type of the style property, so the field is looked up in
        // the class of the pen, brush or font and not in the control.
        const QMetaProperty field = FindPublishedProperty(*own.metaType().metaObject(), parts[1]);
        QVERIFY(field.isValid());
        // The field is written straight into the sub-object that the twin's property gives,
        // without assigning the property itself. The final comparison can hold only if that is the
        // twin's live pen, brush or font and not a copy of it.
        QVERIFY(field.writeOnGadget(SubObjectOf(own.read(twin)), field.readOnGadget(SubObjectOf(own.read(read)))));
    }
    const QString written = WriteComponent(read);
    QVERIFY(written.contains(QLatin1String("  ") + line + QLatin1Char('\n')));
    // The header is the one place where the two texts may differ, so the twin's name is replaced
    // before comparing.
    QCOMPARE(WriteComponent(twin).replace(QLatin1String("object twin"), QLatin1String("object sr")), written);
}

// Objects of one class that list their properties in other orders, with other values, read
// as each does alone in a file of its own.
void FormFileTest::objectsOfOneClassReadAsEachAlone()
{
    // The blocks vary the order, number and values of their entries, so something remembered from
    // one object of the class and wrongly applied to the next would show. The last two also vary
    // the case of true, OBJECT and End, which the reader accepts. The blocks stand unindented
    // inside the form, as indentation carries no meaning.
    const QStringList blocks = {
        "object a: TZelvoRect\n  BoxPos = dbpOutside\n  DisplayInfo = True\n  NormalPen.Color = clRed\n  Anchors = [akLeft]\nend\n",
        "object b: TZelvoRect\n  DisplayInfo = False\n  BoxPos = dbpInside\n  NormalPen.Color = clBlue\n"
        "  Anchors = [akTop, akRight]\n  NormalPen.Width = 2\nend\n",
        "object c: TZelvoRect\n  BoxPos = dbpOutside\n  Anchors = [akTop, akRight]\n  NormalPen.Color = $00102030\nend\n",
        "object d: TZelvoRect\n  BoxPos = dbpOutside\n  DisplayInfo = true\n  Anchors = []\nend\n",
        "OBJECT e: TZelvoRect\n  NormalPen.Width = 4\n  NormalPen.Color = clRed\nEnd\n"};
    const std::unique_ptr<QObject> form =
        ReadComponent(QStringLiteral("object Form: TSampleList\n") + blocks.join(QString()) + QStringLiteral("end\n"), nullptr);
    for (const QString& block : blocks) {
        // The block is read here as a root of its own, and its name then finds the counterpart in
        // the shared form. Comparing the written texts covers the stored properties without
        // listing them.
        const std::unique_ptr<QObject> alone = ReadComponent(block, nullptr);
        const auto* together = form->findChild<QObject*>(alone->objectName());
        QVERIFY(together);
        QCOMPARE(WriteComponent(together), WriteComponent(alone.get()));
    }
}

void FormFileTest::pictureRoundTrips()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // One red pixel in column 1 of 4 and row 2 of 3 lies off both middle lines, so a picture that
    // came back mirrored or upside down would not compare equal. A plain blue image would hide
    // that.
    image.setPixel(1, 2, qRgb(255, 0, 0));
    const TBitmapGraphic graphic(image);
    TZelvoRect rect;
    rect.setObjectName(QStringLiteral("sr"));
    rect.CustomCenterMark()->SetGraphic(&graphic);

    const QString text = WriteComponent(&rect);
    QVERIFY(text.contains(QStringLiteral("CustomCenterMark.Data = {")));
    const std::unique_ptr<QObject> copy = ReadComponent(text, nullptr);
    QCOMPARE(WriteComponent(copy.get()), text);
    // The cast fails when the data is read back as another kind of graphic, which the equality of
    // the texts alone does not state directly.
    const auto* loaded = dynamic_cast<TBitmapGraphic*>(qobject_cast<TZelvoRect*>(copy.get())->CustomCenterMark()->Graphic());
    QVERIFY(loaded);
    // QImage compares its format as well as its pixels, and the loaded picture may be held in
    // another format. It is converted to the format of the original first.
    QCOMPARE(loaded->Image().convertToFormat(QImage::Format_RGB32), image);
}

void FormFileTest::focusControlRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    const QString label = QStringLiteral("  object Label1: TLabel\n"
                                         "    Left = 8\n"
                                         "    Top = 24\n"
                                         "    Width = 39\n"
                                         "    Height = 13\n"
                                         "    FocusControl = Edit1\n"
                                         "  end\n");
    const QString edit = QStringLiteral("  object Edit1: TSpinEdit\n"
                                        "    Left = 56\n"
                                        "    Top = 16\n"
                                        "    Width = 100\n"
                                        "    Height = 22\n"
                                        "  end\n");
    const QString head = QStringLiteral("object Form: TSampleList\n  Left = 0\n  Top = 0\n  Width = 200\n  Height = 100\n");
    // At the FocusControl line of this row Edit1 does not exist yet, so the name can be resolved
    // only after the later objects have been created. The other row has the control already there.
    QTest::newRow("control declared later") << head + label + edit + "end\n";
    QTest::newRow("control declared earlier") << head + edit + label + "end\n";
}

// A caption's control is stored by name, wherever in the file that control is declared,
// and becomes the label's buddy.
void FormFileTest::focusControlRoundTrips()
{
    QFETCH(QString, text);
    const std::unique_ptr<QObject> form = ReadComponent(text, nullptr);
    auto* label = form->findChild<TLabel*>(QStringLiteral("Label1"));
    auto* edit = form->findChild<TSpinEdit*>(QStringLiteral("Edit1"));
    QVERIFY(label && edit);
    // The property and Qt's own buddy must both point to the control; the buddy is what makes the
    // label's shortcut move the focus.
    QCOMPARE(label->FocusControl(), edit);
    QCOMPARE(label->buddy(), edit);
    // The two rows hold the same objects in opposite order, so exact equality also shows that
    // children are written in the order in which they were read.
    QCOMPARE(WriteComponent(form.get()), text);
}

void FormFileTest::badFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString head = QStringLiteral("object Form: TSampleList\n  object sr: TZelvoRect\n");
    QTest::newRow("syntax") << head + "    Left 10\n  end\nend\n" << "Line 3: '=' expected";
    QTest::newRow("unknown class") << head + "  end\n  object x: TNoSuchThing\n  end\nend\n"
                                   << "Line 4: Class TNoSuchThing not found";
    QTest::newRow("unknown property") << head + "    Colour = clRed\n  end\nend\n"
                                      << "Line 3: Property Colour does not exist";
    QTest::newRow("unknown sub-property") << head + "    NormalPen.Shade = 1\n  end\nend\n"
                                          << "Line 3: Property NormalPen.Shade does not exist";
    QTest::newRow("string for integer") << head + "    BoxSize = 'big'\n  end\nend\n"
                                        << "Line 3: Invalid property value for BoxSize";
    // 4294967296 is 2 to the power 32. Cut to 32 bits it would become 0 and look like a valid
    // size, so it has to be refused before it is narrowed.
    QTest::newRow("integer too large") << head + "    BoxSize = 4294967296\n  end\nend\n"
                                       << "Line 3: Invalid property value for BoxSize";
    QTest::newRow("unknown enum member") << head + "    BoxPos = dbpSideways\n  end\nend\n"
                                         << "Line 3: Invalid property value for BoxPos";
    QTest::newRow("unknown colour") << head + "    NormalPen.Color = clPlaid\n  end\nend\n"
                                    << "Line 3: Invalid property value for NormalPen.Color";
    QTest::newRow("value for a style object") << head + "    NormalPen = 1\n  end\nend\n"
                                              << "Line 3: Property NormalPen takes no value of its own";
    QTest::newRow("missing handler") << head + "    OnResize = nowhere\n  end\nend\n"
                                     << "Line 3: Handler nowhere for OnResize not found";
    QTest::newRow("handler of the wrong kind") << head + "    OnMouseDown = srResize\n  end\nend\n"
                                               << "Line 3: Handler srResize does not fit OnMouseDown";
    QTest::newRow("unknown component") << head + "    PopupMenu = Menu9\n  end\nend\n"
                                       << "Line 3: Component Menu9 not found";
    const QString label = QStringLiteral("object Form: TSampleList\n  object Label1: TLabel\n");
    QTest::newRow("unknown focus control") << label + "    FocusControl = Edit9\n  end\nend\n"
                                           << "Line 3: Component Edit9 not found";
    QTest::newRow("focus control not a control")
        << label + "    FocusControl = Images\n  end\n  object Images: TImageList\n  end\nend\n"
        << "Line 3: Component Images has the wrong class";
    QTest::newRow("unreadable picture") << head + "    CustomCenterMark.Data = {03504E4701}\n  end\nend\n"
                                        << "Line 3: Invalid picture data";
    QTest::newRow("truncated") << head + "    Left = 10\n" << "Line 4: Unexpected end of file: 'end' expected";
    QTest::newRow("truncated string") << head + "    Hint = 'abc\n  end\nend\n" << "Line 3: Unterminated string";
    QTest::newRow("text after the end") << head + "  end\nend\nend\n" << "Line 5: Text after the end of the root object";
    // A code stands for one UTF-16 unit, so 65535 is the highest possible. Characters beyond that
    // are written as two codes, as in the caption of kEverythingChanged.
    QTest::newRow("bad character code") << head + "    Hint = #70000\n  end\nend\n"
                                        << "Line 3: Invalid character code #70000";
    const QString ratio = QStringLiteral("object Form: TSampleList\n  object r: TSampleRatio\n");
    QTest::newRow("decimal, two points") << ratio + "    AspectRatio = 1.2.3\n  end\nend\n" << "Line 3: Invalid number";
    QTest::newRow("decimal, no exponent") << ratio + "    AspectRatio = 1e\n  end\nend\n" << "Line 3: Invalid number";
    QTest::newRow("decimal, signed no exponent") << ratio + "    AspectRatio = 1E+\n  end\nend\n" << "Line 3: Invalid number";
    QTest::newRow("decimal, no fraction") << ratio + "    AspectRatio = 1.\n  end\nend\n" << "Line 3: Invalid number";
    QTest::newRow("decimal, fraction then exponent point") << ratio + "    AspectRatio = 1.5e2.5\n  end\nend\n"
                                                           << "Line 3: Invalid number";
    QTest::newRow("decimal, letters after") << ratio + "    AspectRatio = 1.5x\n  end\nend\n" << "Line 3: Invalid number";
    // A number starts with a digit, so a point in first place is an unexpected character and not
    // an invalid number. The spelling .5 is refused in the same way.
    QTest::newRow("decimal, a point alone") << ratio + "    AspectRatio = .\n  end\nend\n"
                                            << "Line 3: Unexpected character '.'";
    QTest::newRow("decimal, no whole part") << ratio + "    AspectRatio = .5\n  end\nend\n"
                                            << "Line 3: Unexpected character '.'";
    QTest::newRow("NaN") << ratio + "    AspectRatio = NaN\n  end\nend\n" << "Line 3: Invalid property value for AspectRatio";
    QTest::newRow("decimal, too large") << ratio + "    AspectRatio = 1e309\n  end\nend\n"
                                        << "Line 3: Invalid property value for AspectRatio: 1e309 is out of range";
    QTest::newRow("decimal, too large, negative") << ratio + "    AspectRatio = -1.8E308\n  end\nend\n"
                                                  << "Line 3: Invalid property value for AspectRatio: -1.8E308 is out of range";
    // Nearest to this value is zero, but turning a nonzero number silently into 0 counts as out of
    // range, just like an overflow.
    QTest::newRow("decimal, too small") << ratio + "    AspectRatio = 1e-400\n  end\nend\n"
                                        << "Line 3: Invalid property value for AspectRatio: 1e-400 is out of range";
    // 3.5E38 fits easily into a double but exceeds the largest float, about 3.4028235E38. The
    // range is that of the property's own type.
    QTest::newRow("decimal, too large for a float") << ratio + "    Scale = 3.5E38\n  end\nend\n"
                                                    << "Line 3: Invalid property value for Scale: 3.5E38 is out of range";
    QTest::newRow("decimal for an integer") << head + "    BoxSize = 7.5\n  end\nend\n"
                                            << "Line 3: Invalid property value for BoxSize";
    // Even a whole value is refused when written with a fraction: 1.0 is a decimal, and an
    // enumeration takes a name or an integer.
    QTest::newRow("decimal for an enumeration") << head + "    BoxPos = 1.0\n  end\nend\n"
                                                << "Line 3: Invalid property value for BoxPos";
    QTest::newRow("string for a double") << ratio + "    AspectRatio = '1.5'\n  end\nend\n"
                                         << "Line 3: Invalid property value for AspectRatio";

    QString deep = QStringLiteral("object Form: TSampleList\n");
    for (int i = 0; i < kMaxFormNesting; ++i) deep += QStringLiteral("object c%1: TSampleList\n").arg(i);
    QTest::newRow("too deep") << deep << QStringLiteral("Line %1: Objects nested deeper than %2 levels")
                                             .arg(kMaxFormNesting + 1)
                                             .arg(kMaxFormNesting);
    QString many = QStringLiteral("object Form: TSampleList\n");
    for (int i = 0; i < kMaxFormObjects; ++i) many += QStringLiteral("object c: TSampleList\nend\n");
    QTest::newRow("too many objects") << many + "end\n"
                                      << QStringLiteral("Line %1: More than %2 objects")
                                             .arg(2 * kMaxFormObjects)
                                             .arg(kMaxFormObjects);
}

void FormFileTest::badFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    Recorder recorder;
    // A real parent is passed so that leftovers can be seen: an object built before the error and
    // not removed would remain among its children.
    QWidget parent;
    try {
        const std::unique_ptr<QObject> form = ReadComponent(text, &parent, recorder.handlers());
        // Reaching this line means that the read raised nothing. Without it a bad file that was
        // accepted would pass, because the message is compared only in the handler.
        QFAIL("the file was accepted");
    } catch (const EFormError& e) {
        QCOMPARE(e.Message(), message);
    }
    QVERIFY(parent.children().isEmpty());
}

void FormFileTest::enumNumbersWithinWhatTheTypeHolds_data()
{
    QTest::addColumn<QString>("root"); // the class read into
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("written"); // as written back; empty: refused
    QTest::addColumn<QString>("error");

    // One-byte enumerations take what their byte holds, as their setters do, so that every
    // value the writer writes reads back.
    QTest::newRow("byte, by number") << "TZelvoRect" << "BoxPos = 2" << "BoxPos = dbpOutside" << "";
    // 255 has no enumerator, so it is written back as a number. It is still accepted, since the
    // one-byte type can hold it.
    QTest::newRow("byte, 255") << "TZelvoRect" << "BoxPos = 255" << "BoxPos = 255" << "";
    QTest::newRow("byte, 256") << "TZelvoRect" << "BoxPos = 256" << ""
                               << "Line 2: Invalid property value for BoxPos: 256 is not in 0 to 255";
    QTest::newRow("byte, negative") << "TZelvoRect" << "CenterMark = -1" << ""
                                    << "Line 2: Invalid property value for CenterMark: -1 is not in 0 to 255";
    QTest::newRow("byte, huge") << "TZelvoRect" << "CenterMark = 9223372036854775807" << ""
                                << "Line 2: Invalid property value for CenterMark: 9223372036854775807 is not in 0 to 255";
    QTest::newRow("style object's byte, 255") << "TZelvoRect" << "NormalPen.Style = 255" << "NormalPen.Style = 255" << "";
    QTest::newRow("style object's byte, 256") << "TZelvoRect" << "NormalPen.Style = 256" << ""
                                              << "Line 2: Invalid property value for NormalPen.Style: 256 is not in 0 to 255";
    // Enumerations of no fixed type hold the values of their enumerators' bits alone.
    QTest::newRow("int, by number") << "TForm" << "Position = 2" << "Position = poMainFormCenter" << "";
    // Without a fixed underlying type, C++ gives an enumeration the range of the bits its
    // enumerators need. Two bits hold 0 to 3, so 3 is valid here without having a name, and it is
    // written as a number. Converting a larger number to such a type is undefined, so the check
    // must come before the conversion.
    QTest::newRow("int, the most its bits hold") << "TForm" << "BorderStyle = 3" << "BorderStyle = 3" << "";
    QTest::newRow("int, 285") << "TForm" << "BorderStyle = 285" << ""
                              << "Line 2: Invalid property value for BorderStyle: 285 is not in 0 to 3";
    QTest::newRow("int, 99") << "TForm" << "Position = 99" << ""
                             << "Line 2: Invalid property value for Position: 99 is not in 0 to 3";
    QTest::newRow("int, negative") << "TForm" << "Position = -1" << ""
                                   << "Line 2: Invalid property value for Position: -1 is not in 0 to 3";
    // The hexadecimal number is taken as 4294967295, not as -1, and the message gives it in
    // decimal. Cut to 32 bits it could pass for a negative number.
    QTest::newRow("int, huge") << "TForm" << "BorderStyle = $FFFFFFFF" << ""
                               << "Line 2: Invalid property value for BorderStyle: 4294967295 is not in 0 to 3";
    // The enumerators of this type need three bits, so the limit is 7 and not 3. The range follows
    // from each type and is not one limit shared by them.
    QTest::newRow("int, three bits") << "TBevel" << "Shape = 7" << "Shape = 7" << "";
    QTest::newRow("int, past three bits") << "TBevel" << "Shape = 8" << ""
                                          << "Line 2: Invalid property value for Shape: 8 is not in 0 to 7";
}

// A number the property's type cannot hold is an error naming the line, and changes nothing;
// every number it can hold reads and is written back.
void FormFileTest::enumNumbersWithinWhatTheTypeHolds()
{
    QFETCH(QString, root);
    QFETCH(QString, entry);
    QFETCH(QString, written);
    QFETCH(QString, error);
    std::unique_ptr<QObject> object;
    // TForm is constructed directly, while the other classes of the table are created through the
    // registry. FindClass is used here without a check, so a new row must name a registered class
    // or get a branch of its own.
    if (root == QLatin1String("TForm")) object = std::make_unique<TForm>();
    else object.reset(FindClass(root)->create(nullptr));
    object->setObjectName(QStringLiteral("x"));
    // The snapshot is taken after naming the object, so that its header agrees with the one
    // written after the read.
    const QString before = WriteComponent(object.get());

    const QString text = QStringLiteral("object x: %1\n  %2\nend\n").arg(root, entry);
    QString message;
    try {
        ReadComponentInto(object.get(), text);
    } catch (const EFormError& e) {
        message = e.Message();
    }
    QCOMPARE(message, error);
    // A refused value must leave the text exactly as it was. For an accepted one, the leading
    // spaces and the newline make the match cover the whole line, so that 25 could not pass for
    // 255.
    if (error.isEmpty()) QVERIFY(WriteComponent(object.get()).contains(QLatin1String("  ") + written + QLatin1Char('\n')));
    else QCOMPARE(WriteComponent(object.get()), before);
}

void FormFileTest::alphaStoredOnlyWhenTranslucent_data()
{
    QTest::addColumn<QString>("root"); // the class read into
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("written"); // the lines of pens and brushes written back
    QTest::addColumn<QString>("error");
    QTest::newRow("half") << "TZelvoRect" << "NormalBrush.Alpha = 128" << "  NormalBrush.Alpha = 128\n" << "";
    QTest::newRow("transparent") << "TZelvoRect" << "ActiveBoxPen.Alpha = 0" << "  ActiveBoxPen.Alpha = 0\n" << "";
    QTest::newRow("nearly opaque") << "TShape" << "Pen.Alpha = 254" << "  Pen.Alpha = 254\n" << "";
    QTest::newRow("opaque is not stored") << "TZelvoRect" << "NormalBrush.Alpha = 255" << "" << "";
    // After the colour in the published order, and kept by a colour read after it.
    QTest::newRow("before the colour") << "TZelvoRect" << "NormalPen.Alpha = 9\n  NormalPen.Color = clRed"
                                       << "  NormalPen.Color = clRed\n  NormalPen.Alpha = 9\n" << "";
    QTest::newRow("above 255") << "TZelvoRect" << "NormalBrush.Alpha = 256" << ""
                               << "Line 2: Invalid property value for NormalBrush.Alpha: 256 is not in 0 to 255";
    QTest::newRow("negative") << "TShape" << "Brush.Alpha = -1" << ""
                              << "Line 2: Invalid property value for Brush.Alpha: -1 is not in 0 to 255";
    // $7FFFFFFFFFFFFFFF is the largest signed 64-bit integer. Its low byte is 255, so a reader
    // that narrowed it first would take it for opaque and report nothing.
    QTest::newRow("huge") << "TZelvoRect" << "NormalPen.Alpha = $7FFFFFFFFFFFFFFF" << ""
                          << "Line 2: Invalid property value for NormalPen.Alpha: 9223372036854775807 is not in 0 to 255";
    QTest::newRow("on a later line") << "TZelvoRect" << "NormalPen.Alpha = 9\n  NormalBrush.Alpha = 300" << ""
                                     << "Line 3: Invalid property value for NormalBrush.Alpha: 300 is not in 0 to 255";
    QTest::newRow("not a number") << "TZelvoRect" << "NormalBrush.Alpha = 'half'" << ""
                                  << "Line 2: Invalid property value for NormalBrush.Alpha";
}

// A pen's or brush's Alpha is written only when it is not opaque, so that the files of
// opaque colours stay as they were; a number outside 0 to 255 is an error naming the line
// and changes nothing.
void FormFileTest::alphaStoredOnlyWhenTranslucent()
{
    QFETCH(QString, root);
    QFETCH(QString, entries);
    QFETCH(QString, written);
    QFETCH(QString, error);
    std::unique_ptr<QObject> object(FindClass(root)->create(nullptr));
    object->setObjectName(QStringLiteral("x"));
    const QString before = WriteComponent(object.get());
    QString message;
    try {
        ReadComponentInto(object.get(), QStringLiteral("object x: %1\n  %2\nend\n").arg(root, entries));
    } catch (const EFormError& e) {
        message = e.Message();
    }
    QCOMPARE(message, error);
    const QString after = WriteComponent(object.get());
    if (!error.isEmpty()) {
        QCOMPARE(after, before);
        return;
    }
    // Picks out the lines of pens and brushes and passes over bounds, fonts and the rest. They are
    // joined in the order written, so an extra style line, or Alpha placed before Color, makes the
    // comparison fail.
    static const QRegularExpression styleLine(QStringLiteral(R"(^  \w*(Pen|Brush)\.\w+ = .*\n)"),
                                              QRegularExpression::MultilineOption);
    QString lines;
    for (const QRegularExpressionMatch& line : styleLine.globalMatch(after)) lines += line.captured();
    QCOMPARE(lines, written);
    // What was written reads back as it was.
    const std::unique_ptr<QObject> copy = ReadComponent(after, nullptr);
    QCOMPARE(WriteComponent(copy.get()), after);
}

void FormFileTest::badFileIntoExistingRootChangesNothing_data()
{
    QTest::addColumn<QString>("entries"); // the root's, failing at building time
    QTest::addColumn<QString>("error");
    const QString badPicture = QStringLiteral("  CustomCenterMark.Data = {03504E4701}\n");
    QTest::newRow("after scalar properties")
        << "  Left = 40\n  Width = 150\n  Hint = 'after'\n  BoxPos = dbpOutside\n  Anchors = [akRight]\n" + badPicture
        << "Line 7: Invalid picture data";
    QTest::newRow("after dotted sub-properties")
        << "  NormalPen.Color = clRed\n  NormalPen.Width = 4\n  NormalBrush.Alpha = 128\n  NormalDisplayFont.Height = -20\n"
           "  NormalDisplayFont.Name = 'Tahoma'\n  NormalDisplayFont.Style = [fsBold]\n" + badPicture
        << "Line 8: Invalid picture data";
    QTest::newRow("after event bindings") << "  OnResize = srResize\n  OnPaint = srPaint\n" + badPicture
                                          << "Line 4: Invalid picture data";
    QTest::newRow("in a child, after it was built")
        << "  Hint = 'after'\n  object inner: TZelvoCirc\n    Left = 5\n  " + badPicture + "  end\n"
        << "Line 5: Invalid picture data";
    // Here nothing fails until the references are resolved. Menu2 exists and suits PopupMenu, but
    // Images is no control, so the read fails with the new children already created. The line
    // reported is that of FocusControl.
    QTest::newRow("at a reference, after every child")
        << "  PopupMenu = Menu2\n  Width = 150\n  OnResize = srResize\n  object Menu2: TPopupMenu\n  end\n"
           "  object Label1: TLabel\n    FocusControl = Images\n  end\n  object Images: TImageList\n  end\n"
        << "Line 8: Component Images has the wrong class";
}

// A file that fails while being read into an existing object leaves that object as it was:
// its name, properties, style objects, handlers and children, and so what it shows.
void FormFileTest::badFileIntoExistingRootChangesNothing()
{
    QFETCH(QString, entries);
    QFETCH(QString, error);
    // The menu is declared before the root and so outlives it, which keeps the root's pointer to
    // it valid to the end.
    TPopupMenu menu;
    menu.setObjectName(QStringLiteral("menu"));
    TZelvoRect root;
    root.setObjectName(QStringLiteral("sr"));
    // These values differ from those in the rows, so a property that kept the file's value would
    // change the text or the picture compared below.
    root.SetBounds(10, 12, 90, 70);
    root.SetHint(QStringLiteral("before"));
    root.NormalPen()->SetColor(clBlue);
    root.NormalDisplayFont()->SetHeight(-15);
    root.SetDisplayInfo(true);
    root.SetPopupMenu(&menu);
    int codeResizes = 0;
    // Assigned after SetBounds, so the setup adds nothing to the count. From here on, every Resize
    // the root reports to this handler is counted.
    root.OnResize = [&codeResizes](TObject*) { ++codeResizes; };
    auto* kept = new TZelvoCirc(&root);
    kept->setObjectName(QStringLiteral("kept"));
    // The text, the rendered image and the list of children are taken together once the root is
    // complete. The text covers stored properties, the image what is drawn, and the list the very
    // child objects and their order.
    const QString before = WriteComponent(&root);
    const QImage look = root.grab().toImage();
    const QObjectList children = root.children();

    Recorder recorder;
    QString message;
    try {
        // The file calls the object other while the root is named sr. The comparison of texts
        // includes the header, so a name taken over from the failed file would be noticed.
        ReadComponentInto(&root, "object other: TZelvoRect\n" + entries + "end\n", recorder.handlers());
    } catch (const EFormError& e) {
        message = e.Message();
    }
    QCOMPARE(message, error);
    QCOMPARE(WriteComponent(&root), before);
    QCOMPARE(root.children(), children);
    QCOMPARE(root.PopupMenu(), &menu);
    QVERIFY(!root.Loading());
    QCOMPARE(root.grab().toImage(), look);
    // The handler assigned in code is the one that runs, not the one the file named.
    root.SetWidth(root.Width() + 1);
    // Exactly one call also shows that neither the failed read nor its undoing raised Resize: the
    // handler has been in place since before the read.
    QCOMPARE(codeResizes, 1);
    QCOMPARE(recorder.resizes, 0);
}

void FormFileTest::decimalsRoundTripExactly_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value"); // a float's is the float nearest it
    QTest::addColumn<QString>("written");
    QTest::newRow("0.1") << "AspectRatio" << 0.1 << "0.1";
    QTest::newRow("1.5") << "AspectRatio" << 1.5 << "1.5";
    QTest::newRow("integral") << "AspectRatio" << 2.0 << "2";
    QTest::newRow("negative") << "AspectRatio" << -3.25 << "-3.25";
    QTest::newRow("1e-7") << "AspectRatio" << 1e-7 << "1E-7";
    // Down to 1E-6 a value is written as a plain fraction; the row before it, 1E-7, has an
    // exponent. At the other end the change lies between 999999999999999, with 15 digits, and
    // 1E15.
    QTest::newRow("1e-6, the least without exponent") << "AspectRatio" << 1e-6 << "0.000001";
    QTest::newRow("many digits") << "AspectRatio" << 123456789.125 << "123456789.125";
    QTest::newRow("1/3") << "AspectRatio" << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("largest integer without exponent") << "AspectRatio" << 999999999999999.0 << "999999999999999";
    QTest::newRow("1e15") << "AspectRatio" << 1e15 << "1E15";
    QTest::newRow("past what integers hold") << "AspectRatio" << 1e19 << "1E19";
    QTest::newRow("largest") << "AspectRatio" << DBL_MAX << "1.7976931348623157E308";
    QTest::newRow("least") << "AspectRatio" << -DBL_MAX << "-1.7976931348623157E308";
    QTest::newRow("smallest normal") << "AspectRatio" << DBL_MIN << "2.2250738585072014E-308";
    QTest::newRow("smallest denormal") << "AspectRatio" << std::numeric_limits<double>::denorm_min() << "5E-324";
    // The nearest float to 0.1 is about 0.100000001490116 when widened to a double. Writing 0.1
    // shows that the digits are chosen for a float and not for its value as a double.
    QTest::newRow("float 0.1") << "Scale" << 0.1 << "0.1";
    QTest::newRow("float 1/3") << "Scale" << 1.0 / 3 << "0.33333334";
    QTest::newRow("float zero") << "Scale" << 0.0 << "0";
    // The fraction keeps the sign. An integer has no negative zero, so -0 read as an integer would
    // come back as plain 0 and fail the comparison of bits.
    QTest::newRow("float negative zero") << "Scale" << -0.0 << "-0.0";
    QTest::newRow("float largest") << "Scale" << double(FLT_MAX) << "3.4028235E38";
    // The value is about 1.4E-45, yet one digit is enough, since no other float lies nearer to
    // 1E-45. The least double, about 4.94E-324, is written 5E-324 on the same ground.
    QTest::newRow("float smallest denormal") << "Scale" << double(std::numeric_limits<float>::denorm_min()) << "1E-45";
}

// A double or float is written with the fewest digits that read back as the same bits, in
// the C locale, and the file reads back to the same text.
void FormFileTest::decimalsRoundTripExactly()
{
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(QString, written);
    const bool isFloat = property == QLatin1String("Scale");
    // A locale with a decimal comma, which files never have.
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    // The guard above holds a copy of the former default locale and puts it back on every way out,
    // including the early return of a failed check. Otherwise the tests that follow would run with
    // German settings.
    QLocale::setDefault(QLocale(QLocale::German));
    TSampleRatio ratio;
    ratio.setObjectName(QStringLiteral("r"));
    if (isFloat) ratio.SetScale(float(value));
    else ratio.SetAspectRatio(value);
    const QString text = WriteComponent(&ratio);
    // The surrounding newlines and the two spaces make this a match for the whole line. Without
    // them 0.1 would also be found at the start of a longer number. The full text is printed on
    // failure.
    QVERIFY2(text.contains(QLatin1String("\n  ") + property + QLatin1String(" = ") + written + QLatin1Char('\n')), qPrintable(text));

    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    const auto* copy = qobject_cast<TSampleRatio*>(read.get());
    QVERIFY(copy);
    // Bits are compared because == treats 0.0 and -0.0 as equal, and QCOMPARE on floating-point
    // values allows a small difference. Either would hide a lost sign or an error in the last
    // digit.
    if (isFloat) QCOMPARE(std::bit_cast<quint32>(copy->Scale()), std::bit_cast<quint32>(float(value)));
    else QCOMPARE(std::bit_cast<quint64>(copy->AspectRatio()), std::bit_cast<quint64>(value));
    QCOMPARE(WriteComponent(copy), text);
}

void FormFileTest::decimalSpellingsRead_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("value"); // for Scale, a float's value
    QTest::newRow("fraction") << "AspectRatio = 1.5" << 1.5;
    QTest::newRow("negative") << "AspectRatio = -0.25" << -0.25;
    QTest::newRow("integer") << "AspectRatio = 2" << 2.0;
    QTest::newRow("negative integer") << "AspectRatio = -7" << -7.0;
    QTest::newRow("hexadecimal integer") << "AspectRatio = $10" << 16.0;
    // The number is 2 to the power 53 plus 1, halfway between the doubles ending in 992 and 994.
    // The tie goes to the even one, 9007199254740992.
    QTest::newRow("integer past 2^53") << "AspectRatio = 9007199254740993" << 9007199254740992.0;
    QTest::newRow("exponent") << "AspectRatio = 1e-3" << 0.001;
    QTest::newRow("signed exponent") << "AspectRatio = 1.5E+10" << 1.5e10;
    QTest::newRow("exponent, no fraction") << "AspectRatio = 2E10" << 2e10;
    QTest::newRow("leading zeros") << "AspectRatio = 007.50" << 7.5;
    QTest::newRow("exponent's leading zeros") << "AspectRatio = 1e-07" << 1e-7;
    QTest::newRow("more digits than a double holds") << "AspectRatio = 0.1000000000000000055511151231257827"
                                                     << 0.1;
    // The column holds doubles, so the expected float is widened here and turned back with
    // float(value) in the test. Widening is exact, so the same float results.
    QTest::newRow("float") << "Scale = 0.1" << double(0.1f);
    // 16777217 is 2 to the power 24 plus 1, the first whole number a float cannot hold. It lies
    // halfway between 16777216 and 16777218 and goes to the even one, without an error: losing
    // precision is allowed, leaving the range is not.
    QTest::newRow("float integer") << "Scale = 16777217" << 16777216.0;
    // Just above halfway between 1 and the next float: through a double it would round to
    // halfway exactly, and then to 1.
    QTest::newRow("float, read as a float") << "Scale = 1.0000000596046447753906250001"
                                            << double(std::nextafter(1.0f, 2.0f));
}

// Decimal numbers with or without a fraction or an exponent, and integers, read into a
// double or a float property as the nearest value of its type.
void FormFileTest::decimalSpellingsRead()
{
    QFETCH(QString, entry);
    QFETCH(double, value);
    const std::unique_ptr<QObject> read = ReadComponent(QStringLiteral("object r: TSampleRatio\n  %1\nend\n").arg(entry), nullptr);
    const auto* ratio = qobject_cast<TSampleRatio*>(read.get());
    QVERIFY(ratio);
    if (entry.startsWith(QLatin1String("Scale"))) QCOMPARE(std::bit_cast<quint32>(ratio->Scale()), std::bit_cast<quint32>(float(value)));
    else QCOMPARE(std::bit_cast<quint64>(ratio->AspectRatio()), std::bit_cast<quint64>(value));
}

void FormFileTest::nonFiniteValuesDoNotReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("error"); // without the line, which is the value's
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NaN" << "Invalid property value for AspectRatio";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Inf" << "Invalid property value for AspectRatio";
    // NaN and Inf begin with a letter and are read as names, which fail as values of the property.
    // A minus must be followed by a number, so -Inf already fails at its first character, with a
    // different message.
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-Inf" << "Unexpected character '-'";
}

// No file holds NaN or an infinity: what is written for one fails to read, on its line,
// rather than reading as some other number.
void FormFileTest::nonFiniteValuesDoNotReadBack()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    QFETCH(QString, error);
    TSampleRatio ratio;
    ratio.setObjectName(QStringLiteral("r"));
    // None of the three values equals the default of 0, so the writer does store a line for each,
    // and it does not itself refuse them. The refusal comes on reading.
    ratio.SetAspectRatio(value);
    const QString text = WriteComponent(&ratio);
    const QString line = QLatin1String("\n  AspectRatio = ") + written + QLatin1Char('\n');
    QVERIFY2(text.contains(line), qPrintable(text));
    QString message;
    try {
        ReadComponent(text, nullptr);
    } catch (const EFormError& e) {
        message = e.Message();
    }
    QCOMPARE(message, QStringLiteral("Line %1: %2").arg(text.left(text.indexOf(line)).count(QLatin1Char('\n')) + 2).arg(error));
}

void FormFileTest::demoFormsReadAndWriteByteForByte_data()
{
    QTest::addColumn<QString>("name");
    // The name serves both as the row's label and as its data; QTest turns the character pointer
    // into the QString that the column expects.
    for (const char* name : {"main.frm", "PenDialog.frm", "BrushDialog.frm", "MoreCompsWin.frm"}) QTest::newRow(name) << name;
}

// The demo's forms, read as the demo reads them (its own form classes and handlers stood in
// for) and written, read back to a tree that is written byte for byte the same.
void FormFileTest::demoFormsReadAndWriteByteForByte()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(ZELVO_DEMO_DIR "/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The form returned is a temporary that lives until the end of the full expression, so the
    // pointer from get() stays valid while WriteComponent uses it.
    const QString written = WriteComponent(ReadFormWithStandIns(QString::fromUtf8(file.readAll())).get());
    // Two empty or nearly empty texts would also be equal, so a minimum of lines makes sure that a
    // real form was read.
    QVERIFY(written.count(QLatin1Char('\n')) > 50);
    QCOMPARE(WriteComponent(ReadFormWithStandIns(written).get()), written);
}

// The tests create and render widgets, which need the application object that this macro's main
// sets up. The moc output is included after it because classes with Q_OBJECT are declared in this
// source file and not in a header.
QTEST_MAIN(FormFileTest)
#include "FormFileTest.moc"
