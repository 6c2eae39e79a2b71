#pragma once
// Makes the four controls known to form files by their class names.  Call once before
// reading a form file that holds them.

#include "ZelvoComponentsExport.h"

namespace Zelvo {

/// Makes the four controls known to form files by their class names; call once before reading one.
ZELVO_COMPONENTS_EXPORT void RegisterZelvoComponents();

} // namespace Zelvo
