#pragma once
// Base of the style objects: one change notification, raised only on a real change.
// A style object is a light value its owner keeps inside itself, not a QObject: a control
// holds a dozen of them.  Form files and Qt Designer reach its fields by name through the
// gadget's static meta-object.

#include "ZelvoPlatformExport.h"

#include <QMetaObject>
#include <functional>

namespace Zelvo {

/// Base of the style objects (pen, brush, font, picture): one change notification, raised only on a real change.
class ZELVO_PLATFORM_EXPORT TGraphicsObject {
    Q_GADGET
public:
    /// Called after a setting has changed, with the object that changed.
    using TChangeEvent = std::function<void(TGraphicsObject* sender)>;
    /// Raised after a setting has changed.
    TChangeEvent OnChange;

protected:
    TGraphicsObject() = default;
    /// Not copyable: the owner's change handler must not follow a copy (use Assign).
    /// @{
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;
    /// @}
    ~TGraphicsObject() = default;

    /// Raises OnChange.
    void Changed()
    {
        if (OnChange) OnChange(this);
    }

    /// Stores value into field and notifies when it differs.
    template <typename T>
    void Update(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        Changed();
    }
    /// Stores two values together, with one notification when either differs.
    template <typename A, typename B>
    void Update(A& first, const A& a, B& second, const B& b)
    {
        if (first == a && second == b) return;
        first = a;
        second = b;
        Changed();
    }
};

} // namespace Zelvo
