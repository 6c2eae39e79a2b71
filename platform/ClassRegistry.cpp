/*
 * One process-wide table of creatable classes, keyed by name; registering a name again replaces
 * its entry.
 */
#include "ClassRegistry.h"

#include <QHash>

namespace {
QHash<QString, TRegisteredClass>& registry()
{
    static QHash<QString, TRegisteredClass> classes;
    return classes;
}
} // namespace

void RegisterClass(const TRegisteredClass& entry)
{
    registry().insert(QString::fromLatin1(entry.metaObject->className()), entry);
}

const TRegisteredClass* FindClass(const QString& name)
{
    const auto it = registry().constFind(name);
    // Points into the table, so a later RegisterClass may invalidate it.
    return it == registry().constEnd() ? nullptr : &it.value();
}
