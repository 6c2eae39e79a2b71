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

using TObject = QObject;

template <typename... Args>
class TEvent {
public:
    using Handler = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, TEvent>>>
    TEvent& operator=(F&& handler)
    {
        m_handler = Handler(std::forward<F>(handler));
        m_name.clear();
        return *this;
    }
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

    bool Assigned() const { return static_cast<bool>(m_handler); }
    explicit operator bool() const { return Assigned(); }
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

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;

} // namespace Zelvo

// Events are published as properties of these types, so form files can name their handlers.
Q_DECLARE_METATYPE(Zelvo::TNotifyEvent)
Q_DECLARE_METATYPE(Zelvo::TMouseEvent)
Q_DECLARE_METATYPE(Zelvo::TMouseMoveEvent)
Q_DECLARE_METATYPE(Zelvo::TContextPopupEvent)
