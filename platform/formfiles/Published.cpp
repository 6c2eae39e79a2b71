/*
 * Works out, from Qt's meta-object data, what a form file stores of a class and how each value is
 * to be spelled. describe() turns a class's properties and class infos into one PublishedClass,
 * published() keeps that record per thread, and the lookups by name, flag and range all read it.
 * The type tests need nothing but a QMetaType or a QVariant, and StoredKindOf() chains them into a
 * single kind. IsStoredNow() alone takes a live object, because a flag property can change the
 * answer from one object to the next.
 */
#include "Published.h"

#include "Color.h"
#include "Cursor.h"
#include "Events.h"
#include "GraphicsObject.h"

#include <QHash>
#include <QMetaClassInfo>
#include <QObject>
#include <QSet>

#include <unordered_map>

namespace Zelvo {

namespace {

// What form files need of a class, built once: reading and writing a form look
// properties up for every line.
struct PublishedClass {
    QList<QMetaProperty> properties;
    QHash<QString, QMetaProperty> byName;
    QSet<QByteArray> alwaysStored;
    QHash<QByteArray, QByteArray> storedUnless; // property -> the flag that leaves it out
    QHash<QByteArray, std::pair<qint64, qint64>> ranges; // property -> lowest and highest number
};

// "lowest,highest", or nothing when it is not two numbers in order: a mistake in the class,
// which then names no range rather than one that refuses every number.
std::optional<std::pair<qint64, qint64>> parseRange(const QByteArray& text)
{
    // "0,255" splits into two parts and gives the pair (0, 255), and spaces around either number
    // are trimmed. "5" has one part, "a,9" fails to convert and "9,0" is out of order, so each of
    // these gives nothing. Equal ends such as "3,3" are accepted.
    const QList<QByteArray> ends = text.split(',');
    if (ends.size() != 2) return std::nullopt;
    bool lowOk = false, highOk = false;
    const qint64 low = ends[0].trimmed().toLongLong(&lowOk), high = ends[1].trimmed().toLongLong(&highOk);
    if (!lowOk || !highOk || low > high) return std::nullopt;
    return std::pair(low, high);
}

// Class infos and properties are both counted through the base classes, the base's first. The name
// lists therefore add up along the inheritance, while a StoredUnless or valid Range entry of a
// derived class replaces the base's entry for the same property. The comma-separated names are
// compared as they stand, without trimming, so they have to be written without spaces.
PublishedClass describe(const QMetaObject& meta)
{
    PublishedClass c;
    QSet<QByteArray> last;
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        const QByteArray key(info.name());
        if (key == "AlwaysStored")
            for (const QByteArray& name : QByteArray(info.value()).split(',')) c.alwaysStored.insert(name);
        else if (key == "PublishedLast")
            for (const QByteArray& name : QByteArray(info.value()).split(',')) last.insert(name);
        else if (key.startsWith("StoredUnless:"))
            c.storedUnless.insert(key.mid(qstrlen("StoredUnless:")), QByteArray(info.value()));
        else if (key.startsWith("Range:"))
            if (const auto range = parseRange(QByteArray(info.value()))) c.ranges.insert(key.mid(qstrlen("Range:")), *range);
    }
    // Held back until every class's properties have been seen; appending them at once would put a
    // base's PublishedLast names before the properties of its descendants.
    QList<QMetaProperty> trailing;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        const char first = p.name()[0];
        // This test is what keeps Qt's own properties, such as objectName, out of both the list
        // and the name lookup.
        if (first < 'A' || first > 'Z') continue;
        (last.contains(QByteArray(p.name())) ? trailing : c.properties) << p;
        // A name declared again in a derived class overwrites the inherited entry, so an exact
        // lookup finds the most derived declaration.
        c.byName.insert(QString::fromLatin1(p.name()), p);
    }
    c.properties << trailing;
    return c;
}

// The cache is thread_local, so it needs no lock: each thread builds its own records, and a
// reference handed out lasts as long as the thread that asked for it. The key is the meta-object's
// address, not the class name.
const PublishedClass& published(const QMetaObject& meta)
{
    // Node-based, so the references handed out stay valid as classes are added.
    thread_local std::unordered_map<const QMetaObject*, PublishedClass> cache;
    auto it = cache.find(&meta);
    if (it == cache.end()) it = cache.emplace(&meta, describe(meta)).first;
    return it->second;
}

} // namespace

const QList<QMetaProperty>& PublishedProperties(const QMetaObject& meta)
{
    return published(meta).properties;
}

QMetaProperty FindPublishedProperty(const QMetaObject& meta, const QString& name)
{
    const PublishedClass& c = published(meta);
    // Files we write spell names exactly; other spellings take the slow path.
    const auto exact = c.byName.constFind(name);
    if (exact != c.byName.constEnd()) return *exact;
    // The scan follows the stored order, so the first property that matches without regard to case
    // wins.
    for (const QMetaProperty& p : c.properties)
        if (name.compare(QLatin1String(p.name()), Qt::CaseInsensitive) == 0) return p;
    return {};
}

namespace {

// The event types a form file binds by handler name, listed once.
template <typename... Events>
struct EventTypeList {
    // Compares exact types: a class derived from one of the listed events doesn't count as one.
    static bool contains(QMetaType type) { return ((type == QMetaType::fromType<Events>()) || ...); }
    static QString handlerName(const QVariant& event)
    {
        // The fold stops at the first type that accepts the event. When none does, name is still
        // empty, so a value that isn't an event reads like an unassigned one.
        QString name;
        (void)(takeName<Events>(event, name) || ...);
        return name;
    }

private:
    template <typename E>
    static bool takeName(const QVariant& event, QString& name)
    {
        // The result tells whether the type matched, not whether a name was found, so an event
        // with an empty handler name still ends the search.
        if (event.metaType() != QMetaType::fromType<E>()) return false;
        name = event.value<E>().HandlerName();
        return true;
    }
};
using PublishedEvents = EventTypeList<TNotifyEvent, TMouseEvent, TMouseMoveEvent, TContextPopupEvent>;

} // namespace

bool IsEventType(QMetaType type)
{
    return PublishedEvents::contains(type);
}

QString EventHandlerName(const QVariant& event)
{
    return PublishedEvents::handlerName(event);
}

// Accepts a pointer to TGraphicsObject itself or to a gadget derived from it. Other gadget
// pointers fail the inherits() test, and a type without a meta-object is turned away before that
// call.
bool IsSubObjectType(QMetaType type)
{
    const QMetaObject* meta = type.metaObject();
    return type.flags().testFlag(QMetaType::PointerToGadget) && meta &&
           meta->inherits(&TGraphicsObject::staticMetaObject);
}

bool IsReferenceType(QMetaType type)
{
    return type.flags().testFlag(QMetaType::PointerToQObject);
}

void* SubObjectOf(const QVariant& value)
{
    // The variant's storage holds the pointer itself, so it is read through one more indirection,
    // without knowing the concrete class. The type test must come first: the bytes of any other
    // value are not such a pointer.
    return IsSubObjectType(value.metaType()) ? *static_cast<void* const*>(value.constData()) : nullptr;
}

TStoredKind StoredKindOf(const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    if (IsSubObjectType(type)) return TStoredKind::SubObject;
    if (IsEventType(type)) return TStoredKind::Event;
    if (IsReferenceType(type)) return TStoredKind::Reference;
    // TColor is a C++ enum as well, so it is recognised by its exact type before the general enum
    // tests.
    if (type == QMetaType::fromType<TColor>()) return TStoredKind::Color;
    if (type == QMetaType::fromType<TCursor>()) return TStoredKind::Cursor;
    // Qt counts a flag type as an enum type too; asked in the other order, every set would come
    // out as Enum.
    if (property.isFlagType()) return TStoredKind::Set;
    if (property.isEnumType()) return TStoredKind::Enum;
    // Just these built-in types have a spelling of their own; a qint64 property, for example,
    // falls through to Other.
    switch (type.id()) {
    case QMetaType::Bool: return TStoredKind::Bool;
    case QMetaType::Int: return TStoredKind::Int;
    case QMetaType::Double:
    case QMetaType::Float: return TStoredKind::Float;
    case QMetaType::QString: return TStoredKind::String;
    case QMetaType::QStringList: return TStoredKind::StringList;
    case QMetaType::QByteArray: return TStoredKind::Binary;
    default: return TStoredKind::Other;
    }
}

namespace {

// The name of the flag that leaves the property out when set, or null.
const QByteArray* unlessFlagName(const QMetaObject& meta, const QMetaProperty& property)
{
    const auto& unless = published(meta).storedUnless;
    // fromRawData() wraps the property's name without copying it, which is enough for a lookup
    // that ends before the name could go away.
    const auto it = unless.constFind(QByteArray::fromRawData(property.name(), qstrlen(property.name())));
    // The pointer leads into the cached record, which isn't altered once built.
    return it == unless.constEnd() ? nullptr : &*it;
}

} // namespace

bool IsStoredConditionally(const QMetaObject& meta, const QMetaProperty& property)
{
    return unlessFlagName(meta, property) != nullptr;
}

QMetaProperty StoredUnlessFlag(const QMetaObject& meta, const QMetaProperty& property)
{
    const QByteArray* flag = unlessFlagName(meta, property);
    // The flag is looked up in the whole class, so it may be a property that isn't published. An
    // unknown name gives index -1, and with it an invalid property.
    return flag ? meta.property(meta.indexOfProperty(flag->constData())) : QMetaProperty();
}

std::optional<std::pair<qint64, qint64>> PublishedRange(const QMetaObject& meta, const QMetaProperty& property)
{
    const auto& ranges = published(meta).ranges;
    const auto it = ranges.constFind(QByteArray::fromRawData(property.name(), qstrlen(property.name())));
    if (it == ranges.constEnd()) return std::nullopt;
    return *it;
}

bool IsAlwaysStored(const QMetaObject& meta, const char* property)
{
    return published(meta).alwaysStored.contains(QByteArray::fromRawData(property, qstrlen(property)));
}

bool IsStoredNow(const QObject* object, const QMetaProperty& property)
{
    if (!property.isStored() || !property.isReadable()) return false;
    // Uses the object's actual class rather than the one declaring the property, so a derived
    // class can add a flag for an inherited property.
    const QByteArray* flag = unlessFlagName(*object->metaObject(), property);
    // The property is left out while the flag reads true. A flag name the object doesn't have
    // reads as an invalid variant, which is false, so the property is stored.
    return !flag || !object->property(flag->constData()).toBool();
}

} // namespace Zelvo
