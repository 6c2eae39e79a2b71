/*
 * Hands the shared sizing shape an ellipse's traits; with equalSides off, width and height resize
 * independently.
 */
#include "ZelvoEllipse.h"

namespace Zelvo {

TZelvoEllipse::TZelvoEllipse(QWidget* owner)
    : TZelvoSizingShape(owner, {.body = TZelvoBody::Ellipse, .boxes = ZelvoBoxes::EdgeMiddles,
                                .reachFactor = 1, .equalSides = false, .hoverFollowsZone = true,
                                .kind = "ellipse"})
{
}

} // namespace Zelvo
