#pragma once
// TGraphicControl: a control without a native window, painted on its parent through its
// Canvas.  Left, Top, Width and Height each have their own setter; every change moves or
// resizes the widget, asks for a repaint and calls Resize() at once, except while the
// control is being loaded.  It paints no background: the parent shows through.

#include "Anchoring.h"
#include "Canvas.h"
#include "Cursor.h"
#include "Events.h"
#include "Geometry.h"
#include "Loadable.h"
#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "PopupMenu.h"

namespace Zelvo {

/// A control without a native window, painted on its parent through its Canvas.
class ZELVO_PLATFORM_EXPORT TGraphicControl : public QWidget, public TLoadable, private TAnchorClient {
    Q_OBJECT
    // Form files write these even at their construction values; ShowHint only when it is
    // not taken from the parent.
    Q_CLASSINFO("AlwaysStored", "Left,Top,Width,Height,Anchors")
    Q_CLASSINFO("StoredUnless:ShowHint", "ParentShowHint")
    // Anchors are written only where they differ from what Align gives them.
    Q_CLASSINFO("StoredUnless:Anchors", "anchorsFromAlign")
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Left READ Left WRITE SetLeft DESIGNABLE false)
    Q_PROPERTY(int Top READ Top WRITE SetTop DESIGNABLE false)
    Q_PROPERTY(int Width READ Width WRITE SetWidth DESIGNABLE false)
    Q_PROPERTY(int Height READ Height WRITE SetHeight DESIGNABLE false)
    Q_PROPERTY(Zelvo::Platform::TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(Zelvo::Platform::THelpType HelpType READ HelpType WRITE SetHelpType)
    Q_PROPERTY(QString HelpKeyword READ HelpKeyword WRITE SetHelpKeyword)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    // Replaces QWidget's own, so that Qt Designer and QUiLoader place the control through SetBounds.
    // Designer edits the bounds here only, and the cursor as Cursor, by name.
    Q_PROPERTY(QRect geometry READ geometry WRITE SetGeometry)
    Q_PROPERTY(QCursor cursor READ cursor WRITE setCursor RESET unsetCursor DESIGNABLE false)
    Q_PROPERTY(bool anchorsFromAlign READ anchorsFromAlign STORED false DESIGNABLE false)
public:
    /// Creates the control inside owner.
    explicit TGraphicControl(QWidget* owner = nullptr);
    /// Deletes the canvas.
    ~TGraphicControl() override;
    /// Hiding the control ends what its mouse was doing first (CaptureLost()), while a
    /// handler may still delete it.
    void setVisible(bool visible) override;

    /// @{ A number for the application's own use.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    /// @}

    /// @{ The bounds in the parent's coordinates; each change moves or resizes the control and calls Resize().
    int Left() const { return bounds().left; }
    int Top() const { return bounds().top; }
    int Width() const { return bounds().width; }
    int Height() const { return bounds().height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    /// @}
    /// All four at once: one bounds change, one Resize().
    void SetBounds(int left, int top, int width, int height);
    /// Takes the bounds from a QRect (Qt Designer and QUiLoader set them this way).
    void SetGeometry(const QRect& r) { SetBounds(r.x(), r.y(), r.width(), r.height()); }

    /// @{ The pointer shape over the control.
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);
    /// @}
    /// @{ The tool tip text; a change calls HintChanged().
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    /// @}
    /// Data for the application's help system; the control itself never acts on them.
    /// Setting a keyword selects htKeyword and setting a context htContext, except while
    /// loading, so that a form file gives the same state whatever order it lists them in.
    /// @{
    THelpType HelpType() const { return m_helpType; }
    void SetHelpType(THelpType type) { m_helpType = type; }
    QString HelpKeyword() const { return m_helpKeyword; }
    void SetHelpKeyword(const QString& keyword);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int context);
    /// @}
    /// Setting ShowHint stops taking it from the parent.
    /// @{
    bool ShowHint() const;
    void SetShowHint(bool show);
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool fromParent) { m_parentShowHint = fromParent; }
    /// @}
    /// @{ The context menu shown on a right click.
    TPopupMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu* menu) { m_popupMenu = menu; }
    /// @}
    /// @{ The parent's edges the control keeps its distances to when the parent is resized.
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors);
    /// @}
    /// How the control is aligned in its parent: the parent places its aligned controls in
    /// strips of its client area (all alTop, then alBottom, alLeft, alRight, alClient), and
    /// keeps them there.  Setting it sets Anchors to the alignment's set; turning a top or
    /// bottom strip into a left or right one (or back) swaps its width and height.
    /// @{
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    /// @}
    /// Whether Anchors are the set that Align gives them (and so need not be stored).
    bool anchorsFromAlign() const { return m_anchors == AnchorsOfAlign(m_align); }

    /// csLoading while a form file loads the control: bounds changes then call no Resize().
    TComponentState ComponentState() const { return Loading() ? m_state | csLoading : m_state; }
    /// Marks the control as placed in a form designer.
    void SetDesigning(bool designing);

    /// Asks for a repaint.
    void Invalidate() { update(); }
    /// The drawing surface; it draws only while Paint() runs.  Each paint has one of its own,
    /// unless code asked for the canvas outside a paint: that one lasts, and paints draw on it.
    TCanvas* Canvas() const;

    /// Raised after a bounds change.
    TNotifyEvent OnResize;
    /// Raised when a mouse button goes down over the control.
    TMouseEvent OnMouseDown;
    /// Raised when the pointer moves over the control.
    TMouseMoveEvent OnMouseMove;
    /// Raised when a mouse button comes up.
    TMouseEvent OnMouseUp;
    /// Raised on a right click before the PopupMenu shows; a handler sets its flag to take it over.
    TContextPopupEvent OnContextPopup;

protected:
    /// Draws the control on Canvas(); does nothing by default.
    virtual void Paint() {}
    /// A mouse button went down at (x, y); raises OnMouseDown.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    /// The pointer moved to (x, y); raises OnMouseMove.
    virtual void MouseMove(TShiftState shift, int x, int y);
    /// A mouse button came up at (x, y); raises OnMouseUp.
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// The bounds changed; raises OnResize.
    virtual void Resize();
    /// The pointer entered the control.
    virtual void MouseEnter() {}
    /// The pointer left the control.
    virtual void MouseLeave() {}
    /// Left, Top, Width and Height as a QRect, clamped to what a widget's geometry can hold.
    QRect BoundsRect() const;
    /// The bounds changed: once for each setter, Qt geometry change or placement run,
    /// after its Resize() calls; never while loading.
    virtual void BoundsChanged() {}
    /// The Hint changed (setting the same text again is no change).
    virtual void HintChanged() {}
    /// A width (Qt::Horizontal) or height inside the limits the application gave Qt
    /// (setMinimumSize, setMaximumSize); Qt's defaults limit nothing.
    std::int64_t WithinSizeLimits(std::int64_t size, Qt::Orientation orientation) const;
    /// The file is applied: the widget takes the bounds it gave.
    void PropertiesApplied() override;
    /// Loading ends: an aligned control takes its place.
    void Loaded() override;
    /// @{ Which sides the alignment sets (and a gesture leaves alone): the position of every
    /// aligned control, the width of a top, bottom or client one, the height of a left, right or client one.
    bool AlignSetsPosition() const { return m_align != alNone; }
    bool AlignSetsWidth() const { return m_align == alTop || m_align == alBottom || m_align == alClient; }
    bool AlignSetsHeight() const { return m_align == alLeft || m_align == alRight || m_align == alClient; }
    /// @}
    /// The control can no longer take the mouse's button-up: it was hidden, disabled or
    /// given another parent, or its window was blocked by a modal window or deactivated.
    /// With qtBusy, Qt goes on working on the control once this returns (it is being hidden
    /// with its parent): nothing that may delete it should run now.
    virtual void CaptureLost(bool /*qtBusy*/) {}

    /// For a run of coordinate setters whose end is known, such as one drag step: while it
    /// lives the widget stands at the run's end, moved and repainted by Qt once, and each
    /// setter still changes its coordinate and calls Resize() in turn; BoundsChanged() follows
    /// once, as the run ends.  A bounds change from anywhere else meanwhile (a Resize
    /// handler) places the widget as usual from then on.
    class TPlacementRun {
    public:
        /// Moves control's widget to the bounds the run ends at.
        TPlacementRun(TGraphicControl* control, int left, int top, int width, int height)
            : m_control(control)
        {
            control->beginPlacementRun({left, top, width, height});
        }
        /// Ends the run; a widget the setters left short of the end goes back to the bounds.
        /// A control that a handler deleted meanwhile is left alone.
        ~TPlacementRun()
        {
            if (m_control) m_control->endPlacementRun();
        }
        /// @{ Not copyable: it ends its run once.
        TPlacementRun(const TPlacementRun&) = delete;
        TPlacementRun& operator=(const TPlacementRun&) = delete;
        /// @}

    private:
        QPointer<TGraphicControl> m_control;
    };

    /// @{ Qt's events, turned into the calls above.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// @}

private:
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0;
        friend bool operator==(const Bounds& a, const Bounds& b)
        {
            return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
        }
        friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
    };
    // Qt places a hidden widget without an event; reading the bounds sees such a change at
    // once, so that they and geometry() agree at every moment, and the control takes it in
    // (with its notifications) at the next setter or at Qt's own events when it is shown.
    Bounds bounds() const
    {
        if (!m_placing && geometry() != m_placed) return boundsOf(geometry());
        return m_bounds;
    }
    static Bounds boundsOf(const QRect& g) { return {g.x(), g.y(), g.width(), g.height()}; }
    void changeBounds(const Bounds& bounds);
    // Whether a bounds change goes through the parent's alignment rather than straight in.
    bool placedByAlignment() const;
    TAnchors AnchorsToKeep() const override { return m_anchors; }
    TAlign AlignToKeep() const override { return m_align; }
    TPlacedBounds PlacedBounds() const override;
    void PlaceAnchored(const TPlacedBounds& bounds) override;
    // Calls Resize(); false if a handler deleted the control.
    bool notifyResize();
    void boundsChangeDone();
    void beginPlacementRun(const Bounds& end);
    void endPlacementRun();
    // Raises OnContextPopup and, unless a handler took it, shows PopupMenu at global.
    void contextPopup(QPoint at, QPoint global);
    // Gives the widget the bounds' geometry; false if it had it already.
    bool placeWidget();
    bool setWidgetGeometry(const QRect& target);
    bool qtRepaintsWhenPlaced() const;
    // False if a handler deleted the control.
    bool adoptWidgetGeometry();
    // Whether the event takes the mouse from the control, and whether Qt is still busy with it.
    bool losesCapture(const QEvent* event, bool& qtBusy) const;

    Bounds m_bounds;
    // The widget geometry the bounds stand for, as last given to Qt or taken from it.
    QRect m_placed;
    // A placement run under way: the depth of Resize() calls its own setters come at, and
    // whether moving to its end changed the widget's geometry.
    struct PlacementRun {
        int depth;
        bool moved;
    };
    std::optional<PlacementRun> m_run;
    int m_resizeDepth = 0;
    // Placement runs under way, and whether the bounds changed in them.
    int m_runs = 0;
    bool m_changedInRuns = false;
    int m_tag = 0;
    TCursor m_cursor = crDefault;
    QString m_hint;
    THelpType m_helpType = htContext;
    QString m_helpKeyword;
    int m_helpContext = 0;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    QPointer<TPopupMenu> m_popupMenu;
    TAnchors m_anchors = TAnchors(akLeft) | akTop;
    TAlign m_align = alNone;
    // A form file gave Anchors: Align, before or after it, leaves them as they are.
    bool m_anchorsLoaded = false;
    TComponentState m_state; // csDesigning; the loading state is TLoadable's
    bool m_placing = false;
    bool m_placeWhenApplied = false;
    // Made when code asks for the canvas outside a paint; a paint otherwise draws on one of
    // its own (m_paintCanvas while it runs).
    mutable std::unique_ptr<TCanvas> m_canvas;
    TCanvas* m_paintCanvas = nullptr; // the canvas of the paint under way
    TAnchoring m_anchoring{this, this};
};

/// The held buttons and modifier keys of a Qt mouse event as a shift state.
ZELVO_PLATFORM_EXPORT TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace Zelvo
