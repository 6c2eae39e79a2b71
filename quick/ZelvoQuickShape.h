#pragma once
// TZelvoQuickShape: what the QML types ZelvoRect, ZelvoSquare, ZelvoCircle and ZelvoEllipse
// share.  The user drags the body to move the item, a box to resize it (x, y, width and
// height change; the pointer keeps its offset on the box) and, with rotatable, a round
// handle above the top edge to turn it (rotation changes).  Every gesture's geometry comes
// from the sizing core (ZelvoItemGeometry.h); this class maps Qt Quick's events in and
// applies the results to the item.

#include "ZelvoGesture.h"
#include "ZelvoItemGeometry.h"
#include "ZelvoQuickEnums.h"
#include "ZelvoQuickLook.h"
#include "ZelvoPixelPainter.h"
#include "ZelvoShapePainter.h"
#include "ZelvoTypes.h"

#include <QFont>
#include <QImage>
#include <QJSValue>
#include <QQuickPaintedItem>
#include <QUrl>
#include <memory>

namespace Zelvo {

class TZelvoQuickHandle;

/// The base of the four QML types: looks, editor options, gestures and signals.
class TZelvoQuickShape : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvoShape)
    QML_UNCREATABLE("ZelvoShape is the base of ZelvoRect, ZelvoSquare, ZelvoCircle and ZelvoEllipse")
    Q_PROPERTY(Zelvo::TZelvoQuickLook* look READ look CONSTANT)
    Q_PROPERTY(Zelvo::TZelvoQuickLook* activeLook READ activeLook CONSTANT)
    Q_PROPERTY(Zelvo::TZelvoQuickLook* boxLook READ boxLook CONSTANT)
    Q_PROPERTY(Zelvo::TZelvoQuickLook* activeBoxLook READ activeBoxLook CONSTANT)
    Q_PROPERTY(int boxSize READ boxSize WRITE setBoxSize NOTIFY boxSizeChanged)
    Q_PROPERTY(Zelvo::Quick::BoxPos::Value boxPos READ boxPos WRITE setBoxPos NOTIFY boxPosChanged)
    Q_PROPERTY(bool autoHideBoxes READ autoHideBoxes WRITE setAutoHideBoxes NOTIFY autoHideBoxesChanged)
    Q_PROPERTY(bool activeAnimation READ activeAnimation WRITE setActiveAnimation NOTIFY activeAnimationChanged)
    Q_PROPERTY(bool activeBoxAnimation READ activeBoxAnimation WRITE setActiveBoxAnimation NOTIFY activeBoxAnimationChanged)
    Q_PROPERTY(Zelvo::Quick::CenterMark::Value centerMark READ centerMark WRITE setCenterMark NOTIFY centerMarkChanged)
    Q_PROPERTY(int centerMarkRadius READ centerMarkRadius WRITE setCenterMarkRadius NOTIFY centerMarkRadiusChanged)
    Q_PROPERTY(QUrl centerMarkSource READ centerMarkSource WRITE setCenterMarkSource NOTIFY centerMarkSourceChanged)
    Q_PROPERTY(QFont displayFont READ displayFont WRITE setDisplayFont NOTIFY displayFontChanged)
    Q_PROPERTY(QFont activeDisplayFont READ activeDisplayFont WRITE setActiveDisplayFont NOTIFY activeDisplayFontChanged)
    Q_PROPERTY(Qt::CursorShape defaultCursor READ defaultCursor WRITE setDefaultCursor NOTIFY defaultCursorChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(Zelvo::Boxes::TZelvoBoxes enabledBoxes READ enabledBoxes WRITE setEnabledBoxes NOTIFY enabledBoxesChanged)
    Q_PROPERTY(qreal snapGrid READ snapGrid WRITE setSnapGrid NOTIFY snapGridChanged)
    Q_PROPERTY(bool keepInParent READ keepInParent WRITE setKeepInParent NOTIFY keepInParentChanged)
    Q_PROPERTY(bool keyboardSizing READ keyboardSizing WRITE setKeyboardSizing NOTIFY keyboardSizingChanged)
    Q_PROPERTY(QJSValue boundsFilter READ boundsFilter WRITE setBoundsFilter NOTIFY boundsFilterChanged)
    Q_PROPERTY(bool rotatable READ rotatable WRITE setRotatable NOTIFY rotatableChanged)
    // What the user sees, for bindings: the look in use, the cursor shown, the bounds.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape NOTIFY cursorShapeChanged)
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY boundsChanged)
public:
    ~TZelvoQuickShape() override;

    /// @{ The shape's fill and outline, and the boxes', in the normal and the active look.
    TZelvoQuickLook* look() { return &m_look; }
    TZelvoQuickLook* activeLook() { return &m_activeLook; }
    TZelvoQuickLook* boxLook() { return &m_boxLook; }
    TZelvoQuickLook* activeBoxLook() { return &m_activeBoxLook; }
    /// @}
    /// The side of a box in screen pixels; less than 1 is refused with a warning.
    int boxSize() const { return m_settings.boxSize; }
    void setBoxSize(int size);
    // The core's one-byte enumerations as QML's (which reads enumerations as int).
    Quick::BoxPos::Value boxPos() const { return Quick::BoxPos::Value(m_settings.boxPos); }
    void setBoxPos(Quick::BoxPos::Value pos);
    bool autoHideBoxes() const { return m_autoHideBoxes; }
    void setAutoHideBoxes(bool on);
    bool activeAnimation() const { return m_activeAnimation; }
    void setActiveAnimation(bool on);
    bool activeBoxAnimation() const { return m_activeBoxAnimation; }
    void setActiveBoxAnimation(bool on);
    Quick::CenterMark::Value centerMark() const { return Quick::CenterMark::Value(m_centerMark); }
    void setCenterMark(Quick::CenterMark::Value mark);
    int centerMarkRadius() const { return m_centerMarkRadius; }
    void setCenterMarkRadius(int radius);
    /// The picture of ZelvoCenterMark.Custom: a local file or a resource, resolved as Image.source is.
    QUrl centerMarkSource() const { return m_centerMarkSource; }
    void setCenterMarkSource(const QUrl& source);
    QFont displayFont() const { return m_displayFont; }
    void setDisplayFont(const QFont& font);
    QFont activeDisplayFont() const { return m_activeDisplayFont; }
    void setActiveDisplayFont(const QFont& font);
    /// The cursor over the body.
    Qt::CursorShape defaultCursor() const { return m_defaultCursor; }
    void setDefaultCursor(Qt::CursorShape cursor);
    /// A width:height ratio kept on every resize; 0: none.
    qreal aspectRatio() const { return m_settings.aspectRatio; }
    void setAspectRatio(qreal ratio);
    /// The boxes drawn and hit, within the kind's own.
    TZelvoBoxes enabledBoxes() const { return TZelvoBoxes::fromInt(m_settings.boxes); }
    void setEnabledBoxes(TZelvoBoxes boxes);
    /// A grid in the parent's coordinates; 0: none.
    qreal snapGrid() const { return m_snapGrid; }
    void setSnapGrid(qreal grid);
    /// Whether gestures keep the item inside its parent item.
    bool keepInParent() const { return m_keepInParent; }
    void setKeepInParent(bool on);
    /// Whether the keys move, resize and turn the focused item.
    bool keyboardSizing() const { return m_keyboardSizing; }
    void setKeyboardSizing(bool on);
    /// function(proposed, gesture) returning the rect to apply (in the parent's coordinates);
    /// undefined or null for none.
    QJSValue boundsFilter() const { return m_boundsFilter; }
    void setBoundsFilter(const QJSValue& filter);
    bool rotatable() const { return m_settings.rotatable; }
    void setRotatable(bool on);

    /// Whether the active look is in use (hovered, or in a gesture).
    bool isActive() const { return m_active; }
    /// The cursor the pointer shows over the item now.
    Qt::CursorShape cursorShape() const { return m_cursorShape; }
    /// x, y, width and height as a rect in the parent's coordinates.
    QRectF bounds() const { return QRectF(x(), y(), width(), height()); }

    /// What a point in item coordinates hits.
    Q_INVOKABLE Zelvo::Quick::Zone::Value hitTest(qreal x, qreal y) const;

    /// QQuickItem's: the boxes' reach, and the rotation handle, count as inside.
    bool contains(const QPointF& point) const override;
    /// QQuickPaintedItem's: paintShape().
    void paint(QPainter* painter) override;

Q_SIGNALS:
    /// A press on the body, a box or the rotation handle, or a key, starts a gesture.
    void sizingStarted(const QRectF& bounds, const Zelvo::Quick::TZelvoQuickGesture& gesture);
    /// The gesture ended (release, Escape, grab lost); after equals before when nothing changed.
    void sizingFinished(const QRectF& before, const QRectF& after, const Zelvo::Quick::TZelvoQuickGesture& gesture);
    /// x, y, width or height changed.
    void boundsChanged();
    /// @{ The other properties' change signals, in alphabetical order.
    void activeAnimationChanged();
    void activeBoxAnimationChanged();
    void activeChanged();
    void activeDisplayFontChanged();
    void aspectRatioChanged();
    void autoHideBoxesChanged();
    void boundsFilterChanged();
    void boxPosChanged();
    void boxSizeChanged();
    void centerMarkChanged();
    void centerMarkRadiusChanged();
    void centerMarkSourceChanged();
    void cursorShapeChanged();
    void defaultCursorChanged();
    void displayFontChanged();
    void enabledBoxesChanged();
    void keepInParentChanged();
    void keyboardSizingChanged();
    void rotatableChanged();
    void snapGridChanged();
    /// @}

protected:
    TZelvoQuickShape(const TZelvoShapeTraits& traits, QQuickItem* parent);

    /// The one routine that draws the shape, its read-out, centre mark and boxes.
    void paintShape(QPainter* painter);
    QString readoutText(qreal inset) const;

    // The read-out of the rectangle and the square (TZelvoQuickReadoutShape publishes them).
    bool m_displayInfo = false;
    QString m_displayInfoFormat = DefaultReadoutFormat();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Screen pixels per item unit, through every parent's scale.
    qreal screenScale() const;
    QRectF localRect() const { return QRectF(0, 0, width(), height()); }
    bool unturned() const { return rotation() == 0 && scale() == 1; }
    std::optional<QRectF> limits() const;
    QPointF toParent(const QPointF& itemPoint) const;
    void startGesture(THitZone zone, bool byKey, Qt::KeyboardModifiers modifiers);
    void finishGesture();
    void cancelGesture();
    QRectF filtered(const QRectF& proposedInParent);
    void moveBodyTo(const QPointF& pointerInParent);
    void resizeByBox(const QPointF& pointer, Qt::KeyboardModifiers modifiers);
    void turnToward(const QPointF& pointerInScene, Qt::KeyboardModifiers modifiers);
    void applyLocalRect(const QRectF& rect, THitZone zone);
    void applyParentRect(const QRectF& rect);
    bool keyStep(const QKeyEvent* event);
    void setActive(bool on);
    void showCursorFor(THitZone zone);
    void loadCenterMark();
    void updateHandle();

    TZelvoItemSettings m_settings;
    TZelvoQuickLook m_look, m_activeLook, m_boxLook, m_activeBoxLook;
    // When the boxes and the active looks show.
    bool m_autoHideBoxes = false, m_activeAnimation = false, m_activeBoxAnimation = false;
    // The centre mark: its picture as given and as read.
    QUrl m_centerMarkSource;
    QImage m_centerMarkImage;
    // The core's see-through picture of it, made when it is read.
    std::unique_ptr<TZelvoImagePicture> m_centerMarkPicture;
    TCenterMark m_centerMark = cmNone;
    int m_centerMarkRadius = 5;
    QFont m_displayFont, m_activeDisplayFont;
    Qt::CursorShape m_defaultCursor = Qt::SizeAllCursor;
    // The editor options besides those the core reads from m_settings.
    bool m_keepInParent = false, m_keyboardSizing = false;
    qreal m_snapGrid = 0;
    QJSValue m_boundsFilter;
    TZelvoQuickHandle* m_handle = nullptr;

    // The gesture under way.
    bool m_inGesture = false;
    bool m_dragCancelled = false;
    TZelvoGesture m_gesture;
    THitZone m_zone = hzOutside;
    QRectF m_boundsAtPress;
    qreal m_rotationAtPress = 0;
    QPointF m_pointerAtPress; // in the parent's coordinates, for a body move
    QPointF m_grabOffset;     // from the pointer to the dragged box's point, in item coordinates
    bool m_active = false;
    bool m_hovered = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;

    friend class TZelvoQuickHandle;
};

/// The base of the rectangle and the square: the size read-out.
class TZelvoQuickReadoutShape : public TZelvoQuickShape {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool displayInfo READ displayInfo WRITE setDisplayInfo NOTIFY displayInfoChanged)
    Q_PROPERTY(QString displayInfoFormat READ displayInfoFormat WRITE setDisplayInfoFormat NOTIFY displayInfoFormatChanged)
public:
    /// Whether the read-out shows, and its template: %w, %h, %l, %t for the outline's width,
    /// height, left and top.
    bool displayInfo() const { return m_displayInfo; }
    void setDisplayInfo(bool on);
    QString displayInfoFormat() const { return m_displayInfoFormat; }
    void setDisplayInfoFormat(const QString& format);

Q_SIGNALS:
    void displayInfoChanged();
    void displayInfoFormatChanged();

protected:
    using TZelvoQuickShape::TZelvoQuickShape;
};

/// A rectangle with eight boxes and a size read-out.
class TZelvoQuickRect : public TZelvoQuickReadoutShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvoRect)
public:
    explicit TZelvoQuickRect(QQuickItem* parent = nullptr);
};

/// A square with four corner boxes and a size read-out.
class TZelvoQuickSquare : public TZelvoQuickReadoutShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvoSquare)
public:
    explicit TZelvoQuickSquare(QQuickItem* parent = nullptr);
};

/// A circle with four corner boxes reaching twice as far.
class TZelvoQuickCircle : public TZelvoQuickShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvoCircle)
public:
    explicit TZelvoQuickCircle(QQuickItem* parent = nullptr);
};

/// An ellipse with four edge-middle boxes.
class TZelvoQuickEllipse : public TZelvoQuickShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvoEllipse)
public:
    explicit TZelvoQuickEllipse(QQuickItem* parent = nullptr);
};

} // namespace Zelvo
