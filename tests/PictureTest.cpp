// Loading pictures by file extension: every format gives a graphic of the right size that
// draws the right pixels, and every failure leaves the previous picture as it was.
// The fixtures are made here: Qt writes the raster ones, the GIF and the metafiles are
// built byte by byte.

#include "TestPixels.h"

#include <Canvas.h>
#include <ExceptionHandler.h>
#include <Picture.h>
#include <PictureFormats.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <initializer_list>
#include <optional>

using namespace Zelvo;

namespace {

// Every fixture is a 40x30 white picture with a blue block over columns 4..23, rows 4..13;
// the block sits off-centre so that a flipped or shifted picture shows.
constexpr int kW = 40, kH = 30;
const QRect kBlock(4, 4, 20, 10);
constexpr QRgb kWhite = 0xFFFFFF, kBlue = 0x0000FF, kGrey = 0x808080;

QImage fixtureImage()
{
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter(&image).fillRect(kBlock, QColor(kBlue));
    return image;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? bytes : QByteArray();
}

void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The little-endian 32-bit number at index i of bytes, read byte by byte (GCC's bounds
// check, under the sanitizers, takes a pointer into a QByteArray for its empty array).
quint32 get32(const QByteArray& bytes, qsizetype i)
{
    quint32 v = 0;
    for (qsizetype k = 3; k >= 0; --k) v = (v << 8) | quint8(bytes.at(i + k));
    return v;
}

// An icon file holding a 16x16 red image before the fixture.  Qt writes one image per
// icon file, so two files' directories are merged.
QByteArray twoImageIcon()
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QList<QByteArray> files{encode(small, "ico"), encode(fixtureImage(), "ico")};
    QByteArray directory, images;
    put16(directory, 0);
    put16(directory, 1); // icon
    put16(directory, files.size());
    for (const QByteArray& file : files) {
        if (file.size() < 6 + 16) return {};
        // Each entry is 16 bytes after the 6-byte header; its last 8 are the data's size and offset.
        const quint32 size = get32(file, 6 + 8);
        const quint32 offset = get32(file, 6 + 12);
        directory += file.mid(6, 12);
        put32(directory, 6 + 16 * files.size() + images.size());
        images += file.mid(offset, size);
    }
    return directory + images;
}

// A two-colour GIF of the fixture; Qt reads GIF but does not write it.  With a minimum
// code size of 7 every LZW code is 8 bits, and a clear code every 100 pixels keeps it
// from growing, so each pixel is one byte of the code stream.
QByteArray gifFile()
{
    const QImage image = fixtureImage();
    QByteArray codes;
    for (int i = 0; i < kW * kH; ++i) {
        if (i % 100 == 0) codes += char(0x80); // clear
        codes += char((image.pixel(i % kW, i / kW) & 0xFFFFFF) == kBlue ? 1 : 0);
    }
    codes += char(0x81); // end of information

    QByteArray gif("GIF89a");
    put16(gif, kW);
    put16(gif, kH);
    gif += QByteArray::fromHex("800000"); // a global table of two colours
    gif += QByteArray::fromHex("FFFFFF0000FF");
    gif += char(0x2C); // image descriptor
    put32(gif, 0);
    put16(gif, kW);
    put16(gif, kH);
    gif += char(0);
    gif += char(7); // minimum code size
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);  // no more blocks
    gif += char(0x3B); // trailer
    return gif;
}

// COLORREF is 0x00BBGGRR.
quint32 colorRef(QRgb rgb) { return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16; }

// A placeable Windows metafile, 96 units an inch, drawing the fixture as two rectangles
// without outline.
QByteArray wmfFile()
{
    QByteArray records;
    const auto record = [&](quint32 function, std::initializer_list<quint32> params) {
        put32(records, 3 + params.size()); // size in 16-bit words
        put16(records, function);
        for (quint32 p : params) put16(records, p);
    };
    record(0x020B, {0, 0});          // SETWINDOWORG y, x
    record(0x020C, {kH, kW});        // SETWINDOWEXT y, x
    record(0x02FA, {5, 0, 0, 0, 0}); // CREATEPENINDIRECT PS_NULL: object 0
    record(0x012D, {0});             // SELECTOBJECT
    quint32 object = 1;
    for (const auto& [rgb, r] : {std::pair{kWhite, QRect(0, 0, kW, kH)}, std::pair{kBlue, kBlock}}) {
        const quint32 ref = colorRef(rgb);
        record(0x02FC, {0, ref & 0xFFFF, ref >> 16, 0}); // CREATEBRUSHINDIRECT BS_SOLID
        record(0x012D, {object++});
        record(0x041B, {quint32(r.bottom() + 1), quint32(r.right() + 1), quint32(r.top()), quint32(r.left())});
    }
    record(0x0000, {}); // EOF

    QByteArray file;
    put32(file, 0x9AC6CDD7); // placeable key
    put16(file, 0);
    for (int v : {0, 0, kW, kH}) put16(file, v); // bounding box
    put16(file, 96);                             // units an inch
    put32(file, 0);
    quint16 checksum = 0;
    for (int i = 0; i < file.size(); i += 2) checksum ^= qFromLittleEndian<quint16>(file.constData() + i);
    put16(file, checksum);

    put16(file, 1);      // in memory
    put16(file, 9);      // header words
    put16(file, 0x0300); // version
    put32(file, 9 + records.size() / 2);
    put16(file, object); // objects
    put32(file, 8);      // largest record, in words
    put16(file, 0);
    return file + records;
}

// An enhanced metafile of the fixture: header, two filled rectangles without outline, EOF.
QByteArray emfFile()
{
    QByteArray records;
    quint32 count = 1; // the header is a record too
    const auto record = [&](quint32 type, std::initializer_list<quint32> params) {
        put32(records, type);
        put32(records, 8 + 4 * params.size());
        for (quint32 p : params) put32(records, p);
        ++count;
    };
    record(37, {0x80000008}); // SELECTOBJECT the stock NULL_PEN
    quint32 handle = 1;
    for (const auto& [rgb, r] : {std::pair{kWhite, QRect(0, 0, kW, kH)}, std::pair{kBlue, kBlock}}) {
        record(39, {handle, 0, colorRef(rgb), 0}); // CREATEBRUSHINDIRECT BS_SOLID
        record(37, {handle++});                  // SELECTOBJECT
        record(43, {quint32(r.left()), quint32(r.top()), quint32(r.right() + 1), quint32(r.bottom() + 1)}); // RECTANGLE
    }
    record(14, {0, 16, 20}); // EOF

    constexpr quint32 headerSize = 108;
    QByteArray file;
    put32(file, 1); // EMR_HEADER
    put32(file, headerSize);
    for (int v : {0, 0, kW, kH}) put32(file, v);                                   // bounds, pixels
    for (int v : {0, 0, kW * 27000 / 1024, kH * 20300 / 768}) put32(file, v);     // frame, 0.01 mm
    put32(file, 0x464D4520); // " EMF"
    put32(file, 0x10000);
    put32(file, headerSize + records.size());
    put32(file, count);
    put16(file, handle); // handles, with the reserved 0
    put16(file, 0);
    for (int v : {0, 0, 0}) put32(file, v);               // no description, no palette
    for (int v : {1024, 768, 270, 203}) put32(file, v);   // reference device: pixels, millimetres
    for (int v : {0, 0, 0}) put32(file, v);               // no pixel format, no OpenGL
    for (int v : {270000, 203000}) put32(file, v);        // micrometres
    return file + records;
}

bool near(QRgb got, QRgb want, int tolerance)
{
    return qAbs(qRed(got) - qRed(want)) <= tolerance && qAbs(qGreen(got) - qGreen(want)) <= tolerance
        && qAbs(qBlue(got) - qBlue(want)) <= tolerance;
}

QImage drawn(const TGraphic* graphic, QPoint at)
{
    QImage image(60, 48, QImage::Format_RGB32);
    image.fill(kGrey);
    TCanvas(&image).Draw(at.x(), at.y(), graphic);
    return image;
}

// Restores an environment variable when the test leaves, however it leaves.
struct EnvOverride {
    EnvOverride(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)) { qputenv(name, value); }
    ~EnvOverride() { qputenv(m_name, m_old); }
    const char* m_name;
    QByteArray m_old;
};

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void loadsEachFormat_data();
    void loadsEachFormat();
    void failedLoadKeepsPicture_data();
    void failedLoadKeepsPicture();
    void dialogFilterListsEveryFormat();
};

void PictureTest::loadsEachFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    const QImage image = fixtureImage();
    QTest::newRow("bmp") << "pic.bmp" << encode(image, "bmp");
    QTest::newRow("ico, the larger of two images") << "pic.ico" << twoImageIcon();
    QTest::newRow("jpg") << "pic.jpg" << encode(image, "jpeg");
    QTest::newRow("jpeg") << "pic.jpeg" << encode(image, "jpeg");
    QTest::newRow("gif") << "pic.gif" << gifFile();
    QTest::newRow("png") << "pic.png" << encode(image, "png");
    QTest::newRow("PNG in capitals") << "PIC.PNG" << encode(image, "png");
    QTest::newRow("wmf") << "pic.wmf" << wmfFile();
    QTest::newRow("emf") << "pic.emf" << emfFile();
}

void PictureTest::loadsEachFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QVERIFY2(!bytes.isEmpty(), "Qt could not write the fixture");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TGraphicsObject*) { ++changes; };
    try {
        picture.LoadFromFile(path);
    } catch (const Exception& e) {
        QFAIL(qPrintable(e.Message()));
    }
    QCOMPARE(changes, 1);
    QCOMPARE(picture.Width(), kW);
    QCOMPARE(picture.Height(), kH);

    const QPoint at(7, 9);
    const QImage image = drawn(picture.Graphic(), at);
    // JPEG is lossy and SVG edges are smoothed: colours are compared with a margin, away from edges.
    const struct {
        QPoint pos;
        QRgb colour;
        int tolerance;
    } probes[] = {
        {at + QPoint(8, 8), kBlue, 40},            // inside the block
        {at + QPoint(32, 22), kWhite, 40},         // the picture outside the block
        {at + QPoint(kW + 2, kH + 2), kGrey, 0},   // beyond the picture, untouched
        {at - QPoint(2, 2), kGrey, 0},
    };
    for (const auto& p : probes) {
        const QRgb got = image.pixel(p.pos);
        QVERIFY2(near(got, p.colour, p.tolerance),
                 qPrintable(QStringLiteral("pixel (%1,%2) is %3, expected %4")
                                .arg(p.pos.x()).arg(p.pos.y()).arg(hex(got), hex(p.colour))));
    }

    // A copy draws the same.
    TPicture copy;
    copy.Assign(picture);
    QVERIFY(copy.Graphic() != picture.Graphic());
    QCOMPARE(drawn(copy.Graphic(), at), image);
}

void PictureTest::failedLoadKeepsPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes"); // null: the file is not created
    QTest::addColumn<bool>("noConverters");
    QTest::addColumn<QString>("messagePattern");
    const QByteArray png = encode(fixtureImage(), "png");
    QTest::newRow("unknown extension") << "notes.txt" << QByteArray("hello") << false
                                       << R"(^Unknown picture file extension \(\.txt\)$)";
    QTest::newRow("truncated png") << "pic.png" << png.left(png.size() / 2) << false << ".";
    QTest::newRow("png data in a .gif") << "pic.gif" << png << false << ".";
    QTest::newRow("missing png") << "pic.png" << QByteArray() << false << R"(pic\.png)";
    QTest::newRow("truncated wmf") << "pic.wmf" << wmfFile().left(60) << false << "wmf2svg";
    QTest::newRow("truncated emf") << "pic.emf" << emfFile().left(60) << false << "emf2svg-conv";
    QTest::newRow("missing wmf") << "pic.wmf" << QByteArray() << false << R"(pic\.wmf)";
    QTest::newRow("wmf without wmf2svg") << "pic.wmf" << wmfFile() << true << "wmf2svg.*libwmf-bin";
    QTest::newRow("emf without emf2svg-conv") << "pic.emf" << emfFile() << true << R"(emf2svg-conv.*\bemf2svg\b)";
}

void PictureTest::failedLoadKeepsPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, noConverters);
    QFETCH(QString, messagePattern);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // A search path holding nothing hides the converters.
    std::optional<EnvOverride> hiddenConverters;
    if (noConverters) hiddenConverters.emplace("PATH", dir.path().toLocal8Bit());

    QImage previous(7, 5, QImage::Format_RGB32);
    previous.fill(Qt::green);
    const TBitmapGraphic graphic(previous);
    TPicture picture;
    picture.SetGraphic(&graphic);
    const TGraphic* before = picture.Graphic();
    int changes = 0;
    picture.OnChange = [&](TGraphicsObject*) { ++changes; };

    QString message;
    try {
        picture.LoadFromFile(path);
        QFAIL("the load did not fail");
    } catch (const Exception& e) {
        message = e.Message();
    }
    QVERIFY2(QRegularExpression(messagePattern).match(message).hasMatch(), qPrintable(message));
    QCOMPARE(picture.Graphic(), before);
    QCOMPARE(picture.Width(), 7);
    QCOMPARE(picture.Height(), 5);
    QCOMPARE(drawn(picture.Graphic(), {0, 0}).pixel(3, 2), QColor(Qt::green).rgb());
    QCOMPARE(changes, 0);
}

void PictureTest::dialogFilterListsEveryFormat()
{
    const QSet<QString> every{"*.gif", "*.png", "*.jpg", "*.jpeg", "*.bmp", "*.ico", "*.emf", "*.wmf"};
    const QStringList filters = PictureFileFilter().split(QStringLiteral(";;"));
    const QRegularExpression entry(R"(^(\S.*) \((\*\.\w+(?: \*\.\w+)*)\)$)");

    QSet<QString> inAll, inOwn;
    for (const QString& filter : filters) {
        const auto match = entry.match(filter);
        QVERIFY2(match.hasMatch(), qPrintable(filter));
        const QStringList patterns = match.captured(2).split(QLatin1Char(' '));
        for (const QString& p : patterns) {
            if (filter == filters.first()) {
                inAll << p;
            } else {
                QVERIFY2(!inOwn.contains(p), qPrintable(p + " listed twice"));
                inOwn << p;
            }
        }
    }
    QVERIFY(filters.first().startsWith(QStringLiteral("All (")));
    QCOMPARE(inAll, every);
    QCOMPARE(inOwn, every);
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
