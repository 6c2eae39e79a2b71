#pragma once
// Enumerations of the platform layer, registered with Qt's meta-object system so that
// properties and form files can name their members.  They live in Zelvo::Platform, which
// has a meta-object of its own; the using-declarations below make them members of Zelvo
// too (Zelvo::psSolid, Zelvo::TPenStyle), as the controls' code and their callers use them.

#include "ZelvoPlatformExport.h"

#include <QObject>
#include <cstdint>

namespace Zelvo {
/// The platform layer's enumerations, registered with Qt's meta-object system.
namespace Platform {
Q_NAMESPACE_EXPORT(ZELVO_PLATFORM_EXPORT)

/// Line patterns of a pen.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
Q_ENUM_NS(TPenStyle)

/// Raster modes of a pen: how its colour combines with what is under it.
enum TPenMode : std::uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
Q_ENUM_NS(TPenMode)

/// Fill patterns of a brush.
enum TBrushStyle : std::uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

/// Bold, italic, underline and strike-out, one bit each (TFontStyles is a set of them).
enum TFontStyle : std::uint8_t { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

/// Character sets by their platform numbers; any other byte value is valid too.
enum TFontCharset : std::uint8_t {
    ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, MAC_CHARSET = 77, SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129, JOHAB_CHARSET = 130, GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161, TURKISH_CHARSET = 162, VIETNAMESE_CHARSET = 163, HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178, BALTIC_CHARSET = 186, RUSSIAN_CHARSET = 204, THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238, OEM_CHARSET = 255
};
Q_ENUM_NS(TFontCharset)

/// The mouse buttons.
enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

/// Held modifier keys and mouse buttons, and a double click, one bit each (TShiftState is a set of them).
enum TShiftStateFlag : std::uint16_t {
    ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_FLAG_NS(TShiftState)

/// The parent's edges a control keeps its distances to, one bit each (TAnchors is a set of them).
enum TAnchorKind : std::uint8_t { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

/// How a control is aligned in its parent.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

/// Whether a control's help is looked up by HelpKeyword or by HelpContext.
enum THelpType : std::uint8_t { htKeyword, htContext };
Q_ENUM_NS(THelpType)

/// Loading from a form file and placement in a form designer, one bit each (TComponentState is a set of them).
enum TComponentStateFlag : std::uint16_t { csLoading = 0x1, csDesigning = 0x2 };
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_FLAG_NS(TComponentState)

/// Cursor numbers, named so that Qt Designer offers them by name; any other 16-bit number
/// (an application's own cursor) is a valid TCursor too.
enum TCursor : std::int16_t {
    crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
    crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
    crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
    crHelp = -20, crHandPoint = -21, crSizeAll = -22
};
Q_ENUM_NS(TCursor)

Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

} // namespace Platform

using Platform::TPenStyle, Platform::TPenMode, Platform::TBrushStyle, Platform::TFontStyle,
    Platform::TFontStyles, Platform::TFontCharset, Platform::TMouseButton, Platform::TShiftStateFlag,
    Platform::TShiftState, Platform::TAnchorKind, Platform::TAnchors, Platform::TAlign,
    Platform::THelpType, Platform::TComponentStateFlag, Platform::TComponentState, Platform::TCursor;
using Platform::psSolid, Platform::psDash, Platform::psDot, Platform::psDashDot, Platform::psDashDotDot,
    Platform::psClear, Platform::psInsideFrame, Platform::pmBlack, Platform::pmWhite, Platform::pmNop,
    Platform::pmNot, Platform::pmCopy, Platform::pmNotCopy, Platform::pmMergePenNot,
    Platform::pmMaskPenNot, Platform::pmMergeNotPen, Platform::pmMaskNotPen, Platform::pmMerge,
    Platform::pmNotMerge, Platform::pmMask, Platform::pmNotMask, Platform::pmXor, Platform::pmNotXor,
    Platform::bsSolid, Platform::bsClear, Platform::bsHorizontal, Platform::bsVertical,
    Platform::bsFDiagonal, Platform::bsBDiagonal, Platform::bsCross, Platform::bsDiagCross,
    Platform::fsBold, Platform::fsItalic, Platform::fsUnderline, Platform::fsStrikeOut,
    Platform::ANSI_CHARSET, Platform::DEFAULT_CHARSET, Platform::SYMBOL_CHARSET, Platform::MAC_CHARSET,
    Platform::SHIFTJIS_CHARSET, Platform::HANGEUL_CHARSET, Platform::JOHAB_CHARSET,
    Platform::GB2312_CHARSET, Platform::CHINESEBIG5_CHARSET, Platform::GREEK_CHARSET,
    Platform::TURKISH_CHARSET, Platform::VIETNAMESE_CHARSET, Platform::HEBREW_CHARSET,
    Platform::ARABIC_CHARSET, Platform::BALTIC_CHARSET, Platform::RUSSIAN_CHARSET, Platform::THAI_CHARSET,
    Platform::EASTEUROPE_CHARSET, Platform::OEM_CHARSET, Platform::mbLeft, Platform::mbRight,
    Platform::mbMiddle, Platform::ssShift, Platform::ssAlt, Platform::ssCtrl, Platform::ssLeft,
    Platform::ssRight, Platform::ssMiddle, Platform::ssDouble, Platform::akLeft, Platform::akTop,
    Platform::akRight, Platform::akBottom, Platform::alNone, Platform::alTop, Platform::alBottom,
    Platform::alLeft, Platform::alRight, Platform::alClient, Platform::htKeyword, Platform::htContext,
    Platform::csLoading, Platform::csDesigning, Platform::crDefault, Platform::crNone, Platform::crArrow,
    Platform::crCross, Platform::crIBeam, Platform::crSizeNESW, Platform::crSizeNS, Platform::crSizeNWSE,
    Platform::crSizeWE, Platform::crUpArrow, Platform::crHourGlass, Platform::crDrag, Platform::crNoDrop,
    Platform::crHSplit, Platform::crVSplit, Platform::crMultiDrag, Platform::crSQLWait, Platform::crNo,
    Platform::crAppStart, Platform::crHelp, Platform::crHandPoint, Platform::crSizeAll;

} // namespace Zelvo
