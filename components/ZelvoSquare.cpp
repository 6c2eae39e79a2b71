/*
 * Hands the owner and the square kind to the base.
 */
#include "ZelvoSquare.h"

namespace Zelvo {

TZelvoSquare::TZelvoSquare(QWidget* owner)
    : TZelvoReadoutShape(owner, ZelvoKinds::Square)
{
}

} // namespace Zelvo
