#pragma once
// How a region shows on the image: the control of its kind, set up as an editor's region,
// and the outline that tells the selected one from the others.

#include "Region.h"

class QWidget;
namespace Zelvo {
class TZelvoSizingShape;
}

namespace RegionLooks {

/// How near, in screen pixels, a dragged edge snaps to another region's edge or centre.
constexpr int SnapDistance = 6;

/// A new control for a region of that kind inside parent: see-through, kept on the image,
/// with Shift and Alt/Ctrl on its boxes and snapping to the other regions.  Not selected.
Zelvo::TZelvoSizingShape* createControl(RegionKind kind, QWidget* parent);

/// The selected region has a wider outline of its own colour and always shows its boxes;
/// it alone takes the keyboard, so that the arrow keys nudge it.
void showSelected(Zelvo::TZelvoSizingShape* control, bool selected);

} // namespace RegionLooks
