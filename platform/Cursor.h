#pragma once
// TCursor: the platform's cursor numbers (crXxx) and their Qt shapes.

#include "ZelvoPlatformExport.h"

#include <QCursor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Zelvo {

// A distinct type, so that properties and form files can tell a cursor from a number.
enum TCursor : std::int16_t {};

constexpr TCursor crDefault = TCursor(0), crNone = TCursor(-1), crArrow = TCursor(-2), crCross = TCursor(-3), crIBeam = TCursor(-4),
                  crSizeNESW = TCursor(-6), crSizeNS = TCursor(-7), crSizeNWSE = TCursor(-8), crSizeWE = TCursor(-9), crUpArrow = TCursor(-10),
                  crHourGlass = TCursor(-11), crDrag = TCursor(-12), crNoDrop = TCursor(-13), crHSplit = TCursor(-14), crVSplit = TCursor(-15),
                  crMultiDrag = TCursor(-16), crSQLWait = TCursor(-17), crNo = TCursor(-18), crAppStart = TCursor(-19), crHelp = TCursor(-20),
                  crHandPoint = TCursor(-21), crSizeAll = TCursor(-22);

// The Qt shape shown for a cursor number; unknown numbers show the arrow.
ZELVO_PLATFORM_EXPORT Qt::CursorShape CursorToShape(TCursor cursor);

ZELVO_PLATFORM_EXPORT std::optional<QString> CursorToIdent(TCursor cursor);
ZELVO_PLATFORM_EXPORT std::optional<TCursor> IdentToCursor(const QString& ident);
// A number as a cursor, or nothing when it does not fit in 16 bits.
ZELVO_PLATFORM_EXPORT std::optional<TCursor> IntegerToCursor(qint64 value);

// Identifier if it has one, otherwise the number in decimal; and back.
ZELVO_PLATFORM_EXPORT QString CursorToString(TCursor cursor);
ZELVO_PLATFORM_EXPORT std::optional<TCursor> StringToCursor(const QString& text);

} // namespace Zelvo
