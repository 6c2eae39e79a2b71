#pragma once
// Makes the standard controls, menus and dialogs known to form files by class name.

#include "ZelvoPlatformExport.h"

namespace Zelvo {

ZELVO_PLATFORM_EXPORT void RegisterStandardClasses();

} // namespace Zelvo
