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
    void BeginLoading()
    {
        m_loading = true;
        m_applied = false;
    }
    /// Called for every component of the file, once all of them are applied and before any
    /// EndLoading, for what the component put off while its properties were set one by one.
    void FinishApplying()
    {
        if (m_applied) return;
        m_applied = true;
        PropertiesApplied();
    }
    /// Ends loading once the whole file has been applied (finishing the applying if that
    /// has not been done), then calls Loaded().
    void EndLoading()
    {
        FinishApplying();
        m_loading = false;
        Loaded();
    }
    /// Whether the component is being loaded from a form file.
    bool Loading() const { return m_loading; }

protected:
    /// Called by FinishApplying(), while the component is still loading.
    virtual void PropertiesApplied() {}
    /// Called when loading ends, so that the component can act on its complete settings.
    virtual void Loaded() {}

private:
    bool m_loading = false;
    bool m_applied = true;
};

} // namespace Zelvo
