#pragma once
// How a region shows on the image: the control of its kind, set up as an editor's region,
// and the outline that tells the selected one from the others.

#include "Region.h"

class QColor;
class QWidget;
namespace Zelvo {
class TZelvoSizingShape;
}

namespace RegionLooks {

/// How near, in screen pixels, a dragged edge snaps to another region's edge or centre.
constexpr int SnapDistance = 6;

/// A new control for a region of that kind inside parent: see-through, kept on the image,
/// with Shift and Alt/Ctrl on its boxes and snapping to the other regions, its palette's
/// highlight the selected colour.  Not selected.
Zelvo::TZelvoSizingShape* createControl(RegionKind kind, QWidget* parent);

/// The selected regions' outline colour.
QColor selectedColour();

/// The selected regions have a wider outline in the selected colour, and they alone take
/// the keyboard, so that the arrow keys nudge them.  One selected alone always shows its
/// boxes; among several, the selection's frame has the boxes that resize them all, and
/// each shows its own (which resize it alone) only under the pointer, as the others do.
void showSelected(Zelvo::TZelvoSizingShape* control, bool selected, bool alone = true);

} // namespace RegionLooks
