#pragma once
// Enumerations of the platform layer, registered with Qt's meta-object system so that
// properties and form files can name their members.  `using enum` below makes the
// members available unqualified, as the controls' code expects (psSolid, bsClear, ...).

#include <QObject>
#include <cstdint>

namespace ZelvoPlatform {
Q_NAMESPACE

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
Q_ENUM_NS(TPenStyle)

enum TPenMode : std::uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
Q_ENUM_NS(TPenMode)

enum TBrushStyle : std::uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

enum TFontStyle : std::uint8_t { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

// Character sets by their platform numbers; any other byte value is valid too.
enum TFontCharset : std::uint8_t {
    ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, MAC_CHARSET = 77, SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129, JOHAB_CHARSET = 130, GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161, TURKISH_CHARSET = 162, VIETNAMESE_CHARSET = 163, HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178, BALTIC_CHARSET = 186, RUSSIAN_CHARSET = 204, THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238, OEM_CHARSET = 255
};
Q_ENUM_NS(TFontCharset)

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TShiftStateFlag : std::uint16_t {
    ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_FLAG_NS(TShiftState)

enum TAnchorKind : std::uint8_t { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TComponentStateFlag : std::uint16_t { csLoading = 0x1, csDesigning = 0x2 };
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_FLAG_NS(TComponentState)

// Cursor numbers, named so that Qt Designer offers them by name; any other 16-bit number
// (an application's own cursor) is a valid TCursor too.
enum TCursor : std::int16_t {
    crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
    crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
    crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
    crHelp = -20, crHandPoint = -21, crSizeAll = -22
};
Q_ENUM_NS(TCursor)

} // namespace ZelvoPlatform

Q_DECLARE_OPERATORS_FOR_FLAGS(ZelvoPlatform::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(ZelvoPlatform::TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ZelvoPlatform::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(ZelvoPlatform::TComponentState)

using ZelvoPlatform::TPenStyle;
using ZelvoPlatform::TPenMode;
using ZelvoPlatform::TBrushStyle;
using ZelvoPlatform::TFontStyle;
using ZelvoPlatform::TFontStyles;
using ZelvoPlatform::TFontCharset;
using ZelvoPlatform::TMouseButton;
using ZelvoPlatform::TShiftStateFlag;
using ZelvoPlatform::TShiftState;
using ZelvoPlatform::TAnchorKind;
using ZelvoPlatform::TAnchors;
using ZelvoPlatform::TAlign;
using ZelvoPlatform::TComponentStateFlag;
using ZelvoPlatform::TComponentState;
using ZelvoPlatform::TCursor;
using enum ZelvoPlatform::TPenStyle;
using enum ZelvoPlatform::TPenMode;
using enum ZelvoPlatform::TBrushStyle;
using enum ZelvoPlatform::TFontStyle;
using enum ZelvoPlatform::TFontCharset;
using enum ZelvoPlatform::TMouseButton;
using enum ZelvoPlatform::TShiftStateFlag;
using enum ZelvoPlatform::TAnchorKind;
using enum ZelvoPlatform::TAlign;
using enum ZelvoPlatform::TComponentStateFlag;
using enum ZelvoPlatform::TCursor;
