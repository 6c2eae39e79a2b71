#pragma once
// The loading state a form-file reader gives a component: BeginLoading before its
// properties are applied, EndLoading once all of them, in the whole file, have been;
// then Loaded() lets the component act on its complete settings.

#include "ZelvoPlatformExport.h"

namespace Zelvo {

/// The loading state a form-file reader gives a component while it applies the properties.
class ZELVO_PLATFORM_EXPORT TLoadable {
public:
    /// Virtual, as components derive from it.
    virtual ~TLoadable() = default;
    /// Marks the component as being loaded: called before its properties are applied.
    void BeginLoading() { m_loading = true; }
    /// Ends loading once the whole file has been applied, then calls Loaded().
    void EndLoading()
    {
        m_loading = false;
        Loaded();
    }
    /// Whether the component is being loaded from a form file.
    bool Loading() const { return m_loading; }

protected:
    /// Called when loading ends, so that the component can act on its complete settings.
    virtual void Loaded() {}

private:
    bool m_loading = false;
};

} // namespace Zelvo
