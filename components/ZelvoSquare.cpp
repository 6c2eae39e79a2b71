/*
 * Fixes the options that make the shared readout shape a square; all behaviour comes from the base
 * class.
 */
#include "ZelvoSquare.h"

namespace Zelvo {

TZelvoSquare::TZelvoSquare(QWidget* owner)
    : TZelvoReadoutShape(owner, {.body = TZelvoBody::Rectangle, .boxes = ZelvoBoxes::Corners,
                                 .reachFactor = 1, .equalSides = true, .hoverFollowsZone = false,
                                 .kind = "square"})
{
}

} // namespace Zelvo
