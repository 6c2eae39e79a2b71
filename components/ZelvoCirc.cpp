/*
 * Passes the circle's traits to the shared base, adding nothing else.
 */
#include "ZelvoCirc.h"

namespace Zelvo {

TZelvoCirc::TZelvoCirc(QWidget* owner)
    : TZelvoSizingShape(owner, ZelvoKinds::Circ)
{
}

} // namespace Zelvo
