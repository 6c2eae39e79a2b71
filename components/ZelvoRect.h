#pragma once
// TZelvoRect: a rectangle with eight sizing boxes (corners and edge middles), an optional
// size read-out and an optional centre mark.  Drag the body to move it, a box to resize it.

#include "ZelvoComponentsExport.h"
#include "ZelvoReadoutShape.h"
#include "ZelvoShapeProperties.h"

namespace Zelvo {

/// A rectangle with eight sizing boxes, an optional size read-out and an optional centre mark.
class ZELVO_COMPONENTS_EXPORT TZelvoRect : public TZelvoReadoutShape {
    Q_OBJECT
    ZELVO_READOUT_SHAPE_PROPERTIES
public:
    /// Creates the control inside owner.
    explicit TZelvoRect(QWidget* owner = nullptr);
};

} // namespace Zelvo
