#pragma once
// Body tests of the round controls.  Points are relative to the shape rectangle's
// top-left corner; points on the outline count as inside.  The products are formed in
// 128 bits, so no size or position can overflow them.

#include "Geometry.h"
#include "ZelvoComponentsExport.h"

namespace Zelvo {

/// The disc of diameter d that touches the shape's left and top sides.
ZELVO_COMPONENTS_EXPORT bool PointInCircle(TPoint p, int d);

/// The ellipse with semi-axes ws div 2 and hs div 2, centred on them.
ZELVO_COMPONENTS_EXPORT bool PointInEllipse(TPoint p, int hs, int ws);

} // namespace Zelvo
