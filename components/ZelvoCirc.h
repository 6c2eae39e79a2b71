#pragma once
// TZelvoCirc: the circle inscribed in its bounds, with four corner boxes hit within
// 2 x BoxSize.  Dragging a box keeps it square; only the disc drags it, and it is active
// only while the pointer is over the disc or a box.

#include "ZelvoSizingShape.h"
#include "ZelvoShapeProperties.h"

class TZelvoCirc : public TZelvoSizingShape {
    Q_OBJECT
    ZELVO_SHAPE_PROPERTIES
public:
    explicit TZelvoCirc(QWidget* owner = nullptr);
};
