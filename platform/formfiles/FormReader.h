#pragma once
// Reads a form file: creates each object by its registered class name, applies the
// properties through their setters in file order while the objects are loading, binds
// events to the named handlers, and then tells every object that loading is over.
// A malformed or unknown entry raises EFormError naming the line; nothing is created
// or changed then.

#include "ExceptionHandler.h"
#include "ZelvoPlatformExport.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

class QObject;

namespace Zelvo {

/// An error in a form file, naming its line.
class ZELVO_PLATFORM_EXPORT EFormError : public Exception {
public:
    /// The error problem found at line.
    EFormError(int line, const QString& problem);
    /// The line of the form file the problem is on.
    int Line() const { return m_line; }

private:
    int m_line;
};

/// Handlers by name, each a QVariant holding an event (TNotifyEvent, TMouseEvent, ...)
/// already bound to its name; see MakeHandler.
using THandlerTable = QHash<QString, QVariant>;

/// An entry for a handler table: a handler of event type E under name.
template <typename E, typename F>
std::pair<QString, QVariant> MakeHandler(const QString& name, F&& handler)
{
    E event;
    event.Bind(name, std::forward<F>(handler));
    return {name, QVariant::fromValue(event)};
}

/// Adds a handler of event type E under name to table (see MakeHandler).
template <typename E, typename F>
void AddHandler(THandlerTable& table, const QString& name, F&& handler)
{
    auto entry = MakeHandler<E>(name, std::forward<F>(handler));
    table.insert(entry.first, entry.second);
}

/// Creates the file's whole tree; the root gets parent and is the caller's to delete.
ZELVO_PLATFORM_EXPORT std::unique_ptr<QObject> ReadComponent(const QString& text, QObject* parent, const THandlerTable& handlers = {});

/// Applies the file's root block to root, which must be of the named class, and creates
/// its children inside it.  On an error root is left as it was: the properties the file set
/// (with the fields of its pens, brushes, fonts and pictures) are put back and the children
/// it added deleted.
ZELVO_PLATFORM_EXPORT void ReadComponentInto(QObject* root, const QString& text, const THandlerTable& handlers = {});

/// @{
/// Limits on what a file may hold, so that a hostile file cannot exhaust the machine.
/// The deepest nesting of objects.
constexpr int kMaxFormNesting = 64;
/// The most objects in one file.
constexpr int kMaxFormObjects = 100000;
/// The largest file in bytes.
constexpr qsizetype kMaxFormSize = 64 * 1024 * 1024;
/// @}

} // namespace Zelvo
