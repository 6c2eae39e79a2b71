#include "ZelvoRect.h"

namespace {
constexpr TZelvoShapeTraits kRectTraits{
    .boxes = 0xFF, // all eight
    .reachFactor = 1,
    .equalSides = false,
    .hoverFollowsZone = false,
};
} // namespace

TZelvoRect::TZelvoRect(QWidget* owner) : TZelvoReadoutShape(owner, kRectTraits) {}
