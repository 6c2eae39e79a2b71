/*
 * Looks up cursor numbers, identifiers and Qt shapes in one constant table, which each lookup
 * scans from the top. The text functions build on those lookups: a cursor is written as its
 * identifier or, failing that, in decimal, and text is read back by trying identifiers first and
 * numbers second. Nothing here changes any state.
 */
#include "Cursor.h"

#include <array>
#include <limits>

namespace Zelvo {

namespace {

struct CursorEntry {
    TCursor value;
    const char* ident;
    Qt::CursorShape shape;
};

// Shapes repeat, so a shape does not lead back to one cursor: crNoDrop and crNo both show
// Qt::ForbiddenCursor. A new named cursor needs a row here to get an identifier and a shape of its
// own.
constexpr std::array kCursors{
    CursorEntry{crDefault, "crDefault", Qt::ArrowCursor},
    CursorEntry{crNone, "crNone", Qt::BlankCursor},
    CursorEntry{crArrow, "crArrow", Qt::ArrowCursor},
    CursorEntry{crCross, "crCross", Qt::CrossCursor},
    CursorEntry{crIBeam, "crIBeam", Qt::IBeamCursor},
    CursorEntry{crSizeNESW, "crSizeNESW", Qt::SizeBDiagCursor},
    CursorEntry{crSizeNS, "crSizeNS", Qt::SizeVerCursor},
    CursorEntry{crSizeNWSE, "crSizeNWSE", Qt::SizeFDiagCursor},
    CursorEntry{crSizeWE, "crSizeWE", Qt::SizeHorCursor},
    CursorEntry{crUpArrow, "crUpArrow", Qt::UpArrowCursor},
    CursorEntry{crHourGlass, "crHourGlass", Qt::WaitCursor},
    CursorEntry{crDrag, "crDrag", Qt::DragCopyCursor},
    CursorEntry{crNoDrop, "crNoDrop", Qt::ForbiddenCursor},
    CursorEntry{crHSplit, "crHSplit", Qt::SplitHCursor},
    CursorEntry{crVSplit, "crVSplit", Qt::SplitVCursor},
    CursorEntry{crMultiDrag, "crMultiDrag", Qt::DragMoveCursor},
    CursorEntry{crSQLWait, "crSQLWait", Qt::BusyCursor},
    CursorEntry{crNo, "crNo", Qt::ForbiddenCursor},
    CursorEntry{crAppStart, "crAppStart", Qt::BusyCursor},
    CursorEntry{crHelp, "crHelp", Qt::WhatsThisCursor},
    CursorEntry{crHandPoint, "crHandPoint", Qt::PointingHandCursor},
    CursorEntry{crSizeAll, "crSizeAll", Qt::SizeAllCursor},
};

} // namespace

Qt::CursorShape CursorToShape(TCursor cursor)
{
    for (const auto& c : kCursors)
        if (c.value == cursor) return c.shape;
    return Qt::ArrowCursor;
}

std::optional<QString> CursorToIdent(TCursor cursor)
{
    for (const auto& c : kCursors)
        if (c.value == cursor) return QString::fromLatin1(c.ident);
    return std::nullopt;
}

std::optional<TCursor> IdentToCursor(const QString& ident)
{
    for (const auto& c : kCursors)
        if (ident.compare(QLatin1String(c.ident), Qt::CaseInsensitive) == 0) return c.value;
    return std::nullopt;
}

std::optional<TCursor> IntegerToCursor(qint64 value)
{
    // Checked before the cast, which would otherwise wrap: 40000 would turn into -25536.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<TCursor>(value);
}

QString CursorToString(TCursor cursor)
{
    if (auto ident = CursorToIdent(cursor)) return *ident;
    return QString::number(cursor);
}

std::optional<TCursor> StringToCursor(const QString& text)
{
    if (auto c = IdentToCursor(text)) return c;
    // "-21" is no identifier, so it is parsed here and gives crHandPoint; "40000" parses too, but
    // IntegerToCursor refuses it.
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return IntegerToCursor(v);
}

} // namespace Zelvo
