#pragma once
// Groups of published properties, so that each control lists its own in its published
// order without repeating the declarations.  Use inside a class derived from
// TZelvoSizingShape (and TZelvoReadoutShape for the read-out group).  Qt Designer has no
// editor for the owned pens, brushes, fonts and picture, the menu reference or the events, so
// these are not DESIGNABLE; it edits the objects field by field (ZelvoSizingShape.h).

namespace Zelvo {

#define ZELVO_LOOK_PROPERTIES \
    Q_PROPERTY(TBrush* NormalBrush READ NormalBrush WRITE SetNormalBrush DESIGNABLE false) \
    Q_PROPERTY(TPen* NormalPen READ NormalPen WRITE SetNormalPen DESIGNABLE false) \
    Q_PROPERTY(TBrush* ActiveBrush READ ActiveBrush WRITE SetActiveBrush DESIGNABLE false) \
    Q_PROPERTY(TPen* ActivePen READ ActivePen WRITE SetActivePen DESIGNABLE false) \
    Q_PROPERTY(TBrush* NormalBoxBrush READ NormalBoxBrush WRITE SetNormalBoxBrush DESIGNABLE false) \
    Q_PROPERTY(TPen* NormalBoxPen READ NormalBoxPen WRITE SetNormalBoxPen DESIGNABLE false) \
    Q_PROPERTY(bool ActiveBoxAnimation READ ActiveBoxAnimation WRITE SetActiveBoxAnimation) \
    Q_PROPERTY(TBrush* ActiveBoxBrush READ ActiveBoxBrush WRITE SetActiveBoxBrush DESIGNABLE false) \
    Q_PROPERTY(TPen* ActiveBoxPen READ ActiveBoxPen WRITE SetActiveBoxPen DESIGNABLE false) \
    Q_PROPERTY(int BoxSize READ BoxSize WRITE SetBoxSize) \
    Q_PROPERTY(Zelvo::TDragBoxPos BoxPos READ BoxPos WRITE SetBoxPos) \
    Q_PROPERTY(bool AutoHideBoxes READ AutoHideBoxes WRITE SetAutoHideBoxes)

#define ZELVO_READOUT_PROPERTIES \
    Q_PROPERTY(bool DisplayInfo READ DisplayInfo WRITE SetDisplayInfo) \
    Q_PROPERTY(TFont* NormalDisplayFont READ NormalDisplayFont WRITE SetNormalDisplayFont DESIGNABLE false) \
    Q_PROPERTY(TFont* ActiveDisplayFont READ ActiveDisplayFont WRITE SetActiveDisplayFont DESIGNABLE false)

#define ZELVO_MARK_PROPERTIES \
    Q_PROPERTY(bool ActiveAnimation READ ActiveAnimation WRITE SetActiveAnimation) \
    Q_PROPERTY(Zelvo::Platform::TCursor DefaultCursor READ DefaultCursor WRITE SetDefaultCursor) \
    Q_PROPERTY(Zelvo::TCenterMark CenterMark READ CenterMark WRITE SetCenterMark) \
    Q_PROPERTY(int CenterMarkRadius READ CenterMarkRadius WRITE SetCenterMarkRadius)

#define ZELVO_READOUT_FORMAT_PROPERTY \
    Q_PROPERTY(QString DisplayInfoFormat READ DisplayInfoFormat WRITE SetDisplayInfoFormat)

#define ZELVO_PICTURE_PROPERTY \
    Q_PROPERTY(TPicture* CustomCenterMark READ CustomCenterMark WRITE SetCustomCenterMark DESIGNABLE false)

#define ZELVO_REPUBLISHED_PROPERTIES \
    Q_PROPERTY(Zelvo::Platform::TAnchors Anchors READ Anchors WRITE SetAnchors) \
    Q_PROPERTY(Zelvo::Platform::TAlign Align READ Align WRITE SetAlign) \
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu DESIGNABLE false) \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint) \
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint) \
    Q_PROPERTY(TNotifyEvent OnResize MEMBER OnResize DESIGNABLE false) \
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown DESIGNABLE false) \
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove DESIGNABLE false) \
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp DESIGNABLE false) \
    Q_PROPERTY(TNotifyEvent OnMouseEnter MEMBER OnMouseEnter DESIGNABLE false) \
    Q_PROPERTY(TNotifyEvent OnMouseLeave MEMBER OnMouseLeave DESIGNABLE false) \
    Q_PROPERTY(TNotifyEvent OnPaint MEMBER OnPaint DESIGNABLE false) \
    Q_PROPERTY(TContextPopupEvent OnContextPopup MEMBER OnContextPopup DESIGNABLE false)

// The published list of the controls without a read-out, and of those with one.
#define ZELVO_SHAPE_PROPERTIES \
    ZELVO_LOOK_PROPERTIES ZELVO_MARK_PROPERTIES ZELVO_PICTURE_PROPERTY ZELVO_REPUBLISHED_PROPERTIES

#define ZELVO_READOUT_SHAPE_PROPERTIES \
    ZELVO_LOOK_PROPERTIES ZELVO_READOUT_PROPERTIES ZELVO_MARK_PROPERTIES ZELVO_READOUT_FORMAT_PROPERTY \
    ZELVO_PICTURE_PROPERTY ZELVO_REPUBLISHED_PROPERTIES

} // namespace Zelvo
