#pragma once
// TZelvoShapeItem: the pack's four shapes as one Graphics View item, with the API of
// QGraphicsRectItem where it fits.  The user drags the body to move it (Qt's own
// ItemIsMovable, so that several selected items move together), a box to resize it (rect()
// changes, never the scale, and the pointer keeps its offset on the box) and, with
// rotatable, a round handle above the top edge to turn it about its centre.  The boxes keep
// their size on screen at every zoom.  The geometry of every gesture comes from the sizing core.

#include "ZelvoComponentsExport.h"
#include "ZelvoGesture.h"
#include "ZelvoTypes.h"

#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QGraphicsObject>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <functional>
#include <memory>

namespace Zelvo {

class TZelvoShapeItemPrivate;

/// A rectangle, square, circle or ellipse in a QGraphicsScene that the user moves, resizes and turns.
class ZELVO_COMPONENTS_EXPORT TZelvoShapeItem : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(Zelvo::TZelvoShapeItem::TZelvoShapeKind kind READ kind CONSTANT)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged)
    Q_PROPERTY(QPen pen READ pen WRITE setPen NOTIFY penChanged)
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush NOTIFY brushChanged)
    Q_PROPERTY(QPen activePen READ activePen WRITE setActivePen NOTIFY activePenChanged)
    Q_PROPERTY(QBrush activeBrush READ activeBrush WRITE setActiveBrush NOTIFY activeBrushChanged)
    Q_PROPERTY(QPen boxPen READ boxPen WRITE setBoxPen NOTIFY boxPenChanged)
    Q_PROPERTY(QBrush boxBrush READ boxBrush WRITE setBoxBrush NOTIFY boxBrushChanged)
    Q_PROPERTY(QPen activeBoxPen READ activeBoxPen WRITE setActiveBoxPen NOTIFY activeBoxPenChanged)
    Q_PROPERTY(QBrush activeBoxBrush READ activeBoxBrush WRITE setActiveBoxBrush NOTIFY activeBoxBrushChanged)
    Q_PROPERTY(int boxSize READ boxSize WRITE setBoxSize NOTIFY boxSizeChanged)
    Q_PROPERTY(Zelvo::TDragBoxPos boxPos READ boxPos WRITE setBoxPos NOTIFY boxPosChanged)
    Q_PROPERTY(bool autoHideBoxes READ autoHideBoxes WRITE setAutoHideBoxes NOTIFY autoHideBoxesChanged)
    Q_PROPERTY(bool activeAnimation READ activeAnimation WRITE setActiveAnimation NOTIFY activeAnimationChanged)
    Q_PROPERTY(bool activeBoxAnimation READ activeBoxAnimation WRITE setActiveBoxAnimation NOTIFY activeBoxAnimationChanged)
    Q_PROPERTY(Zelvo::TCenterMark centerMark READ centerMark WRITE setCenterMark NOTIFY centerMarkChanged)
    Q_PROPERTY(int centerMarkRadius READ centerMarkRadius WRITE setCenterMarkRadius NOTIFY centerMarkRadiusChanged)
    Q_PROPERTY(QPixmap centerMarkPicture READ centerMarkPicture WRITE setCenterMarkPicture NOTIFY centerMarkPictureChanged)
    Q_PROPERTY(QCursor defaultCursor READ defaultCursor WRITE setDefaultCursor NOTIFY defaultCursorChanged)
    Q_PROPERTY(bool displayInfo READ displayInfo WRITE setDisplayInfo NOTIFY displayInfoChanged)
    Q_PROPERTY(QString displayInfoFormat READ displayInfoFormat WRITE setDisplayInfoFormat NOTIFY displayInfoFormatChanged)
    Q_PROPERTY(QFont displayFont READ displayFont WRITE setDisplayFont NOTIFY displayFontChanged)
    Q_PROPERTY(QFont activeDisplayFont READ activeDisplayFont WRITE setActiveDisplayFont NOTIFY activeDisplayFontChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(Zelvo::Boxes::TZelvoBoxes enabledBoxes READ enabledBoxes WRITE setEnabledBoxes NOTIFY enabledBoxesChanged)
    Q_PROPERTY(qreal snapGrid READ snapGrid WRITE setSnapGrid NOTIFY snapGridChanged)
    Q_PROPERTY(bool keepInParent READ keepInParent WRITE setKeepInParent NOTIFY keepInParentChanged)
    Q_PROPERTY(bool keyboardSizing READ keyboardSizing WRITE setKeyboardSizing NOTIFY keyboardSizingChanged)
    Q_PROPERTY(bool rotatable READ rotatable WRITE setRotatable NOTIFY rotatableChanged)
public:
    /// The four kinds of shape.
    enum TZelvoShapeKind { skRect, skSquare, skCirc, skEllipse };
    Q_ENUM(TZelvoShapeKind)
    /// The application's last word on a mouse or key step: given the rect the pack's rules
    /// propose (in the parent's coordinates) and the gesture, it returns the rect to apply.
    using TBoundsFilter = std::function<QRectF(const QRectF& proposed, const TZelvoGesture& gesture)>;

    /// A shape of that kind at rect (0, 0, 100, 100), movable and selectable (and focusable
    /// with keyboardSizing).
    explicit TZelvoShapeItem(TZelvoShapeKind kind, QGraphicsItem* parent = nullptr);
    ~TZelvoShapeItem() override;

    /// The kind the item was made as.
    TZelvoShapeKind kind() const;
    /// @{ The shape's rect in item coordinates; the square and the circle keep equal sides.  The
    /// item turns about the rect's centre: a turned item's pos() moves so that the rect's
    /// top-left corner stays where it is in the scene.  A rect that is not finite is ignored.
    QRectF rect() const;
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal width, qreal height) { setRect(QRectF(x, y, width, height)); }
    /// @}
    /// @{ The outline and fill in the normal and the active (hovered, dragged) look.
    QPen pen() const;
    void setPen(const QPen& pen);
    QBrush brush() const;
    void setBrush(const QBrush& brush);
    QPen activePen() const;
    void setActivePen(const QPen& pen);
    QBrush activeBrush() const;
    void setActiveBrush(const QBrush& brush);
    /// @}
    /// @{ The sizing boxes' outline and fill in the normal and the active look.
    QPen boxPen() const;
    void setBoxPen(const QPen& pen);
    QBrush boxBrush() const;
    void setBoxBrush(const QBrush& brush);
    QPen activeBoxPen() const;
    void setActiveBoxPen(const QPen& pen);
    QBrush activeBoxBrush() const;
    void setActiveBoxBrush(const QBrush& brush);
    /// @}
    /// @{ The side of a box in screen pixels, at every zoom.
    int boxSize() const;
    void setBoxSize(int size);
    /// @}
    /// @{ Where the outline lies relative to the boxes.
    TDragBoxPos boxPos() const;
    void setBoxPos(TDragBoxPos pos);
    /// @}
    /// @{ Whether the boxes show only while the item is active.
    bool autoHideBoxes() const;
    void setAutoHideBoxes(bool on);
    /// @}
    /// @{ Whether the shape, and the boxes, take their active look while the item is active.
    bool activeAnimation() const;
    void setActiveAnimation(bool on);
    bool activeBoxAnimation() const;
    void setActiveBoxAnimation(bool on);
    /// @}
    /// @{ The mark at the centre, its radius in item units, and the picture of cmCustom.
    TCenterMark centerMark() const;
    void setCenterMark(TCenterMark mark);
    int centerMarkRadius() const;
    void setCenterMarkRadius(int radius);
    QPixmap centerMarkPicture() const;
    void setCenterMarkPicture(const QPixmap& picture);
    /// @}
    /// @{ The cursor over the body.
    QCursor defaultCursor() const;
    void setDefaultCursor(const QCursor& cursor);
    /// @}
    /// @{ The size read-out of the rectangle and the square: on or off, its template (%w, %h,
    /// %l, %t), and its fonts in the two looks.
    bool displayInfo() const;
    void setDisplayInfo(bool on);
    QString displayInfoFormat() const;
    void setDisplayInfoFormat(const QString& format);
    QFont displayFont() const;
    void setDisplayFont(const QFont& font);
    QFont activeDisplayFont() const;
    void setActiveDisplayFont(const QFont& font);
    /// @}
    /// @{ Editor options, as the widgets have them: a width:height ratio kept on resizes (0:
    /// none), the boxes drawn and hit, a grid in the parent's coordinates, staying inside the
    /// parent item's rect (or the scene rect), the keys.
    qreal aspectRatio() const;
    void setAspectRatio(qreal ratio);
    TZelvoBoxes enabledBoxes() const;
    void setEnabledBoxes(TZelvoBoxes boxes);
    qreal snapGrid() const;
    void setSnapGrid(qreal grid);
    bool keepInParent() const;
    void setKeepInParent(bool on);
    bool keyboardSizing() const;
    void setKeyboardSizing(bool on);
    /// @}
    /// @{ Whether a round handle above the top edge turns the item about its centre.
    bool rotatable() const;
    void setRotatable(bool on);
    /// @}
    /// Sets the filter that has the last word on every mouse and key step; an empty one changes nothing.
    void setBoundsFilter(TBoundsFilter filter);

    /// What a point in item coordinates hits, seen from a view at that scale (screen pixels per item unit).
    THitZone hitTest(const QPointF& point, qreal viewScale = 1) const;

    /// @{ QGraphicsItem's.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    /// @}

Q_SIGNALS:
    /// A press on the body, a box or the rotation handle, or a key, starts a gesture; rect in
    /// the parent's coordinates (pos() plus rect()).
    void sizingStarted(const QRectF& rect, const Zelvo::TZelvoGesture& gesture);
    /// The gesture ended (release, Escape, grab lost); after equals before when the rect did not
    /// change: a turn changes rotation() (compare the gesture's startRotation()).  Escape puts
    /// back this item and the other selected items a body drag moved along.
    void sizingFinished(const QRectF& before, const QRectF& after, const Zelvo::TZelvoGesture& gesture);
    /// The rect changed, by a gesture or by code.
    void rectChanged(const QRectF& rect);
    /// @{ The other properties' change signals, one each.
    void penChanged();
    void brushChanged();
    void activePenChanged();
    void activeBrushChanged();
    void boxPenChanged();
    void boxBrushChanged();
    void activeBoxPenChanged();
    void activeBoxBrushChanged();
    void boxSizeChanged();
    void boxPosChanged();
    void autoHideBoxesChanged();
    void activeAnimationChanged();
    void activeBoxAnimationChanged();
    void centerMarkChanged();
    void centerMarkRadiusChanged();
    void centerMarkPictureChanged();
    void defaultCursorChanged();
    void displayInfoChanged();
    void displayInfoFormatChanged();
    void displayFontChanged();
    void activeDisplayFontChanged();
    void aspectRatioChanged();
    void enabledBoxesChanged();
    void snapGridChanged();
    void keepInParentChanged();
    void keyboardSizingChanged();
    void rotatableChanged();
    /// @}

protected:
    /// @{ The gestures, hover and keys.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool sceneEvent(QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    /// @}

private:
    friend class TZelvoShapeItemPrivate;
    std::unique_ptr<TZelvoShapeItemPrivate> d;
};

} // namespace Zelvo
