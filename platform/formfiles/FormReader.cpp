#include "FormReader.h"

#include "ClassRegistry.h"
#include "Color.h"
#include "Cursor.h"
#include "Loadable.h"
#include "PropertyAccessor_p.h"
#include "Published.h"

#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Zelvo {

EFormError::EFormError(int line, const QString& problem)
    : Exception(QStringLiteral("Line %1: %2").arg(line).arg(problem)), m_line(line)
{
}

namespace {

// ---- lexer ----

enum class Tok { End, Ident, Integer, Decimal, String, Binary, Symbol };

// Identifiers are views into the text being read, which outlives the parse and the plan;
// only a string's value, which may join runs and character codes, is a string of its own,
// and the lexer keeps it (see Lexer::takeText) so that a token is plain data.  A decimal
// number is kept as its spelling too, checked but not converted: whether it is read as a
// double or a float depends on the property, and reading a float through a double could
// round it twice.
struct Token {
    Tok kind = Tok::End;
    QStringView ident; // an identifier's or a decimal number's spelling
    qint64 integer = 0;
    int line = 1;
    QChar symbol; // a symbol's character, kept apart so that no string is made for it
};

class Lexer {
public:
    explicit Lexer(const QString& text) : m_s(text.constData()), m_size(text.size()) {}

    // The value of the String or Binary token last returned.
    QString takeText() { return std::move(m_text); }
    QByteArray takeBytes() { return std::move(m_bytes); }

    Token next()
    {
        skipSpace();
        Token t;
        t.line = m_line;
        // At the end the token keeps its default kind, Tok::End. Further calls return the same,
        // since m_pos no longer moves.
        if (m_pos >= m_size) return t;
        const QChar c = m_s[m_pos];
        if (c.isLetter() || c == QLatin1Char('_')) return ident(t);
        // A minus sign starts a number only when a digit or $ follows; otherwise it drops through
        // to the error at the end. The size test keeps the look at the next character inside the
        // text.
        if (c.isDigit() || c == QLatin1Char('$') || (c == QLatin1Char('-') && m_pos + 1 < m_size))
            if (c != QLatin1Char('-') || m_s[m_pos + 1].isDigit() || m_s[m_pos + 1] == QLatin1Char('$'))
                return number(t);
        if (c == QLatin1Char('\'') || c == QLatin1Char('#')) return string(t);
        if (c == QLatin1Char('{')) return binary(t);
        switch (c.unicode()) {
        case u'=': case u':': case u'[': case u']': case u'(': case u')': case u',': case u'+':
            ++m_pos;
            t.kind = Tok::Symbol;
            t.symbol = c;
            return t;
        default:
            break;
        }
        throw EFormError(m_line, QStringLiteral("Unexpected character '%1'").arg(c));
    }

private:
    // Counts a line at each LF, so CR LF counts once. Binary data counts its own line breaks, as
    // it does not come through here.
    void skipSpace()
    {
        while (m_pos < m_size) {
            const QChar c = m_s[m_pos];
            if (c == QLatin1Char('\n')) ++m_line;
            else if (c != QLatin1Char(' ') && !c.isSpace()) break;
            ++m_pos;
        }
    }

    static bool isAsciiDecimal(QStringView digits)
    {
        for (QChar c : digits)
            if (c < u'0' || c > u'9') return false;
        return true;
    }

    // What QStringView::toLongLong makes of plain decimal digits, without the locale's
    // general number parsing; overflow fails as it does there.
    static qint64 asciiDecimal(QStringView digits, bool* ok)
    {
        *ok = !digits.isEmpty();
        qint64 value = 0;
        for (QChar c : digits) {
            const int digit = c.unicode() - u'0';
            // Tests before multiplying, so the product cannot overflow. The largest qint64 ends in
            // 7: after 922337203685477580 a digit 7 is accepted, as the limit is then that same
            // value, while a digit 8 lowers the limit to 922337203685477579 and fails.
            if (value > (std::numeric_limits<qint64>::max() - digit) / 10) {
                *ok = false;
                return 0;
            }
            value = value * 10 + digit;
        }
        return value;
    }

    static bool identChar(QChar c)
    {
        // Form files are almost all ASCII; a table answers for it.
        static constexpr auto ascii = [] {
            std::array<bool, 128> table{};
            for (int ch = 0; ch < 128; ++ch)
                table[ch] = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
            return table;
        }();
        // The range test keeps the index within the table's 128 entries.
        return c.unicode() < 128 ? ascii[c.unicode()] : c.isLetterOrNumber();
    }

    Token ident(Token t)
    {
        const qsizetype start = m_pos;
        // A dot belongs to the identifier only when another identifier character follows, so a
        // dotted property path arrives as one token. A trailing dot is left over and is then
        // refused as an unexpected character.
        while (m_pos < m_size && (identChar(m_s[m_pos]) ||
                                      (m_s[m_pos] == QLatin1Char('.') && m_pos + 1 < m_size &&
                                       identChar(m_s[m_pos + 1]))))
            ++m_pos;
        t.kind = Tok::Ident;
        t.ident = QStringView(m_s + start, m_pos - start);
        return t;
    }

    Token number(Token t)
    {
        const qsizetype start = m_pos;
        bool decimal = false;
        t.kind = Tok::Integer;
        t.integer = numberValue(t.line, &decimal);
        return decimal ? decimalNumber(t, start) : t;
    }

    static bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

    // A decimal number, from start: -?digits(.digits)?([eE][+-]?digits)?, with a fraction or
    // an exponent or both (number() has seen one begin).  Only ASCII digits: what follows
    // goes to std::from_chars, which knows no others.
    Token decimalNumber(Token t, qsizetype start)
    {
        m_pos = start;
        if (m_s[m_pos] == QLatin1Char('-')) ++m_pos;
        const auto digits = [this] {
            const qsizetype from = m_pos;
            while (m_pos < m_size && isAsciiDigit(m_s[m_pos])) ++m_pos;
            return m_pos > from;
        };
        bool ok = digits();
        if (ok && m_pos < m_size && m_s[m_pos] == QLatin1Char('.')) {
            ++m_pos;
            ok = digits();
        }
        if (ok && m_pos < m_size && (m_s[m_pos] == QLatin1Char('e') || m_s[m_pos] == QLatin1Char('E'))) {
            ++m_pos;
            if (m_pos < m_size && (m_s[m_pos] == QLatin1Char('+') || m_s[m_pos] == QLatin1Char('-'))) ++m_pos;
            ok = digits();
        }
        if (!ok || (m_pos < m_size && (identChar(m_s[m_pos]) || m_s[m_pos] == QLatin1Char('.'))))
            throw EFormError(t.line, QStringLiteral("Invalid number"));
        t.kind = Tok::Decimal;
        t.ident = QStringView(m_s + start, m_pos - start);
        return t;
    }

    // An integer; where decimal is given, a decimal number may begin instead, which sets it
    // and leaves the rest to decimalNumber (a character code takes no fraction).
    qint64 numberValue(int line, bool* decimal = nullptr)
    {
        bool negative = false;
        if (m_s[m_pos] == QLatin1Char('-')) {
            negative = true;
            ++m_pos;
        }
        int base = 10;
        if (m_pos < m_size && m_s[m_pos] == QLatin1Char('$')) {
            base = 16;
            ++m_pos;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_size && (base == 16 ? isxdigit(m_s[m_pos].toLatin1()) && m_s[m_pos].unicode() < 128
                                                 : m_s[m_pos].isDigit()))
            ++m_pos;
        if (decimal && base == 10 && m_pos < m_size &&
            (m_s[m_pos] == QLatin1Char('.') || m_s[m_pos] == QLatin1Char('e') || m_s[m_pos] == QLatin1Char('E'))) {
            *decimal = true;
            return 0;
        }
        bool ok = false;
        const QStringView digits(m_s + start, m_pos - start);
        const qint64 magnitude = base == 10 && isAsciiDecimal(digits) ? asciiDecimal(digits, &ok) : digits.toLongLong(&ok, base);
        if (!ok) throw EFormError(line, QStringLiteral("Invalid or too large number"));
        if (m_pos < m_size && identChar(m_s[m_pos]))
            throw EFormError(line, QStringLiteral("Invalid number"));
        return negative ? -magnitude : magnitude;
    }

    // Quoted runs and #N character codes, juxtaposed.
    Token string(Token t)
    {
        // Gathers the pieces until a character that starts neither a quoted run nor a code.
        // 'It''s'#33 gives It's! in four steps: the run It, the doubled quote, the run s and code
        // 33. Pieces must touch; a blank between them ends the token.
        QString value;
        while (m_pos < m_size) {
            const QChar c = m_s[m_pos];
            if (c == QLatin1Char('\'')) {
                ++m_pos;
                for (;;) {
                    const qsizetype run = m_pos; // appended whole, not a character at a time
                    while (m_pos < m_size && m_s[m_pos] != QLatin1Char('\'') && m_s[m_pos] != QLatin1Char('\n'))
                        ++m_pos;
                    // A string has to close on the line it starts on, so a forgotten quote is
                    // reported there instead of swallowing the lines below.
                    if (m_pos >= m_size || m_s[m_pos] == QLatin1Char('\n'))
                        throw EFormError(t.line, QStringLiteral("Unterminated string"));
                    value += QStringView(m_s + run, m_pos - run);
                    ++m_pos;
                    // A quote directly after the closing one stands for a quote character, and the
                    // string goes on.
                    if (m_pos < m_size && m_s[m_pos] == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        ++m_pos;
                        continue;
                    }
                    break;
                }
            } else if (c == QLatin1Char('#')) {
                ++m_pos;
                const qint64 code = numberValue(t.line);
                // A code is one UTF-16 unit, so a character above 0xFFFF takes two codes, its
                // surrogate pair. The lower bound matters because numberValue accepts a minus
                // sign.
                if (code < 0 || code > 0xFFFF)
                    throw EFormError(t.line, QStringLiteral("Invalid character code #%1").arg(code));
                value += QChar(static_cast<char16_t>(code));
            } else {
                break;
            }
        }
        t.kind = Tok::String;
        m_text = std::move(value);
        return t;
    }

    // Collects the hexadecimal digits up to the closing brace, ignoring blanks and line breaks
    // between them: {0A FF} gives two bytes. Errors about the whole block name the line where it
    // opened, and a bad character names its own.
    Token binary(Token t)
    {
        ++m_pos;
        QByteArray hex;
        for (;;) {
            if (m_pos >= m_size) throw EFormError(t.line, QStringLiteral("Unterminated binary data"));
            const QChar c = m_s[m_pos++];
            if (c == QLatin1Char('}')) break;
            // Counted here because skipSpace does not see the breaks inside the braces; later
            // errors would otherwise name too low a line.
            if (c == QLatin1Char('\n')) ++m_line;
            if (c.isSpace()) continue;
            // The range test comes first, so isxdigit sees ASCII characters only.
            if (c.unicode() >= 128 || !isxdigit(c.toLatin1()))
                throw EFormError(m_line, QStringLiteral("Invalid binary data"));
            hex += c.toLatin1();
        }
        // Two digits make a byte, so an odd count means that one is lost or extra.
        if (hex.size() % 2) throw EFormError(t.line, QStringLiteral("Invalid binary data"));
        t.kind = Tok::Binary;
        m_bytes = QByteArray::fromHex(hex);
        return t;
    }

    QString m_text;
    QByteArray m_bytes;
    const QChar* m_s; // the text, which outlives every token
    qsizetype m_size;
    qsizetype m_pos = 0;
    int m_line = 1;
};

// ---- parser: text to a tree of nodes ----

// A file holds many values; what only sets, lists and binary data have is kept apart, so
// that the others stay small.
struct Value {
    enum Kind { Integer, Decimal, String, Ident, Set, List, Binary } kind = Integer;
    qint64 integer = 0;
    QStringView ident; // an identifier's or a decimal number's spelling
    QString text;

    struct Rare {
        std::vector<QStringView> members; // a set's
        QStringList items;                // a list's
        QByteArray bytes;
    };
    std::unique_ptr<Rare> rare; // none for an empty set or list

    // For writing: makes the rare part on first use. The unique_ptr also makes a Value movable but
    // not copyable, and with it PropertyEntry and Node.
    Rare& more()
    {
        if (!rare) rare = std::make_unique<Rare>();
        return *rare;
    }
    // For reading: an empty set or list has no rare part and gets a shared empty one, so callers
    // need no null test.
    const Rare& less() const
    {
        static const Rare none;
        return rare ? *rare : none;
    }
};

struct PropertyEntry {
    QStringView path;
    Value value;
    int line = 0;
};

// An object as written in the text. The name is empty when only a class is given. Properties and
// children are kept in separate lists, so the text may mix them, but their order relative to each
// other is not kept.
struct Node {
    QString name;
    QStringView className;
    int line = 0;
    std::vector<PropertyEntry> properties;
    std::vector<Node> children;
};

class Parser {
public:
    explicit Parser(const QString& text) : m_lexer(text), m_entries(kMaxFormNesting + 1) { advance(); }

    Node parse()
    {
        Node root = object(1);
        if (m_tok.kind != Tok::End) fail(QStringLiteral("Text after the end of the root object"));
        return root;
    }

private:
    // Names the line of the token not yet consumed, which is the one that did not fit.
    [[noreturn]] void fail(const QString& problem) const { throw EFormError(m_tok.line, problem); }
    void advance() { m_tok = m_lexer.next(); }
    bool isSymbol(QChar c) const { return m_tok.kind == Tok::Symbol && m_tok.symbol == c; }
    bool isWord(QLatin1String word) const
    {
        return m_tok.kind == Tok::Ident && m_tok.ident.size() == word.size() &&
               m_tok.ident.compare(word, Qt::CaseInsensitive) == 0;
    }
    QStringView expectIdent(const QString& what)
    {
        if (m_tok.kind != Tok::Ident) fail(m_tok.kind == Tok::End ? QStringLiteral("Unexpected end of file: %1 expected").arg(what)
                                                                  : QStringLiteral("%1 expected").arg(what));
        // Copied before advance replaces m_tok; the view itself stays valid because it points into
        // the text.
        const QStringView ident = m_tok.ident;
        advance();
        return ident;
    }
    void expectSymbol(QChar c)
    {
        if (!isSymbol(c)) fail(QStringLiteral("'%1' expected").arg(c));
        advance();
    }

    Node object(int depth)
    {
        // Bounds the recursion here and in the later passes over the same tree, and keeps depth a
        // valid index into m_entries. The root is at depth 1.
        if (depth > kMaxFormNesting) fail(QStringLiteral("Objects nested deeper than %1 levels").arg(kMaxFormNesting));
        // Counts across the whole file, the root included.
        if (++m_objects > kMaxFormObjects) fail(QStringLiteral("More than %1 objects").arg(kMaxFormObjects));
        Node node;
        node.line = m_tok.line;
        if (!isWord(QLatin1String("object"))) fail(QStringLiteral("'object' expected"));
        advance();
        // Whether this is the name or the class shows only at the next token. With a colon it was
        // the name, and the class follows; without one it was the class, and the object stays
        // unnamed.
        node.className = expectIdent(QStringLiteral("Object name"));
        if (isSymbol(QLatin1Char(':'))) {
            advance();
            node.name = node.className.toString();
            node.className = expectIdent(QStringLiteral("Class name"));
        }
        // Entries gather in a buffer kept for the depth, so that a node's list is allocated once.
        // Indexed anew each time: the nested objects use buffers of their own.
        m_entries[depth].clear();
        for (;;) {
            if (m_tok.kind == Tok::End) fail(QStringLiteral("Unexpected end of file: 'end' expected"));
            // The words "end" and "object" are tested before a property name is expected, in any
            // letter case, so no property can be set under either name alone.
            if (isWord(QLatin1String("end"))) {
                advance();
                std::vector<PropertyEntry>& entries = m_entries[depth];
                // The list is allocated once at its exact size and the entries are moved over. The
                // buffer keeps its capacity for the next object at this depth.
                node.properties.reserve(entries.size());
                for (PropertyEntry& entry : entries) node.properties.push_back(std::move(entry));
                return node;
            }
            if (isWord(QLatin1String("object"))) {
                node.children.push_back(object(depth + 1));
                continue;
            }
            // The reference stays good until the entry is complete, since reading a value adds no
            // entries.
            PropertyEntry& entry = m_entries[depth].emplace_back(); // read in place
            entry.line = m_tok.line;
            entry.path = expectIdent(QStringLiteral("Property name"));
            expectSymbol(QLatin1Char('='));
            value(entry.value);
        }
    }

    QString stringExpression()
    {
        // Taken before advancing, because the next token may be a string again and would overwrite
        // the text. The loop below keeps to the same order.
        QString text = m_lexer.takeText();
        advance();
        while (isSymbol(QLatin1Char('+'))) {
            advance();
            if (m_tok.kind != Tok::String) fail(QStringLiteral("String expected after '+'"));
            text += m_lexer.takeText();
            advance();
        }
        return text;
    }

    void value(Value& v)
    {
        switch (m_tok.kind) {
        case Tok::Integer:
            v.kind = Value::Integer;
            v.integer = m_tok.integer;
            advance();
            return;
        case Tok::Decimal:
            v.kind = Value::Decimal;
            v.ident = m_tok.ident;
            advance();
            return;
        case Tok::String:
            v.kind = Value::String;
            v.text = stringExpression();
            return;
        case Tok::Ident:
            v.kind = Value::Ident;
            v.ident = m_tok.ident;
            advance();
            return;
        case Tok::Binary:
            v.kind = Value::Binary;
            v.more().bytes = m_lexer.takeBytes();
            advance();
            return;
        case Tok::End:
            fail(QStringLiteral("Unexpected end of file: value expected"));
        case Tok::Symbol:
            break;
        }
        if (isSymbol(QLatin1Char('['))) {
            v.kind = Value::Set;
            advance();
            while (!isSymbol(QLatin1Char(']'))) {
                v.more().members.push_back(expectIdent(QStringLiteral("Set member")));
                if (isSymbol(QLatin1Char(','))) advance();
                else if (!isSymbol(QLatin1Char(']'))) fail(QStringLiteral("',' or ']' expected"));
            }
            advance();
            return;
        }
        if (isSymbol(QLatin1Char('('))) {
            v.kind = Value::List;
            advance();
            while (!isSymbol(QLatin1Char(')'))) {
                if (m_tok.kind != Tok::String) fail(m_tok.kind == Tok::End ? QStringLiteral("Unexpected end of file: ')' expected")
                                                                           : QStringLiteral("String expected in list"));
                v.more().items << stringExpression();
            }
            advance();
            return;
        }
        fail(QStringLiteral("Value expected"));
    }

    Lexer m_lexer;
    Token m_tok;
    int m_objects = 0;
    // One more than the nesting limit, so that the depth serves as the index; element 0 stays
    // unused.
    std::vector<std::vector<PropertyEntry>> m_entries; // by depth, 1 to kMaxFormNesting
};

// ---- plan: every entry checked and converted before anything is created ----

// Maps keyed by a name and looked up by a view into the text, so that a lookup makes no string.
struct NameHash {
    using is_transparent = void;
    // A stored QString converts to a view here as well, so a key and a view of the same spelling
    // hash alike.
    std::size_t operator()(QStringView name) const { return qHash(name); }
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};
template <typename T>
using ByName = std::unordered_map<QString, T, NameHash, NameEqual>;

// What a property path names in a class; the same for every object of the class, so
// worked out once per spelling.
struct Target {
    bool exists = false;
    QList<QMetaProperty> path; // sub-objects to walk through, then the property itself
    std::vector<PropertyAccessor> accessors; // one for each step of path
    TStoredKind kind = TStoredKind::Other;
    QMetaType type; // the property's own
    // The numbers an enumeration's type holds (see enumRange), or those the class names for
    // an integer (PublishedRange).
    bool bounded = false;
    qint64 lowest = 0, highest = 0;
    // Values by spelling (see Planner::fixedSpelling): the same each time for the same property.
    // A type of this file's own, so that the map's code stays out of the library's exports.
    struct KnownValue {
        QVariant value;
    };
    // Mutable, because the cache fills while the planner hands its targets around as const.
    mutable ByName<KnownValue> knownValues;
    // Points at an element of knownValues; an unordered_map does not move its elements when it
    // grows.
    mutable const ByName<KnownValue>::value_type* lastKnown = nullptr; // looked at before hashing
};

struct Assignment {
    const Target* target = nullptr; // kept by the planner, which outlives the build
    QVariant value;
    bool reference = false; // the property names another component; value holds its name
    int line = 0;
};

// A Node after checking: its classes are found and its values are converted to the property types,
// apart from references, which still hold a name.
struct Plan {
    const TRegisteredClass* cls = nullptr; // nullptr for an existing root
    QString name;
    int line = 0;
    std::vector<Assignment> assignments;
    std::vector<Plan> children;
};

bool fitsIn(qint64 v, qint64 lo, qint64 hi) { return v >= lo && v <= hi; }

class Planner {
public:
    Planner(const THandlerTable& handlers, QSet<QString> names) : m_handlers(handlers), m_names(std::move(names)) {}

    Plan plan(const Node& node, const QMetaObject& meta, const TRegisteredClass* cls)
    {
        Plan p;
        p.cls = cls;
        p.name = node.name;
        p.line = node.line;
        // The cache goes by meta-object, so all objects of a class share it wherever they stand in
        // the tree.
        ClassTargets& targets = m_targets[&meta];
        p.assignments.reserve(node.properties.size());
        for (std::size_t i = 0; i < node.properties.size(); ++i)
            p.assignments.push_back(assignment(target(targets, i, meta, node.properties[i].path), node.properties[i]));
        // Drops what is left of a longer object before this one: after five entries and then
        // three, only these three remain as the expected order.
        targets.lastOrder.resize(std::min(targets.lastOrder.size(), node.properties.size()));
        p.children.reserve(node.children.size());
        for (const Node& child : node.children) {
            const TRegisteredClass* childClass = findClass(child.className);
            if (!childClass) throw EFormError(child.line, QStringLiteral("Class %1 not found").arg(child.className));
            p.children.push_back(plan(child, *childClass->metaObject, childClass));
        }
        return p;
    }

private:
    using Targets = ByName<Target>; // node-based: assignments point at its targets
    // A class's targets, and the order its last object listed them in: objects of a class
    // mostly list the same properties in the same order, so an entry is compared with its
    // counterpart there before it is hashed.
    struct ClassTargets {
        Targets byPath;
        std::vector<const Targets::value_type*> lastOrder;
    };

    const TRegisteredClass* findClass(QStringView name)
    {
        auto it = m_classes.find(name);
        if (it == m_classes.end()) {
            const QString key = name.toString();
            // The pointer leads into the class registry, so no class may be registered while a
            // plan is being made or built.
            it = m_classes.emplace(key, FindClass(key)).first;
        }
        return it->second;
    }

    static Target resolve(const QMetaObject& meta, const QString& dottedPath)
    {
        Target t;
        const QMetaObject* current = &meta;
        const QStringList parts = dottedPath.split(QLatin1Char('.'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QMetaProperty property = FindPublishedProperty(*current, parts[i]);
            if (!property.isValid() || (!property.isWritable() && i + 1 == parts.size())) return {};
            t.path << property;
            if (i + 1 < parts.size()) {
                if (!IsSubObjectType(property.metaType())) return {};
                current = property.metaType().metaObject();
            }
        }
        t.exists = true;
        t.kind = StoredKindOf(t.path.last());
        t.type = t.path.last().metaType();
        if (t.kind == TStoredKind::Enum) {
            t.bounded = true;
            std::tie(t.lowest, t.highest) = enumRange(t.path.last().enumerator(), t.type);
        } else if (t.kind == TStoredKind::Int) {
            if (const auto range = PublishedRange(*current, t.path.last())) {
                t.bounded = true;
                std::tie(t.lowest, t.highest) = *range;
            }
        }
        for (const QMetaProperty& property : t.path) t.accessors.emplace_back(property);
        return t;
    }

    // The numbers an enumeration may be given, worked out once per property.  A type of one
    // or two bytes has a fixed underlying type (our compilers make an unfixed one int-sized),
    // so it takes any number its bytes hold, as its setter does and as the writer may write
    // it.  A wider one may have no fixed type, which Qt's metadata does not tell; such a type
    // holds only the numbers of its enumerators' bits (0 to 3 for 0 to 2), and giving it
    // another is undefined behaviour, so every wider one takes that smaller range.
    static std::pair<qint64, qint64> enumRange(const QMetaEnum& enumerator, QMetaType type)
    {
        const bool isUnsigned = type.flags().testFlag(QMetaType::IsUnsignedEnumeration);
        const int size = type.sizeOf();
        if (size == 1 || size == 2) {
            const qint64 span = qint64(1) << (8 * size);
            return isUnsigned ? std::pair(qint64(0), span - 1) : std::pair(-span / 2, span / 2 - 1);
        }
        qint64 least = 0, most = 0;
        for (int i = 0; i < enumerator.keyCount(); ++i) {
            const qint64 value = isUnsigned ? qint64(quint32(enumerator.value(i))) : qint64(enumerator.value(i));
            least = std::min(least, value);
            most = std::max(most, value);
        }
        // The fewest bits that hold them all: 0..2^bits-1, or -2^bits..2^bits-1 with a negative one.
        int bits = 0;
        while (bits < 32 && ((qint64(1) << bits) - 1 < most || -(qint64(1) << bits) > least)) ++bits;
        const qint64 bound = qint64(1) << bits;
        // Numbers pass to the setter as an int.
        return {std::max<qint64>(least < 0 ? -bound : 0, std::numeric_limits<int>::min()),
                std::min<qint64>(bound - 1, std::numeric_limits<int>::max())};
    }

    // The target of an object's index-th entry.
    static const Target& target(ClassTargets& known, std::size_t index, const QMetaObject& meta, QStringView dottedPath)
    {
        // Tries the property that the previous object of the class had at this position. If that
        // one listed A, B, C and this one lists A, C, then A matches at once, while C differs from
        // B, is hashed and takes over position 1.
        if (index < known.lastOrder.size() && known.lastOrder[index]->first == dottedPath)
            return known.lastOrder[index]->second;
        auto it = known.byPath.find(dottedPath);
        if (it == known.byPath.end()) {
            const QString key = dottedPath.toString();
            it = known.byPath.emplace(key, resolve(meta, key)).first;
        }
        // Indexes are asked for in ascending order from 0, so an index not in the list is exactly
        // its size and push_back puts the entry in the right place. The addresses stay valid as
        // the map grows.
        if (index < known.lastOrder.size()) known.lastOrder[index] = &*it;
        else known.lastOrder.push_back(&*it);
        return it->second;
    }

    Assignment assignment(const Target& t, const PropertyEntry& entry)
    {
        if (!t.exists) throw EFormError(entry.line, QStringLiteral("Property %1 does not exist").arg(entry.path));
        Assignment a;
        a.line = entry.line;
        a.target = &t;
        // Owns the text that spelling may point into, so it has to live as long as spelling does.
        QString setMembers;
        const std::optional<QStringView> spelling = fixedSpelling(t.kind, entry.value, setMembers);
        // Numbers, strings, lists, binary data, event handlers and references are converted anew
        // for every entry.
        if (!spelling) {
            convert(a, t.kind, entry);
            return a;
        }
        // Repeated values, such as the same identifier in object after object, end here with one
        // comparison and no hashing.
        if (!t.lastKnown || t.lastKnown->first != *spelling) {
            auto known = t.knownValues.find(*spelling);
            if (known == t.knownValues.end()) {
                // A bad value throws here, before anything is stored, so knownValues holds only
                // values that fit the property.
                convert(a, t.kind, entry);
                known = t.knownValues.emplace(spelling->toString(), Target::KnownValue{a.value}).first;
            }
            t.lastKnown = &*known;
        }
        a.value = t.lastKnown->second.value;
        return a;
    }

    // The spelling of a value that depends on nothing but the property, for values worth
    // converting only once: identifiers, and a set's members.
    static std::optional<QStringView> fixedSpelling(TStoredKind kind, const Value& v, QString& setMembers)
    {
        if (kind == TStoredKind::Set && v.kind == Value::Set) {
            // [fsBold, fsItalic] becomes "fsBold,fsItalic,". No identifier contains a comma, so
            // different member lists cannot share a spelling. The same members in another order
            // count as another spelling and are merely converted once more.
            for (QStringView member : v.less().members) setMembers.append(member).append(QLatin1Char(','));
            return QStringView(setMembers);
        }
        // References are not among these kinds: they have to pass through convert each time, as it
        // sets the assignment's reference flag.
        if (v.kind == Value::Ident && (kind == TStoredKind::Color || kind == TStoredKind::Cursor ||
                                       kind == TStoredKind::Enum || kind == TStoredKind::Bool))
            return v.ident;
        return std::nullopt;
    }

    [[noreturn]] static void wrongType(const PropertyEntry& entry)
    {
        throw EFormError(entry.line, QStringLiteral("Invalid property value for %1").arg(entry.path));
    }

    static qint64 integer(const PropertyEntry& entry, qint64 lo, qint64 hi)
    {
        if (entry.value.kind != Value::Integer || !fitsIn(entry.value.integer, lo, hi)) wrongType(entry);
        return entry.value.integer;
    }

    // A double or float property takes a decimal number or an integer.  A decimal the type
    // cannot hold, too large or too close to zero, is an error rather than infinity or zero;
    // the lexer takes no spelling of NaN or infinity.
    template <typename T>
    static T floatingPoint(const PropertyEntry& entry)
    {
        const Value& v = entry.value;
        if (v.kind == Value::Integer) return static_cast<T>(v.integer);
        if (v.kind != Value::Decimal) wrongType(entry);
        std::string text(std::size_t(v.ident.size()), '\0'); // ASCII, as the lexer checked
        for (qsizetype i = 0; i < v.ident.size(); ++i) text[std::size_t(i)] = char(v.ident[i].unicode());
        T value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw EFormError(entry.line, QStringLiteral("Invalid property value for %1: %2 is out of range")
                                             .arg(entry.path.toString(), v.ident.toString()));
        return value;
    }

    // A number outside what the target takes, named with the range.
    [[noreturn]] static void outOfRange(const PropertyEntry& entry, const Target& t)
    {
        throw EFormError(entry.line, QStringLiteral("Invalid property value for %1: %2 is not in %3 to %4")
                                         .arg(entry.path.toString())
                                         .arg(entry.value.integer)
                                         .arg(t.lowest)
                                         .arg(t.highest));
    }

    void convert(Assignment& a, TStoredKind kind, const PropertyEntry& entry)
    {
        const QMetaProperty& property = a.target->path.constLast();
        const QMetaType type = a.target->type;
        const Value& v = entry.value;
        QVariant result;
        if (kind == TStoredKind::SubObject) {
            throw EFormError(entry.line, QStringLiteral("Property %1 takes no value of its own").arg(entry.path));
        } else if (kind == TStoredKind::Event) {
            if (v.kind != Value::Ident) wrongType(entry);
            const QString handler = v.ident.toString();
            const auto it = m_handlers.constFind(handler);
            if (it == m_handlers.constEnd())
                throw EFormError(entry.line, QStringLiteral("Handler %1 for %2 not found").arg(handler, entry.path.toString()));
            if (it->metaType() != type)
                throw EFormError(entry.line, QStringLiteral("Handler %1 does not fit %2").arg(handler, entry.path.toString()));
            result = *it;
        } else if (kind == TStoredKind::Reference) {
            if (v.kind != Value::Ident) wrongType(entry);
            const QString name = v.ident.toString();
            if (!m_names.contains(name))
                throw EFormError(entry.line, QStringLiteral("Component %1 not found").arg(name));
            a.reference = true;
            a.value = name;
            return;
        } else if (kind == TStoredKind::Color) {
            std::optional<TColor> color;
            if (v.kind == Value::Ident) color = IdentToColor(v.ident.toString());
            else if (v.kind == Value::Integer) color = IntegerToColor(v.integer);
            if (!color) wrongType(entry);
            result = QVariant::fromValue(*color);
        } else if (kind == TStoredKind::Cursor) {
            std::optional<TCursor> cursor;
            if (v.kind == Value::Ident) cursor = IdentToCursor(v.ident.toString());
            else if (v.kind == Value::Integer) cursor = IntegerToCursor(v.integer);
            if (!cursor) wrongType(entry);
            result = QVariant::fromValue(*cursor);
        } else if (kind == TStoredKind::Set) {
            if (v.kind != Value::Set) wrongType(entry);
            int bits = 0;
            for (QStringView member : v.less().members) {
                bool ok = false;
                bits |= property.enumerator().keyToValue(member.toLatin1().constData(), &ok);
                if (!ok) wrongType(entry);
            }
            result = QVariant(bits);
        } else if (kind == TStoredKind::Enum) {
            if (v.kind == Value::Ident) {
                bool ok = false;
                const int value = property.enumerator().keyToValue(v.ident.toLatin1().constData(), &ok);
                if (!ok) wrongType(entry);
                result = QVariant(value);
            } else {
                if (v.kind != Value::Integer) wrongType(entry);
                const Target& t = *a.target;
                if (!fitsIn(v.integer, t.lowest, t.highest)) outOfRange(entry, t);
                result = QVariant(static_cast<int>(v.integer));
            }
        } else {
            switch (type.id()) {
            case QMetaType::Bool:
                if (v.kind != Value::Ident) wrongType(entry);
                if (v.ident.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) result = true;
                else if (v.ident.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) result = false;
                else wrongType(entry);
                break;
            case QMetaType::Int: {
                const Target& t = *a.target;
                if (t.bounded && v.kind == Value::Integer && !fitsIn(v.integer, t.lowest, t.highest)) outOfRange(entry, t);
                result = static_cast<int>(integer(entry, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                break;
            }
            case QMetaType::Double: result = floatingPoint<double>(entry); break;
            case QMetaType::Float: result = floatingPoint<float>(entry); break;
            case QMetaType::QString:
                if (v.kind != Value::String) wrongType(entry);
                result = v.text;
                break;
            case QMetaType::QStringList:
                if (v.kind != Value::List) wrongType(entry);
                result = v.less().items;
                break;
            case QMetaType::QByteArray:
                if (v.kind != Value::Binary) wrongType(entry);
                result = v.less().bytes;
                break;
            default:
                wrongType(entry);
            }
        }
        if (result.metaType() != type && !result.convert(type)) wrongType(entry);
        a.value = std::move(result);
    }

    const THandlerTable& m_handlers;
    QSet<QString> m_names;
    // A hash of this file's own, so that the map's code stays out of the library's exports.
    struct ClassHash {
        std::size_t operator()(const QMetaObject* meta) const { return std::hash<const QMetaObject*>()(meta); }
    };
    std::unordered_map<const QMetaObject*, ClassTargets, ClassHash> m_targets;
    ByName<const TRegisteredClass*> m_classes;
};

// Gathers the names of the whole tree before planning, so that a property may refer to a component
// that comes later in the text.
void collectNames(const Node& node, QSet<QString>& names)
{
    if (!node.name.isEmpty()) names.insert(node.name);
    for (const Node& child : node.children) collectNames(child, names);
}

// ---- builder: applies a checked plan ----

class Builder {
public:
    explicit Builder(QObject* root) : m_root(root) {}

    void build(QObject* object, const Plan& plan)
    {
        // TLoadable is not a QObject, hence the dynamic_cast. Loading begins before the first
        // property is written, so setters can already see it.
        if (auto* loadable = dynamic_cast<TLoadable*>(object)) {
            loadable->BeginLoading();
            m_loading.push_back({object, loadable});
        }
        for (const Assignment& a : plan.assignments) {
            if (a.reference) {
                // Put off until every component exists, since the one named may not have been
                // created yet.
                m_references.push_back({object, &a});
                continue;
            }
            apply(object, a, a.value);
        }
        for (const Plan& childPlan : plan.children) {
            // Each child is created under its parent at once, so deleting an object also deletes
            // what has been built below it. Its own properties are applied before its children are
            // created.
            QObject* child = childPlan.cls->create(object);
            child->setObjectName(childPlan.name);
            build(child, childPlan);
        }
    }

    void resolveReferences()
    {
        for (const auto& [object, a] : m_references) {
            const QString name = a->value.toString();
            // The root is compared separately, as findChild searches only below it.
            QObject* target = m_root->objectName() == name ? m_root : m_root->findChild<QObject*>(name);
            if (!target) throw EFormError(a->line, QStringLiteral("Component %1 not found").arg(name));
            const QMetaType type = a->target->type;
            QVariant value(type, nullptr);
            value.setValue(target);
            // The variant holds the component as a plain QObject pointer. Converting it to the
            // property's pointer type fails when the object is not of that class.
            if (!value.convert(type))
                throw EFormError(a->line, QStringLiteral("Component %1 has the wrong class").arg(name));
            apply(object, *a, value);
        }
    }

    // Loading ends for every object only once the whole file is applied.
    void finishLoading()
    {
        // The casts are not repeated: across to TLoadable, each walks the whole class tree.
        for (const auto& [object, loadable] : m_loading)
            if (object) loadable->FinishApplying();
        for (const auto& [object, loadable] : m_loading)
            if (object) loadable->EndLoading();
        m_loading.clear();
    }

private:
    static void apply(QObject* object, const Assignment& a, const QVariant& value)
    {
        const QList<QMetaProperty>& path = a.target->path;
        const std::vector<PropertyAccessor>& accessors = a.target->accessors;
        // The first step is the object's own property; the rest are style objects' fields.
        void* style = nullptr;
        // Walks to the object that owns the last property. For A.B.C, A is read from the QObject
        // and B from A's style object, and C is left for the write below. While style is null, the
        // last property belongs to the QObject itself.
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            if (accessors[i].call) {
                // The property's value is a pointer to the style object.
                void* next = nullptr;
                accessors[i].access(i == 0 ? static_cast<void*>(object) : style, QMetaObject::ReadProperty, &next);
                style = next;
            } else {
                style = SubObjectOf(i == 0 ? path[i].read(object) : path[i].readOnGadget(style));
            }
            // Stops here, as the next step would otherwise read or write through a null pointer.
            if (!style) throw EFormError(a.line, QStringLiteral("Property %1 is empty").arg(QLatin1String(path[i].name())));
        }
        bool written = false;
        // A setter may refuse a value by throwing an Exception; it is raised again with the line
        // of the entry. Other exceptions pass through unchanged.
        try {
            const QMetaType type = a.target->type;
            // The direct call hands the setter a raw pointer to the value, so it is taken only
            // when the types are identical. Otherwise Qt's own write does the job and may convert.
            if (accessors.back().call && value.metaType() == type) {
                // Setters take their argument by value or by const reference: the value stays as it is.
                accessors.back().access(style ? style : static_cast<void*>(object), QMetaObject::WriteProperty,
                                        const_cast<void*>(value.constData()));
                written = true;
            } else {
                written = style ? path.last().writeOnGadget(style, value) : path.last().write(object, value);
            }
        } catch (const Exception& e) {
            throw EFormError(a.line, e.Message());
        }
        if (!written)
            throw EFormError(a.line, QStringLiteral("Invalid property value for %1").arg(QLatin1String(path.last().name())));
    }

    QObject* m_root;
    // QPointer turns null if an object is deleted before loading ends; the TLoadable pointer
    // beside it could not tell.
    std::vector<std::pair<QPointer<QObject>, TLoadable*>> m_loading;
    std::vector<std::pair<QObject*, const Assignment*>> m_references;
};

Node parseText(const QString& text)
{
    // The limit is checked before any lexing. The nodes returned hold views into text, so the
    // caller must keep it alive and unchanged while using them.
    if (text.size() > kMaxFormSize) throw EFormError(1, QStringLiteral("File larger than %1 bytes").arg(kMaxFormSize));
    return Parser(text).parse();
}

// What reading a file into an existing root may change of the root itself, saved before
// building so that a failure can put it back: its name, each of its own properties the file
// sets (events and references among them), and every stored field of each style object the
// file reaches through a dotted name, for a field's setter may change its neighbours.
class RootSnapshot {
public:
    RootSnapshot(QObject* root, const Plan& plan) : m_root(root), m_name(root->objectName())
    {
        QSet<int> seen;
        for (const Assignment& a : plan.assignments) {
            const QMetaProperty& own = a.target->path.constFirst();
            if (seen.contains(own.propertyIndex()) || !own.isReadable()) continue;
            seen.insert(own.propertyIndex());
            const QVariant value = own.read(root);
            if (a.target->path.size() == 1) m_saved.push_back({own, nullptr, value});
            else if (void* style = SubObjectOf(value)) saveFields(*own.metaType().metaObject(), style);
        }
    }

    // Writes back, latest first, what differs now; a write that fails leaves the rest to be done.
    void restore() noexcept
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            try {
                const QVariant now = it->style ? it->property.readOnGadget(it->style) : it->property.read(m_root);
                if (now == it->value) continue;
                if (it->style) it->property.writeOnGadget(it->style, it->value);
                else it->property.write(m_root, it->value);
            } catch (...) {
            }
        }
        try {
            m_root->setObjectName(m_name);
        } catch (...) {
        }
    }

private:
    struct Saved {
        QMetaProperty property;
        void* style; // the style object the field is of; nullptr for the root's own property
        QVariant value;
    };

    void saveFields(const QMetaObject& meta, void* style)
    {
        for (const QMetaProperty& field : PublishedProperties(meta)) {
            if (!field.isReadable()) continue;
            const QVariant value = field.readOnGadget(style);
            if (IsSubObjectType(field.metaType())) {
                if (void* inner = SubObjectOf(value)) saveFields(*field.metaType().metaObject(), inner);
            } else if (field.isWritable() && field.isStored()) {
                m_saved.push_back({field, style, value});
            }
        }
    }

    QObject* m_root;
    QString m_name;
    std::vector<Saved> m_saved;
};

// Builds the planned tree into root; loading ends whether or not that succeeds.  On failure,
// undo (when given) runs first, while the objects are still loading, to take back what was
// built and set.
void buildInto(QObject* root, const Plan& plan, const std::function<void()>& undo = {})
{
    Builder builder(root);
    try {
        builder.build(root, plan);
        builder.resolveReferences();
    } catch (...) {
        if (undo) undo();
        builder.finishLoading();
        throw;
    }
    builder.finishLoading();
}

} // namespace

// Creates the root only when the whole text has been parsed and planned. With a parent, the object
// belongs to it as well, so a caller that leaves ownership to the parent must release the pointer.
std::unique_ptr<QObject> ReadComponent(const QString& text, QObject* parent, const THandlerTable& handlers)
{
    const Node root = parseText(text);
    const TRegisteredClass* cls = FindClass(root.className.toString());
    if (!cls) throw EFormError(root.line, QStringLiteral("Class %1 not found").arg(root.className));
    QSet<QString> names;
    collectNames(root, names);
    Planner planner(handlers, names); // kept while building: the plan points into it
    const Plan plan = planner.plan(root, *cls->metaObject, cls);

    std::unique_ptr<QObject> object(cls->create(parent));
    // Set before building, because resolveReferences finds the root by this name.
    object->setObjectName(root.name);
    buildInto(object.get(), plan); // on failure the unique_ptr deletes the half-built tree
    return object;
}

void ReadComponentInto(QObject* root, const QString& text, const THandlerTable& handlers)
{
    const Node node = parseText(text);
    const QString rootClass = ClassNameOf(*root->metaObject());
    if (node.className != rootClass)
        throw EFormError(node.line, QStringLiteral("Class %1 expected, found %2").arg(rootClass, node.className.toString()));
    QSet<QString> names;
    collectNames(node, names);
    for (const QObject* existing : root->findChildren<QObject*>()) names.insert(existing->objectName());
    Planner planner(handlers, names); // kept while building: the plan points into it
    const Plan plan = planner.plan(node, *root->metaObject(), nullptr);

    // All or nothing: a failure leaves the root as it was, with only the children it had.
    RootSnapshot snapshot(root, plan);
    const QObjectList existing = root->children();
    const QSet<QObject*> before(existing.begin(), existing.end());
    if (!node.name.isEmpty()) root->setObjectName(node.name);
    buildInto(root, plan, [&] {
        // Properties first: the root may point at a child about to go.
        snapshot.restore();
        const QObjectList now = root->children(); // a copy: each delete takes from the list
        for (QObject* child : now)
            if (!before.contains(child)) delete child;
    });
}

} // namespace Zelvo
