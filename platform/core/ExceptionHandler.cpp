/*
 * Keeps the one error reporter in a function-local static and turns the exception being handled
 * into a message for it.
 */
#include "ExceptionHandler.h"

#include <QDebug>

namespace Zelvo {

namespace {
TExceptionHandler& handler()
{
    static TExceptionHandler h;
    return h;
}
} // namespace

void SetExceptionHandler(TExceptionHandler h)
{
    handler() = std::move(h);
}

void HandleCurrentException()
{
    QString message;
    try {
        // Rethrown to sort it by type; with no exception being handled, this would call
        // std::terminate.
        throw;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (handler())
        handler()(message);
    else
        qWarning().noquote() << message;
}

} // namespace Zelvo
