#pragma once
// Method references: an event is empty until assigned from any callable with its
// parameters, and remembers the handler's name when a form file binds it.

#include "Geometry.h"
#include "PlatformEnums.h"

#include <QObject>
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

    /// Assigns a handler in code; it has no name.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, TEvent>>>
    TEvent& operator=(F&& handler)
    {
        m_handler = Handler(std::forward<F>(handler));
        m_name.clear();
        return *this;
    }
    /// Empties the event.
    TEvent& operator=(std::nullptr_t)
    {
        m_handler = nullptr;
        m_name.clear();
        return *this;
    }

    /// Binding by name, as a form file does: the name is kept for writing it back.
    void Bind(const QString& handlerName, Handler handler)
    {
        m_handler = std::move(handler);
        m_name = handlerName;
    }

    /// Whether a handler is assigned.
    bool Assigned() const { return static_cast<bool>(m_handler); }
    /// Whether a handler is assigned.
    explicit operator bool() const { return Assigned(); }
    /// The name a form file bound the handler under; empty when assigned in code.
    QString HandlerName() const { return m_name; }

    /// Equal when both are empty or both are bound to the same named handler; handlers
    /// assigned in code have no identity to compare.
    friend bool operator==(const TEvent& a, const TEvent& b)
    {
        if (a.Assigned() != b.Assigned()) return false;
        return !a.Assigned() || (!a.m_name.isEmpty() && a.m_name == b.m_name);
    }

    /// Calls the handler if one is assigned.
    void operator()(Args... args) const
    {
        if (m_handler) m_handler(std::forward<Args>(args)...);
    }

private:
    Handler m_handler;
    QString m_name;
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
