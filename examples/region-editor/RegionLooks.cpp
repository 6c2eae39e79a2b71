#include "RegionLooks.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QColor>
#include <QPalette>

using namespace Zelvo;

namespace RegionLooks {

namespace {

TZelvoSizingShape* newControl(RegionKind kind, QWidget* parent)
{
    switch (kind) {
    case RegionKind::Rectangle: return new TZelvoRect(parent);
    case RegionKind::Square: return new TZelvoSquare(parent);
    case RegionKind::Circle: return new TZelvoCirc(parent);
    case RegionKind::Ellipse: return new TZelvoEllipse(parent);
    }
    return nullptr;
}

} // namespace

TZelvoSizingShape* createControl(RegionKind kind, QWidget* parent)
{
    TZelvoSizingShape* control = newControl(kind, parent);
    // The image shows through; only the outline and the boxes are drawn.
    control->NormalBrush()->SetStyle(bsClear);
    control->SetKeepInParent(true);
    control->SetSizingModifiers(true);
    control->SetSnapDistance(SnapDistance);
    control->SetShowHint(true);
    // A TZelvoSelection outlines its selected shapes in their palette's highlight: in the
    // selected colour that outline lies on the wider one's outer pixels instead of ringing
    // it in another colour.
    QPalette colours = control->palette();
    colours.setColor(QPalette::Highlight, selectedColour());
    control->setPalette(colours);
    showSelected(control, false);
    control->show();
    return control;
}

QColor selectedColour()
{
    return QColor(255, 0, 255);
}

void showSelected(TZelvoSizingShape* control, bool selected, bool alone)
{
    if (selected)
        control->NormalPen()->AssignQColor(selectedColour());
    else
        control->NormalPen()->SetColor(clYellow);
    // Inside the frame, so that the control's edge pixels (the region's own) carry the
    // outline: a centred pen would lose its outer half at the top and left.  Odd widths,
    // because an even one inside the frame leaves the bottom and right edge pixels bare.
    control->NormalPen()->SetStyle(psInsideFrame);
    control->NormalPen()->SetWidth(selected ? 3 : 1);
    // The others show their boxes while the pointer is over them.
    control->SetAutoHideBoxes(!selected || !alone);
    control->SetKeyboardSizing(selected);
}

} // namespace RegionLooks
