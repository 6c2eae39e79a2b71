#pragma once
// TCursor: the platform's cursor numbers (crXxx) and their Qt shapes.

#include "PlatformEnums.h"

#include <QCursor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The Qt shape shown for a cursor number; unknown numbers show the arrow.
Qt::CursorShape CursorToShape(TCursor cursor);

std::optional<QString> CursorToIdent(TCursor cursor);
std::optional<TCursor> IdentToCursor(const QString& ident);
// A number as a cursor, or nothing when it does not fit in 16 bits.
std::optional<TCursor> IntegerToCursor(qint64 value);

// Identifier if it has one, otherwise the number in decimal; and back.
QString CursorToString(TCursor cursor);
std::optional<TCursor> StringToCursor(const QString& text);
