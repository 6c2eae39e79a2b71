/*
 * Maps form-file class names to their factories in a process-wide hash, created on first use.
 */
#include "ClassRegistry.h"

#include <QHash>

namespace Zelvo {

namespace {
QHash<QString, TRegisteredClass>& registry()
{
    static QHash<QString, TRegisteredClass> classes;
    return classes;
}
} // namespace

QString ClassNameOf(const QMetaObject& meta)
{
    static const QLatin1String prefix("Zelvo::");
    const QLatin1String name(meta.className());
    return name.startsWith(prefix) ? QString(name.mid(prefix.size())) : QString(name);
}

void RegisterClass(const TRegisteredClass& entry)
{
    // A second entry of the same name replaces the first.
    registry().insert(ClassNameOf(*entry.metaObject), entry);
}

const TRegisteredClass* FindClass(const QString& name)
{
    // The result points into the hash, so a later registration may invalidate it.
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : &it.value();
}

} // namespace Zelvo
