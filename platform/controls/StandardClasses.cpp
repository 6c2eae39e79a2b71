/*
 * Registers the fifteen control, menu, image list and dialog classes in a single call.
 */
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "ImageList.h"
#include "PopupMenu.h"
#include "StdCtrls.h"

namespace Zelvo {

// A class is registered here only if it has its own line, so a new one needs that line and its
// header included above.
void RegisterStandardClasses()
{
    RegisterClass<TLabel>();
    RegisterClass<TGroupBox>();
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TComboBox>();
    RegisterClass<TSpinEdit>();
    RegisterClass<TMemo>();
    RegisterClass<TShape>();
    RegisterClass<TBevel>();
    RegisterClass<TColorBox>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TMenuItem>();
    RegisterClass<TImageList>();
    RegisterClass<TFontDialog>();
    RegisterClass<TOpenPictureDialog>();
}

} // namespace Zelvo
