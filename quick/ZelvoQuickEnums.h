#pragma once
// The core's enumerations under QML's names: QML looks a type's enumerator up only when it
// begins with a capital letter, so Zelvo::hzTopLeft is ZelvoZone.TopLeft in QML, with the
// same value (a property or a gesture's zone compares equal to it).  And the gesture that
// the signals and the bounds filter pass, as a value type: gesture.zone, gesture.byKey, ...
// Each enumeration has int as its type, so that any number QML gives is a valid value that
// the setters can refuse.

#include "ZelvoGesture.h"
#include "ZelvoTypes.h"

#include <QtQml/qqml.h>

namespace Zelvo::Quick {

/// What the pointer is over (THitZone).
namespace Zone {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZelvoZone)
enum Value : int {
    TopLeft = hzTopLeft, TopMiddle = hzTopMiddle, TopRight = hzTopRight, MiddleLeft = hzMiddleLeft,
    MiddleRight = hzMiddleRight, BottomLeft = hzBottomLeft, BottomMiddle = hzBottomMiddle,
    BottomRight = hzBottomRight, Body = hzBody, Outside = hzOutside, Rotation = hzRotation
};
Q_ENUM_NS(Value)
} // namespace Zone

/// The sizing boxes as a set, for enabledBoxes (TZelvoBoxes).
namespace BoxSet {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZelvoBoxes)
enum Value : int {
    TopLeft = Boxes::hzTopLeft, TopMiddle = Boxes::hzTopMiddle, TopRight = Boxes::hzTopRight,
    MiddleLeft = Boxes::hzMiddleLeft, MiddleRight = Boxes::hzMiddleRight, BottomLeft = Boxes::hzBottomLeft,
    BottomMiddle = Boxes::hzBottomMiddle, BottomRight = Boxes::hzBottomRight,
    Corners = TopLeft | TopRight | BottomLeft | BottomRight,
    EdgeMiddles = TopMiddle | MiddleLeft | MiddleRight | BottomMiddle,
    All = Corners | EdgeMiddles
};
Q_ENUM_NS(Value)
} // namespace BoxSet

/// Where the outline lies relative to the boxes (TDragBoxPos).
namespace BoxPos {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZelvoBoxPos)
enum Value : int { Inside = dbpInside, Middle = dbpMiddle, Outside = dbpOutside };
Q_ENUM_NS(Value)
} // namespace BoxPos

/// The mark at the centre (TCenterMark); Custom draws centerMarkSource.
namespace CenterMark {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZelvoCenterMark)
enum Value : int { Circle = cmCircle, Cross = cmCross, Custom = cmCustom, None = cmNone, Square = cmSquare, XMark = cmXMark };
Q_ENUM_NS(Value)
} // namespace CenterMark

/// A gesture as QML reads it (the core's own has one-byte enumerations, which QML 6.4
/// reads wrongly): a value type, `gesture.zone === ZelvoZone.BottomRight`.
class TZelvoQuickGesture {
    Q_GADGET
    QML_VALUE_TYPE(zelvoGesture)
    Q_PROPERTY(Zelvo::Quick::Zone::Value zone READ zone)
    Q_PROPERTY(bool byKey READ byKey)
    Q_PROPERTY(bool cancelled READ cancelled)
    Q_PROPERTY(int modifiers READ modifiers)
    Q_PROPERTY(QRectF startBounds READ startBounds)
    Q_PROPERTY(qreal startRotation READ startRotation)
public:
    TZelvoQuickGesture() = default;
    explicit TZelvoQuickGesture(const TZelvoGesture& gesture) : m_gesture(gesture) {}

    /// The box dragged, ZelvoZone.Body for a move, ZelvoZone.Rotation for a turn.
    Zone::Value zone() const { return Zone::Value(m_gesture.zone()); }
    /// Whether a key step drives it.
    bool byKey() const { return m_gesture.byKey(); }
    /// Whether Escape put back the bounds it started from.
    bool cancelled() const { return m_gesture.cancelled(); }
    /// The keyboard modifiers of its last event (Qt.ShiftModifier, ...).
    int modifiers() const { return m_gesture.modifiers().toInt(); }
    /// The bounds at its start, in the parent's coordinates.
    QRectF startBounds() const { return m_gesture.startBounds(); }
    /// The rotation at its start, in degrees.
    qreal startRotation() const { return m_gesture.startRotation(); }
    /// The core's gesture, for C++.
    TZelvoGesture gesture() const { return m_gesture; }

private:
    TZelvoGesture m_gesture;
};

} // namespace Zelvo::Quick
