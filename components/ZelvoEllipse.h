#pragma once
// TZelvoEllipse: the ellipse inscribed in its bounds, with four edge-middle boxes that
// each change one dimension.  Only the ellipse drags it, and it is active only while the
// pointer is over the ellipse or a box.

#include "ZelvoComponentsExport.h"
#include "ZelvoShapeProperties.h"
#include "ZelvoSizingShape.h"

namespace Zelvo {

/// The ellipse inscribed in its bounds, with four edge-middle sizing boxes.
class ZELVO_COMPONENTS_EXPORT TZelvoEllipse : public TZelvoSizingShape {
    Q_OBJECT
    ZELVO_SHAPE_PROPERTIES
public:
    /// Creates the control inside owner.
    explicit TZelvoEllipse(QWidget* owner = nullptr);
};

} // namespace Zelvo
