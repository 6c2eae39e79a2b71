#pragma once
// The enumerations shared by the four controls, one byte each, registered with Qt's
// meta-object system.  Members are usable unqualified (dbpInside, cmCross, hzBody, ...).

#include <QObject>
#include <cstdint>

namespace Zelvo {
Q_NAMESPACE

// Where the outline lies relative to the sizing boxes.
enum TDragBoxPos : std::uint8_t { dbpInside, dbpMiddle, dbpOutside };
Q_ENUM_NS(TDragBoxPos)

enum TCenterMark : std::uint8_t { cmCircle, cmCross, cmCustom, cmNone, cmSquare, cmXMark };
Q_ENUM_NS(TCenterMark)

// Where the pointer is: over one of the boxes, over the body, or (circle and ellipse)
// inside the bounds but over neither.
enum THitZone : std::uint8_t {
    hzTopLeft, hzTopMiddle, hzTopRight, hzMiddleLeft, hzMiddleRight,
    hzBottomLeft, hzBottomMiddle, hzBottomRight, hzBody, hzOutside
};
Q_ENUM_NS(THitZone)

} // namespace Zelvo

using Zelvo::TDragBoxPos;
using Zelvo::TCenterMark;
using Zelvo::THitZone;
using enum Zelvo::TDragBoxPos;
using enum Zelvo::TCenterMark;
using enum Zelvo::THitZone;
