// Feeds arbitrary bytes to the form-file reader: it must either build a tree or raise
// EFormError, never crash, leak or read out of bounds.  The seeds are the demo's forms, so
// that what the fuzzer starts from is what the reader really meets; their own classes and
// handlers, which only the demo has, are stood in for (FormStandIns.h).

#include <FormStandIns.h>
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
    try {
        const std::unique_ptr<QWidget> tree = ReadFormWithStandIns(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EFormError&) {
    }
    return 0;
}
