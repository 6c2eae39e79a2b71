// The picture fuzzer's seeds: one for every format the pack reads, each a file that loads,
// so that fuzzing starts inside every reader rather than at its first rejected byte.
// A seed is the extension, a line break, then the file (see fuzz/PictureFuzzer.cpp).

#include <ExceptionHandler.h>
#include <Picture.h>
#include <PictureFormats.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Zelvo;

namespace {

const QString kSeeds = QStringLiteral(ZELVO_PICTURE_SEEDS);

struct Seed {
    QString extension;
    QByteArray file;
};

Seed readSeed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray input = file.readAll();
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0) return {};
    return {QString::fromLatin1(input.left(lineEnd)), input.mid(lineEnd + 1)};
}

QStringList seedFiles() { return QDir(kSeeds).entryList(QDir::Files, QDir::Name); }

} // namespace

class FuzzSeedsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormatHasASeed();
    void seedLoads_data();
    void seedLoads();
};

void FuzzSeedsTest::everyFormatHasASeed()
{
    QSet<QString> seeded;
    for (const QString& name : seedFiles()) seeded.insert(readSeed(QDir(kSeeds).filePath(name)).extension);
    for (const TPictureFormat& format : PictureFormats())
        QVERIFY2(seeded.contains(format.Extension), qPrintable(QStringLiteral("no seed for .%1 in %2").arg(format.Extension, kSeeds)));
}

void FuzzSeedsTest::seedLoads_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& name : seedFiles()) QTest::newRow(qPrintable(name)) << QDir(kSeeds).filePath(name);
}

void FuzzSeedsTest::seedLoads()
{
    QFETCH(QString, path);
    const Seed seed = readSeed(path);
    QVERIFY2(FindPictureFormat(seed.extension), qPrintable(QStringLiteral("unknown extension '%1'").arg(seed.extension)));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("seed.") + seed.extension);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(seed.file), seed.file.size());
    out.close();

    TPicture picture;
    try {
        picture.LoadFromFile(file);
    } catch (const Exception& e) {
        QFAIL(qPrintable(e.Message()));
    }
    QVERIFY(picture.Graphic() && !picture.Graphic()->Empty());
}

QTEST_MAIN(FuzzSeedsTest)
#include "FuzzSeedsTest.moc"
