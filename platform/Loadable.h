#pragma once
// What a form-file reader tells a component: its properties are about to be applied
// (BeginLoading) and all of them, in the whole file, have been (EndLoading).

#include "ZelvoPlatformExport.h"

namespace Zelvo {

class ZELVO_PLATFORM_EXPORT TLoadable {
public:
    virtual ~TLoadable() = default;
    virtual void BeginLoading() = 0;
    virtual void EndLoading() = 0;
};

} // namespace Zelvo
