// TIniFile against real files: the bytes a write produces, that editing an existing file
// changes only what it must, what reads return, and that a write that cannot be made leaves
// everything as it was.

#include <ExceptionHandler.h>
#include <IniFile.h>

#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using namespace Zelvo;

namespace {

// The tests place this name in a temporary folder of their own, so none depends on another's file.
// Most prepare the file with putFile, act on it through TIniFile, and then compare raw bytes or
// the values read. The blank in the name puts a path with a space to use throughout.
const QString kFileName = QStringLiteral("Ravix Website.url");

// A shortcut as a person might have edited it by hand: comments, blank lines, the same key
// name in another section, blanks around '='.
const QByteArray kShortcut =
    "; Saved by Ravix\r\n"
    "[Other]\r\n"
    "URL=http://other.example/\r\n"
    "\r\n"
    "[InternetShortcut]\r\n"
    "# IconIndex=9 is a comment\r\n"
    "URL=http://old.example/\r\n"
    "IconIndex=0\r\n"
    "\r\n"
    "[Extra]\r\n"
    "Note = keep  me \r\n"
    "Empty=\r\n"
    "\r\n";

// Works on its by-value copy, so kShortcut keeps its CR LF breaks. Only CR LF pairs are changed.
QByteArray withLf(QByteArray data) { return data.replace("\r\n", "\n"); }

// Replaces any earlier contents. The file is opened without the Text flag, so the breaks in the
// data reach the disk as given, and a short write counts as failure.
bool putFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The marker keeps a file that cannot be opened apart from an empty one. It also lets snapshot
// record such a file instead of stopping.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// An int goes through WriteInteger, anything else through WriteString.
void write(TIniFile& ini, const QString& section, const QString& key, const QVariant& value)
{
    // The row's QVariant therefore picks the method under test: QVariant(42) exercises
    // WriteInteger, QVariant("new") exercises WriteString.
    if (value.typeId() == QMetaType::Int)
        ini.WriteInteger(section, key, value.toInt());
    else
        ini.WriteString(section, key, value.toString());
}

// The message of the Exception f throws; a null string if it throws none.
template <typename F>
QString errorOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        // Only Exception is caught; anything else leaves errorOf and fails the test. A missing
        // exception shows up as a null string, which matches no expected message.
        return e.Message();
    }
    return {};
}

// Every entry under root with its contents, to show that a failed write changed nothing and
// left no temporary file behind.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // A map sorted by path makes two snapshots comparable whatever order the iterator visits the
    // entries in.
    QMap<QString, QByteArray> entries;
    // Hidden entries are included because a leftover temporary file may have a name starting with
    // a dot.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray state = info.isDir() ? QByteArray("<folder>") : fileBytes(path);
        // With the mode in the state, a write that keeps the contents but changes the permissions
        // still counts as a change.
        state += " mode " + QByteArray::number(int(info.permissions()), 16);
        entries.insert(QDir(root).relativeFilePath(path), state);
    }
    return entries;
}

// Each value has its own setup in the switch of unwritableChangesNothing. The first three depend
// on permissions being enforced, the last two do not.
enum class Unwritable { ReadOnlyFolder, ReadOnlyFile, UnreadableFile, MissingFolder, PathIsFolder };

} // namespace

// addColumn and QFETCH need the enum as a metatype. The macro specializes a global template and so
// stands outside the namespace.
Q_DECLARE_METATYPE(Unwritable)

class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void newFile_data();
    void newFile();
    void updateKeepsEverythingElse_data();
    void updateKeepsEverythingElse();
    void addKeyOrSection_data();
    void addKeyOrSection();
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void unwritableChangesNothing_data();
    void unwritableChangesNothing();
    void writableFileInReadOnlyFolder();
    void fileAlreadyHoldingTheValueIsNotRewritten_data();
    void fileAlreadyHoldingTheValueIsNotRewritten();
    void rejectsNamesAndValuesThatBreakLines_data();
    void rejectsNamesAndValuesThatBreakLines();
};

void IniFileTest::newFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("shortcut URL") << "InternetShortcut" << "URL" << QVariant("https://ravix.example/")
                                  << QByteArray("[InternetShortcut]\r\nURL=https://ravix.example/\r\n");
    QTest::newRow("integer") << "InternetShortcut" << "IconIndex" << QVariant(-3)
                             << QByteArray("[InternetShortcut]\r\nIconIndex=-3\r\n");
    // An empty value still produces its key line, so a later read can tell an empty key from a
    // missing one.
    QTest::newRow("empty value") << "Section" << "Key" << QVariant(QString()) << QByteArray("[Section]\r\nKey=\r\n");
    // Names and values are stored as UTF-8 with no byte-order mark in front. The literals are
    // split before "e" because a hex escape would otherwise take that letter as another digit.
    QTest::newRow("UTF-8") << QStringLiteral("Größe") << QStringLiteral("Schlüssel") << QVariant(QStringLiteral("Grüße 😀"))
                           << QByteArray("[Gr\xC3\xB6\xC3\x9F" "e]\r\nSchl\xC3\xBCssel=Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80\r\n");
}

void IniFileTest::newFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TIniFile ini(dir.filePath(kFileName));
    // The object is still alive when the bytes are read below, so the write has to reach the disk
    // at once and not wait for the destructor.
    write(ini, section, key, value);
    QCOMPARE(fileBytes(dir.filePath(kFileName)), expected);
}

void IniFileTest::updateKeepsEverythingElse_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // oldLine and newLine hold no line break, so the comparison also covers the break after the
    // line, or its absence.
    QTest::addColumn<QByteArray>("oldLine");
    QTest::addColumn<QByteArray>("newLine");

    const QByteArray oldUrl = "URL=http://old.example/", newUrl = "URL=https://ravix.example/";
    const QVariant url = QStringLiteral("https://ravix.example/");
    QTest::newRow("CR LF file") << kShortcut << "InternetShortcut" << "URL" << url << oldUrl << newUrl;
    QTest::newRow("LF file") << withLf(kShortcut) << "InternetShortcut" << "URL" << url << oldUrl << newUrl;
    // The file's spelling wins: writing "url" changes the line that starts with "URL" and does not
    // rename it.
    QTest::newRow("names ignore case, key keeps its spelling")
        << kShortcut << "internetSHORTCUT" << "url" << url << oldUrl << newUrl;
    QTest::newRow("integer") << kShortcut << "InternetShortcut" << "IconIndex" << QVariant(42)
                             << QByteArray("IconIndex=0") << QByteArray("IconIndex=42");
    // The blanks on both sides of '=' belong to the line and stay, while the blank after "me" goes
    // with the old value.
    QTest::newRow("blanks around '=' kept") << kShortcut << "Extra" << "Note" << QVariant("new")
                                            << QByteArray("Note = keep  me ") << QByteArray("Note = new");
    // With no value left, the blank after '=' goes too, while the one before it stays.
    QTest::newRow("value emptied") << kShortcut << "Extra" << "Note" << QVariant(QString())
                                   << QByteArray("Note = keep  me ") << QByteArray("Note =");
    // CR, LF and CR LF each end a line here, even within one file. The k2 line is found only if
    // the lone CR before it counts as a break, and the last line must not gain one.
    QTest::newRow("mixed breaks, last line without one")
        << QByteArray("; mixed\r[A]\nk=1\r\n\r[B]\r\nk=2\rk2=3") << "B" << "k2" << QVariant(4)
        << QByteArray("k2=3") << QByteArray("k2=4");
    // Both headers match DUP once case is ignored. The first section takes the write and the
    // second keeps k=2.
    QTest::newRow("first of two matching sections")
        << QByteArray("[Dup]\r\nk=1\r\n[dup]\r\nk=2\r\n") << "DUP" << "K" << QVariant(9)
        << QByteArray("k=1") << QByteArray("k=9");
    QTest::newRow("first of two matching keys")
        << QByteArray("[S]\r\nk=first\r\nK=second\r\n") << "S" << "k" << QVariant("new")
        << QByteArray("k=first") << QByteArray("k=new");
    // The three mark bytes come before '[', yet the header must still be recognized and the mark
    // kept. Otherwise the write would add a second section at the end.
    QTest::newRow("byte-order mark before first section")
        << QByteArray("\xEF\xBB\xBF[InternetShortcut]\r\nURL=a\r\n") << "InternetShortcut" << "URL" << QVariant("b")
        << QByteArray("URL=a") << QByteArray("URL=b");
    // The byte E9 followed by a line break is not valid UTF-8. Decoding and encoding the whole
    // file would replace it, so lines that are not edited must keep their original bytes.
    QTest::newRow("other lines not valid UTF-8")
        << QByteArray("[S]\r\n; caf\xE9\r\nk=1\r\n") << "S" << "k" << QVariant(2) << QByteArray("k=1") << QByteArray("k=2");
}

// The whole file after the write must equal the whole file before it with only the one line
// replaced.
void IniFileTest::updateKeepsEverythingElse()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, oldLine);
    QFETCH(QByteArray, newLine);
    // The final replace changes every occurrence of oldLine, so the expected text is right only if
    // there is exactly one.
    QCOMPARE(original.count(oldLine), 1);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kFileName);
    QVERIFY(putFile(path, original));
    TIniFile ini(path);
    write(ini, section, key, value);
    QCOMPARE(fileBytes(path), QByteArray(original).replace(oldLine, newLine));
}

void IniFileTest::addKeyOrSection_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // A new key goes after the last line of its section that is not blank, so the blank line still
    // separates it from the next header.
    QTest::newRow("key before the blank line ending its section")
        << kShortcut << "internetshortcut" << "IconFile" << "C:\\ravix.ico"
        << QByteArray(kShortcut).replace("IconIndex=0\r\n", "IconIndex=0\r\nIconFile=C:\\ravix.ico\r\n");
    QTest::newRow("key in the last section, before trailing blank line")
        << kShortcut << "Extra" << "Added" << "v" << QByteArray(kShortcut).replace("Empty=\r\n", "Empty=\r\nAdded=v\r\n");
    // A comment counts as content: the key goes below it, and both blank lines stay in front of
    // [B].
    QTest::newRow("key after a comment that ends its section")
        << QByteArray("[A]\r\na=1\r\n; end of A\r\n\r\n\r\n[B]\r\n") << "A" << "b" << "2"
        << QByteArray("[A]\r\na=1\r\n; end of A\r\nb=2\r\n\r\n\r\n[B]\r\n");
    // The header follows the existing last line directly; no blank line is added to set it off.
    QTest::newRow("missing section at the end") << kShortcut << "Added" << "k" << "v" << kShortcut + "[Added]\r\nk=v\r\n";
    // New lines take the kind of break the file already uses.
    QTest::newRow("LF file gets LF lines") << QByteArray("[A]\na=1\n") << "B" << "b" << "2"
                                           << QByteArray("[A]\na=1\n[B]\nb=2\n");
    QTest::newRow("CR file gets CR lines") << QByteArray("[A]\ra=1\r") << "A" << "b" << "2"
                                           << QByteArray("[A]\ra=1\rb=2\r");
    // The unfinished last line first gets a break of the file's kind, or the key would be joined
    // to it as "a=1b=2". The new line ends with a break as well.
    QTest::newRow("key after a last line without a break") << QByteArray("[A]\na=1") << "A" << "b" << "2"
                                                           << QByteArray("[A]\na=1\nb=2\n");
    QTest::newRow("section after a last line without a break") << QByteArray("[A]\r\na=1") << "B" << "b" << "2"
                                                               << QByteArray("[A]\r\na=1\r\n[B]\r\nb=2\r\n");
    // With no break in the file to copy, CR LF is used, as in a new file.
    QTest::newRow("file without any break gets CR LF") << QByteArray("[A]") << "A" << "a" << "1"
                                                       << QByteArray("[A]\r\na=1\r\n");
    QTest::newRow("empty file") << QByteArray("") << "S" << "k" << "v" << QByteArray("[S]\r\nk=v\r\n");
}

void IniFileTest::addKeyOrSection()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kFileName);
    QVERIFY(putFile(path, original));
    // The key is absent from the section in each row, so the write has to insert a line, and
    // sometimes a header, where updateKeepsEverythingElse replaces one.
    TIniFile(path).WriteString(section, key, value);
    QCOMPARE(fileBytes(path), expected);
}

void IniFileTest::readString_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value") << "InternetShortcut" << "URL" << "http://old.example/";
    QTest::newRow("names ignore case") << "INTERNETshortcut" << "url" << "http://old.example/";
    // URL occurs in two sections with different values, so a search that ignored the section would
    // be noticed in this row or the first.
    QTest::newRow("same key in another section") << "Other" << "URL" << "http://other.example/";
    // Only the outer blanks go; the two between the words belong to the value.
    QTest::newRow("blanks around value dropped") << "Extra" << "Note" << "keep  me";
    // The key exists, so its empty value is returned; the default is for a key or section that is
    // not there.
    QTest::newRow("empty value is not the default") << "Extra" << "Empty" << "";
    QTest::newRow("missing key") << "InternetShortcut" << "Missing" << "default";
    QTest::newRow("missing section") << "Nowhere" << "URL" << "default";
    // Split at its '=', the comment line would yield a key of exactly this name with the value "9
    // is a comment". The default shows that the line is skipped.
    QTest::newRow("comment is no key") << "InternetShortcut" << "# IconIndex" << "default";
}

void IniFileTest::readString()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(putFile(dir.filePath(kFileName), kShortcut));
    QCOMPARE(TIniFile(dir.filePath(kFileName)).ReadString(section, key, QStringLiteral("default")), expected);
    // Without a file each row gives the default, including those whose key is present in
    // kShortcut. Reading does not fail.
    QCOMPARE(TIniFile(dir.filePath(QStringLiteral("missing.ini"))).ReadString(section, key, QStringLiteral("default")),
             QStringLiteral("default"));
}

void IniFileTest::readInteger_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << QByteArray("42") << 42;
    QTest::newRow("negative") << QByteArray("-17") << -17;
    QTest::newRow("blanks around") << QByteArray("  7 ") << 7;
    // 1F is 1 * 16 + 15 = 31.
    QTest::newRow("hex with $") << QByteArray("$1F") << 31;
    QTest::newRow("hex with 0x") << QByteArray("0x10") << 16;
    // Hex may fill all 32 bits and is taken as a signed int, so FFFFFFFF gives -1, while the
    // decimal 2147483648 below is out of range.
    QTest::newRow("hex all bits set") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("smallest") << QByteArray("-2147483648") << INT_MIN;
    // One more than INT_MAX: the default is returned, not a wrapped or clamped number.
    QTest::newRow("too large") << QByteArray("2147483648") << 555;
    // The whole value must be a number; leading digits alone are not accepted.
    QTest::newRow("trailing text") << QByteArray("12abc") << 555;
    QTest::newRow("inner blank") << QByteArray("1 2") << 555;
    QTest::newRow("empty") << QByteArray("") << 555;
}

void IniFileTest::readInteger()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(putFile(dir.filePath(kFileName), "[S]\r\nk=" + stored + "\r\n"));
    // No row stores 555, so that result can only be the default.
    QCOMPARE(TIniFile(dir.filePath(kFileName)).ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 555), expected);
}

void IniFileTest::readsBackWhatWasWritten_data()
{
    QTest::addColumn<QVariant>("value");

    // Only the first '=' separates key from value, and ';', '[' and '#' have no special meaning
    // inside a value.
    QTest::newRow("text with '=', ';' and '['") << QVariant("a=b; [c] #d");
    QTest::newRow("UTF-8 text") << QVariant(QStringLiteral("Grüße 😀"));
    QTest::newRow("largest int") << QVariant(INT_MAX);
    QTest::newRow("smallest int") << QVariant(INT_MIN);
}

// Several keys written one after another into one file, each then read back, so that later
// writes are seen not to disturb earlier ones.
void IniFileTest::readsBackWhatWasWritten()
{
    QFETCH(QVariant, value);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TIniFile ini(dir.filePath(kFileName));
    write(ini, QStringLiteral("A"), QStringLiteral("first"), value);
    write(ini, QStringLiteral("B"), QStringLiteral("second"), value);
    // Section A is no longer the last one, so this key has to go in ahead of [B] and move that
    // section's bytes along.
    write(ini, QStringLiteral("A"), QStringLiteral("third"), value);
    for (const char* key : {"first", "third"}) {
        if (value.typeId() == QMetaType::Int)
            QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QString::fromLatin1(key), 0), value.toInt());
        else
            QCOMPARE(ini.ReadString(QStringLiteral("A"), QString::fromLatin1(key), QString()), value.toString());
    }
    QCOMPARE(ini.ReadString(QStringLiteral("B"), QStringLiteral("second"), QString()), value.toString());
    // "first" exists only in A, so the default shows that neither the writes nor the lookup mixed
    // up the sections.
    QCOMPARE(ini.ReadString(QStringLiteral("B"), QStringLiteral("first"), QStringLiteral("none")), QStringLiteral("none"));
}

void IniFileTest::unwritableChangesNothing_data()
{
    QTest::addColumn<Unwritable>("situation");

    QTest::newRow("read-only folder") << Unwritable::ReadOnlyFolder;
    QTest::newRow("read-only file") << Unwritable::ReadOnlyFile;
    QTest::newRow("unreadable file") << Unwritable::UnreadableFile;
    QTest::newRow("missing folder") << Unwritable::MissingFolder;
    QTest::newRow("path is a folder") << Unwritable::PathIsFolder;
}

void IniFileTest::unwritableChangesNothing()
{
    QFETCH(Unwritable, situation);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The restrictions apply to this subfolder, which leaves the temporary folder itself writable.
    const QString sub = dir.filePath(QStringLiteral("sub"));
    QString path = dir.filePath(QStringLiteral("sub/") + kFileName);
    QVERIFY(QDir().mkdir(sub));
    // Permissions put back so that QTemporaryDir can clean up.
    const auto restore = qScopeGuard([&] {
        // The folder comes first, since the file in it can be reached only once the folder has its
        // rights back. path is captured by reference, so a case that changes it is followed. The
        // guard is declared after dir and so runs before dir is removed.
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // isFile leaves out the cases where path is missing or is itself a folder.
        if (QFileInfo(path).isFile()) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });
    const char* rootReason = "permissions are not enforced for this user (running as root?)";

    switch (situation) {
    case Unwritable::ReadOnlyFolder: {
        QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
        // Permission bits do not bind a superuser. If the probe can be created, the situation
        // cannot be set up, so the row is skipped; the guard still runs on that return.
        QFile probe(sub + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP(rootReason);
        }
        break;
    }
    case Unwritable::ReadOnlyFile:
        QVERIFY(putFile(path, kShortcut));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // Append opens for writing without truncating, so this check leaves the contents alone.
        if (QFile(path).open(QIODevice::Append)) QSKIP(rootReason);
        break;
    case Unwritable::UnreadableFile:
        QVERIFY(putFile(path, kShortcut));
        // The file could be written but not read. Its other entries could then not be carried
        // over, so the write has to be refused.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly)) QSKIP(rootReason);
        break;
    case Unwritable::MissingFolder:
        // Only the parent folder is missing; the write must not create it.
        path = dir.filePath(QStringLiteral("missing/") + kFileName);
        break;
    case Unwritable::PathIsFolder:
        QVERIFY(QDir().mkdir(path));
        // The file inside lets the snapshot show that the folder at path was neither replaced nor
        // emptied.
        QVERIFY(putFile(path + QStringLiteral("/inside.txt"), "untouched"));
        break;
    }

    // Taken after the setup, so the restricted permissions are part of the state that must
    // survive.
    const auto before = snapshot(dir.path());
    // Constructed outside errorOf: an unusable path must cause no exception until something is
    // written.
    TIniFile ini(path);
    QCOMPARE(errorOf([&] { ini.WriteString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), QStringLiteral("x")); }),
             QStringLiteral("Unable to write to ") + path);
    // The second attempt takes the other method and names a section that does not exist, so adding
    // is refused just as updating is.
    QCOMPARE(errorOf([&] { ini.WriteInteger(QStringLiteral("New"), QStringLiteral("Key"), 1); }),
             QStringLiteral("Unable to write to ") + path);
    QCOMPARE(snapshot(dir.path()), before);
}

// The folder refuses new files (and so a replacement file), but the file itself may be
// written, so the update goes into it directly.
void IniFileTest::writableFileInReadOnlyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sub = dir.filePath(QStringLiteral("sub"));
    const QString path = sub + QLatin1Char('/') + kFileName;
    QVERIFY(QDir().mkdir(sub));
    // The file has to be in place before the folder is locked, since nothing can be created there
    // afterwards.
    QVERIFY(putFile(path, kShortcut));
    QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

    TIniFile(path).WriteString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), QStringLiteral("https://ravix.example/"));
    QCOMPARE(fileBytes(path), QByteArray(kShortcut).replace("URL=http://old.example/", "URL=https://ravix.example/"));
    // The folder may still be listed, so this shows that no temporary file was left beside the
    // shortcut.
    QCOMPARE(QDir(sub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{kFileName});
}

void IniFileTest::rejectsNamesAndValuesThatBreakLines_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // A fragment the message must contain, so that a row fails if the write is refused for a
    // different reason.
    QTest::addColumn<QString>("problem");

    QTest::newRow("CR in value") << "InternetShortcut" << "URL" << "a\rb" << "line break";
    QTest::newRow("LF in value") << "InternetShortcut" << "URL" << "a\nb" << "line break";
    QTest::newRow("CR LF in key") << "InternetShortcut" << "U\r\nRL" << "v" << "line break";
    QTest::newRow("LF in section") << "Internet\nShortcut" << "URL" << "v" << "line break";
    // Written as "U=RL=v", this would be read back as key U with the value "RL=v".
    QTest::newRow("'=' in key") << "InternetShortcut" << "U=RL" << "v" << "'='";
    // The line "[URL=v" would begin like a section header.
    QTest::newRow("key starting with '['") << "InternetShortcut" << "[URL" << "v" << "'['";
    QTest::newRow("key read back as a comment") << "InternetShortcut" << ";URL" << "v" << "';'";
    // A key of blanks only counts as empty, since blanks around names are not part of them.
    QTest::newRow("empty key") << "InternetShortcut" << " " << "v" << "empty";
    // The header would become "[Internet]Shortcut]", with a bracket closing it too early.
    QTest::newRow("']' in section") << "Internet]Shortcut" << "URL" << "v" << "']'";
}

void IniFileTest::rejectsNamesAndValuesThatBreakLines()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kFileName);
    QVERIFY(putFile(path, kShortcut));
    const QString message = errorOf([&] { TIniFile(path).WriteString(section, key, value); });
    // If nothing is thrown the message is null and contains no fragment, so an accepted write
    // fails here.
    QVERIFY2(message.contains(problem), qPrintable(message));
    // The refusal has to come before the file is touched, not halfway through a write.
    QCOMPARE(fileBytes(path), kShortcut);
}

void IniFileTest::fileAlreadyHoldingTheValueIsNotRewritten_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("same string") << "InternetShortcut" << "URL" << QVariant("http://old.example/") << false;
    QTest::newRow("same integer") << "InternetShortcut" << "IconIndex" << QVariant(0) << false;
    // The value reads the same, but the stored line ends in a blank that a write drops, so the
    // bytes differ and the file is written.
    QTest::newRow("same value, blanks around '='") << "Extra" << "Note" << QVariant("keep  me") << true;
    QTest::newRow("other string") << "InternetShortcut" << "URL" << QVariant("http://new.example/") << true;
    // The value is the one InternetShortcut holds, not Other. Comparing with the wrong section
    // would skip a write that is needed.
    QTest::newRow("same key in another section") << "Other" << "URL" << QVariant("http://old.example/") << true;
    // A missing key is not the same as an empty one: the line has to be added although the value
    // is empty.
    QTest::newRow("new key") << "InternetShortcut" << "IconFile" << QVariant("") << true;
}

// Only the modification time tells an untouched file from one rewritten with equal bytes.
void IniFileTest::fileAlreadyHoldingTheValueIsNotRewritten()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, rewritten);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kFileName);
    QVERIFY(putFile(path, kShortcut));
    // A time far in the past differs from that of any rewrite, however coarse the file system's
    // clock. UTC keeps the local time zone out of the comparison.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        // setFileTime needs an open file, and ReadWrite opens it without truncating. The block
        // closes it before TIniFile starts, so nothing else here can alter the time.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }

    TIniFile ini(path);
    write(ini, section, key, value);
    QCOMPARE(QFileInfo(path).lastModified() != old, rewritten);
    // Whether or not the file was written, the value must read back as given, so a skipped write
    // is seen to have been unnecessary.
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("none")), value.toString());
    if (!rewritten) QCOMPARE(fileBytes(path), kShortcut);
}

// The tests use files only, so a core application without a window system is enough.
QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
