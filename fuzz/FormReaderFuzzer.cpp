// Feeds arbitrary bytes to the form-file reader: it must either build a tree or raise
// EFormError, never crash, leak or read out of bounds.

#include <FormReader.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <cstdint>

using namespace Zelvo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QApplication app(*argc, *argv);
    RegisterStandardClasses();
    RegisterZelvoComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        std::unique_ptr<QObject> root = ReadComponent(text, nullptr);
    } catch (const EFormError&) {
    }
    return 0;
}
