#pragma once
// Base of the style objects: one change notification, raised only on a real change.

#include "Events.h"
#include "ZelvoPlatformExport.h"

#include <QObject>

namespace Zelvo {

/// Base of the style objects (pen, brush, font): one change notification, raised only on a real change.
class ZELVO_PLATFORM_EXPORT TGraphicsObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Raised after a setting has changed.
    TNotifyEvent OnChange;

protected:
    /// Raises OnChange.
    void Changed() { OnChange(this); }

    /// Stores value into field and notifies when it differs.
    template <typename T>
    void Update(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        Changed();
    }
};

} // namespace Zelvo
