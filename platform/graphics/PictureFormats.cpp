/*
 * Turns a picture file into a graphic, with the file's extension choosing the reader from one
 * table. Raster files and icons are read by Qt into bitmaps; metafiles are run through an external
 * converter whose SVG output is loaded instead. The same table feeds the lookup and the
 * file-dialog filter, so a new entry reaches both. Readers report failure by throwing, and a
 * graphic they return is ready to draw.
 */
#include "PictureFormats.h"

#include "ExceptionHandler.h"
#include "Picture.h"
#include "SvgGraphic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace Zelvo {

namespace {

// A converter that takes longer than this on one picture is taken to be stuck.
constexpr int kConverterTimeoutMs = 10000;
// Only the start of a converter's error output reaches the message.
constexpr qint64 kMaxErrorBytes = 2000;

// Reads one image with the named Qt reader. A PNG renamed to .bmp therefore fails with the
// reader's own message instead of loading.
std::unique_ptr<TGraphic> loadImage(const QString& fileName, const QByteArray& qtFormat)
{
    QImageReader reader(fileName, qtFormat);
    // The extension decides the reader, not the content.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) throw Exception(reader.errorString());
    return std::make_unique<TBitmapGraphic>(std::move(image));
}

// An icon file holds several sizes; the largest looks best when drawn at its own size.
std::unique_ptr<TGraphic> loadIcon(const QString& fileName)
{
    QImageReader reader(fileName, "ico");
    reader.setAutoDetectImageFormat(false);
    QImage best;
    // imageCount() can be 0 when the file cannot be parsed; one read is still tried, so that the
    // reader has an error to report.
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        // The reader already stands at the first image, so only later ones need a jump.
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) continue;
        // Areas are compared in 64 bits to avoid overflow. With 16x16, 48x48 and 32x32 the second
        // wins, 2304 against 256 and 1024; on a tie the earlier image stays.
        if (best.isNull() || qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
            best = std::move(image);
    }
    if (best.isNull()) throw Exception(reader.errorString());
    return std::make_unique<TBitmapGraphic>(std::move(best));
}

// Describes one external converter. Arguments is a plain function pointer, so the lambdas assigned
// to it cannot capture anything.
struct TConverter {
    QString Program;
    QString Package; // the Debian package that installs Program
    QStringList (*Arguments)(const QString& input, const QString& output);
};

const TConverter kWmfConverter{QStringLiteral("wmf2svg"), QStringLiteral("libwmf-bin"),
                               [](const QString& input, const QString& output) {
                                   // --inline keeps embedded bitmaps inside the SVG, not beside it.
                                   return QStringList{QStringLiteral("--inline"), QStringLiteral("-o"), output, input};
                               }};

const TConverter kEmfConverter{QStringLiteral("emf2svg-conv"), QStringLiteral("emf2svg"),
                               [](const QString& input, const QString& output) {
                                   return QStringList{QStringLiteral("-i"), input, QStringLiteral("-o"), output};
                               }};

// Gives at most maxBytes of a text file, trimmed. A file that cannot be opened gives an empty
// string, which the caller treats as no details to show.
QString readStart(const QString& fileName, qint64 maxBytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.read(maxBytes)).trimmed();
}

// Converts the metafile to an SVG in a temporary folder and loads that. The checks run in order:
// program found, folder made, process started, finished in time, ended normally, exit status 0,
// output present, picture drawable. The first that fails throws, so later steps can rely on the
// earlier ones.
std::unique_ptr<TGraphic> loadMetafile(const QString& fileName, const TConverter& converter)
{
    const QString program = QStandardPaths::findExecutable(converter.Program);
    if (program.isEmpty())
        throw Exception(QStringLiteral("Cannot read metafiles: the program %1 is missing; install the Debian package %2")
                            .arg(converter.Program, converter.Package));

    // Its destructor removes the folder with all its files, also when an exception leaves the
    // function. Being declared before the process, it outlives it.
    QTemporaryDir dir;
    if (!dir.isValid()) throw Exception(QStringLiteral("Cannot create a temporary folder: ") + dir.errorString());
    const QString output = dir.filePath(QStringLiteral("picture.svg"));
    const QString errorLog = dir.filePath(QStringLiteral("errors.txt"));

    QProcess process;
    process.setProgram(program);
    // An absolute path never starts with '-', so the converter cannot take it for an option.
    process.setArguments(converter.Arguments(QFileInfo(fileName).absoluteFilePath(), output));
    process.setWorkingDirectory(dir.path());
    // With input and output on the null device, the converter can neither wait for typing nor fill
    // a pipe that nobody reads.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // A file keeps endless complaints from filling our memory; only its start is read.
    process.setStandardErrorFile(errorLog);
    process.start();
    if (!process.waitForStarted())
        throw Exception(QStringLiteral("Cannot run %1: %2").arg(converter.Program, process.errorString()));
    // waitForFinished() also returns false when the process has already ended, so the state is
    // checked before calling it a timeout.
    if (!process.waitForFinished(kConverterTimeoutMs) && process.state() != QProcess::NotRunning) {
        process.kill();
        // Waits for the killed process to go before the process object and the folder are
        // destroyed.
        process.waitForFinished();
        throw Exception(QStringLiteral("%1 timed out converting the metafile").arg(converter.Program));
    }

    const QString errors = readStart(errorLog, kMaxErrorBytes);
    const QString details = errors.isEmpty() ? QString() : QStringLiteral(":\n") + errors;
    // Tested before the exit code, which means something only after a normal exit.
    if (process.exitStatus() == QProcess::CrashExit)
        throw Exception(QStringLiteral("%1 crashed converting the metafile%2").arg(converter.Program, details));
    // The error text is filled in last, so a percent sign followed by a digit in it is not taken
    // for a placeholder.
    if (process.exitCode() != 0)
        throw Exception(QStringLiteral("%1 could not convert the metafile (exit status %2)%3")
                            .arg(converter.Program)
                            .arg(process.exitCode())
                            .arg(details));

    QFile svg(output);
    if (!svg.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("%1 produced no picture%2").arg(converter.Program, details));
    // The whole SVG is read into memory here, so the graphic does not need the temporary file
    // afterwards.
    auto graphic = std::make_unique<TSvgGraphic>(svg.readAll());
    if (graphic->Empty())
        throw Exception(QStringLiteral("The SVG picture made by %1 cannot be drawn").arg(converter.Program));
    return graphic;
}

TPictureFormat imageFormat(const char* extension, const char* description, const char* qtFormat)
{
    // The lambda keeps its own copy of the format name, so it does not depend on the caller's
    // pointer.
    const QByteArray format(qtFormat);
    return {QString::fromLatin1(extension), QString::fromLatin1(description),
            [format](const QString& fileName) { return loadImage(fileName, format); }};
}

// The reader keeps a reference to converter, not a copy, so converter must live as long as the
// format table. The constants above do; a local variable would not.
TPictureFormat metafileFormat(const char* extension, const char* description, const TConverter& converter)
{
    return {QString::fromLatin1(extension), QString::fromLatin1(description),
            [&converter](const QString& fileName) { return loadMetafile(fileName, converter); }};
}

} // namespace

// The table is built on the first call and never changes afterwards, so pointers to its entries
// stay valid until the program ends.
const std::vector<TPictureFormat>& PictureFormats()
{
    static const std::vector<TPictureFormat> formats{
        imageFormat("gif", "GIF Image", "gif"),
        imageFormat("png", "PNG Image", "png"),
        imageFormat("jpg", "JPEG Image", "jpeg"),
        imageFormat("jpeg", "JPEG Image", "jpeg"),
        imageFormat("bmp", "Bitmap", "bmp"),
        {QStringLiteral("ico"), QStringLiteral("Icon"), loadIcon},
        metafileFormat("emf", "Enhanced Metafile", kEmfConverter),
        metafileFormat("wmf", "Metafile", kWmfConverter),
    };
    return formats;
}

const TPictureFormat* FindPictureFormat(const QString& extension)
{
    // Table entries are in lower case, so only the argument is folded: "PNG" finds "png", while
    // ".png" with its dot finds nothing.
    const QString key = extension.toLower();
    for (const TPictureFormat& format : PictureFormats())
        if (format.Extension == key) return &format;
    return nullptr;
}

std::unique_ptr<TGraphic> LoadPictureFile(const QString& fileName)
{
    // suffix() is the part after the last dot, so "a.b.JPG" gives "JPG". A name without a dot
    // gives an empty string, which matches no entry.
    const QString extension = QFileInfo(fileName).suffix();
    const TPictureFormat* format = FindPictureFormat(extension);
    if (!format) throw Exception(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    // Readers word a missing or unreadable file vaguely, or not at all.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    // This was only a test that the file opens; the reader opens it again by name.
    file.close();
    return format->Load(fileName);
}

// Collects every pattern for the first entry and groups them by description for the rest. The jpg
// and jpeg formats share a description, so they give one entry, "JPEG Image (*.jpg *.jpeg)".
QString PictureFileFilter()
{
    QStringList all;
    QList<std::pair<QString, QStringList>> groups; // description -> patterns, in first-seen order
    for (const TPictureFormat& format : PictureFormats()) {
        const QString pattern = QStringLiteral("*.") + format.Extension;
        all << pattern;
        // A linear search in a list keeps the groups in table order, which a sorted map would
        // lose.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == format.Description; });
        if (group == groups.end())
            groups.append({format.Description, {pattern}});
        else
            group->second << pattern;
    }
    QStringList filters{QStringLiteral("All (%1)").arg(all.join(QLatin1Char(' ')))};
    for (const auto& [description, patterns] : groups)
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    // Qt's file dialogs expect two semicolons between filters.
    return filters.join(QStringLiteral(";;"));
}

} // namespace Zelvo
