#pragma once
// What form files store of an object: its published properties (Qt's own properties
// start in lower case, ours in upper case), in declaration order, base classes first;
// except that the names a class lists in Q_CLASSINFO("PublishedLast", "A,B") come after
// every published property of its descendants, in their declaration order.

#include <QList>
#include <QMetaProperty>
#include <QVariant>

class QObject;

const QList<QMetaProperty>& PublishedProperties(const QMetaObject& meta);
QMetaProperty FindPublishedProperty(const QMetaObject& meta, const QString& name);

// A pointer to a style object the owner keeps and stores through dotted sub-properties
// (a pen, a font, a picture).
bool IsSubObjectType(QMetaType type);
// A pointer to another component, stored by its name (a popup menu).
bool IsReferenceType(QMetaType type);
bool IsEventType(QMetaType type);
// The handler name of an event value, empty when unassigned or assigned in code.
QString EventHandlerName(const QVariant& event);

// Whether the class marks the property as having no stored default.
bool IsAlwaysStored(const QMetaObject& meta, const char* property);
// Whether the property is stored at all for this object now.
bool IsStoredNow(const QObject* object, const QMetaProperty& property);
