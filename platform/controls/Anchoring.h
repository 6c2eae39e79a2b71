#pragma once
// How a parent places its children as the class library does: aligned children (Align) take
// strips of the parent's client area, and the others keep their distances to the parent's
// edges that their Anchors name when the parent is resized.  One watcher per parent does
// both; each child holds a TAnchoring that passes it the child's events.

#include "PlatformEnums.h"
#include "ZelvoPlatformExport.h"

#include <QPointer>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

class QEvent;
class QWidget;

namespace Zelvo {

class TAnchorWatcher;

/// Where a control was put, in 64 bits: its bounds may lie beyond what a widget can hold.
struct TPlacedBounds {
    std::int64_t left = 0;   ///< in the parent's coordinates
    std::int64_t top = 0;    ///< in the parent's coordinates
    std::int64_t width = 0;  ///< in pixels
    std::int64_t height = 0; ///< in pixels
    /// Equal when all four are.
    friend bool operator==(const TPlacedBounds& a, const TPlacedBounds& b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

/// What the parent's anchoring and alignment need of one child.
class ZELVO_PLATFORM_EXPORT TAnchorClient {
public:
    /// The parent's edges the child keeps its distances to.
    virtual TAnchors AnchorsToKeep() const = 0;
    /// How the child is aligned in its parent; alNone by default.
    virtual TAlign AlignToKeep() const { return alNone; }
    /// Where the child was put.
    virtual TPlacedBounds PlacedBounds() const = 0;
    /// Gives the child new bounds.
    virtual void PlaceAnchored(const TPlacedBounds& bounds) = 0;

protected:
    /// Not deleted through this interface.
    ~TAnchorClient() = default;
};

/// One child's part in its parent's anchoring and alignment.  Held by value in the control,
/// which passes it every event it receives.
class ZELVO_PLATFORM_EXPORT TAnchoring {
public:
    /// client is the control itself, as anchoring and alignment see it.
    TAnchoring(QWidget* control, TAnchorClient* client);
    /// Stops watching the parent.
    ~TAnchoring();
    /// @{ Not copyable: it watches one control.
    TAnchoring(const TAnchoring&) = delete;
    TAnchoring& operator=(const TAnchoring&) = delete;
    /// @}

    /// Every event the control receives: its moves, resizes, changes of parent and showing
    /// or hiding matter here.
    void controlEvent(const QEvent* event);
    /// Lays out the parent's aligned children again; with request, this child asks for those
    /// bounds (an aligned child's place among the others of its kind, and its free side).
    void realign(const std::optional<TPlacedBounds>& request = std::nullopt);
    /// Whether the parent is placing its aligned children at the moment.
    bool aligning() const;

private:
    friend class TAnchorWatcher;
    void capture();
    void follow();
    void watchParent(QWidget* parent);

    QWidget* m_control;
    TAnchorClient* m_client;
    QPointer<TAnchorWatcher> m_watcher;
    // The order of making, which decides between aligned children at the same place.
    std::uint64_t m_serial;
    std::int64_t m_right = 0;
    std::int64_t m_bottom = 0;
    // The bounds the anchoring last gave, until someone else moves or resizes the control.
    std::optional<TPlacedBounds> m_followed;
};

/// A widget's geometry as placed bounds.
inline TPlacedBounds PlacedBoundsOf(const QRect& g) { return {g.x(), g.y(), g.width(), g.height()}; }
/// Placed bounds as a widget's geometry, clamped to what one can hold.
ZELVO_PLATFORM_EXPORT QRect WidgetRectOf(const TPlacedBounds& b);

/// Whether w takes its room among its parent's aligned children: unless hidden explicitly (a
/// child not yet shown with its parent does).
ZELVO_PLATFORM_EXPORT bool TakesRoomInParent(const QWidget* w);

/// The anchors that an alignment implies: what setting Align gives Anchors.
ZELVO_PLATFORM_EXPORT TAnchors AnchorsOfAlign(TAlign align);

/// One aligned child, as ArrangeAligned() sees it.
struct TAlignedItem {
    /// Its alignment.
    TAlign align = alNone;
    /// Where the child is, or asks to be; its place among the others of its kind follows.
    TPlacedBounds bounds;
    /// The order of making, for children at the same place.
    std::uint64_t serial = 0;
};

/// Places aligned children in a client area of width x height as the class library does:
/// all alTop strips, then alBottom, alLeft, alRight and last alClient, each taking its strip
/// from what the earlier ones left; within a kind the child nearest that edge first.
/// Returns each item's new bounds, in the order given.
ZELVO_PLATFORM_EXPORT std::vector<TPlacedBounds> ArrangeAligned(std::int64_t width, std::int64_t height,
                                                                const std::vector<TAlignedItem>& items);

} // namespace Zelvo
