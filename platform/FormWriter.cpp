/*
 * Turns a tree of objects into form-file text, depth first: a header line, the properties worth
 * writing, the registered children, then an end line. Which properties are worth writing is
 * settled by comparison with a newly made object of the same class. Style objects go through the
 * same recursion as components, under dotted names. One Writer serves one call, gathering the text
 * and keeping the comparison objects alive until it is done.
 */
#include "FormWriter.h"

#include "ClassRegistry.h"
#include "Color.h"
#include "Cursor.h"
#include "Published.h"

#include <QHash>
#include <QMetaEnum>
#include <QObject>
#include <memory>
#include <unordered_map>

namespace Zelvo {

namespace {

// A string as quoted runs of printable ASCII joined with #N codes for everything else,
// so that any text survives a round trip whatever the file's encoding.
QString quote(const QString& text)
{
    // The loop would give no text at all for an empty string, leaving nothing after the equals
    // sign.
    if (text.isEmpty()) return QStringLiteral("''");
    QString out;
    bool inQuotes = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 32 && u < 127) {
            if (!inQuotes) out += QLatin1Char('\'');
            inQuotes = true;
            out += c;
            // A quote inside a run is doubled, so It's becomes 'It''s'.
            if (c == QLatin1Char('\'')) out += c;
        } else {
            if (inQuotes) out += QLatin1Char('\'');
            inQuotes = false;
            // The code is that of one UTF-16 unit, so a character outside the basic plane gives
            // two codes in a row. A line feed between a and b gives 'a'#10'b'.
            out += QLatin1Char('#') + QString::number(u);
        }
    }
    if (inQuotes) out += QLatin1Char('\'');
    return out;
}

QString formatSet(const QMetaEnum& meta, int value)
{
    QStringList names;
    // A key of value 0 would match every value, so it is passed over. For TAnchors, 5 gives
    // [akLeft, akRight] and 0 gives [].
    for (int i = 0; i < meta.keyCount(); ++i)
        if (meta.value(i) != 0 && (value & meta.value(i)) == meta.value(i)) names << QLatin1String(meta.key(i));
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString formatBinary(const QByteArray& bytes, const QString& indent)
{
    QString out = QStringLiteral("{");
    const QByteArray hex = bytes.toHex().toUpper();
    // 64 hex digits hold 32 bytes, so 40 bytes make one full line and one of 16 digits; no bytes
    // give {}.
    for (qsizetype i = 0; i < hex.size(); i += 64)
        out += QLatin1Char('\n') + indent + QLatin1String("  ") + QString::fromLatin1(hex.mid(i, 64));
    return out + QLatin1Char('}');
}

QString formatList(const QStringList& items, const QString& indent)
{
    QString out = QStringLiteral("(");
    for (const QString& item : items) out += QLatin1Char('\n') + indent + QLatin1String("  ") + quote(item);
    return out + QLatin1Char(')');
}

QString formatValue(const QMetaProperty& property, const QVariant& value, const QString& indent)
{
    const QMetaType type = property.metaType();
    // Colours and cursors have text forms of their own, so they are tested before the general enum
    // branch, which TCursor would also match.
    if (type == QMetaType::fromType<TColor>()) return ColorToString(value.value<TColor>());
    if (type == QMetaType::fromType<TCursor>()) return CursorToString(value.value<TCursor>());
    // Has to come before the enum test, which is true for flags as well: a combination such as 5
    // has no single key there and would be written as a number.
    if (property.isFlagType()) return formatSet(property.enumerator(), value.toInt());
    if (property.isEnumType()) {
        const char* key = property.enumerator().valueToKey(value.toInt());
        // A value without a name is kept as its number: a TFontCharset of 200 is written as 200.
        return key ? QString::fromLatin1(key) : QString::number(value.toInt());
    }
    if (IsEventType(type)) return EventHandlerName(value);
    if (IsReferenceType(type)) {
        const QObject* target = value.value<QObject*>();
        // A null or unnamed target gives empty text, which makes writeProperties leave the line
        // out.
        return target ? target->objectName() : QString();
    }
    switch (type.id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QString: return quote(value.toString());
    case QMetaType::QStringList: return formatList(value.toStringList(), indent);
    case QMetaType::QByteArray: return formatBinary(value.toByteArray(), indent);
    default: return value.toString();
    }
}

class Writer {
public:
    QString write(const QObject* root)
    {
        writeObject(root, 0);
        return m_out;
    }

private:
    // A newly created object of the class, for the values that need not be written.
    const QObject* defaults(const QMetaObject& meta)
    {
        // A class that is not registered is cached as null, so it is looked up once and its
        // objects are written without a comparison. The instances have no parent; the map owns
        // them.
        auto it = m_defaults.find(&meta);
        if (it != m_defaults.end()) return it->second.get();
        const TRegisteredClass* entry = FindClass(ClassNameOf(meta));
        QObject* instance = entry ? entry->create(nullptr) : nullptr;
        return m_defaults.emplace(&meta, std::unique_ptr<QObject>(instance)).first->second.get();
    }

    // What properties are written of: a component, or a style object inside one.
    struct Instance {
        const QMetaObject* meta = nullptr;
        const QObject* object = nullptr; // a component
        const void* style = nullptr;     // or a style object of class meta
        static Instance Of(const QObject* object) { return {object->metaObject(), object, nullptr}; }
        static Instance Style(const QMetaObject* meta, const void* style) { return {meta, nullptr, style}; }
        bool Valid() const { return object || style; }
        QVariant Read(const QMetaProperty& property) const
        {
            return object ? property.read(object) : property.readOnGadget(style);
        }
        bool Stored(const QMetaProperty& property) const
        {
            return object ? IsStoredNow(object, property) : property.isStored() && property.isReadable();
        }
    };

    void writeProperties(const Instance& instance, const Instance& reference, const QString& prefix,
                         const QString& indent)
    {
        const QMetaObject& meta = *instance.meta;
        for (const QMetaProperty& property : PublishedProperties(meta)) {
            if (!instance.Stored(property)) continue;
            const QVariant value = instance.Read(property);
            const QLatin1String name(property.name());
            // A style object has no line of its own: its properties are written one by one with
            // the prefix extended, as in Brush.Color, and compared with the same style object of
            // the reference.
            if (IsSubObjectType(property.metaType())) {
                const QMetaObject* styleMeta = property.metaType().metaObject();
                const Instance sub = Instance::Style(styleMeta, SubObjectOf(value));
                // Without a reference the style pointer is null, so the nested call finds it not
                // valid and skips no property as a default.
                const Instance subReference =
                    Instance::Style(styleMeta, reference.Valid() ? SubObjectOf(reference.Read(property)) : nullptr);
                if (sub.Valid()) writeProperties(sub, subReference, prefix + name + QLatin1Char('.'), indent);
                continue;
            }
            // Such a property is written even when it equals the default.
            const bool always = IsAlwaysStored(meta, property.name());
            if (!always && reference.Valid() && reference.Read(property) == value) continue;
            const QString text = formatValue(property, value, indent);
            // An event or reference without a name has nothing a reader could look up. Other types
            // keep their line even when the text is empty.
            if (text.isEmpty() && (IsEventType(property.metaType()) || IsReferenceType(property.metaType())))
                continue;
            m_out += indent + prefix + name + QLatin1String(" = ") + text + QLatin1Char('\n');
        }
    }

    void writeObject(const QObject* object, int depth)
    {
        const QString indent(depth * 2, QLatin1Char(' '));
        const QString className = ClassNameOf(*object->metaObject());
        // Gives "object Name: Class", or "object Class" for an object without a name.
        const QString header = object->objectName().isEmpty() ? className : object->objectName() +
                                                                                 QLatin1String(": ") + className;
        m_out += indent + QLatin1String("object ") + header + QLatin1Char('\n');
        const QObject* reference = defaults(*object->metaObject());
        writeProperties(Instance::Of(object), reference ? Instance::Of(reference) : Instance(), QString(),
                        indent + QLatin1String("  "));
        // A child of an unregistered class is left out with everything below it, even registered
        // descendants. The root is not tested this way.
        for (const QObject* child : object->children())
            if (FindClass(ClassNameOf(*child->metaObject()))) writeObject(child, depth + 1);
        m_out += indent + QLatin1String("end\n");
    }

    // A hash of this file's own, so that the map's code stays out of the library's exports.
    struct ClassHash {
        std::size_t operator()(const QMetaObject* meta) const { return std::hash<const QMetaObject*>()(meta); }
    };

    QString m_out;
    std::unordered_map<const QMetaObject*, std::unique_ptr<QObject>, ClassHash> m_defaults;
};

} // namespace

QString WriteComponent(const QObject* root)
{
    return Writer().write(root);
}

} // namespace Zelvo
