#pragma once
// TZelvoSquare: the rectangle with four corner boxes only; dragging a box keeps the
// control square, the opposite corner held in place.

#include "ZelvoComponentsExport.h"
#include "ZelvoReadoutShape.h"
#include "ZelvoShapeProperties.h"

namespace Zelvo {

/// A square with four corner sizing boxes; resizing keeps it square.
class ZELVO_COMPONENTS_EXPORT TZelvoSquare : public TZelvoReadoutShape {
    Q_OBJECT
    ZELVO_READOUT_SHAPE_PROPERTIES
public:
    /// Creates the control inside owner.
    explicit TZelvoSquare(QWidget* owner = nullptr);
};

} // namespace Zelvo
