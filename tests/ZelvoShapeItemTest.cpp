// The shapes as Graphics View items, driven through a real view's window: moving by the body
// (with Qt's own selection), resizing by each box with the grab offset kept, at several
// zooms, rotation and resizing a turned item, screen-size handles, touch, keys and signals.

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoShapeItem.h>
#include <ZelvoSizingCore.h>
#include <ZelvoSquare.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMetaProperty>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace Zelvo;

// addColumn, QFETCH and QVariant carry values by meta-type, so the two enums used as table columns
// are declared to it here.
Q_DECLARE_METATYPE(TZelvoShapeItem::TZelvoShapeKind)
Q_DECLARE_METATYPE(THitZone)

namespace {

// A scene shown 1:1 (or at a zoom) from its top-left corner, and mouse input through the window.
struct SceneHost {
    // Declared before the view, which takes its address: members are destroyed in reverse order,
    // so the view goes first. The size leaves room for the largest item, 12800 units wide at zoom
    // 1/16, where the whole scene still covers 1250 screen pixels, more than the view shows.
    QGraphicsScene scene{0, 0, 20000, 20000};
    QGraphicsView view{&scene};

    // Shows the view and waits until its window is active, since the tests send mouse events to
    // the native window and give items the key focus.
    explicit SceneHost(qreal zoom = 1)
    {
        // Top-left alignment matters once a scene is smaller than the view, as in
        // gridAndParentOnMoves: centred, its origin would leave the window's corner. Without
        // scroll bars and frame the viewport fills the view.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.setTransform(QTransform::fromScale(zoom, zoom));
        view.resize(1000, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Set after the window is shown, when the scroll ranges fit the final size. With both at
        // 0, scene point p appears at p * zoom, which samePixelsAsWidget needs to grab the same
        // rectangle on both sides.
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
    }
    // A scene point on the window, rounded to a screen pixel.
    QPoint at(QPointF scenePoint) const { return view.viewport()->mapTo(&view, view.mapFromScene(scenePoint)); }
    // The native window exists once the view has been shown, which the constructor has done.
    QWindow* window() { return view.windowHandle(); }
    // Takes window pixels, as at() returns them. The travel comes in two steps, so a result that
    // added up steps instead of measuring from the press would show. The release is at the last
    // move's point and adds no travel.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseMove(window(), from);
        QTest::mousePress(window(), Qt::LeftButton, modifiers, from);
        // Moves that carry the modifiers, as a held Shift does.
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, modifiers, from + (to - from) / 2);
        QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, modifiers, to);
        QTest::mouseRelease(window(), Qt::LeftButton, modifiers, to);
    }
};

// The scene owns the item and deletes it with the host. With the default arguments the item covers
// 200 to 300 on both scene axes, so its centre is (250, 250); the tests' pointer positions are
// built on that.
TZelvoShapeItem* addItem(SceneHost& host, TZelvoShapeItem::TZelvoShapeKind kind, const QRectF& rect = {0, 0, 100, 100},
                         QPointF pos = {200, 200})
{
    auto* item = new TZelvoShapeItem(kind);
    item->setRect(rect);
    item->setPos(pos);
    host.scene.addItem(item);
    return item;
}

// The item's rect in its parent's coordinates, moved by pos alone. Rotation is left out, so a
// turned item gives the rect it would have unturned; keys() relies on this for its turning rows.
QRectF parentRect(const TZelvoShapeItem* item) { return item->rect().translated(item->pos()); }

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data runs before its namesake and
// fills a table; the test then runs once per row, reading the row with QFETCH. Each test builds
// its own item, so rows don't affect one another.
class ZelvoShapeItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void propertiesNotify();
    void moveByBody_data();
    void moveByBody();
    void resizeByBox_data();
    void resizeByBox();
    void severalSelectedMoveTogether();
    void screenSizeHandles_data();
    void screenSizeHandles();
    void rotationHandle_data();
    void rotationHandle();
    void turnedItemResizesAlongItsAxes();
    void touchReachesFurther();
    void keys_data();
    void keys();
    void escapeCancelsDrag();
    void gridAndParentOnMoves();
    void filterDeletesItsItem();
    void samePixelsAsWidget_data();
    void samePixelsAsWidget();
    void cursorFollowsTheTurn_data();
    void cursorFollowsTheTurn();
};

// Works on an item with no scene or view, so it covers what the setters store, apart from any
// mouse handling.
void ZelvoShapeItemTest::defaults()
{
    TZelvoShapeItem item(TZelvoShapeItem::skCirc);
    QCOMPARE(item.kind(), TZelvoShapeItem::skCirc);
    QCOMPARE(item.rect(), QRectF(0, 0, 100, 100));
    QVERIFY(item.flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(item.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QCOMPARE(item.boxSize(), 5);
    QCOMPARE(item.rotatable(), false);
    QCOMPARE(item.enabledBoxes(), TZelvoBoxes(Boxes::hzTopLeft | Boxes::hzTopRight | Boxes::hzBottomLeft | Boxes::hzBottomRight));
    // Rotation turns about this point, so it has to be the rect's centre: (50, 50) for the default
    // 100 by 100.
    QCOMPARE(item.transformOriginPoint(), QPointF(50, 50));
    // Equal sides for the circle, whatever code asks.
    item.setRect(0, 0, 80, 40);
    // The smaller side is what remains of 80 by 40, and of 50 by 40 below. A box drag differs:
    // resizeByBox expects the mean of the two sides.
    QCOMPARE(item.rect(), QRectF(0, 0, 40, 40));
    // As QGraphicsRectItem's: an unturned item keeps its pos.
    item.setPos(100, 100);
    item.setRect(10, 20, 50, 40);
    QCOMPARE(item.pos(), QPointF(100, 100));
    // The corner (10, 20) is kept as given and only the size is evened out, to 40 by 40.
    QCOMPARE(item.rect(), QRectF(10, 20, 40, 40));
    // Values that are no numbers change nothing, and no box is smaller than nothing.
    item.setRect(QRectF(0, 0, qQNaN(), 10));
    // One bad number refuses the whole rect; the valid height of 10 isn't taken over either.
    QCOMPARE(item.rect(), QRectF(10, 20, 40, 40));
    item.setAspectRatio(qInf());
    // The infinite ratio is dropped and the default, 0, stays.
    QCOMPARE(item.aspectRatio(), 0.0);
    item.setBoxSize(-5);
    // A negative size is clamped to 0 rather than refused, which would have left the default 5.
    QCOMPARE(item.boxSize(), 0);
}

// Every writable property of the item's own raises its NOTIFY signal once on a change and
// not at all when set to the same value.
void ZelvoShapeItemTest::propertiesNotify()
{
    // One item takes the writes in turn, so later properties are tested with the earlier values in
    // place.
    TZelvoShapeItem item(TZelvoShapeItem::skRect);
    const QMetaObject* meta = item.metaObject();
    // Values by property name. Each must differ from the property's default, since a write that
    // changes nothing raises no signal and the count of 1 below would fail.
    const QHash<QByteArray, QVariant> values{
        {"rect", QRectF(1, 2, 30, 40)}, {"pen", QPen(Qt::red, 3)}, {"brush", QBrush(Qt::green)},
        {"activePen", QPen(Qt::blue)}, {"activeBrush", QBrush(Qt::yellow)}, {"boxPen", QPen(Qt::red)},
        {"boxBrush", QBrush(Qt::red)}, {"activeBoxPen", QPen(Qt::green)}, {"activeBoxBrush", QBrush(Qt::blue)},
        {"boxSize", 9}, {"boxPos", QVariant::fromValue(dbpOutside)}, {"autoHideBoxes", true},
        {"activeAnimation", true}, {"activeBoxAnimation", true}, {"centerMark", QVariant::fromValue(cmCross)},
        {"centerMarkRadius", 9}, {"defaultCursor", QCursor(Qt::PointingHandCursor)}, {"displayInfo", true},
        {"displayInfoFormat", QStringLiteral("%w")}, {"displayFont", QFont(QStringLiteral("DejaVu Sans"), 20)},
        {"activeDisplayFont", QFont(QStringLiteral("DejaVu Sans"), 21)}, {"aspectRatio", 1.5},
        {"enabledBoxes", QVariant::fromValue(TZelvoBoxes(Boxes::hzTopLeft))}, {"snapGrid", 8.0},
        {"keepInParent", true}, {"keyboardSizing", true}, {"rotatable", true}};
    int checked = 0;
    // Starting at propertyOffset() leaves out the properties inherited from the base classes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A pixmap compares by its cache key: checked below.
        if (!property.isWritable() || QByteArray(property.name()) == "centerMarkPicture") continue;
        QVERIFY2(property.hasNotifySignal(), property.name());
        // A new writable property without a value in the table fails here by name, so it can't be
        // added untested.
        QVERIFY2(values.contains(property.name()), property.name());
        // A fresh spy for each property, so its count starts at 0 and signals from earlier writes
        // don't matter.
        QSignalSpy spy(&item, property.notifySignal());
        QVERIFY2(property.write(&item, values.value(property.name())), property.name());
        QCOMPARE(spy.count(), 1);
        // Writes back what was just read, which equals the current value, so the count has to stay
        // at 1.
        property.write(&item, property.read(&item));
        QCOMPARE(spy.count(), 1);
        ++checked;
    }
    // The check the other way round: a table entry that matches no writable property, such as one
    // left from a renamed property, makes the counts differ.
    QCOMPARE(checked, values.size());
    QSignalSpy picture(&item, &TZelvoShapeItem::centerMarkPictureChanged);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    item.setCenterMarkPicture(pixmap);
    QCOMPARE(picture.count(), 1);
}

void ZelvoShapeItemTest::moveByBody_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("1:1") << 1.0;
    QTest::newRow("zoomed in 2") << 2.0;
    QTest::newRow("zoomed out 2") << 0.5;
}

// The press is in the middle of the item, clear of the boxes even at zoom 0.5, where the item is
// 50 screen pixels wide and its edges are 25 away.
void ZelvoShapeItemTest::moveByBody()
{
    QFETCH(qreal, zoom);
    SceneHost host(zoom);
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    QSignalSpy started(item, &TZelvoShapeItem::sizingStarted);
    QSignalSpy finished(item, &TZelvoShapeItem::sizingFinished);
    const QPoint from = host.at({250, 250});
    host.drag(from, from + QPoint(40, 20));
    // Screen travel divided by the zoom gives scene travel: 40 pixels are 20 units at zoom 2 and
    // 80 units at zoom 0.5.
    QCOMPARE(item->pos(), QPointF(200 + 40 / zoom, 200 + 20 / zoom));
    // A move changes pos and leaves the rect alone; a resize of an unturned item does the reverse,
    // as resizeByBox checks.
    QCOMPARE(item->rect(), QRectF(0, 0, 100, 100));
    QVERIFY(item->isSelected());
    QCOMPARE(started.count(), 1);
    // The first argument is the rect in the parent's coordinates, as it was before the move.
    QCOMPARE(started.at(0).at(0).toRectF(), QRectF(200, 200, 100, 100));
    QCOMPARE(started.at(0).at(1).value<TZelvoGesture>().zone(), hzBody);
    QCOMPARE(finished.count(), 1);
    // Here the second argument is the rect reached, again in the parent's coordinates; the third,
    // used in other tests, is the gesture.
    QCOMPARE(finished.at(0).at(1).toRectF(), parentRect(item));
}

// Each box of each kind, pressed 2 screen pixels inside its point: the box follows the
// pointer with that offset kept, so the rect grows by the pointer's travel exactly.
void ZelvoShapeItemTest::resizeByBox_data()
{
    QTest::addColumn<TZelvoShapeItem::TZelvoShapeKind>("kind");
    QTest::addColumn<THitZone>("zone");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QRectF>("expected");
    // A rect (0, 0, 100, 100) at (200, 200); the pointer travels (+20, +10) screen pixels.
    for (qreal zoom : {1.0, 2.0}) {
        const QByteArray z = zoom == 1 ? " 1:1" : " zoom 2";
        // Expected travel in scene units: (20, 10) at 1:1 and (10, 5) at zoom 2.
        const qreal dx = 20 / zoom, dy = 10 / zoom;
        QTest::newRow("rect bottom-right" + z) << TZelvoShapeItem::skRect << hzBottomRight << zoom << QRectF(0, 0, 100 + dx, 100 + dy);
        // The dragged corner moves the rect's own origin, with pos unchanged, and the size shrinks
        // by the same amount, so the bottom-right corner stays at (100, 100).
        QTest::newRow("rect top-left" + z) << TZelvoShapeItem::skRect << hzTopLeft << zoom << QRectF(dx, dy, 100 - dx, 100 - dy);
        QTest::newRow("rect top-middle" + z) << TZelvoShapeItem::skRect << hzTopMiddle << zoom << QRectF(0, dy, 100, 100 - dy);
        QTest::newRow("rect middle-right" + z) << TZelvoShapeItem::skRect << hzMiddleRight << zoom << QRectF(0, 0, 100 + dx, 100);
        QTest::newRow("ellipse bottom-middle" + z) << TZelvoShapeItem::skEllipse << hzBottomMiddle << zoom
                                                 << QRectF(0, 0, 100, 100 + dy);
        QTest::newRow("ellipse middle-left" + z) << TZelvoShapeItem::skEllipse << hzMiddleLeft << zoom
                                               << QRectF(dx, 0, 100 - dx, 100);
        // Equal sides: the mean of the proposed width and height.
        QTest::newRow("square bottom-right" + z) << TZelvoShapeItem::skSquare << hzBottomRight << zoom
                                               << QRectF(0, 0, 100 + (dx + dy) / 2, 100 + (dx + dy) / 2);
        // At 1:1 the pointer proposes a width of 120 and a height of 90, whose mean is 105. The
        // bottom-left corner stays fixed, so the top goes to -5: -5 + 105 is again 100.
        QTest::newRow("circle top-right" + z) << TZelvoShapeItem::skCirc << hzTopRight << zoom
                                            << QRectF(0, (dy - dx) / 2, 100 + (dx - dy) / 2, 100 + (dx - dy) / 2);
    }
}

void ZelvoShapeItemTest::resizeByBox()
{
    QFETCH(TZelvoShapeItem::TZelvoShapeKind, kind);
    QFETCH(THitZone, zone);
    QFETCH(qreal, zoom);
    QFETCH(QRectF, expected);
    SceneHost host(zoom);
    TZelvoShapeItem* item = addItem(host, kind);
    const QRectF r = parentRect(item);
    // The box's point on the item: the left or right edge for the outer columns, else the middle;
    // the next line does the same for rows.
    const qreal x = ColumnOf(zone) == TZelvoSide::Start ? r.left() : ColumnOf(zone) == TZelvoSide::End ? r.right() : r.center().x();
    const qreal y = RowOf(zone) == TZelvoSide::Start ? r.top() : RowOf(zone) == TZelvoSide::End ? r.bottom() : r.center().y();
    // Steps towards the item's inside: back from a right or bottom edge, forward otherwise. For a
    // middle row or column it is a small step along the edge, still within the box.
    const QPoint inside(ColumnOf(zone) == TZelvoSide::End ? -2 : 2, RowOf(zone) == TZelvoSide::End ? -2 : 2);
    const QPoint from = host.at({x, y}) + inside;
    // Maps the pressed pixel back through viewport, scene and item, and checks that it hits the
    // intended box. A failure here points to the hit test, one further down to the resize.
    QCOMPARE(item->hitTest(item->mapFromScene(host.view.mapToScene(host.view.viewport()->mapFrom(&host.view, from))), zoom), zone);
    QSignalSpy finished(item, &TZelvoShapeItem::sizingFinished);
    host.drag(from, from + QPoint(20, 10));
    QCOMPARE(item->rect(), expected);
    QCOMPARE(item->pos(), QPointF(200, 200));
    // The size goes into the rect, not into a scale, which would also widen the outline and the
    // boxes.
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(2).value<TZelvoGesture>().zone(), zone);
}

// Qt's own selection: Ctrl-click adds, and a drag of one moves all selected items.
void ZelvoShapeItemTest::severalSelectedMoveTogether()
{
    // The items cover (100, 100) to (200, 200) and (400, 100) to (500, 160), so the two clicks
    // land in their middles.
    SceneHost host;
    TZelvoShapeItem* a = addItem(host, TZelvoShapeItem::skRect, {0, 0, 100, 100}, {100, 100});
    TZelvoShapeItem* b = addItem(host, TZelvoShapeItem::skEllipse, {0, 0, 100, 60}, {400, 100});
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, host.at({150, 150}));
    QTest::mouseClick(host.window(), Qt::LeftButton, Qt::ControlModifier, host.at({450, 130}));
    QVERIFY(a->isSelected() && b->isSelected());
    // A plain press on an item that is already selected keeps the selection, so both items take
    // the travel of (30, 20).
    host.drag(host.at({150, 150}), host.at({180, 170}));
    QCOMPARE(a->pos(), QPointF(130, 120));
    QCOMPARE(b->pos(), QPointF(430, 120));
    // Escape puts back both, the one dragged and the one moved along.
    a->setFlag(QGraphicsItem::ItemIsFocusable);
    // After the first drag item a covers (130, 120) to (230, 220), so this point is again in its
    // body.
    const QPoint from = host.at({180, 170});
    QTest::mouseMove(host.window(), from);
    QTest::mousePress(host.window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(host.window(), from + QPoint(40, 30));
    QCOMPARE(b->pos(), QPointF(470, 150));
    // The scene sends keys to its focus item, and setFocus() does nothing for an item without the
    // focusable flag set above.
    a->setFocus();
    QTest::keyClick(host.view.viewport(), Qt::Key_Escape);
    // The button is released at the moved position after Escape, so the checks below also show
    // that the release doesn't bring the move back.
    QTest::mouseRelease(host.window(), Qt::LeftButton, {}, from + QPoint(40, 30));
    QCOMPARE(a->pos(), QPointF(130, 120));
    QCOMPARE(b->pos(), QPointF(430, 120));
    // A rubber band finds an item by its outline and its boxes' reach, not by its margins.
    TZelvoShapeItem* circle = addItem(host, TZelvoShapeItem::skCirc, {0, 0, 100, 100}, {200, 400});
    // The band ends at (185, 385), 15 short of the circle's corner at (200, 400) on both axes. The
    // second band ends 5 short, within the reach of the corner box.
    QVERIFY(!host.scene.items(QRectF(100, 300, 85, 85), Qt::IntersectsItemShape).contains(circle));
    QVERIFY(host.scene.items(QRectF(100, 300, 95, 95), Qt::IntersectsItemShape).contains(circle));
}

// Boxes keep their screen size: 10 screen pixels inside a corner is the body at every zoom,
// 3 inside is the box.
void ZelvoShapeItemTest::screenSizeHandles_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("inside");
    QTest::addColumn<THitZone>("zone");
    for (qreal zoom : {1.0 / 16, 0.5, 1.0, 2.0, 16.0}) {
        QTest::addRow("zoom %g, 10 px in", zoom) << zoom << 10 << hzBody;
        QTest::addRow("zoom %g, 3 px in", zoom) << zoom << 3 << hzBottomRight;
    }
}

// Checks the hit test on an item alone, then drags the same corner in a real view.
void ZelvoShapeItemTest::screenSizeHandles()
{
    QFETCH(qreal, zoom);
    QFETCH(int, inside);
    QFETCH(THitZone, zone);
    // 800 screen pixels wide at every zoom.
    const qreal side = 800 / zoom;
    TZelvoShapeItem item(TZelvoShapeItem::skRect);
    item.setRect(0, 0, side, side);
    const QPointF corner(side, side);
    // hitTest takes item coordinates, so the screen distance is divided by the zoom: 10 pixels are
    // 160 units at zoom 1/16 and 0.625 at zoom 16.
    QCOMPARE(item.hitTest(corner - QPointF(inside, inside) / zoom, zoom), zone);
    // Exact at extreme zoom: a drag of the corner by 20 screen pixels adds 20 / zoom, no jump.
    SceneHost host(zoom);
    auto* shape = addItem(host, TZelvoShapeItem::skRect, {0, 0, side, side}, {0, 0});
    // The corner is at screen pixel (800, 800), just below a window 800 high. One pixel back, at
    // (799, 799), the press is still inside the window.
    const QPoint from = host.at(corner) - QPoint(1, 1);
    QTest::mouseMove(host.window(), from);
    QTest::mousePress(host.window(), Qt::LeftButton, {}, from);
    // A move without travel: had the box jumped to the pointer, the rect would have lost the one
    // pixel of grab offset.
    QTest::mouseMove(host.window(), from);
    QCOMPARE(shape->rect(), QRectF(0, 0, side, side));
    // This goes below the window's bottom edge; the item still gets the move because it holds the
    // mouse from the press until the release.
    QTest::mouseMove(host.window(), from + QPoint(20, 20));
    QTest::mouseRelease(host.window(), Qt::LeftButton, {}, from + QPoint(20, 20));
    // 12800 + 320 at zoom 1/16, and 50 + 1.25 at zoom 16.
    QCOMPARE(shape->rect().width(), side + 20 / zoom);
}

void ZelvoShapeItemTest::rotationHandle_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<qreal>("rotation");
    // The centre is at (250, 250).
    QTest::newRow("to the right: a quarter turn") << QPointF(400, 250) << false << 90.0;
    QTest::newRow("below: half a turn") << QPointF(250, 400) << false << 180.0;
    // The angle runs clockwise from straight up. Scene y grows downwards, hence the sine for x and
    // minus the cosine for y, 100 units from the centre.
    QTest::newRow("37 degrees") << QPointF(250 + 100 * std::sin(qDegreesToRadians(37.0)), 250 - 100 * std::cos(qDegreesToRadians(37.0)))
                                << false << 37.0;
    // The same pointer position as the row above, so the held Shift alone makes the difference.
    QTest::newRow("37 degrees, Shift snaps to 30") << QPointF(250 + 100 * std::sin(qDegreesToRadians(37.0)),
                                                              250 - 100 * std::cos(qDegreesToRadians(37.0)))
                                                   << true << 30.0;
}

void ZelvoShapeItemTest::rotationHandle()
{
    QFETCH(QPointF, to);
    QFETCH(bool, shift);
    QFETCH(qreal, rotation);
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    // The rotation handle has to be switched on: defaults() shows that a new item isn't rotatable.
    item->setRotatable(true);
    QSignalSpy started(item, &TZelvoShapeItem::sizingStarted);
    // The handle: 3 box sizes above the middle of the top edge.
    const QPoint handle = host.at({250, 200 - 15});
    QCOMPARE(item->hitTest(item->mapFromScene(QPointF(250, 185))), hzRotation);
    host.drag(handle, host.at(to), shift ? Qt::ShiftModifier : Qt::NoModifier);
    // The target is rounded to a whole pixel, up to about 0.7 pixels off. At 100 pixels from the
    // centre that is 0.4 degrees, within the limit of 0.6.
    QVERIFY2(std::abs(item->rotation() - rotation) < 0.6, qPrintable(QString::number(item->rotation())));
    QCOMPARE(started.at(0).at(1).value<TZelvoGesture>().zone(), hzRotation);
    // About the centre: it stays where it was.
    QCOMPARE(item->mapToScene(item->rect().center()), QPointF(250, 250));
}

// Turned by 30 degrees, the bottom-right box follows the pointer along the item's own axes,
// the top-left corner stays where it is in the scene, and the item still turns about its centre.
void ZelvoShapeItemTest::turnedItemResizesAlongItsAxes()
{
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    item->setRotation(30);
    const QPointF topLeft = item->mapToScene(item->rect().topLeft());
    // One unit inside the corner along the item's own axes, then mapped to the scene, so the press
    // is on the box however the item is turned.
    const QPointF corner = item->mapToScene(item->rect().bottomRight() - QPointF(1, 1));
    // 40 units along the item's x axis, on screen.
    const QPointF along = item->mapToScene(QPointF(40, 0)) - item->mapToScene(QPointF(0, 0));
    host.drag(host.at(corner), host.at(corner + along));
    // Both ends of the drag are rounded to whole pixels, hence a tolerance of 1.5 units. The
    // height must stay at 100, since the pointer moved along the item's x axis.
    QVERIFY2(std::abs(item->rect().width() - 140) < 1.5, qPrintable(QString::number(item->rect().width())));
    QVERIFY2(std::abs(item->rect().height() - 100) < 1.5, qPrintable(QString::number(item->rect().height())));
    // The hard part of resizing a turned item: the new width moves the centre it turns about. From
    // (50, 50) to (70, 50), with pos left alone, this corner would shift by about (2.7, -10), so
    // pos has to make up for it.
    const QPointF stayed = item->mapToScene(item->rect().topLeft());
    QVERIFY2(QLineF(stayed, topLeft).length() < 1e-6, "the opposite corner moved");
    QCOMPARE(item->transformOriginPoint(), item->rect().center());
    QCOMPARE(item->rotation(), 30.0);
}

// A finger finds the box 8 pixels off its point, where the mouse finds the body.
void ZelvoShapeItemTest::touchReachesFurther()
{
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    // 8 pixels inside the bottom-right corner at (300, 300), beyond a mouse's reach with boxes of
    // 5.
    const QPoint near = host.at({292, 292});
    // Qt keeps the devices it is told of until the end; one for the whole run.
    static QPointingDevice* device = QTest::createTouchDevice();
    // Each touchEvent() sequence is sent when its temporary object is destroyed at the end of the
    // statement, so press, move and release arrive as three events.
    QTest::touchEvent(host.window(), device).press(0, near);
    QTest::touchEvent(host.window(), device).move(0, near + QPoint(20, 10));
    QTest::touchEvent(host.window(), device).release(0, near + QPoint(20, 10));
    QCOMPARE(item->rect(), QRectF(0, 0, 120, 110));
    QCOMPARE(item->pos(), QPointF(200, 200));
    // The touch drag has put the corner at (320, 310). The same pixel is now 28 and 18 inside it,
    // and the mouse moves the body by (20, 10) without resizing.
    host.drag(near, near + QPoint(20, 10));
    QCOMPARE(item->pos(), QPointF(220, 210));
    QCOMPARE(item->rect(), QRectF(0, 0, 120, 110));
}

// The expected rect is in the parent's coordinates, as parentRect() gives it. Arrows move by 1,
// with Ctrl by 10, and with Shift they resize.
void ZelvoShapeItemTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("rotation");
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QRectF(201, 200, 100, 100) << 0.0;
    QTest::newRow("up, ctrl") << int(Qt::Key_Up) << int(Qt::ControlModifier) << QRectF(200, 190, 100, 100) << 0.0;
    QTest::newRow("shift+down resizes") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QRectF(200, 200, 100, 101) << 0.0;
    QTest::newRow("] turns 15") << int(Qt::Key_BracketRight) << 0 << QRectF(200, 200, 100, 100) << 15.0;
    // The angle wraps round to stay positive: 15 back from 0 is 345, not -15.
    QTest::newRow("[ turns back") << int(Qt::Key_BracketLeft) << 0 << QRectF(200, 200, 100, 100) << 345.0;
    // With Shift held the key arrives as a brace, not a bracket, so the item has to know both key
    // codes.
    QTest::newRow("shift+] turns 1") << int(Qt::Key_BraceRight) << int(Qt::ShiftModifier) << QRectF(200, 200, 100, 100) << 1.0;
}

void ZelvoShapeItemTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRectF, rect);
    QFETCH(qreal, rotation);
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    item->setKeyboardSizing(true);
    item->setRotatable(true);
    // setFocus() ignores an item that isn't focusable, and no flag is set here as in
    // escapeCancelsDrag, so the setters above have to have made it focusable.
    item->setFocus();
    QSignalSpy finished(item, &TZelvoShapeItem::sizingFinished);
    QTest::keyClick(host.view.viewport(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(parentRect(item), rect);
    QCOMPARE(item->rotation(), rotation);
    // One key press is a whole gesture of its own and reports its end once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(2).value<TZelvoGesture>().byKey());
}

void ZelvoShapeItemTest::escapeCancelsDrag()
{
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    item->setFlag(QGraphicsItem::ItemIsFocusable);
    QSignalSpy finished(item, &TZelvoShapeItem::sizingFinished);
    // One pixel inside the bottom-right corner, so the drag is a resize; the cancel has to put
    // back the rect.
    const QPoint from = host.at({299, 299});
    QTest::mouseMove(host.window(), from);
    QTest::mousePress(host.window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(host.window(), from + QPoint(30, 30));
    QCOMPARE(item->rect(), QRectF(0, 0, 130, 130));
    item->setFocus();
    QTest::keyClick(host.view.viewport(), Qt::Key_Escape);
    // Escape restores the rect at once, while the mouse button is still down.
    QCOMPARE(item->rect(), QRectF(0, 0, 100, 100));
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(2).value<TZelvoGesture>().cancelled());
    // The rest of the drag, after the cancel. It must neither resize nor turn into a move of the
    // body, and the release must not report a second end.
    QTest::mouseMove(host.window(), from + QPoint(60, 60));
    QTest::mouseRelease(host.window(), Qt::LeftButton, {}, from + QPoint(60, 60));
    QCOMPARE(item->rect(), QRectF(0, 0, 100, 100));
    QCOMPARE(item->pos(), QPointF(200, 200));
    QCOMPARE(finished.count(), 1);
}

// The user's moves snap to the grid and stay in the scene rect; code places freely.
void ZelvoShapeItemTest::gridAndParentOnMoves()
{
    SceneHost host;
    // The limit for setKeepInParent, as the item has no parent item. It is smaller than the view,
    // so the pointer can go past its edge and stay in the window.
    host.scene.setSceneRect(0, 0, 500, 500);
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    item->setSnapGrid(25);
    item->setKeepInParent(true);
    // Proposes (211, 212). The nearest multiple of 25 is 200 on both axes, so the item stays.
    host.drag(host.at({250, 250}), host.at({261, 262}));
    QCOMPARE(item->pos(), QPointF(200, 200));
    // Proposes x = 214, which is 11 from 225 and 14 from 200, so it snaps forward.
    host.drag(host.at({250, 250}), host.at({264, 250}));
    QCOMPARE(item->pos(), QPointF(225, 200));
    // Starts from the item's new centre and proposes x = 825. The scene's right edge at 500 less
    // the width of 100 leaves 400.
    host.drag(host.at({275, 250}), host.at({875, 250}));
    QCOMPARE(item->pos(), QPointF(400, 200));
    // 451 is off the grid and puts the right edge at 551, outside the scene rect; setPos() from
    // code takes it as it is.
    item->setPos(451, 3);
    QCOMPARE(item->pos(), QPointF(451, 3));
}

// A filter, or a slot, that deletes its item during a drag ends the drag without a crash.
void ZelvoShapeItemTest::filterDeletesItsItem()
{
    SceneHost host;
    // QPointer turns null when the item is deleted. That makes the final check possible, and
    // should the filter run again it would delete a null pointer, which does nothing.
    QPointer<TZelvoShapeItem> item = addItem(host, TZelvoShapeItem::skRect);
    item->setBoundsFilter([&item](const QRectF& proposed, const TZelvoGesture&) {
        delete item.data();
        return proposed;
    });
    // A press on the corner box, so the filter runs during a resize. The moves and the release
    // after the deletion reach a scene without the item.
    const QPoint from = host.at({299, 299});
    host.drag(from, from + QPoint(30, 30));
    QVERIFY(!item);
    QPointer<TZelvoShapeItem> other = addItem(host, TZelvoShapeItem::skEllipse);
    // Deletes the sender inside its own signal, so the code that emitted it must not touch the
    // item afterwards. Here the drag is a move and the deletion comes at its start.
    connect(other.data(), &TZelvoShapeItem::sizingStarted, other.data(), [&other] { delete other.data(); });
    host.drag(host.at({250, 250}), host.at({260, 260}));
    QVERIFY(!other);
}

void ZelvoShapeItemTest::samePixelsAsWidget_data()
{
    QTest::addColumn<TZelvoShapeItem::TZelvoShapeKind>("kind");
    QTest::addColumn<TDragBoxPos>("boxPos");
    const QPair<const char*, TZelvoShapeItem::TZelvoShapeKind> kinds[] = {
        {"rect", TZelvoShapeItem::skRect}, {"square", TZelvoShapeItem::skSquare},
        {"circ", TZelvoShapeItem::skCirc}, {"ellipse", TZelvoShapeItem::skEllipse}};
    // With the four kinds this gives twelve rows.
    const QPair<const char*, TDragBoxPos> positions[] = {{"inside", dbpInside}, {"middle", dbpMiddle}, {"outside", dbpOutside}};
    for (const auto& [kindName, kind] : kinds)
        for (const auto& [posName, pos] : positions) QTest::addRow("%s, %s", kindName, posName) << kind << pos;
}

// At scale 1 an item in a scene shows exactly the pixels of the widget of its kind, size and
// settings; a resize keeps its outline one pixel wide.
void ZelvoShapeItemTest::samePixelsAsWidget()
{
    QFETCH(TZelvoShapeItem::TZelvoShapeKind, kind);
    QFETCH(TDragBoxPos, boxPos);
    // Used behind both the widget and the item, so pixels that the shape leaves uncovered, such as
    // a circle's corners, compare equal too.
    const QColor background(0x20, 0x40, 0x60);
    const bool square = kind == TZelvoShapeItem::skSquare || kind == TZelvoShapeItem::skCirc;
    // Square and circle get equal sides, as their kinds would change the size otherwise; the
    // others get 120 by 90, so that a mix-up of width and height shows.
    const QRect bounds(20, 20, 120, square ? 120 : 90);
    QWidget window;
    window.resize(300, 300);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // The four widgets share this base class, so one set of calls below configures them. The
    // window is the parent and deletes the control.
    TZelvoSizingShape* control = nullptr;
    switch (kind) {
    case TZelvoShapeItem::skRect: control = new TZelvoRect(&window); break;
    case TZelvoShapeItem::skSquare: control = new TZelvoSquare(&window); break;
    case TZelvoShapeItem::skCirc: control = new TZelvoCirc(&window); break;
    case TZelvoShapeItem::skEllipse: control = new TZelvoEllipse(&window); break;
    }
    control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    control->SetBoxPos(boxPos);
    control->SetCenterMark(cmCross);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbed through the window, so the background is included. Both images are converted to one
    // format, which lets the raw pixel values be compared.
    const QImage widgetPixels = window.grab(bounds).toImage().convertToFormat(QImage::Format_RGB32);

    SceneHost host;
    host.view.setBackgroundBrush(background);
    // The rect starts at (0, 0) and pos carries the offset. At 1:1 scene and viewport coordinates
    // agree, so the same bounds cut out the item below.
    TZelvoShapeItem* item = addItem(host, kind, QRectF(0, 0, bounds.width(), bounds.height()), bounds.topLeft());
    item->setBoxPos(boxPos);
    item->setCenterMark(cmCross);
    const QImage itemPixels = host.view.viewport()->grab(bounds).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(itemPixels.size(), widgetPixels.size());
    for (int y = 0; y < widgetPixels.height(); ++y)
        for (int x = 0; x < widgetPixels.width(); ++x)
            if (itemPixels.pixel(x, y) != widgetPixels.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): item %3, widget %4").arg(x).arg(y)
                                     .arg(itemPixels.pixel(x, y), 0, 16).arg(widgetPixels.pixel(x, y), 0, 16)));
    // The rest reads single pixels of a straight top edge, which is done for the rect kind.
    if (kind != TZelvoShapeItem::skRect) return;
    // Resized, the outline is still one pixel: the top edge's row is black, the next one the fill.
    item->setRect(0, 0, 180, 150);
    const QImage resized = host.view.viewport()->grab(QRect(20, 20, 180, 150)).toImage();
    // How far the outline lies inside the item's rect: 0 with the boxes inside it, half the box
    // size, rounded down to 2, with them centred on it, and the full 5 with them outside.
    const int inset = boxPos == dbpInside ? 0 : boxPos == dbpMiddle ? 2 : 5;
    // Column 60 lies between the corner box and the middle of the edge at 90, so no box covers the
    // outline there.
    QCOMPARE(resized.pixelColor(60, inset), QColor(Qt::black));
    QCOMPARE(resized.pixelColor(60, inset + 1), QColor(Qt::white));
    QCOMPARE(item->scale(), 1.0);
}

void ZelvoShapeItemTest::cursorFollowsTheTurn_data()
{
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<THitZone>("zone");
    QTest::addColumn<int>("cursor");
    QTest::newRow("bottom-right") << 0.0 << hzBottomRight << int(Qt::SizeFDiagCursor);
    // The corner points down and to the right; 45 degrees clockwise makes that straight down.
    QTest::newRow("bottom-right, a quarter turned: nearest vertical") << 45.0 << hzBottomRight << int(Qt::SizeVerCursor);
    QTest::newRow("middle-right, turned 90") << 90.0 << hzMiddleRight << int(Qt::SizeVerCursor);
    // The box points up, and turned by 60 degrees it is 15 from the up-right diagonal but 30 from
    // horizontal, so the diagonal cursor is nearest.
    QTest::newRow("top-middle, turned 60: nearest the other diagonal") << 60.0 << hzTopMiddle << int(Qt::SizeBDiagCursor);
    QTest::newRow("the body") << 30.0 << hzBody << int(Qt::SizeAllCursor);
}

// Each box shows the size cursor nearest its direction on screen, however the item is turned.
void ZelvoShapeItemTest::cursorFollowsTheTurn()
{
    QFETCH(qreal, rotation);
    QFETCH(THitZone, zone);
    QFETCH(int, cursor);
    SceneHost host;
    TZelvoShapeItem* item = addItem(host, TZelvoShapeItem::skRect);
    item->setRotation(rotation);
    const QRectF r = item->rect();
    // A point one unit inside the box in the item's own coordinates; mapToScene below adds the
    // turn. The last branch serves the top-middle box, so a row for a further zone needs a branch
    // of its own.
    const QPointF local = zone == hzBody ? r.center() : zone == hzBottomRight ? r.bottomRight() - QPointF(1, 1)
                        : zone == hzMiddleRight                        ? QPointF(r.right() - 1, r.center().y())
                                                                       : QPointF(r.center().x(), r.top() + 1);
    // No button is pressed: hovering is enough to set the cursor, which is then read from the item
    // itself.
    QTest::mouseMove(host.window(), host.at(item->mapToScene(local)));
    QCOMPARE(int(item->cursor().shape()), cursor);
}

// The tests use widgets, so the main function made here has to create a QApplication. The moc
// output is included below because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(ZelvoShapeItemTest)
#include "ZelvoShapeItemTest.moc"
