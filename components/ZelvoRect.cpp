/*
 * Configures the read-out shape as a rectangle; with hoverFollowsZone off, pointer moves inside it
 * never change the active look.
 */
#include "ZelvoRect.h"

namespace Zelvo {

TZelvoRect::TZelvoRect(QWidget* owner)
    : TZelvoReadoutShape(owner, {.body = TZelvoBody::Rectangle, .boxes = ZelvoBoxes::All,
                                 .reachFactor = 1, .equalSides = false, .hoverFollowsZone = false,
                                 .kind = "rectangle"})
{
}

} // namespace Zelvo
