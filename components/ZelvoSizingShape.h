#pragma once
// The design the four sizing-shape controls share: owned looks, the paint sequence,
// the hit test, moving and resizing with the mouse, and hover.  Each control states its
// differences (body, boxes, their reach, equal sides, hover rule) as a TZelvoShapeTraits
// and publishes its own properties in its own order (ZelvoShapeProperties.h).
//
// A mouse or key step goes through the rules in this order, each keeping what the ones
// before it guarantee: the pointer's proposal; the centre and the ratio (Shift, AspectRatio)
// or equal sides; snapping; the parent (KeepInParent); Qt's minimum and maximum size; the
// minimum of 2 * BoxSize (a kept ratio or square drops a step that fails it whole); and the
// application's bounds filter, whose result is applied as it returns it.

#include "ZelvoComponentsExport.h"
#include "ZelvoGesture.h"
#include "ZelvoSizingCore.h"
#include "ZelvoTypes.h"

#include "Brush.h"
#include "Canvas.h"
#include "Events.h"
#include "GraphicControl.h"
#include "Pen.h"
#include "Picture.h"

#include <QPixmap>
#include <QRect>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Zelvo {

class TZelvoSnapGuides;

// Field-by-field access to an owned pen, brush or font in Qt's naming (normalPenColor,
// setNormalPenColor), for Qt Designer, QUiLoader and the code uic generates.  Colours are
// QColors, as Designer edits them: one set this way is a plain RGB colour with the pen's or
// brush's Alpha taken from its alpha, and one read has that Alpha.
#define ZELVO_PEN_FIELDS(pen, Pen) \
    QColor pen##Color() const { return Pen()->ToQColor(); } \
    void set##Pen##Color(const QColor& color) { Pen()->AssignQColor(color); } \
    TPenStyle pen##Style() const { return Pen()->Style(); } \
    void set##Pen##Style(TPenStyle style) { Pen()->SetStyle(style); } \
    int pen##Width() const { return Pen()->Width(); } \
    void set##Pen##Width(int width) { Pen()->SetWidth(width); } \
    TPenMode pen##Mode() const { return Pen()->Mode(); } \
    void set##Pen##Mode(TPenMode mode) { Pen()->SetMode(mode); }
#define ZELVO_BRUSH_FIELDS(brush, Brush) \
    QColor brush##Color() const { return Brush()->ToQColor(); } \
    void set##Brush##Color(const QColor& color) { Brush()->AssignQColor(color); } \
    TBrushStyle brush##Style() const { return Brush()->Style(); } \
    void set##Brush##Style(TBrushStyle style) { Brush()->SetStyle(style); }

/// The sizing-shape control the four controls derive from: owned looks, painting, hit test, mouse sizing and hover.
class ZELVO_COMPONENTS_EXPORT TZelvoSizingShape : public TGraphicControl {
    Q_OBJECT
    // Additions to each control's published list, so they come after all of them.
    Q_CLASSINFO("PublishedLast", "KeyboardSizing,SizingModifiers,SnapGrid,SnapDistance,KeepInParent,AspectRatio,EnabledBoxes")
    Q_PROPERTY(bool KeyboardSizing READ KeyboardSizing WRITE SetKeyboardSizing)
    Q_PROPERTY(bool SizingModifiers READ SizingModifiers WRITE SetSizingModifiers)
    Q_PROPERTY(int SnapGrid READ SnapGrid WRITE SetSnapGrid)
    Q_PROPERTY(int SnapDistance READ SnapDistance WRITE SetSnapDistance)
    Q_PROPERTY(bool KeepInParent READ KeepInParent WRITE SetKeepInParent)
    Q_PROPERTY(double AspectRatio READ AspectRatio WRITE SetAspectRatio)
    Q_PROPERTY(Zelvo::Boxes::TZelvoBoxes EnabledBoxes READ EnabledBoxes WRITE SetEnabledBoxes)
    // Lower-case, as Qt's own properties are: form files store the pens and brushes as
    // NormalPen.Color and so on, never these.
    Q_PROPERTY(QColor normalPenColor READ normalPenColor WRITE setNormalPenColor)
    Q_PROPERTY(Zelvo::Platform::TPenStyle normalPenStyle READ normalPenStyle WRITE setNormalPenStyle)
    Q_PROPERTY(int normalPenWidth READ normalPenWidth WRITE setNormalPenWidth)
    Q_PROPERTY(Zelvo::Platform::TPenMode normalPenMode READ normalPenMode WRITE setNormalPenMode)
    Q_PROPERTY(QColor activePenColor READ activePenColor WRITE setActivePenColor)
    Q_PROPERTY(Zelvo::Platform::TPenStyle activePenStyle READ activePenStyle WRITE setActivePenStyle)
    Q_PROPERTY(int activePenWidth READ activePenWidth WRITE setActivePenWidth)
    Q_PROPERTY(Zelvo::Platform::TPenMode activePenMode READ activePenMode WRITE setActivePenMode)
    Q_PROPERTY(QColor normalBoxPenColor READ normalBoxPenColor WRITE setNormalBoxPenColor)
    Q_PROPERTY(Zelvo::Platform::TPenStyle normalBoxPenStyle READ normalBoxPenStyle WRITE setNormalBoxPenStyle)
    Q_PROPERTY(int normalBoxPenWidth READ normalBoxPenWidth WRITE setNormalBoxPenWidth)
    Q_PROPERTY(Zelvo::Platform::TPenMode normalBoxPenMode READ normalBoxPenMode WRITE setNormalBoxPenMode)
    Q_PROPERTY(QColor activeBoxPenColor READ activeBoxPenColor WRITE setActiveBoxPenColor)
    Q_PROPERTY(Zelvo::Platform::TPenStyle activeBoxPenStyle READ activeBoxPenStyle WRITE setActiveBoxPenStyle)
    Q_PROPERTY(int activeBoxPenWidth READ activeBoxPenWidth WRITE setActiveBoxPenWidth)
    Q_PROPERTY(Zelvo::Platform::TPenMode activeBoxPenMode READ activeBoxPenMode WRITE setActiveBoxPenMode)
    Q_PROPERTY(QColor normalBrushColor READ normalBrushColor WRITE setNormalBrushColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle normalBrushStyle READ normalBrushStyle WRITE setNormalBrushStyle)
    Q_PROPERTY(QColor activeBrushColor READ activeBrushColor WRITE setActiveBrushColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle activeBrushStyle READ activeBrushStyle WRITE setActiveBrushStyle)
    Q_PROPERTY(QColor normalBoxBrushColor READ normalBoxBrushColor WRITE setNormalBoxBrushColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle normalBoxBrushStyle READ normalBoxBrushStyle WRITE setNormalBoxBrushStyle)
    Q_PROPERTY(QColor activeBoxBrushColor READ activeBoxBrushColor WRITE setActiveBoxBrushColor)
    Q_PROPERTY(Zelvo::Platform::TBrushStyle activeBoxBrushStyle READ activeBoxBrushStyle WRITE setActiveBoxBrushStyle)
    Q_PROPERTY(QPixmap customCenterMarkPixmap READ customCenterMarkPixmap WRITE setCustomCenterMarkPixmap)
public:
    /// The application's last word on a mouse or key step: given the bounds the pack's rules
    /// propose and the gesture, it returns the bounds to apply.
    using TBoundsFilter = std::function<QRect(const QRect& proposed, const TZelvoGesture& gesture)>;

    /// Ends the control; public, so that code holding controls by this base can delete them.
    ~TZelvoSizingShape() override;
    /// @{ The owned pens' and brushes' fields one by one (normalPenColor, setNormalPenColor, ...), for Qt Designer.
    ZELVO_PEN_FIELDS(normalPen, NormalPen)
    ZELVO_PEN_FIELDS(activePen, ActivePen)
    ZELVO_PEN_FIELDS(normalBoxPen, NormalBoxPen)
    ZELVO_PEN_FIELDS(activeBoxPen, ActiveBoxPen)
    ZELVO_BRUSH_FIELDS(normalBrush, NormalBrush)
    ZELVO_BRUSH_FIELDS(activeBrush, ActiveBrush)
    ZELVO_BRUSH_FIELDS(normalBoxBrush, NormalBoxBrush)
    ZELVO_BRUSH_FIELDS(activeBoxBrush, ActiveBoxBrush)
    /// @}
    /// @{ CustomCenterMark as a pixmap, for Qt Designer's resource and file chooser; a null
    /// pixmap empties it.
    QPixmap customCenterMarkPixmap() const;
    void setCustomCenterMarkPixmap(const QPixmap& pixmap);
    /// @}
    /// @{ The fill of the shape in the normal look; setting copies the given brush.
    TBrush* NormalBrush() const { return &looks().normalBrush; }
    void SetNormalBrush(const TBrush* brush) { if (brush) looks().normalBrush.Assign(*brush); }
    /// @}
    /// @{ The outline pen in the normal look; setting copies the given pen.
    TPen* NormalPen() const { return &looks().normalPen; }
    void SetNormalPen(const TPen* pen) { if (pen) looks().normalPen.Assign(*pen); }
    /// @}
    /// @{ The fill of the shape in the active look; setting copies the given brush.
    TBrush* ActiveBrush() const { return &looks().activeBrush; }
    void SetActiveBrush(const TBrush* brush) { if (brush) looks().activeBrush.Assign(*brush); }
    /// @}
    /// @{ The outline pen in the active look; setting copies the given pen.
    TPen* ActivePen() const { return &looks().activePen; }
    void SetActivePen(const TPen* pen) { if (pen) looks().activePen.Assign(*pen); }
    /// @}
    /// @{ The fill of the sizing boxes in the normal look; setting copies the given brush.
    TBrush* NormalBoxBrush() const { return &looks().normalBoxBrush; }
    void SetNormalBoxBrush(const TBrush* brush) { if (brush) looks().normalBoxBrush.Assign(*brush); }
    /// @}
    /// @{ The pen of the sizing boxes in the normal look; setting copies the given pen.
    TPen* NormalBoxPen() const { return &looks().normalBoxPen; }
    void SetNormalBoxPen(const TPen* pen) { if (pen) looks().normalBoxPen.Assign(*pen); }
    /// @}
    /// @{ Whether the boxes take their active look while the control is active.
    bool ActiveBoxAnimation() const { return m_activeBoxAnimation; }
    void SetActiveBoxAnimation(bool on) { storeAndRepaint(m_activeBoxAnimation, on); }
    /// @}
    /// @{ The fill of the sizing boxes in the active look; setting copies the given brush.
    TBrush* ActiveBoxBrush() const { return &looks().activeBoxBrush; }
    void SetActiveBoxBrush(const TBrush* brush) { if (brush) looks().activeBoxBrush.Assign(*brush); }
    /// @}
    /// @{ The pen of the sizing boxes in the active look; setting copies the given pen.
    TPen* ActiveBoxPen() const { return &looks().activeBoxPen; }
    void SetActiveBoxPen(const TPen* pen) { if (pen) looks().activeBoxPen.Assign(*pen); }
    /// @}
    /// @{ The side of a sizing box in pixels.
    int BoxSize() const { return m_boxSize; }
    void SetBoxSize(int size) { storeAndRepaint(m_boxSize, size); }
    /// @}
    /// @{ Where the outline lies relative to the sizing boxes.
    TDragBoxPos BoxPos() const { return m_boxPos; }
    void SetBoxPos(TDragBoxPos pos) { storeAndRepaint(m_boxPos, pos); }
    /// @}
    /// @{ Whether the boxes are hidden while the control is not active.
    bool AutoHideBoxes() const { return m_autoHideBoxes; }
    void SetAutoHideBoxes(bool on) { storeAndRepaint(m_autoHideBoxes, on); }
    /// @}
    /// @{ Whether the shape takes its active look while the control is active.
    bool ActiveAnimation() const { return m_activeAnimation; }
    void SetActiveAnimation(bool on) { storeAndRepaint(m_activeAnimation, on); }
    /// @}
    /// Takes effect at the next mouse move over the body.
    /// @{
    TCursor DefaultCursor() const { return m_defaultCursor; }
    void SetDefaultCursor(TCursor cursor) { m_defaultCursor = cursor; }
    /// @}
    /// @{ The mark drawn at the shape's centre.
    TCenterMark CenterMark() const { return m_centerMark; }
    void SetCenterMark(TCenterMark mark) { storeAndRepaint(m_centerMark, mark); }
    /// @}
    /// @{ The radius of the built-in centre marks in pixels.
    int CenterMarkRadius() const { return m_centerMarkRadius; }
    void SetCenterMarkRadius(int radius) { storeAndRepaint(m_centerMarkRadius, radius); }
    /// @}
    /// @{ The picture drawn as the centre mark with cmCustom; setting copies the given picture.
    TPicture* CustomCenterMark() const { return &looks().customCenterMark; }
    void SetCustomCenterMark(const TPicture* picture);
    /// @}
    /// Opt-in: the control takes Tab and click focus, shows it, moves with the arrow keys
    /// and resizes with Shift+arrows; Escape cancels a mouse drag.
    /// @{
    bool KeyboardSizing() const { return m_keyboardSizing; }
    void SetKeyboardSizing(bool on);
    /// @}
    /// Opt-in: while a box is dragged, Shift keeps the width:height ratio of the bounds at
    /// the press, and Alt or Ctrl resizes about the centre, as each mouse event's modifiers say.
    /// @{
    bool SizingModifiers() const { return m_sizingModifiers; }
    void SetSizingModifiers(bool on) { m_sizingModifiers = on; }
    /// @}
    /// A grid in the parent's coordinates that dragged edges snap to, and that arrow keys
    /// step along; 0 or less: none.
    /// @{
    int SnapGrid() const { return m_snapGrid; }
    void SetSnapGrid(int grid) { m_snapGrid = grid; }
    /// @}
    /// How near, in pixels, a dragged edge or centre line snaps to an edge or centre line of
    /// a visible sibling widget, with a guide line across the parent while it does; 0 or
    /// less: no snapping.  A sibling's line wins over the grid.
    /// @{
    int SnapDistance() const { return m_snapDistance; }
    void SetSnapDistance(int distance) { m_snapDistance = distance; }
    /// @}
    /// Opt-in: the mouse and the keys move and resize the control only inside its parent;
    /// code that sets the bounds is not limited.
    /// @{
    bool KeepInParent() const { return m_keepInParent; }
    void SetKeepInParent(bool on) { m_keepInParent = on; }
    /// @}
    /// A width:height ratio that every mouse and key resize keeps (the side that changed
    /// relatively more leads, as Shift does); 0 or less: none.  The square and the circle
    /// keep equal sides instead.
    /// @{
    double AspectRatio() const { return m_extras ? m_extras->aspectRatio : 0; }
    void SetAspectRatio(double ratio);
    /// @}
    /// The boxes that are drawn and hit, of those the kind has; by default all of them.  The
    /// pointer over a box left out finds what lies under it.
    /// @{
    TZelvoBoxes EnabledBoxes() const { return TZelvoBoxes::fromInt(m_enabledBoxes); }
    void SetEnabledBoxes(TZelvoBoxes boxes);
    /// @}
    /// Sets the filter that has the last word on every mouse and key step, after all the
    /// pack's rules; an empty one (the default) changes nothing.  Code that sets the bounds
    /// is not filtered.
    void SetBoundsFilter(TBoundsFilter filter);

    /// Geometry of the outline: position in the parent's coordinates, size, and centre
    /// relative to the shape's own top-left corner.
    /// @{
    int ShapeLeft() const;
    int ShapeTop() const;
    int ShapeWidth() const;
    int ShapeHeight() const;
    TPoint ShapeCenter() const;
    /// @}
    /// Whether the last hit test found a box (or nothing) rather than the body.
    bool IsOverBox() const { return m_hitZone != hzBody; }

    /// Raised after the control has painted itself.
    TNotifyEvent OnPaint;
    /// Raised when the pointer enters the control.
    TNotifyEvent OnMouseEnter;
    /// Raised when the pointer leaves the control.
    TNotifyEvent OnMouseLeave;

Q_SIGNALS:
    /// After every change of the bounds, whatever its cause (one per drag step or key),
    /// never while a form file is read.  Bounds beyond QRect's range come clamped to it.
    void boundsChanged(const QRect& bounds);
    /// A press on the body or a box starts a move or resize, or a sizing key a step.
    void sizingStarted(const QRect& bounds, const Zelvo::TZelvoGesture& gesture = {});
    /// The move, resize or key step that sizingStarted announced has ended (release,
    /// Escape, or input lost); after equals before when nothing changed or the drag was cancelled.
    void sizingFinished(const QRect& before, const QRect& after, const Zelvo::TZelvoGesture& gesture = {});

protected:
    /// For the concrete controls: traits select the body, the boxes and their behaviour.
    TZelvoSizingShape(QWidget* owner, const TZelvoShapeTraits& traits);

    /// The per-shape drawing: outline and fill in rect, the centre mark, the sizing boxes;
    /// each with the pen and brush the canvas holds.  Paint calls them in the order of the
    /// sizing core's TZelvoShapePainter, whose parts they draw by default.
    virtual void DrawShape(TCanvas* canvas, const TRect& rect);
    /// Draws the centre mark of that kind at the shape's centre.
    virtual void DrawCenterMark(TCanvas* canvas, TCenterMark kind);
    /// Draws the sizing boxes the control has.
    virtual void DrawBoxes(TCanvas* canvas);
    /// Whether (x, y), in control coordinates, is over the part of the shape that drags it.
    virtual bool PointInBody(int x, int y) const;
    /// Draws between the shape and the centre mark (the size read-out where there is one).
    virtual void PaintReadout() {}

    /// @{ The paint sequence, mouse sizing, hover and keyboard handling shared by the four controls.
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Resize() override;
    void BoundsChanged() override;
    void HintChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void CaptureLost(bool qtBusy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// @}

    /// Moves and resizes the control as a mouse drag does: each changed coordinate that the
    /// minimum size allows is set in turn, with its own Resize(); the widget is placed once.
    void ApplyBounds(int left, int top, int width, int height);

    /// Inset of the outline from the bounds on each side, from BoxPos.
    int ShapeInset() const;
    /// The outline's rectangle in control coordinates.
    TRect ShapeRect() const;
    /// Whether the control is active (hovered, or being dragged).
    bool Active() const { return m_active; }
    /// Whether a mouse button went down on the control and is still held.
    bool Pressed() const { return m_pressed; }
    /// Where the last hit test found the pointer.
    THitZone HitZone() const { return m_hitZone; }
    /// Whether to draw the active look, given the matching Active...Animation flag.
    bool ShowsActiveLook(bool animationFlag) const;
    /// The boxes and outline of the control as the sizing core sees them.
    TZelvoBoxLayout<std::int64_t> boxLayout() const;
    /// Repaints after a change to an owned style object.
    void StyleChanged(TGraphicsObject* sender);
    /// Repaints whenever the style object changes.
    template <typename T>
    void WatchStyle(T& object)
    {
        object.OnChange = [this](TGraphicsObject* sender) { StyleChanged(sender); };
    }
    /// Stores value into field and repaints.
    template <typename T>
    void storeAndRepaint(T& field, T value)
    {
        field = value;
        Invalidate();
    }

private:
    // Describes the control by its kind, and watches its object name.
    friend class TZelvoAccessibleShape;
    // A selection on the parent hit-tests, filters and marks its shapes, and drives its frame.
    friend class TZelvoSelectionPrivate;
    QRect filteredProposal(const QRect& proposed, const TZelvoGesture& gesture) const;
    void setSelectedLook(bool on);
    // The core's painting routine with the parts the virtual Draw functions draw.
    class ControlPainter;
    TZelvoSnapGuides& snapGuides();
    void announceObjectNameAsName();

    bool hasBox(THitZone zone) const { return m_enabledBoxes & ZelvoBoxes::Of(zone); }
    int shapeExtent(int length) const;
    const TZelvoSnapLines<std::int64_t>* snapLines();
    THitZone hitTest(int x, int y) const;
    // The hit test and hover at (x, y), as a move there does.
    void trackPointer(int x, int y);
    // Whether the last move handled was at (x, y), with the bounds the control has now.
    bool pointerSeenAt(int x, int y) const;
    // Whether a step of setters may go on: the control still exists (a handler may delete
    // it) and the gesture the step began in is still on (a handler may hide the control).
    class StepGuard {
    public:
        explicit StepGuard(TZelvoSizingShape* shape) : m_shape(shape), m_inGesture(shape->m_inGesture) {}
        bool holds() const;

    private:
        QPointer<TZelvoSizingShape> m_shape;
        bool m_inGesture;
    };
    TCursor cursorFor(THitZone zone) const;
    struct DragOptions {
        bool keepRatio = false;
        bool aboutCentre = false;
        bool snap = false;
    };
    void dragBox(THitZone zone, int x, int y, const DragOptions& options);
    void dragBody(int x, int y);
    bool keepsEqualSides() const;
    void startGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers);

    void applyAligned(int left, int top, int width, int height);
    // Sets each changed coordinate in turn, as a drag step does.
    void applyStep(int left, int top, int width, int height);
    // Ends the gesture; the guides go with it unless Qt is walking the parent's children.
    void finishGesture(bool removeGuides = true);
    void setActive(bool active);
    bool sizingKey(int key, Qt::KeyboardModifiers modifiers);
    void moveStep(int dx, int dy, int steps);
    void resizeStep(int dx, int dy, int steps);
    void cancelDrag();
    void notifyAccessibleBounds();

    const TZelvoShapeTraits m_traits;
    TPoint m_downPoint;
    bool m_pressed = false;
    bool m_keyboardSizing = false;
    bool m_sizingModifiers = false;
    int m_snapGrid = 0;
    int m_snapDistance = 0;
    bool m_keepInParent = false;
    // A gesture announced by sizingStarted, and what it is.
    bool m_inGesture = false;
    TZelvoGesture m_gesture;
    std::uint16_t m_enabledBoxes;
    // What few controls use, made on first use.
    struct Extras {
        double aspectRatio = 0;
        std::shared_ptr<const TBoundsFilter> boundsFilter;
        bool selectedLook = false;
    };
    std::unique_ptr<Extras> m_extras;
    Extras& extras();
    std::unique_ptr<TZelvoSnapGuides> m_guides;
    // Kept as four numbers: a QRect would form left + width, which may overflow.
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0;
        friend bool operator==(const Bounds& a, const Bounds& b)
        {
            return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
        }
    } m_boundsAtPress;
    // Where the last move was handled, and how many bounds changes had come by its end.
    struct PointerSeen {
        TPoint point;
        std::uint32_t boundsChanges;
    };
    std::optional<PointerSeen> m_lastMove;
    std::uint32_t m_boundsChanges = 0;
    // Applies a proposal as the application's filter, if any, makes it.
    void applyFiltered(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    bool m_active = false;
    TCenterMark m_centerMark = cmNone;
    THitZone m_hitZone = hzTopLeft;
    // Made when a getter first hands one out for editing, as Qt's own widgets hand out what
    // they own; until then the control paints with new ones.  Most controls keep them.
    struct Looks {
        TBrush normalBrush;
        TPen normalPen;
        TBrush activeBrush;
        TPen activePen;
        TBrush normalBoxBrush;
        TPen normalBoxPen;
        TBrush activeBoxBrush;
        TPen activeBoxPen;
        TPicture customCenterMark;
    };
    mutable std::unique_ptr<Looks> m_looks;
    Looks& looks() const;
    const Looks& looksOrDefaults() const;
    int m_boxSize = 5;
    TDragBoxPos m_boxPos = dbpInside;
    bool m_autoHideBoxes = false;
    bool m_activeBoxAnimation = false;
    bool m_activeAnimation = false;
    TCursor m_defaultCursor = crSizeAll;
    int m_centerMarkRadius = 5;
};

#undef ZELVO_PEN_FIELDS
#undef ZELVO_BRUSH_FIELDS

} // namespace Zelvo
