/*
 * Splits text into lines in one pass and replaces substrings without regard to case.
 */
#include "StringUtils.h"

namespace Zelvo {

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        // Skips the LF of a CR LF, which would otherwise add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // "a\n" leaves start at n and gives one line.
    if (start < n) lines << text.mid(start);
    return lines;
}

QString ReplaceAllIgnoreCase(const QString& text, const QString& pattern, const QString& replacement)
{
    if (pattern.isEmpty()) return text;
    QString result = text;
    return result.replace(pattern, replacement, Qt::CaseInsensitive);
}

} // namespace Zelvo
