#pragma once
// What one sizing gesture is, for the signals and the application's bounds filter: the box or
// body it acts on, whether keys drive it, whether Escape cancelled it, the modifiers of its
// last event and the bounds it started from.  Qt Core and Gui only, so that every stack of
// the pack can use it.

#include "ZelvoCoreExport.h"
#include "ZelvoTypes.h"

#include <QMetaType>
#include <QObject>
#include <QRect>

namespace Zelvo {

/// One move, resize or key step of a shape, as it was started and as it stands.
class ZELVO_CORE_EXPORT TZelvoGesture {
    Q_GADGET
    Q_PROPERTY(Zelvo::THitZone zone READ zone)
    Q_PROPERTY(bool byKey READ byKey)
    Q_PROPERTY(bool cancelled READ cancelled)
    Q_PROPERTY(Qt::KeyboardModifiers modifiers READ modifiers)
    Q_PROPERTY(QRect startBounds READ startBounds)
    Q_PROPERTY(qreal startRotation READ startRotation)
public:
    /// A gesture of nothing: a body move by the mouse from empty bounds.
    TZelvoGesture() = default;
    /// A gesture on zone (hzBody for a move; a key resize acts as hzBottomRight), by the keys
    /// or not, starting from startBounds (and, for an item, from its rotation in degrees).
    TZelvoGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers, const QRect& startBounds,
                  qreal startRotation = 0)
        : m_startBounds(startBounds), m_startRotation(startRotation), m_modifiers(modifiers), m_zone(zone), m_byKey(byKey)
    {
    }

    /// The box dragged, or hzBody for a move.
    THitZone zone() const { return m_zone; }
    /// Whether a key step drives it.
    bool byKey() const { return m_byKey; }
    /// Whether Escape put back the bounds it started from.
    bool cancelled() const { return m_cancelled; }
    /// The keyboard modifiers of its last event.
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    /// The bounds at its start, in the parent's coordinates.
    QRect startBounds() const { return m_startBounds; }
    /// The rotation at its start, in degrees (items only; widgets do not turn).
    qreal startRotation() const { return m_startRotation; }

    /// @{ For the shape that runs the gesture.
    void setModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }
    /// @}

    /// Equal when every property is.
    friend bool operator==(const TZelvoGesture& a, const TZelvoGesture& b)
    {
        return a.m_zone == b.m_zone && a.m_byKey == b.m_byKey && a.m_cancelled == b.m_cancelled &&
               a.m_modifiers == b.m_modifiers && a.m_startBounds == b.m_startBounds &&
               a.m_startRotation == b.m_startRotation;
    }
    /// Unequal when a property differs.
    friend bool operator!=(const TZelvoGesture& a, const TZelvoGesture& b) { return !(a == b); }

private:
    QRect m_startBounds;
    qreal m_startRotation = 0;
    Qt::KeyboardModifiers m_modifiers;
    THitZone m_zone = hzBody;
    bool m_byKey = false;
    bool m_cancelled = false;
};

} // namespace Zelvo

Q_DECLARE_METATYPE(Zelvo::TZelvoGesture)
