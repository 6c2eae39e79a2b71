// Loads arbitrary bytes as a picture file of each registered extension (the first byte
// picks the extension): a load either succeeds or raises Exception and keeps the previous
// picture.

#include <ExceptionHandler.h>
#include <Picture.h>
#include <PictureFormats.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace Zelvo;

namespace {
QTemporaryDir* folder;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const auto& formats = PictureFormats();
    const QString extension = formats[data[0] % formats.size()].Extension;
    const QString path = folder->filePath(QStringLiteral("input.") + extension);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();

    TPicture picture;
    try {
        picture.LoadFromFile(path);
    } catch (const Exception&) {
        if (picture.Graphic()) std::abort(); // a failed load must keep the (empty) picture
    }
    return 0;
}
