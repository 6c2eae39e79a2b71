/*
 * Splits text through TextLines and replaces substrings on a copy.
 */
#include "StringUtils.h"

#include "ZelvoPixelPainter.h"

namespace Zelvo {

QStringList SplitLines(const QString& text)
{
    return TextLines(text);
}

QString ReplaceAllIgnoreCase(const QString& text, const QString& pattern, const QString& replacement)
{
    // Given an empty pattern, QString::replace would insert the replacement around every
    // character.
    if (pattern.isEmpty()) return text;
    QString result = text;
    return result.replace(pattern, replacement, Qt::CaseInsensitive);
}

} // namespace Zelvo
