#pragma once
// TZelvoCirc: the circle inscribed in its bounds, with four corner boxes hit within
// 2 x BoxSize.  Dragging a box keeps it square; only the disc drags it, and it is active
// only while the pointer is over the disc or a box.

#include "ZelvoComponentsExport.h"
#include "ZelvoShapeProperties.h"
#include "ZelvoSizingShape.h"

namespace Zelvo {

/// The circle inscribed in its bounds, with four corner sizing boxes; resizing keeps it square.
class ZELVO_COMPONENTS_EXPORT TZelvoCirc : public TZelvoSizingShape {
    Q_OBJECT
    ZELVO_SHAPE_PROPERTIES
public:
    /// Creates the control inside owner.
    explicit TZelvoCirc(QWidget* owner = nullptr);
};

} // namespace Zelvo
