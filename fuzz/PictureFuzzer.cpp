// Loads arbitrary bytes as a picture file: the input's first line names the file's extension
// and the rest is the file (the seed seed.png is "png", a line break, a PNG file), so that a
// seed keeps its format whatever formats are added.  A load either succeeds or raises
// Exception and keeps the previous picture.

#include <ExceptionHandler.h>
#include <Picture.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

using namespace Zelvo;

namespace {
QTemporaryDir* folder;

// Longer than any extension the pack reads, so that an unknown one is tried too.
constexpr qsizetype kMaxExtension = 8;

bool isPlainExtension(QByteArrayView extension)
{
    return !extension.empty() && extension.size() <= kMaxExtension &&
           std::all_of(extension.begin(), extension.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    // Only a name fit for a file is tried: anything else could leave the temporary folder.
    if (lineEnd < 0 || !isPlainExtension(input.first(lineEnd))) return 0;
    const QString path = folder->filePath(QStringLiteral("input.") + QString::fromLatin1(input.first(lineEnd)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    const QByteArrayView content = input.sliced(lineEnd + 1);
    file.write(content.data(), content.size());
    file.close();

    TPicture picture;
    try {
        picture.LoadFromFile(path);
    } catch (const Exception&) {
        if (picture.Graphic()) std::abort(); // a failed load must keep the (empty) picture
    }
    return 0;
}
