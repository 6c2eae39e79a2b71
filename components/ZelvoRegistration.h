#pragma once
// Makes the four controls known to form files by their class names.  Call once before
// reading a form file that holds them.

#include "ZelvoComponentsExport.h"

namespace Zelvo {

ZELVO_COMPONENTS_EXPORT void RegisterZelvoComponents();

} // namespace Zelvo
