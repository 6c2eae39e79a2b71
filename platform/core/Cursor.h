#pragma once
// TCursor: the platform's cursor numbers (crXxx) and their Qt shapes.

#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QCursor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Zelvo {

/// The Qt shape shown for a cursor number; unknown numbers show the arrow.
ZELVO_PLATFORM_EXPORT Qt::CursorShape CursorToShape(TCursor cursor);

/// @{ The identifier of a named cursor ("crHandPoint"), and the cursor an identifier names.
ZELVO_PLATFORM_EXPORT std::optional<QString> CursorToIdent(TCursor cursor);
ZELVO_PLATFORM_EXPORT std::optional<TCursor> IdentToCursor(const QString& ident);
/// @}
/// A number as a cursor, or nothing when it does not fit in 16 bits.
ZELVO_PLATFORM_EXPORT std::optional<TCursor> IntegerToCursor(qint64 value);

/// Identifier if it has one, otherwise the number in decimal; and back.
/// @{
ZELVO_PLATFORM_EXPORT QString CursorToString(TCursor cursor);
ZELVO_PLATFORM_EXPORT std::optional<TCursor> StringToCursor(const QString& text);
/// @}

} // namespace Zelvo
