#pragma once
// String helpers with the platform's rules.

#include "ZelvoPlatformExport.h"

#include <QString>
#include <QStringList>

namespace Zelvo {

/// Lines as a string list takes them from text: a line ends at CR LF, a lone CR or a lone
/// LF, and a break at the very end adds no empty line.
ZELVO_PLATFORM_EXPORT QStringList SplitLines(const QString& text);

/// Every occurrence of pattern replaced, letter case ignored; an empty pattern changes nothing.
ZELVO_PLATFORM_EXPORT QString ReplaceAllIgnoreCase(const QString& text, const QString& pattern, const QString& replacement);

} // namespace Zelvo
