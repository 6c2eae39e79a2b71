#pragma once
// The loading state a form-file reader gives a component: BeginLoading before its
// properties are applied, EndLoading once all of them, in the whole file, have been;
// then Loaded() lets the component act on its complete settings.

#include "ZelvoPlatformExport.h"

namespace Zelvo {

class ZELVO_PLATFORM_EXPORT TLoadable {
public:
    virtual ~TLoadable() = default;
    void BeginLoading() { m_loading = true; }
    void EndLoading()
    {
        m_loading = false;
        Loaded();
    }
    bool Loading() const { return m_loading; }

protected:
    virtual void Loaded() {}

private:
    bool m_loading = false;
};

} // namespace Zelvo
