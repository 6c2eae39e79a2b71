#include "IniFile.h"

#include "ExceptionHandler.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <limits>
#include <optional>

namespace Zelvo {

namespace {

// The file is edited as raw lines so that every line it does not change is written back
// byte for byte, even one that is not valid UTF-8.
struct Line {
    QByteArray text; // without its line break
    QByteArray eol;  // "\r\n", "\n", "\r", or empty for a last line with no break
};

QList<Line> splitLines(const QByteArray& data)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n') continue;
        const qsizetype eolLength = (c == '\r' && i + 1 < n && data.at(i + 1) == '\n') ? 2 : 1;
        lines.append({data.mid(start, i - start), data.mid(i, eolLength)});
        i += eolLength - 1;
        start = i + 1;
    }
    if (start < n) lines.append({data.mid(start), {}});
    return lines;
}

QByteArray joinLines(const QList<Line>& lines)
{
    QByteArray data;
    for (const Line& line : lines) data += line.text + line.eol;
    return data;
}

// The line as the parser sees it: decoded (fromUtf8 drops a leading byte-order mark) and
// without surrounding blanks.
QString parseText(const Line& line)
{
    return QString::fromUtf8(line.text).trimmed();
}

std::optional<QString> sectionName(const QString& text)
{
    if (!text.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close < 0) return std::nullopt;
    return text.mid(1, close - 1).trimmed();
}

bool isComment(const QString& text)
{
    return text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'));
}

std::optional<QString> keyName(const QString& text)
{
    if (isComment(text) || text.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) return std::nullopt;
    return text.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Location {
    qsizetype header = -1;  // the section's header line; -1 if the section is missing
    qsizetype end = -1;     // the first line after the section
    qsizetype keyLine = -1; // -1 if the key is missing
};

// Only the first matching section and the first matching key in it count, for reads and
// writes alike, so that a write is always visible to the next read.
Location locate(const QList<Line>& lines, const QString& section, const QString& key)
{
    Location loc;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = parseText(lines.at(i));
        if (const auto name = sectionName(text)) {
            if (loc.header >= 0) {
                loc.end = i;
                break;
            }
            if (sameName(*name, section)) loc.header = i;
            continue;
        }
        if (loc.header >= 0 && loc.keyLine < 0) {
            const auto name = keyName(text);
            if (name && sameName(*name, key)) loc.keyLine = i;
        }
    }
    if (loc.header >= 0 && loc.end < 0) loc.end = lines.size();
    return loc;
}

bool isBlank(const Line& line)
{
    return parseText(line).isEmpty();
}

QByteArray withValue(const QByteArray& data, const QString& section, const QString& key, const QString& value)
{
    QList<Line> lines = splitLines(data);
    QByteArray eol = QByteArrayLiteral("\r\n");
    for (const Line& line : lines)
        if (!line.eol.isEmpty()) {
            eol = line.eol;
            break;
        }
    const QByteArray keyLine = key.trimmed().toUtf8() + '=' + value.toUtf8();
    // A line added after a last line that has no break needs one first.
    const auto insert = [&](qsizetype at, const QByteArray& text) {
        if (at > 0 && lines[at - 1].eol.isEmpty()) lines[at - 1].eol = eol;
        lines.insert(at, {text, eol});
    };

    const Location loc = locate(lines, section.trimmed(), key.trimmed());
    if (loc.keyLine >= 0) {
        // Keep the key's own spelling and the spacing around '=' (the spacing after it only
        // when a value followed it).
        QByteArray& text = lines[loc.keyLine].text;
        const qsizetype eq = text.indexOf('=');
        qsizetype valueStart = eq + 1;
        while (valueStart < text.size() && (text.at(valueStart) == ' ' || text.at(valueStart) == '\t')) ++valueStart;
        if (valueStart == text.size() || value.isEmpty()) valueStart = eq + 1;
        text = text.left(valueStart) + value.toUtf8();
    } else if (loc.header >= 0) {
        qsizetype at = loc.end;
        while (at - 1 > loc.header && isBlank(lines.at(at - 1))) --at;
        insert(at, keyLine);
    } else {
        insert(lines.size(), '[' + section.trimmed().toUtf8() + ']');
        insert(lines.size(), keyLine);
    }
    return joinLines(lines);
}

QString printable(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

void checkSection(const QString& section)
{
    if (hasLineBreak(section))
        throw Exception(QStringLiteral("Invalid section name \"%1\": it contains a line break").arg(printable(section)));
    if (section.contains(QLatin1Char(']')))
        throw Exception(QStringLiteral("Invalid section name \"%1\": it contains ']'").arg(section));
}

void checkKey(const QString& key)
{
    const QString name = key.trimmed();
    if (hasLineBreak(key))
        throw Exception(QStringLiteral("Invalid key name \"%1\": it contains a line break").arg(printable(key)));
    if (name.isEmpty()) throw Exception(QStringLiteral("Invalid key name: it is empty"));
    if (key.contains(QLatin1Char('=')))
        throw Exception(QStringLiteral("Invalid key name \"%1\": it contains '='").arg(key));
    if (name.startsWith(QLatin1Char('[')))
        throw Exception(QStringLiteral("Invalid key name \"%1\": it starts with '['").arg(key));
    // Such a line would read back as a comment.
    if (isComment(name))
        throw Exception(QStringLiteral("Invalid key name \"%1\": it starts with '%2'").arg(key, name.left(1)));
}

void checkValue(const QString& key, const QString& value)
{
    if (hasLineBreak(value))
        throw Exception(QStringLiteral("Invalid value for key \"%1\": it contains a line break").arg(key));
}

std::optional<QByteArray> readAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return data;
}

std::optional<int> parseInteger(QString text)
{
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(QLatin1Char('$'))) {
        text.remove(0, 1);
        base = 16;
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text.remove(0, 2);
        base = 16;
    }
    // toLongLong would accept a second sign or inner blanks; only digits may remain.
    for (const QChar c : text) {
        const char ascii = c.toLatin1();
        const bool digit = ascii >= '0' && ascii <= '9';
        const bool hexLetter = (ascii >= 'a' && ascii <= 'f') || (ascii >= 'A' && ascii <= 'F');
        if (c.unicode() > 127 || !(digit || (base == 16 && hexLetter))) return std::nullopt;
    }
    bool ok = false;
    qint64 magnitude = text.toLongLong(&ok, base);
    if (!ok) return std::nullopt;
    // Hexadecimal is a 32-bit pattern: $FFFFFFFF is -1.
    if (base == 16 && magnitude <= 0xFFFFFFFFLL) magnitude = static_cast<qint32>(static_cast<quint32>(magnitude));
    const qint64 result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(result);
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : m_fileName(fileName) {}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    checkSection(section);
    checkKey(key);
    checkValue(key, value);

    const auto unableToWrite = [this] { return Exception(QStringLiteral("Unable to write to %1").arg(m_fileName)); };
    const QFileInfo info(m_fileName);
    if (info.isDir()) throw unableToWrite();
    QByteArray data;
    if (info.exists()) {
        // Never replace a file whose contents could not be kept.
        const auto existing = readAll(m_fileName);
        if (!existing) throw unableToWrite();
        data = *existing;
    }
    const QByteArray updated = withValue(data, section, key, value);
    // A file that already says this is left alone: replacing it safely costs a sync to disk.
    if (info.exists() && updated == data) return;

    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) throw unableToWrite();
    if (file.write(updated) != updated.size() || !file.commit()) throw unableToWrite();
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto data = readAll(m_fileName);
    if (!data) return defaultValue;
    const QList<Line> lines = splitLines(*data);
    const Location loc = locate(lines, section.trimmed(), key.trimmed());
    if (loc.keyLine < 0) return defaultValue;
    const QString text = parseText(lines.at(loc.keyLine));
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    return parseInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

} // namespace Zelvo
