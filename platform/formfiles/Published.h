#pragma once
// What form files store of an object: its published properties (Qt's own properties
// start in lower case, ours in upper case), in declaration order, base classes first;
// except that the names a class lists in Q_CLASSINFO("PublishedLast", "A,B") come after
// every published property of its descendants, in their declaration order.  A class may
// name the numbers an integer property takes (Q_CLASSINFO("Range:Alpha", "0,255")), which
// form files hold a file to.

#include "ZelvoPlatformExport.h"

#include <QList>
#include <QMetaProperty>
#include <QVariant>
#include <optional>
#include <utility>

class QObject;

namespace Zelvo {

/// The published properties of the class, in the order form files store them.
ZELVO_PLATFORM_EXPORT const QList<QMetaProperty>& PublishedProperties(const QMetaObject& meta);
/// The published property of that name (any letter case), or an invalid one.
ZELVO_PLATFORM_EXPORT QMetaProperty FindPublishedProperty(const QMetaObject& meta, const QString& name);

/// A pointer to a style object the owner keeps and stores through dotted sub-properties
/// (a pen, a font, a picture).
ZELVO_PLATFORM_EXPORT bool IsSubObjectType(QMetaType type);
/// The style object a sub-object property's value points to, or nullptr.
ZELVO_PLATFORM_EXPORT void* SubObjectOf(const QVariant& value);
/// A pointer to another component, stored by its name (a popup menu).
ZELVO_PLATFORM_EXPORT bool IsReferenceType(QMetaType type);
/// Whether the type is an event (a handler stored by name).
ZELVO_PLATFORM_EXPORT bool IsEventType(QMetaType type);
/// The handler name of an event value, empty when unassigned or assigned in code.
ZELVO_PLATFORM_EXPORT QString EventHandlerName(const QVariant& event);

/// How a form file spells a property's value, in the order the kinds are told apart.
/// Float is a double or float, written as a decimal number.
enum class TStoredKind { SubObject, Event, Reference, Color, Cursor, Set, Enum, Bool, Int, Float, String, StringList, Binary, Other };
/// The kind of the property's value; depends on its declaration alone, so callers may keep it.
ZELVO_PLATFORM_EXPORT TStoredKind StoredKindOf(const QMetaProperty& property);

/// Whether the class names a flag that leaves the property out when set (Q_CLASSINFO
/// "StoredUnless:<property>"), so that IsStoredNow depends on the object.
ZELVO_PLATFORM_EXPORT bool IsStoredConditionally(const QMetaObject& meta, const QMetaProperty& property);
/// The class's flag property that leaves the property out when set, or an invalid one.
ZELVO_PLATFORM_EXPORT QMetaProperty StoredUnlessFlag(const QMetaObject& meta, const QMetaProperty& property);

/// The numbers the class lets an integer property take (Q_CLASSINFO "Range:<property>",
/// "lowest,highest"), or nothing when it names none.
ZELVO_PLATFORM_EXPORT std::optional<std::pair<qint64, qint64>> PublishedRange(const QMetaObject& meta,
                                                                              const QMetaProperty& property);

/// Whether the class marks the property as having no stored default.
ZELVO_PLATFORM_EXPORT bool IsAlwaysStored(const QMetaObject& meta, const char* property);
/// Whether the property is stored at all for this object now.
ZELVO_PLATFORM_EXPORT bool IsStoredNow(const QObject* object, const QMetaProperty& property);

} // namespace Zelvo
