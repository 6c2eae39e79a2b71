/*
 * Configures the shared sizing shape as a disc through its traits; equalSides makes every box drag
 * end square.
 */
#include "ZelvoCirc.h"

namespace Zelvo {

TZelvoCirc::TZelvoCirc(QWidget* owner)
    : TZelvoSizingShape(owner, {.body = TZelvoBody::Disc, .boxes = ZelvoBoxes::Corners,
                                .reachFactor = 2, .equalSides = true, .hoverFollowsZone = true,
                                .kind = "circle"})
{
}

} // namespace Zelvo
