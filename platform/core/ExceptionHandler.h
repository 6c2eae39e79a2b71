#pragma once
// One application-wide place that reports an error raised in an event handler, so that
// no exception ever unwinds through Qt's event loop.

#include "ZelvoPlatformExport.h"

#include <QString>
#include <exception>
#include <functional>

namespace Zelvo {

/// The platform's error: carries a message meant for the user.
class ZELVO_PLATFORM_EXPORT Exception : public std::exception {
public:
    /// An error with message.
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    /// The message for the user.
    const QString& Message() const { return m_message; }
    /// The message in UTF-8.
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/// Reports an error message to the user.
using TExceptionHandler = std::function<void(const QString& message)>;

/// Replaces the reporter (the demo shows a message box); an empty handler restores the default,
/// which writes the message to Qt's warning log.
ZELVO_PLATFORM_EXPORT void SetExceptionHandler(TExceptionHandler handler);

/// Reports the exception currently being handled; call it from inside a catch block.
ZELVO_PLATFORM_EXPORT void HandleCurrentException();

/// Runs f, reporting any exception instead of letting it escape.  Returns false if one was raised.
template <typename F>
bool GuardEvent(F&& f)
{
    try {
        f();
        return true;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

} // namespace Zelvo
