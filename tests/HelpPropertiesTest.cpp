// HelpType, HelpKeyword and HelpContext on the four controls: their published places,
// what form files store of them, and how a keyword or a context selects the help type.

#include <ClassRegistry.h>
#include <FormReader.h>
#include <FormWriter.h>
#include <GraphicControl.h>
#include <Published.h>
#include <ZelvoRegistration.h>

#include <QTest>
#include <memory>

using namespace Zelvo;

namespace {

// The _data functions loop over this table, so a class added here joins each test. The names must
// be the registered ones, because create and publishedAfterHint look them up with FindClass.
const char* const kControlClasses[] = {"TZelvoRect", "TZelvoSquare", "TZelvoCirc", "TZelvoEllipse"};

// Gives null for an unregistered name. The object is created without an owner, so the returned
// pointer alone deletes it. Callers use the result unchecked and so rely on initTestCase having
// registered the classes.
std::unique_ptr<TGraphicControl> create(const QString& className)
{
    const TRegisteredClass* entry = FindClass(className);
    return std::unique_ptr<TGraphicControl>(entry ? qobject_cast<TGraphicControl*>(entry->create(nullptr)) : nullptr);
}

// The file of a new control named c of the class, with lines put where the published order
// places the help properties: after Hint, which a new control does not store, and so
// right after its size.
QString fileWith(const QString& className, const QString& lines)
{
    const std::unique_ptr<TGraphicControl> control = create(className);
    // The object name is part of the written text, so a control compared with this file has to be
    // named c as well.
    control->setObjectName(QStringLiteral("c"));
    QString text = WriteComponent(control.get());
    // The insertion point is just past this line, which ties the helper to a new control storing a
    // height of 100. Empty lines leave the text as the plain file of a new control.
    const QString size = QStringLiteral("  Height = 100\n");
    return text.insert(text.indexOf(size) + size.size(), lines);
}

} // namespace

class HelpPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void publishedAfterHint_data();
    void publishedAfterHint();
    void newControlStoresNone_data();
    void newControlStoresNone();
    void fileRoundTrips_data();
    void fileRoundTrips();
    void settingSelectsTheType_data();
    void settingSelectsTheType();
};

void HelpPropertiesTest::initTestCase()
{
    // QtTest calls this slot before the first test and its data function, so FindClass knows the
    // four classes from then on.
    RegisterZelvoComponents();
}

void HelpPropertiesTest::publishedAfterHint_data()
{
    QTest::addColumn<QString>("className");
    for (const char* name : kControlClasses) QTest::newRow(name) << QString::fromLatin1(name);
}

void HelpPropertiesTest::publishedAfterHint()
{
    QFETCH(QString, className);
    const TRegisteredClass* entry = FindClass(className);
    // QVERIFY leaves the test on a null entry, which keeps the loop below from dereferencing it.
    QVERIFY(entry);
    QStringList names;
    for (const QMetaProperty& p : PublishedProperties(*entry->metaObject)) names << QString::fromLatin1(p.name());
    // NormalBrush closes the list to pin both ends: the help properties start right after Hint,
    // and nothing else comes between them and the first property that follows.
    const QStringList inherited{"Tag",  "Left",     "Top",         "Width",       "Height",     "Cursor",
                                "Hint", "HelpType", "HelpKeyword", "HelpContext", "NormalBrush"};
    // Only the first 11 names are compared, so what a class publishes after NormalBrush is free to
    // differ. A shorter list fails here too.
    QCOMPARE(names.mid(0, inherited.size()), inherited);
}

void HelpPropertiesTest::newControlStoresNone_data()
{
    publishedAfterHint_data();
}

void HelpPropertiesTest::newControlStoresNone()
{
    QFETCH(QString, className);
    const std::unique_ptr<TGraphicControl> control = create(className);
    QCOMPARE(control->HelpType(), htContext);
    QCOMPARE(control->HelpKeyword(), QString());
    QCOMPARE(control->HelpContext(), 0);
    // The three property names share this prefix, so one search shows that none of them is stored
    // at its default.
    QVERIFY(!WriteComponent(control.get()).contains(QLatin1String("Help")));
}

void HelpPropertiesTest::fileRoundTrips_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("written");
    // The enum travels as an int, and fileRoundTrips converts the control's value the same way
    // before comparing.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("context");

    // Type, keyword, context is the order in which the writer puts the lines. The rows that read
    // them in another order expect this text back.
    const QString keywordFirst = QStringLiteral("  HelpType = htKeyword\n  HelpKeyword = 'Sizing shapes'\n"
                                                "  HelpContext = 42\n");
    struct Row {
        const char* name;
        QString lines;
        // Left empty when the writer should give back exactly the lines that were read.
        QString written;
        THelpType type;
        QString keyword;
        int context;
    };
    // In the keyword row the type stays htContext: reading a stored keyword does not select
    // htKeyword, although setting one on a live control does. The doubled quote in that row stands
    // for a single one.
    const Row rows[] = {
        {"type", QStringLiteral("  HelpType = htKeyword\n"), {}, htKeyword, {}, 0},
        {"keyword", QStringLiteral("  HelpKeyword = 'it''s here'\n"), {}, htContext, QStringLiteral("it's here"), 0},
        {"context", QStringLiteral("  HelpContext = -17\n"), {}, htContext, {}, -17},
        {"all three", keywordFirst, {}, htKeyword, QStringLiteral("Sizing shapes"), 42},
        // The stored type wins over the coupling, whichever line comes last.
        {"all three reversed",
         QStringLiteral("  HelpContext = 42\n  HelpKeyword = 'Sizing shapes'\n  HelpType = htKeyword\n"), keywordFirst,
         htKeyword, QStringLiteral("Sizing shapes"), 42},
        {"keyword after context",
         QStringLiteral("  HelpContext = 42\n  HelpType = htKeyword\n  HelpKeyword = 'Sizing shapes'\n"), keywordFirst,
         htKeyword, QStringLiteral("Sizing shapes"), 42},
    };
    // Six rows for each of the four classes make 24, each named by class and row, such as
    // "TZelvoRect all three".
    for (const char* className : kControlClasses)
        for (const Row& row : rows)
            QTest::addRow("%s %s", className, row.name)
                << QString::fromLatin1(className) << row.lines << (row.written.isEmpty() ? row.lines : row.written)
                << int(row.type) << row.keyword << row.context;
}

void HelpPropertiesTest::fileRoundTrips()
{
    QFETCH(QString, className);
    QFETCH(QString, lines);
    QFETCH(QString, written);
    QFETCH(int, type);
    QFETCH(QString, keyword);
    QFETCH(int, context);

    const std::unique_ptr<QObject> read = ReadComponent(fileWith(className, lines), nullptr);
    // Only borrowed from read, which keeps ownership. It is null if nothing was read or the object
    // is of another kind.
    auto* control = qobject_cast<TGraphicControl*>(read.get());
    QVERIFY(control);
    QCOMPARE(int(control->HelpType()), type);
    QCOMPARE(control->HelpKeyword(), keyword);
    QCOMPARE(control->HelpContext(), context);
    // Comparing the whole file also shows that reading the help lines altered no other stored
    // property.
    QCOMPARE(WriteComponent(control), fileWith(className, written));
}

void HelpPropertiesTest::settingSelectsTheType_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    // A QVariant lets one column carry both the keyword strings and the integer context.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    for (const char* className : kControlClasses) {
        const QString name = QString::fromLatin1(className);
        QTest::addRow("%s keyword", className) << name << "HelpKeyword" << QVariant(QStringLiteral("shapes"))
                                               << int(htKeyword)
                                               << QStringLiteral("  HelpType = htKeyword\n  HelpKeyword = 'shapes'\n");
        // An empty keyword must leave the type at htContext. Nothing is then stored, so the
        // expected file is that of a new control.
        QTest::addRow("%s empty keyword", className) << name << "HelpKeyword" << QVariant(QString()) << int(htContext)
                                                     << QString();
        // Setting the context returns the type to its unstored default but keeps the keyword,
        // hence a HelpKeyword line without a HelpType line.
        QTest::addRow("%s context", className) << name << "HelpContext" << QVariant(7) << int(htContext)
                                               << QStringLiteral("  HelpKeyword = 'shapes'\n  HelpContext = 7\n");
    }
}

// Set through the published properties, as a property panel does; the context row starts
// from a keyword, so that it has a type to change back.
void HelpPropertiesTest::settingSelectsTheType()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QFETCH(QString, written);

    const std::unique_ptr<TGraphicControl> control = create(className);
    control->setObjectName(QStringLiteral("c"));
    if (property == QLatin1String("HelpContext")) {
        control->SetHelpKeyword(QStringLiteral("shapes"));
        // Confirms the starting point; otherwise the later htContext could be the default that
        // never changed.
        QCOMPARE(control->HelpType(), htKeyword);
    }
    // setProperty returns false for a name that is not a declared property, so a misspelt or
    // unpublished one fails here.
    QVERIFY(control->setProperty(property.toLatin1().constData(), value));
    QCOMPARE(int(control->HelpType()), type);
    const QString text = WriteComponent(control.get());
    QCOMPARE(text, fileWith(className, written));

    // Matters most for the context row: if reading its keyword line switched the type to
    // htKeyword, the second text would gain a HelpType line.
    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    QCOMPARE(WriteComponent(read.get()), text);
}

QTEST_MAIN(HelpPropertiesTest)
#include "HelpPropertiesTest.moc"
