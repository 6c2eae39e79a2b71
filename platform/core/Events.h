#pragma once
// Method references: an event is empty until assigned from any callable with its
// parameters, and remembers the handler's name when a form file binds it.

#include "Geometry.h"
#include "PlatformEnums.h"

#include <QObject>
#include <QSharedData>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

namespace Zelvo {

/// The sender type of every event.
using TObject = QObject;

/// A method reference: empty until assigned a callable taking Args, and named when a form file binds it.
template <typename... Args>
class TEvent {
public:
    /// The callable it holds.
    using Handler = std::function<void(Args...)>;

    /// An empty event.
    TEvent() = default;
    /// An empty event, from nullptr.
    TEvent(std::nullptr_t) {}
    /// @{ Copies hold the same handler under the same name.
    TEvent(const TEvent&) = default;
    TEvent& operator=(const TEvent&) = default;
    TEvent(TEvent&&) noexcept = default;
    TEvent& operator=(TEvent&&) noexcept = default;
    ~TEvent() = default;
    /// @}

    /// Assigns a handler in code; it has no name.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, TEvent>>>
    TEvent& operator=(F&& handler)
    {
        set(Handler(std::forward<F>(handler)), QString());
        return *this;
    }
    /// Empties the event.
    TEvent& operator=(std::nullptr_t)
    {
        m_bound.reset();
        return *this;
    }

    /// Binding by name, as a form file does: the name is kept for writing it back.
    void Bind(const QString& handlerName, Handler handler) { set(std::move(handler), handlerName); }

    /// Whether a handler is assigned.
    bool Assigned() const { return m_bound && m_bound->handler; }
    /// Whether a handler is assigned.
    explicit operator bool() const { return Assigned(); }
    /// The name a form file bound the handler under; empty when assigned in code.
    QString HandlerName() const { return m_bound ? m_bound->name : QString(); }

    /// Equal when both are empty or both are bound to the same named handler; handlers
    /// assigned in code have no identity to compare.
    friend bool operator==(const TEvent& a, const TEvent& b)
    {
        if (a.Assigned() != b.Assigned()) return false;
        return !a.Assigned() || (!a.HandlerName().isEmpty() && a.HandlerName() == b.HandlerName());
    }

    /// Calls the handler if one is assigned.  A handler may assign or empty its own event
    /// while it runs.
    void operator()(Args... args) const
    {
        if (!Assigned()) return;
        // Held for the call: the handler may replace what the event holds.
        const QExplicitlySharedDataPointer<const Bound> running(m_bound);
        running->handler(std::forward<Args>(args)...);
    }

private:
    // Held apart, so that a control's many unassigned events cost one pointer each; never
    // changed once made, so copies share it.
    struct Bound : QSharedData {
        Bound(Handler h, QString n) : handler(std::move(h)), name(std::move(n)) {}
        Handler handler;
        QString name;
    };
    void set(Handler handler, const QString& name)
    {
        if (!handler && name.isEmpty()) m_bound.reset();
        else m_bound.reset(new Bound(std::move(handler), name));
    }

    QExplicitlySharedDataPointer<const Bound> m_bound;
};

/// An event with the sender alone.
using TNotifyEvent = TEvent<TObject*>;
/// A mouse button event: sender, button, shift state and the position in control coordinates.
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
/// A mouse move event: sender, shift state and the position in control coordinates.
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
/// A context menu request: sender, position, and a flag the handler sets when it has handled it.
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;

} // namespace Zelvo

// Events are published as properties of these types, so form files can name their handlers.
Q_DECLARE_METATYPE(Zelvo::TNotifyEvent)
Q_DECLARE_METATYPE(Zelvo::TMouseEvent)
Q_DECLARE_METATYPE(Zelvo::TMouseMoveEvent)
Q_DECLARE_METATYPE(Zelvo::TContextPopupEvent)
