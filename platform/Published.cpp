/*
 * Works out from Qt's meta-object data which properties a form file can hold and how their values
 * are treated. Name lookup searches the cached property list, the type tests tell events, style
 * objects and references apart, and the storage tests read class infos that the classes declare.
 */
#include "Published.h"

#include "Events.h"
#include "GraphicsObject.h"

#include <QHash>
#include <QMetaClassInfo>
#include <QObject>

// Built once per class: reading a form file looks properties up for every line.
QList<QMetaProperty> PublishedProperties(const QMetaObject& meta)
{
    static QHash<const QMetaObject*, QList<QMetaProperty>> cache;
    auto it = cache.find(&meta);
    if (it != cache.end()) return *it;
    QList<QMetaProperty> list;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        // The first letter alone decides: Caption is kept, while QObject's objectName is dropped.
        const char first = p.name()[0];
        if (first >= 'A' && first <= 'Z') list << p;
    }
    return *cache.insert(&meta, list);
}

QMetaProperty FindPublishedProperty(const QMetaObject& meta, const QString& name)
{
    for (const QMetaProperty& p : PublishedProperties(meta))
        if (name.compare(QLatin1String(p.name()), Qt::CaseInsensitive) == 0) return p;
    // No match gives a default-constructed property, whose isValid() is false.
    return {};
}

bool IsEventType(QMetaType type)
{
    // EventHandlerName tests the same four types, so a new event type has to be added in both
    // places.
    return type == QMetaType::fromType<TNotifyEvent>() || type == QMetaType::fromType<TMouseEvent>() ||
           type == QMetaType::fromType<TMouseMoveEvent>() || type == QMetaType::fromType<TContextPopupEvent>();
}

QString EventHandlerName(const QVariant& event)
{
    const QMetaType t = event.metaType();
    if (t == QMetaType::fromType<TNotifyEvent>()) return event.value<TNotifyEvent>().HandlerName();
    if (t == QMetaType::fromType<TMouseEvent>()) return event.value<TMouseEvent>().HandlerName();
    if (t == QMetaType::fromType<TMouseMoveEvent>()) return event.value<TMouseMoveEvent>().HandlerName();
    if (t == QMetaType::fromType<TContextPopupEvent>()) return event.value<TContextPopupEvent>().HandlerName();
    return {};
}

bool IsSubObjectType(QMetaType type)
{
    const QMetaObject* meta = type.metaObject();
    // The flag is tested as well because metaObject() can be non-null for gadgets and enums too.
    return type.flags().testFlag(QMetaType::PointerToQObject) && meta &&
           meta->inherits(&TGraphicsObject::staticMetaObject);
}

bool IsReferenceType(QMetaType type)
{
    return type.flags().testFlag(QMetaType::PointerToQObject) && !IsSubObjectType(type);
}

bool IsAlwaysStored(const QMetaObject& meta, const char* property)
{
    // The count includes base classes, so each class in the hierarchy can add its own list.
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        if (qstrcmp(info.name(), "AlwaysStored") != 0) continue;
        for (const QByteArray& name : QByteArray(info.value()).split(','))
            if (name == property) return true;
    }
    return false;
}

bool IsStoredNow(const QObject* object, const QMetaProperty& property)
{
    if (!property.isStored() || !property.isReadable()) return false;
    const QMetaObject& meta = *object->metaObject();
    // For a property Color the key is StoredUnless:Color, and its value names a property that
    // suppresses storing while true. If that property does not exist, the invalid variant reads as
    // false and Color is stored.
    const QByteArray key = QByteArray("StoredUnless:") + property.name();
    const int index = meta.indexOfClassInfo(key.constData());
    if (index >= 0) return !object->property(meta.classInfo(index).value()).toBool();
    return true;
}
