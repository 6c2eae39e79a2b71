#include "ZelvoRect.h"

namespace Zelvo {

TZelvoRect::TZelvoRect(QWidget* owner)
    : TZelvoReadoutShape(owner, ZelvoKinds::Rect)
{
}

} // namespace Zelvo
