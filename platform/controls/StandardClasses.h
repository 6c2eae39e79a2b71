#pragma once
// Makes the standard controls, menus and dialogs known to form files by class name.

#include "ZelvoPlatformExport.h"

namespace Zelvo {

/// Makes the standard controls, menus and dialogs known to form files by class name.
ZELVO_PLATFORM_EXPORT void RegisterStandardClasses();

} // namespace Zelvo
