#pragma once
// TCursor: the platform's cursor numbers (crXxx) and their Qt shapes.

#include <QCursor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

using TCursor = std::int16_t;

constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22;

// The Qt shape shown for a cursor number; unknown numbers show the arrow.
Qt::CursorShape CursorToShape(TCursor cursor);

std::optional<QString> CursorToIdent(TCursor cursor);
std::optional<TCursor> IdentToCursor(const QString& ident);

// Identifier if it has one, otherwise the number in decimal; and back.
QString CursorToString(TCursor cursor);
std::optional<TCursor> StringToCursor(const QString& text);
