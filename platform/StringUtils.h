#pragma once
// String helpers with the platform's rules.

#include <QString>
#include <QStringList>

// Lines as a string list takes them from text: a line ends at CR LF, a lone CR or a lone
// LF, and a break at the very end adds no empty line.
QStringList SplitLines(const QString& text);

// Every occurrence of pattern replaced, letter case ignored; an empty pattern changes nothing.
QString ReplaceAllIgnoreCase(const QString& text, const QString& pattern, const QString& replacement);
