/*
 * Only the traits given to the base constructor set up the ellipse.
 */
#include "ZelvoEllipse.h"

namespace Zelvo {

TZelvoEllipse::TZelvoEllipse(QWidget* owner)
    : TZelvoSizingShape(owner, ZelvoKinds::Ellipse)
{
}

} // namespace Zelvo
