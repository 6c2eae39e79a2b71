#pragma once
// The enumerations shared by the four controls, one byte each, registered with Qt's
// meta-object system under their namespace (Zelvo::dbpInside, as Qt Designer writes them).

#include "ZelvoCoreExport.h"

#include <QObject>
#include <cstdint>

/// The Zelvo Components Pack: the sizing-shape controls and the platform layer they build on.
namespace Zelvo {
Q_NAMESPACE_EXPORT(ZELVO_CORE_EXPORT)

/// Where the outline lies relative to the sizing boxes.
enum TDragBoxPos : std::uint8_t { dbpInside, dbpMiddle, dbpOutside };
Q_ENUM_NS(TDragBoxPos)

/// The mark drawn at the shape's centre: a built-in figure, the CustomCenterMark picture, or none.
enum TCenterMark : std::uint8_t { cmCircle, cmCross, cmCustom, cmNone, cmSquare, cmXMark };
Q_ENUM_NS(TCenterMark)

/// Where the pointer is: over one of the boxes, over the body, (circle and ellipse) inside
/// the bounds but over neither, or over the rotation handle of a rotatable item.
enum THitZone : std::uint8_t {
    hzTopLeft, hzTopMiddle, hzTopRight, hzMiddleLeft, hzMiddleRight,
    hzBottomLeft, hzBottomMiddle, hzBottomRight, hzBody, hzOutside, hzRotation
};
Q_ENUM_NS(THitZone)

/// The sizing boxes as a set, in a namespace of their own, so that the names they share with
/// THitZone do not clash, in C++ nor in the code uic writes for Qt Designer's sets.
namespace Boxes {
Q_NAMESPACE_EXPORT(ZELVO_CORE_EXPORT)
/// One sizing box, named as its zone; TZelvoBoxes is a set of them.
enum TZelvoBox : std::uint16_t {
    hzTopLeft = 0x1, hzTopMiddle = 0x2, hzTopRight = 0x4, hzMiddleLeft = 0x8,
    hzMiddleRight = 0x10, hzBottomLeft = 0x20, hzBottomMiddle = 0x40, hzBottomRight = 0x80
};
Q_DECLARE_FLAGS(TZelvoBoxes, TZelvoBox)
Q_FLAG_NS(TZelvoBoxes)
} // namespace Boxes
using Boxes::TZelvoBox;
using Boxes::TZelvoBoxes;

} // namespace Zelvo

Q_DECLARE_OPERATORS_FOR_FLAGS(Zelvo::Boxes::TZelvoBoxes)
