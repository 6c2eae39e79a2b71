// The style objects (TPen, TBrush, TFont) and the value helpers around them: colours,
// cursors and the string functions.

#include <Brush.h>
#include <Canvas.h>
#include <Color.h>
#include <Cursor.h>
#include <Font.h>
#include <Pen.h>
#include <StringUtils.h>
#include <ZelvoRect.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QtTest>

using namespace Zelvo;

namespace {

// One style object of the given kind, reached by field name through its meta-object, as
// form files and Qt Designer reach it.
struct StyleObject {
    // All three objects exist whatever the kind, so the tests can also name pen, brush and font
    // directly. The two pointers below pick the one under test.
    TPen pen;
    TBrush brush;
    TFont font;
    // Points into this same struct. A member-wise copy of a StyleObject would still point at the
    // original's member, so settings are copied with assign() instead.
    TGraphicsObject* object;
    // Kept beside the pointer because a gadget, unlike a QObject, has no virtual metaObject() to
    // ask through its base class.
    const QMetaObject* meta;

    // Any kind other than "pen" or "brush" selects the font, so a new kind needs its own branch
    // here and in assign().
    explicit StyleObject(const QString& kind)
    {
        if (kind == QLatin1String("pen")) object = &pen, meta = &TPen::staticMetaObject;
        else if (kind == QLatin1String("brush")) object = &brush, meta = &TBrush::staticMetaObject;
        else object = &font, meta = &TFont::staticMetaObject;
    }
    // An unknown name gives index -1 and with it an invalid QMetaProperty: reading then yields an
    // invalid QVariant and writing returns false. A misspelt property name in a data row therefore
    // shows up at the QVERIFY around set().
    QMetaProperty field(const char* name) const { return meta->property(meta->indexOfProperty(name)); }
    // The gadget is handed over as a void pointer, so the call relies on the TGraphicsObject base
    // lying at the very start of TPen, TBrush and TFont.
    bool set(const char* name, const QVariant& value) { return field(name).writeOnGadget(object, value); }
    QVariant get(const char* name) const { return field(name).readOnGadget(object); }
    // Goes through the typed Assign() of the member that object points to. The source must be of
    // the same kind: for a pen target the source's pen is copied, even if the source was made for
    // another kind.
    void assign(const StyleObject& source)
    {
        if (object == &pen) pen.Assign(source.pen);
        else if (object == &brush) brush.Assign(source.brush);
        else font.Assign(source.font);
    }
};

// Counts OnChange and remembers whether every call named the object as sender.
struct ChangeCounter {
    int count = 0;
    // Stays false after the first wrong sender. It is also true when no call came at all, so it
    // means something only together with count.
    bool senderRight = true;
    // The handler keeps the addresses of this counter and of the object. The counter must
    // therefore not be copied or moved, and must live as long as the object can still change.
    // Changes made before it is constructed are not counted.
    explicit ChangeCounter(TGraphicsObject& object)
    {
        object.OnChange = [this, &object](TGraphicsObject* sender) {
            ++count;
            senderRight = senderRight && sender == &object;
        };
    }
};

} // namespace

// QtTest runs the private slots in the order declared here and pairs each with the slot of the
// same name plus "_data", whose rows it runs one by one. The class holds no data, so the tests
// share only what is global to the application, such as the palette and the font substitutions.
class StyleObjectsTest : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void changeNotifiesOnce_data();
    void changeNotifiesOnce();
    void assignCopiesAndNotifiesOnce_data();
    void assignCopiesAndNotifiesOnce();
    // Uses the same rows, so a property added to changeNotifiesOnce_data() is checked for sharing
    // as well.
    void changeStaysWithItsObject_data() { changeNotifiesOnce_data(); }
    void changeStaysWithItsObject();
    void outOfRangeIsRefused_data();
    void outOfRangeIsRefused();
    void alphaBesideTheColour_data();
    void alphaBesideTheColour();
    void qtNamedColourKeepsAlpha_data();
    void qtNamedColourKeepsAlpha();
    void fontRoundTripsThroughQFont_data();
    void fontRoundTripsThroughQFont();
    void legacyNamesDrawWithWhatQtSubstitutes_data();
    void legacyNamesDrawWithWhatQtSubstitutes();

    void colorIdentsRoundTrip_data();
    void colorIdentsRoundTrip();
    void colorStrings_data();
    void colorStrings();
    void systemColorFollowsPalette();
    void cursorShapes_data();
    void cursorShapes();
    void cursorStrings_data();
    void cursorStrings();

    void splitLines_data();
    void splitLines();
    void replaceAllIgnoreCase_data();
    void replaceAllIgnoreCase();
};

// The rows of changeNotifiesOnce_data() depend on these values: a row that sets a default would
// cause no notification. When a default changes here, check the rows there too.
void StyleObjectsTest::defaults()
{
    const TPen pen;
    QCOMPARE(pen.Color(), clBlack);
    QCOMPARE(pen.Style(), psSolid);
    QCOMPARE(pen.Width(), 1);
    QCOMPARE(pen.Mode(), pmCopy);
    QCOMPARE(pen.Alpha(), 255);
    const TBrush brush;
    QCOMPARE(brush.Color(), clWhite);
    QCOMPARE(brush.Style(), bsSolid);
    QCOMPARE(brush.Alpha(), 255);
    const TFont font;
    QCOMPARE(font.Color(), clWindowText);
    QCOMPARE(font.Style(), TFontStyles());
}

void StyleObjectsTest::changeNotifiesOnce_data()
{
    // Set through the published properties, as a form file does.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    // Compared as a QVariant with what the property returns, so a row must hold the property's own
    // type. Enumerations and colours therefore go in through fromValue(), not as plain numbers.
    QTest::addColumn<QVariant>("value");
    QTest::newRow("pen Color") << "pen" << QByteArray("Color") << QVariant::fromValue(clRed);
    QTest::newRow("pen Width") << "pen" << QByteArray("Width") << QVariant(3);
    QTest::newRow("pen Style") << "pen" << QByteArray("Style") << QVariant::fromValue(psDot);
    QTest::newRow("pen Mode") << "pen" << QByteArray("Mode") << QVariant::fromValue(pmXor);
    QTest::newRow("pen Alpha") << "pen" << QByteArray("Alpha") << QVariant(128);
    QTest::newRow("brush Color") << "brush" << QByteArray("Color") << QVariant::fromValue(clBtnFace);
    QTest::newRow("brush Style") << "brush" << QByteArray("Style") << QVariant::fromValue(bsCross);
    QTest::newRow("brush Alpha") << "brush" << QByteArray("Alpha") << QVariant(0);
    QTest::newRow("font Color") << "font" << QByteArray("Color") << QVariant::fromValue(clNavy);
    QTest::newRow("font Height") << "font" << QByteArray("Height") << QVariant(-20);
    QTest::newRow("font Size") << "font" << QByteArray("Size") << QVariant(12);
    QTest::newRow("font Name") << "font" << QByteArray("Name") << QVariant(QStringLiteral("Arial"));
    // The first style is wrapped in TFontStyles so that the variant holds the set type the
    // property has, not a single style.
    QTest::newRow("font Style") << "font" << QByteArray("Style") << QVariant::fromValue(TFontStyles(fsBold) | fsItalic);
}

// Writes the same value twice. The first write must notify once and read back as given; pen Width,
// for example, goes from 1 to 3 and the count to 1.
void StyleObjectsTest::changeNotifiesOnce()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    StyleObject style(kind);
    ChangeCounter changes(*style.object);
    QVERIFY(style.set(property.constData(), value));
    QCOMPARE(changes.count, 1);
    QVERIFY(changes.senderRight);
    QCOMPARE(style.get(property.constData()), value);
    // Writing an equal value succeeds but is no change, so the count stays at 1. A setter that
    // notified without comparing would make it 2.
    QVERIFY(style.set(property.constData(), value));
    QCOMPARE(changes.count, 1);
}

// The kind alone is enough, because the test fills all three source objects and assign() picks the
// one to copy.
void StyleObjectsTest::assignCopiesAndNotifiesOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pen") << "pen";
    QTest::newRow("brush") << "brush";
    QTest::newRow("font") << "font";
}

// Copies a fully changed object onto a default one. For a pen, five settings change at once, yet
// the target must report them as a single change.
void StyleObjectsTest::assignCopiesAndNotifiesOnce()
{
    QFETCH(QString, kind);
    StyleObject source(kind);
    StyleObject target(kind);
    // Every setting differs from the defaults, so a field left out of the copy shows.
    source.pen.SetColor(clRed);
    source.pen.SetWidth(4);
    source.pen.SetStyle(psDashDot);
    source.pen.SetMode(pmNotXor);
    source.pen.SetAlpha(77);
    source.brush.SetColor(clYellow);
    source.brush.SetStyle(bsDiagCross);
    source.brush.SetAlpha(140);
    source.font.SetColor(clMaroon);
    source.font.SetHeight(-17);
    source.font.SetName(QStringLiteral("Courier New"));
    source.font.SetStyle(TFontStyles(fsUnderline) | fsStrikeOut);
    source.font.SetCharset(SYMBOL_CHARSET);
    // Attached after the target is built and before the copy, so it counts what Assign() reports
    // and nothing else.
    ChangeCounter changes(*target.object);
    target.assign(source);
    QCOMPARE(changes.count, 1);
    QVERIFY(changes.senderRight);
    const QMetaObject* meta = source.meta;
    // Starting at propertyOffset() covers the properties the class declares itself. A new property
    // is compared without further work here, but an omission from the copy shows only if the
    // source above gives it a value other than its default.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        QVERIFY2(p.readOnGadget(target.object) == p.readOnGadget(source.object), p.name());
    }
    // The target now equals the source, so a second copy changes nothing and must stay silent.
    target.assign(source);
    QCOMPARE(changes.count, 1);
}

// Objects with equal settings may share them; a change must still reach only its own.
void StyleObjectsTest::changeStaysWithItsObject()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    StyleObject changed(kind);
    StyleObject fresh(kind);
    // This object gets its equal settings through Assign(), while fresh has them from
    // construction. Both ways of coming to share settings are covered.
    StyleObject copy(kind);
    copy.assign(changed);
    // Read rather than written out, so the rows need not carry the default of each property.
    const QVariant before = fresh.get(property.constData());
    QVERIFY(changed.set(property.constData(), value));
    QCOMPARE(fresh.get(property.constData()), before);
    QCOMPARE(copy.get(property.constData()), before);
    // An object made after the change must still start from the defaults, which fails if the
    // change was written into settings that new objects share.
    QCOMPARE(StyleObject(kind).get(property.constData()), before);
    // And back: a copy of the changed one, changed again, leaves its source as it was.
    copy.assign(changed);
    QCOMPARE(copy.get(property.constData()), value);
    // Here the copy changes and its source must not, the reverse of the first half.
    QVERIFY(copy.set(property.constData(), before));
    QCOMPARE(changed.get(property.constData()), value);
}

// The first number is set and must be accepted; the second is then tried and must leave the first
// in place.
void StyleObjectsTest::outOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("set"); // taken
    QTest::addColumn<int>("refused");
    QTest::newRow("pen Width below 0") << "pen" << QByteArray("Width") << 0 << -1;
    QTest::newRow("pen Alpha below 0") << "pen" << QByteArray("Alpha") << 0 << -1;
    // 256 cut down to a byte would read back as 0, so wrapping shows up against the 255 set
    // before.
    QTest::newRow("pen Alpha above 255") << "pen" << QByteArray("Alpha") << 255 << 256;
    QTest::newRow("brush Alpha below 0") << "brush" << QByteArray("Alpha") << 0 << -1;
    // With 200 in place both wrong treatments show: 1000 clamped would read 255, and cut down to a
    // byte 232.
    QTest::newRow("brush Alpha above 255") << "brush" << QByteArray("Alpha") << 200 << 1000;
}

// A number outside the field's range leaves it as it was, without a notification; the
// ends of the range are taken.
void StyleObjectsTest::outOfRangeIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(int, set);
    QFETCH(int, refused);
    StyleObject style(kind);
    QVERIFY(style.set(property.constData(), set));
    // Attached after the accepted value is set, since that write may notify. From here on the
    // count must stay at 0.
    ChangeCounter changes(*style.object);
    // The result of the write is left unchecked. What counts is the value and the count
    // afterwards.
    style.set(property.constData(), refused);
    QCOMPARE(style.get(property.constData()).toInt(), set);
    QCOMPARE(changes.count, 0);
}

// Pen and brush only: the helpers in the test treat whatever is not a pen as a brush.
void StyleObjectsTest::alphaBesideTheColour_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pen") << "pen";
    QTest::newRow("brush") << "brush";
}

// The alpha lives beside the TColor: setting a TColor leaves it, a QColor sets both with one
// notification, and the QColor read back carries both, a system colour as the palette has it.
void StyleObjectsTest::alphaBesideTheColour()
{
    QFETCH(QString, kind);
    StyleObject style(kind);
    const bool pen = kind == QLatin1String("pen");
    // The helpers capture by reference, so each call reads the object as it is at that moment.
    const auto alpha = [&] { return pen ? style.pen.Alpha() : style.brush.Alpha(); };
    const auto color = [&] { return pen ? style.pen.Color() : style.brush.Color(); };
    const auto qt = [&] { return pen ? style.pen.ToQColor() : style.brush.ToQColor(); };
    const auto assignQt = [&](const QColor& c) { pen ? style.pen.AssignQColor(c) : style.brush.AssignQColor(c); };
    ChangeCounter changes(*style.object);

    // Colour and alpha both change here, yet one notification is expected. The colour part becomes
    // RGBColor(10, 20, 30), which has red in the low byte, and the 40 goes to Alpha.
    assignQt(QColor(10, 20, 30, 40));
    QCOMPARE(changes.count, 1);
    QCOMPARE(color(), RGBColor(10, 20, 30));
    QCOMPARE(alpha(), 40);
    QCOMPARE(qt(), QColor(10, 20, 30, 40));
    assignQt(QColor(10, 20, 30, 40));
    QCOMPARE(changes.count, 1);

    // Setting the colour by its property must not reset the alpha of 40 to opaque.
    QVERIFY(style.set("Color", QVariant::fromValue(clRed)));
    QCOMPARE(alpha(), 40);
    QCOMPARE(qt(), QColor(255, 0, 0, 40));

    QVERIFY(style.set("Color", QVariant::fromValue(clBtnFace)));
    QCOMPARE(color(), clBtnFace); // still the system colour, not its present value
    // The expected value is built from the palette's present colour, so the test holds under any
    // desktop theme.
    QColor face = ColorToQColor(clBtnFace);
    face.setAlpha(40);
    QCOMPARE(qt(), face);

    // Only the alpha differs: not the same, and a copy takes it.
    StyleObject other(kind);
    // Both now have clBtnFace, but this one still has its default alpha of 255 against 40.
    // SameAs() must tell them apart, or Assign() could take the copy for needless.
    QVERIFY(other.set("Color", QVariant::fromValue(clBtnFace)));
    QVERIFY(!(pen ? other.pen.SameAs(style.pen) : other.brush.SameAs(style.brush)));
    other.assign(style);
    QCOMPARE(other.get("Alpha").toInt(), 40);
    QVERIFY(pen ? other.pen.SameAs(style.pen) : other.brush.SameAs(style.brush));

    // The two colour changes above have notified as well, so the count is taken afresh.
    const int before = changes.count;
    // Qt::blue is opaque, so the alpha returns from 40 to 255 along with the colour.
    assignQt(QColor(Qt::blue));
    QCOMPARE(changes.count, before + 1);
    QCOMPARE(color(), clBlue);
    QCOMPARE(alpha(), 255);
}

void StyleObjectsTest::qtNamedColourKeepsAlpha_data()
{
    // A pixel of that part of a default 100 x 100 rectangle, and what lies under it there.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QPoint>("pixel"); // none for the active looks, which need the pointer
    QTest::addColumn<QRgb>("under");
    // Must equal the fill of the image in qtNamedColourKeepsAlpha(), because the blend is worked
    // out from it.
    constexpr QRgb background = 0x204060;
    QTest::newRow("normalBrushColor") << QByteArray("normalBrushColor") << QPoint(30, 30) << background;
    // A point on the left outline, between the corner and the middle of that side. The background
    // is expected under it, so the white fill must not reach beneath the outline.
    QTest::newRow("normalPenColor") << QByteArray("normalPenColor") << QPoint(0, 25) << background;
    // The boxes lie over the shape: its white fill and black outline.
    QTest::newRow("normalBoxBrushColor") << QByteArray("normalBoxBrushColor") << QPoint(2, 2) << QRgb(0xFFFFFF);
    QTest::newRow("normalBoxPenColor") << QByteArray("normalBoxPenColor") << QPoint(2, 0) << QRgb(0x000000);
    // The negative point tells the test to stop after the property has been read back.
    for (const char* active : {"activeBrushColor", "activePenColor", "activeBoxBrushColor", "activeBoxPenColor"})
        QTest::newRow(active) << QByteArray(active) << QPoint(-1, -1) << background;
}

// Through a control's Qt-named colour property, as Qt Designer and uic set it, a translucent
// colour comes back as it was given and paints blended with what is under it.
void StyleObjectsTest::qtNamedColourKeepsAlpha()
{
    QFETCH(QByteArray, property);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, under);
    const QColor translucent(0xF0, 0x80, 0x10, 0x60);
    TZelvoRect rect;
    rect.SetBounds(0, 0, 100, 100);
    // setProperty() returns true only for a declared property. A name the class lacks would become
    // a dynamic property and return false, so a misspelt row fails here.
    QVERIFY(rect.setProperty(property.constData(), translucent));
    QCOMPARE(rect.property(property.constData()).value<QColor>(), translucent);
    if (pixel.x() < 0) return;

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(0x204060);
    // DrawChildren alone leaves out the window background, so the image's own fill stays visible
    // beneath the translucent colour.
    rect.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor got = image.pixelColor(pixel), below = QColor::fromRgb(under);
    // Ordinary source-over blending. For red over the background: (240 * 96 + 32 * 159) / 255 is
    // about 110.3.
    const auto blend = [&](int source, int destination) {
        return (source * translucent.alpha() + destination * (255 - translucent.alpha())) / 255.0;
    };
    const double want[] = {blend(translucent.red(), below.red()), blend(translucent.green(), below.green()),
                           blend(translucent.blue(), below.blue())};
    const int have[] = {got.red(), got.green(), got.blue()};
    // One step of tolerance per channel leaves room for the painter's rounding to whole numbers.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(have[i] - want[i]) <= 1,
                 qPrintable(QStringLiteral("%1 is %2, expected about (%3, %4, %5)")
                                .arg(property, got.name())
                                .arg(want[0])
                                .arg(want[1])
                                .arg(want[2])));
}

// No expected family is listed, because it depends on the fonts installed. The test compares with
// what Qt itself picks for the same name.
void StyleObjectsTest::legacyNamesDrawWithWhatQtSubstitutes_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"MS Shell Dlg 2", "MS Sans Serif", "Tahoma", "Arial", "DejaVu Sans", "No Such Family"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A font draws with the family Qt's own substitution gives its name, and keeps its name.
void StyleObjectsTest::legacyNamesDrawWithWhatQtSubstitutes()
{
    QFETCH(QString, name);
    TFont font;
    font.SetName(name);
    // Must come before Qt is asked about the plain name. Otherwise byQt could be resolved without
    // the substitutions and give another family.
    const QFont asked = font.ToQFont(); // registers the substitutions too
    QFont byQt(name);
    // The same size on both sides, so that the name is all that can make the two matches differ.
    byQt.setPixelSize(asked.pixelSize());
    QCOMPARE(QFontInfo(asked).family(), QFontInfo(byQt).family());
    QCOMPARE(font.Name(), name);
    // Without a substitution for the name, the QFont must carry it unchanged too.
    if (QFont::substitutes(name).isEmpty()) QCOMPARE(asked.family(), name);
}

// The numbers are written out to pin the layout: red is in the low byte, so clRed is 0x0000FF, and
// a system colour has 0xFF in the top byte and its index in the low one, 0x0F for clBtnFace.
void StyleObjectsTest::colorIdentsRoundTrip_data()
{
    QTest::addColumn<QString>("ident");
    QTest::addColumn<TColor>("color");
    QTest::newRow("clBlack") << "clBlack" << clBlack;
    QTest::newRow("clRed") << "clRed" << TColor(0x0000FF);
    QTest::newRow("clBlue") << "clBlue" << TColor(0xFF0000);
    QTest::newRow("clSkyBlue") << "clSkyBlue" << TColor(0xF0CAA6);
    QTest::newRow("clBtnFace") << "clBtnFace" << TColor(0xFF00000F);
    QTest::newRow("clWindowText") << "clWindowText" << TColor(0xFF000008);
    QTest::newRow("clMenuBar") << "clMenuBar" << TColor(0xFF00001E);
    QTest::newRow("clNone") << "clNone" << TColor(0x1FFFFFFF);
    QTest::newRow("clDefault") << "clDefault" << TColor(0x20000000);
}

// Looks the name up both ways. Case is ignored when reading, while ColorIdents() must list the
// exact spelling.
void StyleObjectsTest::colorIdentsRoundTrip()
{
    QFETCH(QString, ident);
    QFETCH(TColor, color);
    QCOMPARE(ColorToIdent(color), std::optional<QString>(ident));
    QCOMPARE(IdentToColor(ident), std::optional<TColor>(color));
    QCOMPARE(IdentToColor(ident.toUpper()), std::optional<TColor>(color));
    QVERIFY(ColorIdents().contains(ident));
}

void StyleObjectsTest::colorStrings_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << clTeal << "clTeal";
    QTest::newRow("system") << clHighlight << "clHighlight";
    // Without a name the text is "$" and eight hex digits of the raw value, blue before green
    // before red: 0x40, 0x80, 0xFF gives $00FF8040.
    QTest::newRow("unnamed") << RGBColor(0x40, 0x80, 0xFF) << "$00FF8040";
    QTest::newRow("unnamed low") << TColor(0x000001) << "$00000001";
    // Index 25 is 0x19 and has no name, so the number is written with its system marker and must
    // read back as the same system colour.
    QTest::newRow("unnamed system index") << SystemColor(25) << "$FF000019";
}

void StyleObjectsTest::colorStrings()
{
    QFETCH(TColor, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToString(color), text);
    QCOMPARE(StringToColor(text), std::optional<TColor>(color));
    QCOMPARE(StringToColor(text.toLower()), std::optional<TColor>(color));
}

void StyleObjectsTest::systemColorFollowsPalette()
{
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    const QColor face(0x12, 0x34, 0x56), text(0xAB, 0xCD, 0xEF);
    palette.setColor(QPalette::Active, QPalette::Button, face);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    QGuiApplication::setPalette(palette);

    QCOMPARE(ColorToQColor(clBtnFace), face);
    QCOMPARE(ColorToQColor(clWindowText), text);
    // What the user sees: a canvas filling with clBtnFace paints the palette's colour.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the canvas, and so ends the painting, before the image is read.
        TCanvas canvas(&image);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(Rect(0, 0, 8, 8));
    }
    QCOMPARE(QColor(image.pixel(4, 4)), face);

    QGuiApplication::setPalette(saved);
}

void StyleObjectsTest::cursorShapes_data()
{
    QTest::addColumn<TCursor>("cursor");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("crSizeNWSE") << crSizeNWSE << Qt::SizeFDiagCursor;
    QTest::newRow("crSizeNESW") << crSizeNESW << Qt::SizeBDiagCursor;
    QTest::newRow("crSizeNS") << crSizeNS << Qt::SizeVerCursor;
    QTest::newRow("crSizeWE") << crSizeWE << Qt::SizeHorCursor;
    QTest::newRow("crSizeAll") << crSizeAll << Qt::SizeAllCursor;
    QTest::newRow("crIBeam") << crIBeam << Qt::IBeamCursor;
    QTest::newRow("crHandPoint") << crHandPoint << Qt::PointingHandCursor;
    // A number without a known shape falls back to the arrow.
    QTest::newRow("unknown number") << TCursor(123) << Qt::ArrowCursor;
}

void StyleObjectsTest::cursorShapes()
{
    QFETCH(TCursor, cursor);
    QFETCH(Qt::CursorShape, shape);
    QCOMPARE(CursorToShape(cursor), shape);
}

void StyleObjectsTest::cursorStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // When this is false the number column is a mere filler and is not compared.
    QTest::addColumn<int>("number");
    QTest::newRow("name") << "crSizeAll" << true << int(crSizeAll);
    QTest::newRow("name in other case") << "CRSIZEALL" << true << int(crSizeAll);
    QTest::newRow("named number") << "-2" << true << int(crArrow);
    QTest::newRow("unnamed number") << "123" << true << 123;
    // The lowest 16-bit value is accepted. The next two rows step just outside either end and must
    // give no cursor, not a wrapped number.
    QTest::newRow("lowest") << "-32768" << true << -32768;
    QTest::newRow("below 16 bits") << "-32769" << false << 0;
    QTest::newRow("above 16 bits") << "32768" << false << 0;
    QTest::newRow("not a number") << "crNothing" << false << 0;
}

void StyleObjectsTest::cursorStrings()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, number);
    const std::optional<TCursor> cursor = StringToCursor(text);
    QCOMPARE(cursor.has_value(), valid);
    if (valid) {
        QCOMPARE(int(*cursor), number);
        // The text may be a name or a number; either way it must read back as the same cursor.
        QCOMPARE(StringToCursor(CursorToString(*cursor)), cursor);
    }
}

// A break ends a line rather than starting one, so a trailing break adds no empty line, while a
// lone break yields one. CR LF counts as one break: "a\r\r\nb" is CR and then CR LF, giving "a",
// "", "b".
void StyleObjectsTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all three breaks") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("trailing CR LF") << "a\r\n" << QStringList{"a"};
    QTest::newRow("trailing LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a break") << "\n" << QStringList{""};
    QTest::newRow("empty lines between") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("no break") << "abc" << QStringList{"abc"};
}

void StyleObjectsTest::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
}

void StyleObjectsTest::replaceAllIgnoreCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("every case") << "Width: WIDTH width" << "width" << "W" << "W: W W";
    // The search must go on after the inserted text. Searching it again would find "a" in "aa"
    // without end.
    QTest::newRow("replacement holds pattern") << "aXa" << "a" << "aa" << "aaXaa";
    QTest::newRow("no match") << "abc" << "x" << "y" << "abc";
    // An empty pattern would match at every position, so the text is returned as it is.
    QTest::newRow("empty pattern") << "abc" << "" << "y" << "abc";
    QTest::newRow("to empty") << "a-b-c" << "-" << "" << "abc";
}

void StyleObjectsTest::replaceAllIgnoreCase()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(ReplaceAllIgnoreCase(text, pattern, replacement), result);
}

void StyleObjectsTest::fontRoundTripsThroughQFont_data()
{
    QTest::addColumn<int>("styles");
    QTest::addColumn<int>("height");
    // Sixteen rows are every combination of the four styles, 0 for none up to 15 for all.
    for (int styles = 0; styles < 16; ++styles) QTest::addRow("styles %d", styles) << styles << -11;
    QTest::newRow("bold italic, positive height") << int(fsBold | fsItalic) << 20;
}

// What a font dialog gives back of a font it was shown is that font: the styles map the
// same way in both directions.
void StyleObjectsTest::fontRoundTripsThroughQFont()
{
    QFETCH(int, styles);
    QFETCH(int, height);
    TFont font;
    font.SetName(QStringLiteral("DejaVu Sans"));
    font.SetHeight(height);
    font.SetStyle(TFontStyles::fromInt(styles));
    const QFont qt = font.ToQFont();
    QCOMPARE(qt.bold(), bool(styles & fsBold));
    QCOMPARE(qt.italic(), bool(styles & fsItalic));
    QCOMPARE(qt.underline(), bool(styles & fsUnderline));
    QCOMPARE(qt.strikeOut(), bool(styles & fsStrikeOut));

    // Starts with a colour other than the default, so a reset of the colour by AssignQFont() would
    // show.
    TFont back;
    back.SetColor(clRed);
    back.AssignQFont(qt);
    QCOMPARE(back.Name(), font.Name());
    // The height always comes back negative: -11 stays -11, while 20 returns as -20.
    QCOMPARE(back.Height(), -qAbs(height));
    QCOMPARE(int(back.Style()), styles);
    QCOMPARE(back.Color(), clRed); // the colour is not the Qt font's
}

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(StyleObjectsTest)
#include "StyleObjectsTest.moc"
