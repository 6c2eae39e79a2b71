#include "FormWriter.h"

#include "ClassRegistry.h"
#include "Color.h"
#include "Cursor.h"
#include "PropertyAccessor_p.h"
#include "Published.h"

#include <QHash>
#include <QMetaEnum>
#include <QObject>
#include <QStringBuilder>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Zelvo {

namespace {

bool isPrintableAscii(QChar c) { return c.unicode() >= 32 && c.unicode() < 127; }

// Values are appended to the output where they are formatted: a file writes a value on
// every line, and a string of its own for each would be an allocation a line.
void appendNumber(QString& out, qint64 number)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out += QLatin1String(digits.data(), end - digits.data());
}

// A double or float as the class library writes one: the fewest digits that read back as
// the same value, in plain decimals from 1E-6 up to below 1E15 (so that an integral value is
// an integer, 2, which the reader's integers hold) and otherwise with an exponent, 1.5E-7;
// ASCII whatever the locale.  Zero's sign is kept (-0.0).  NaN and the infinities, which
// no file may hold, are written as NaN and Inf, -Inf, which the reader refuses on their line.
template <typename T>
void appendDecimal(QString& out, T value)
{
    if (std::isnan(value)) {
        out += QLatin1String("NaN");
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? QLatin1String("-Inf") : QLatin1String("Inf");
        return;
    }
    if (value == 0) {
        out += std::signbit(value) ? QLatin1String("-0.0") : QLatin1String("0");
        return;
    }
    // The shortest digits, as d.ddde-XX: a sign, up to 17 digits, the point and the exponent.
    std::array<char, 32> scientific{};
    const char* const end =
        std::to_chars(scientific.data(), scientific.data() + scientific.size(), value, std::chars_format::scientific).ptr;
    const char* p = scientific.data();
    std::array<char, 32> digits{};
    int count = 0;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);

    std::array<char, 48> text{}; // at most a sign, "0.", 5 zeros and 17 digits, or 17 digits and 14 zeros
    int size = 0;
    const auto put = [&](char c, int times = 1) {
        while (times-- > 0) text[size++] = c;
    };
    const auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) put(digits[i]);
    };
    if (negative) put('-');
    if (exponent >= -6 && exponent < 15) {
        if (exponent < 0) {
            put('0');
            put('.');
            put('0', -exponent - 1);
            putDigits(0, count);
        } else if (exponent + 1 >= count) {
            putDigits(0, count);
            put('0', exponent + 1 - count);
        } else {
            putDigits(0, exponent + 1);
            put('.');
            putDigits(exponent + 1, count);
        }
        out += QLatin1String(text.data(), size);
        return;
    }
    put(digits[0]);
    if (count > 1) {
        put('.');
        putDigits(1, count);
    }
    put('E');
    out += QLatin1String(text.data(), size);
    appendNumber(out, exponent);
}

// A string as quoted runs of printable ASCII joined with #N codes for everything else,
// so that any text survives a round trip whatever the file's encoding.
void appendQuoted(QString& out, QStringView text)
{
    if (text.isEmpty()) {
        out += QLatin1String("''");
        return;
    }
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size();) {
        if (!isPrintableAscii(text[i])) {
            if (inQuotes) out += QLatin1Char('\'');
            inQuotes = false;
            out += QLatin1Char('#');
            appendNumber(out, text[i].unicode());
            ++i;
            continue;
        }
        if (!inQuotes) out += QLatin1Char('\'');
        inQuotes = true;
        // The run up to the next quote or code goes in whole; a quote goes in doubled.
        qsizetype end = i;
        while (end < text.size() && isPrintableAscii(text[end]) && text[end] != QLatin1Char('\'')) ++end;
        out += text.mid(i, end - i);
        if (end < text.size() && text[end] == QLatin1Char('\'')) {
            out += QLatin1String("''");
            ++end;
        }
        i = end;
    }
    if (inQuotes) out += QLatin1Char('\'');
}

QString formatSet(const QMetaEnum& meta, int value)
{
    QStringList names;
    for (int i = 0; i < meta.keyCount(); ++i)
        if (meta.value(i) != 0 && (value & meta.value(i)) == meta.value(i)) names << QLatin1String(meta.key(i));
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString formatBinary(const QByteArray& bytes, const QString& indent)
{
    QString out = QStringLiteral("{");
    const QByteArray hex = bytes.toHex().toUpper();
    for (qsizetype i = 0; i < hex.size(); i += 64)
        out += QLatin1Char('\n') + indent + QLatin1String("  ") + QString::fromLatin1(hex.mid(i, 64));
    return out + QLatin1Char('}');
}

void appendList(QString& out, const QStringList& items, const QString& indent)
{
    out += QLatin1Char('(');
    for (const QString& item : items) {
        out += QLatin1Char('\n') % indent % QLatin1String("  ");
        appendQuoted(out, item);
    }
    out += QLatin1Char(')');
}

// An enumeration's or a set's value as a number, read straight from its storage where the
// type says how, rather than through QVariant's conversions.
int enumValue(const QVariant& value)
{
    const QMetaType type = value.metaType();
    const void* data = value.constData();
    if (type.flags().testFlag(QMetaType::IsEnumeration)) {
        const bool isUnsigned = type.flags().testFlag(QMetaType::IsUnsignedEnumeration);
        switch (type.sizeOf()) {
        case 1: return isUnsigned ? *static_cast<const quint8*>(data) : *static_cast<const qint8*>(data);
        case 2: return isUnsigned ? *static_cast<const quint16*>(data) : *static_cast<const qint16*>(data);
        case 4: return *static_cast<const qint32*>(data);
        default: break;
        }
    }
    return value.toInt();
}

// enumerator is the property's own, for a set or an enumeration.
void appendValue(QString& out, const QMetaEnum& enumerator, TStoredKind kind, const QVariant& value, const QString& indent)
{
    switch (kind) {
    case TStoredKind::Color: out += ColorToString(value.value<TColor>()); return;
    case TStoredKind::Cursor: out += CursorToString(value.value<TCursor>()); return;
    case TStoredKind::Set: out += formatSet(enumerator, enumValue(value)); return;
    case TStoredKind::Enum: {
        const int number = enumValue(value);
        if (const char* key = enumerator.valueToKey(number))
            out += QLatin1String(key);
        else
            appendNumber(out, number);
        return;
    }
    case TStoredKind::Event: out += EventHandlerName(value); return;
    case TStoredKind::Reference:
        if (const QObject* target = value.value<QObject*>()) out += target->objectName();
        return;
    case TStoredKind::Bool: out += value.toBool() ? QLatin1String("True") : QLatin1String("False"); return;
    case TStoredKind::String: appendQuoted(out, value.toString()); return;
    case TStoredKind::StringList: appendList(out, value.toStringList(), indent); return;
    case TStoredKind::Binary: out += formatBinary(value.toByteArray(), indent); return;
    case TStoredKind::Int: appendNumber(out, *static_cast<const int*>(value.constData())); return;
    case TStoredKind::Float:
        if (value.metaType().id() == QMetaType::Float) appendDecimal(out, *static_cast<const float*>(value.constData()));
        else appendDecimal(out, value.toDouble());
        return;
    case TStoredKind::Other:
    case TStoredKind::SubObject: break;
    }
    out += value.toString();
}

// What property values are read from: a component, or a style object inside one.
struct Source {
    const QObject* object = nullptr;
    const void* style = nullptr;
    bool valid() const { return object || style; }
    void* holder() const { return const_cast<void*>(object ? static_cast<const void*>(object) : style); }
    QVariant read(const QMetaProperty& property) const
    {
        return object ? property.read(object) : property.readOnGadget(style);
    }
};

// Reads one property of one class from object after object into the same value, through
// moc's accessor where there is one: writing a form reads every stored property of every
// object, most of them only to find them at their defaults.
class PropertyReader {
public:
    explicit PropertyReader(const QMetaProperty& property)
        : m_property(property), m_accessor(property), m_value(m_accessor.call ? QVariant(property.metaType()) : QVariant())
    {
    }
    const QMetaProperty& property() const { return m_property; }
    // Valid until the next read.
    const QVariant& read(const Source& source)
    {
        if (!m_accessor.call) return m_value = source.read(m_property);
        // The value is this reader's alone, never shared, so it is written in place.
        m_accessor.access(source.holder(), QMetaObject::ReadProperty, const_cast<void*>(m_value.constData()));
        return m_value;
    }

private:
    QMetaProperty m_property;
    PropertyAccessor m_accessor;
    QVariant m_value;
};

// QVariant's equality, without the call through it when both hold the same type.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const QMetaType type = a.metaType();
    return type.isValid() && type == b.metaType() ? type.equals(a.constData(), b.constData()) : a == b;
}

// The style object an owner keeps in a sub-object property, or none.
Source subObjectOf(const Source& owner, PropertyReader& reader)
{
    return {nullptr, SubObjectOf(reader.read(owner))};
}

// A hash of this file's own, so that the maps' code stays out of the library's exports.
struct ClassHash {
    std::size_t operator()(const QMetaObject* meta) const { return std::hash<const QMetaObject*>()(meta); }
};

struct Layout;

// One stored property of a class at one place in the file (a component's own property, or
// a field of one of its style objects), with all that does not depend on the object.
struct StoredProperty {
    explicit StoredProperty(const QMetaProperty& property) : reader(property) {}
    PropertyReader reader;
    TStoredKind kind = TStoredKind::Other;
    QString name;                          // with the sub-object's prefix: "NormalPen.Color"
    QMetaEnum enumerator;                  // for a set or an enumeration
    std::optional<PropertyReader> unless;  // the object's flag that leaves it out when set
    bool always = false;                   // written even at its default
    std::optional<QVariant> defaultValue; // in a new object; none when there is no new object
    Source referenceSub;                  // for a sub-object: the new object's own
    std::unique_ptr<Layout> fields;       // for a sub-object: its fields, made when first written
};

struct Layout {
    std::vector<StoredProperty> properties;
};

// Works out once what writing each stored property of meta needs; reference is a new
// object of the class (or a new object's style object), or null.
std::unique_ptr<Layout> makeLayout(const QMetaObject& meta, const Source& reference, const QString& prefix)
{
    auto layout = std::make_unique<Layout>();
    for (const QMetaProperty& property : PublishedProperties(meta)) {
        if (!property.isStored() || !property.isReadable()) continue;
        StoredProperty p(property);
        p.kind = StoredKindOf(property);
        if (p.kind == TStoredKind::Set || p.kind == TStoredKind::Enum) p.enumerator = property.enumerator();
        p.name = prefix + QLatin1String(property.name());
        if (const QMetaProperty flag = StoredUnlessFlag(meta, property); flag.isValid()) p.unless.emplace(flag);
        p.always = IsAlwaysStored(meta, property.name());
        if (p.kind == TStoredKind::SubObject) {
            if (reference.valid()) p.referenceSub = subObjectOf(reference, p.reader);
            p.name += QLatin1Char('.');
        } else if (reference.valid()) {
            p.defaultValue = reference.read(property);
        }
        layout->properties.push_back(std::move(p));
    }
    return layout;
}

class Writer {
public:
    QString write(const QObject* root)
    {
        writeObject(root, 0);
        return m_out;
    }

private:
    // What a component class needs: its name, whether it is written, how its properties are.
    struct ComponentClass {
        QString name;
        bool registered = false;
        std::unique_ptr<QObject> defaults; // a new object, for the values that need not be written
        std::unique_ptr<Layout> layout;
    };

    const ComponentClass& componentClass(const QMetaObject& meta)
    {
        auto it = m_classes.find(&meta);
        if (it != m_classes.end()) return it->second;
        ComponentClass c;
        c.name = ClassNameOf(meta);
        const TRegisteredClass* entry = FindClass(c.name);
        c.registered = entry != nullptr;
        c.defaults.reset(entry ? entry->create(nullptr) : nullptr);
        c.layout = makeLayout(meta, Source{c.defaults.get(), nullptr}, QString());
        return m_classes.emplace(&meta, std::move(c)).first->second;
    }

    void writeProperties(const Source& source, Layout& layout, const QString& indent)
    {
        for (StoredProperty& p : layout.properties) {
            if (p.unless && source.object && p.unless->read(source).toBool()) continue;
            if (p.kind == TStoredKind::SubObject) {
                const Source sub = subObjectOf(source, p.reader);
                if (sub.valid()) writeProperties(sub, fieldsOf(p), indent);
                continue;
            }
            const QVariant& value = p.reader.read(source);
            if (!p.always && p.defaultValue && sameValue(*p.defaultValue, value)) continue;
            const qsizetype lineStart = m_out.size();
            m_out += indent % p.name % QLatin1String(" = ");
            const qsizetype valueStart = m_out.size();
            appendValue(m_out, p.enumerator, p.kind, value, indent);
            // An event without a handler, or a reference to nothing, is not written.
            if (m_out.size() == valueStart && (p.kind == TStoredKind::Event || p.kind == TStoredKind::Reference)) {
                m_out.truncate(lineStart);
                continue;
            }
            m_out += QLatin1Char('\n');
        }
    }

    static Layout& fieldsOf(StoredProperty& p)
    {
        if (!p.fields) p.fields = makeLayout(*p.reader.property().metaType().metaObject(), p.referenceSub, p.name);
        return *p.fields;
    }

    void writeObject(const QObject* object, int depth)
    {
        const QString indent(depth * 2, QLatin1Char(' '));
        const ComponentClass& cls = componentClass(*object->metaObject());
        m_out += indent;
        m_out += QLatin1String("object ");
        if (!object->objectName().isEmpty()) {
            m_out += object->objectName();
            m_out += QLatin1String(": ");
        }
        m_out += cls.name;
        m_out += QLatin1Char('\n');
        writeProperties(Source{object, nullptr}, *cls.layout, indent + QLatin1String("  "));
        for (const QObject* child : object->children())
            if (componentClass(*child->metaObject()).registered) writeObject(child, depth + 1);
        m_out += indent;
        m_out += QLatin1String("end\n");
    }

    QString m_out;
    std::unordered_map<const QMetaObject*, ComponentClass, ClassHash> m_classes;
};

} // namespace

QString WriteComponent(const QObject* root)
{
    return Writer().write(root);
}

} // namespace Zelvo
