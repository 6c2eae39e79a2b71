// Feeds arbitrary bytes to the form-file reader: it must either build a tree or raise
// EFormError, never crash, leak or read out of bounds.  The seeds are the demo's forms, so
// that what the fuzzer starts from is what the reader really meets; their own classes and
// handlers, which only the demo has, are stood in for here.

#include <ClassRegistry.h>
#include <FormReader.h>
#include <Forms.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <QRegularExpression>
#include <cstdint>

using namespace Zelvo;

namespace {

// A handler that does nothing, of the event type the published event name has.
void addHandler(THandlerTable& handlers, QStringView event, const QString& name)
{
    const auto ignore = [](auto&&...) {};
    if (event == u"OnMouseDown" || event == u"OnMouseUp")
        AddHandler<TMouseEvent>(handlers, name, ignore);
    else if (event == u"OnMouseMove")
        AddHandler<TMouseMoveEvent>(handlers, name, ignore);
    else if (event == u"OnContextPopup")
        AddHandler<TContextPopupEvent>(handlers, name, ignore);
    else
        AddHandler<TNotifyEvent>(handlers, name, ignore);
}

// Every handler the text names, so that binding its events succeeds and reading goes on.
THandlerTable handlersNamedIn(const QString& text)
{
    static const QRegularExpression binding(QStringLiteral(R"(\b(On\w+)\s*=\s*(\w+))"));
    THandlerTable handlers;
    for (const QRegularExpressionMatch& match : binding.globalMatch(text))
        addHandler(handlers, match.capturedView(1), match.captured(2));
    return handlers;
}

// The root's class name in the text, if the text starts as a form file does.
QRegularExpressionMatch rootClass(const QString& text)
{
    static const QRegularExpression header(QStringLiteral(R"(^\s*object\s+\w*\s*:\s*(\w+))"));
    return header.match(text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QApplication app(*argc, *argv);
    RegisterStandardClasses();
    RegisterZelvoComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const THandlerTable handlers = handlersNamedIn(text);
    const QRegularExpressionMatch root = rootClass(text);
    try {
        if (root.hasMatch() && !FindClass(root.captured(1))) {
            // A form class of the program's own: read into a plain form, as a form reads
            // its layout into itself.
            text.replace(root.capturedStart(1), root.capturedLength(1), QStringLiteral("TForm"));
            TForm form;
            ReadComponentInto(&form, text, handlers);
        } else {
            std::unique_ptr<QObject> tree = ReadComponent(text, nullptr, handlers);
        }
    } catch (const EFormError&) {
    }
    return 0;
}
