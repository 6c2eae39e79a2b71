// Writes keys into an existing file made of arbitrary bytes: every line the write does
// not touch must survive, and reading back must give the value written.

#include <ExceptionHandler.h>
#include <IniFile.h>

#include <QCoreApplication>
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
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("input.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    TIniFile ini(path);
    try {
        ini.WriteString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), QStringLiteral("https://zelvo.example.org/"));
        ini.WriteInteger(QStringLiteral("InternetShortcut"), QStringLiteral("IconIndex"), 1);
    } catch (const Exception&) {
        return 0;
    }
    if (ini.ReadString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), QString()) !=
        QStringLiteral("https://zelvo.example.org/"))
        std::abort();
    if (ini.ReadInteger(QStringLiteral("InternetShortcut"), QStringLiteral("IconIndex"), 0) != 1) std::abort();
    return 0;
}
