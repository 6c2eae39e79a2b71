#include "DiagramScene.h"

#include "DiagramCommands.h"

#include <QUndoStack>
#include <algorithm>

using Zelvo::TZelvoBoxes;
using Zelvo::TZelvoShapeItem;

namespace {

// Where an item keeps its shape's id (QGraphicsItem::data).
constexpr int IdKey = 0;
// Every box; each kind keeps those it has.
const TZelvoBoxes AllBoxes = TZelvoBoxes::fromInt(0xff);
// Boxes large enough to grab on a diagram, in screen pixels at every zoom.
constexpr int BoxSize = 7;

int idOf(const QGraphicsItem* item)
{
    return item->data(IdKey).toInt();
}

} // namespace

DiagramScene::DiagramScene(QObject* parent) : QGraphicsScene(parent), m_undoStack(new QUndoStack(this))
{
    connect(this, &QGraphicsScene::selectionChanged, this, &DiagramScene::showHandlesOfSelected);
}

// The items go first, while this class is whole: their removal ends a drag under way, and
// the selection changes.
DiagramScene::~DiagramScene()
{
    disconnect(this, &QGraphicsScene::selectionChanged, this, &DiagramScene::showHandlesOfSelected);
    removeAllItems();
}

QList<Shape> DiagramScene::shapes() const
{
    QList<Shape> shapes;
    for (int id : m_order) shapes << Shapes::shapeOf(m_items.value(id));
    return shapes;
}

void DiagramScene::reset(const QList<Shape>& shapes)
{
    finishGesture();
    m_undoStack->clear();
    removeAllItems();
    for (const Shape& shape : shapes) applyInsert(shapeCount(), newId(), shape);
    clearSelection();
}

TZelvoShapeItem* DiagramScene::insertShape(const Shape& shape)
{
    finishGesture();
    auto* command = new AddShapeCommand(this, shape);
    const int id = command->shapeId();
    m_undoStack->push(command);
    TZelvoShapeItem* item = m_items.value(id);
    clearSelection();
    item->setSelected(true);
    setFocusItem(item);
    return item;
}

void DiagramScene::deleteSelected()
{
    finishGesture();
    QList<int> ids;
    for (const TZelvoShapeItem* item : selectedShapeItems()) ids << idOf(item);
    if (!ids.isEmpty()) m_undoStack->push(new DeleteShapesCommand(this, ids));
}

void DiagramScene::selectAllShapes()
{
    for (TZelvoShapeItem* item : shapeItems()) item->setSelected(true);
}

// The item that runs the drag ends it where it stands when it loses the mouse.
void DiagramScene::finishGesture()
{
    if (QGraphicsItem* grabber = mouseGrabberItem()) grabber->ungrabMouse();
}

QList<TZelvoShapeItem*> DiagramScene::shapeItems() const
{
    QList<TZelvoShapeItem*> items;
    for (int id : m_order) items << m_items.value(id);
    return items;
}

QList<TZelvoShapeItem*> DiagramScene::selectedShapeItems() const
{
    QList<TZelvoShapeItem*> items = shapeItems();
    items.erase(std::remove_if(items.begin(), items.end(), [](const TZelvoShapeItem* item) { return !item->isSelected(); }), items.end());
    return items;
}

Shape DiagramScene::shape(int id) const
{
    const TZelvoShapeItem* item = m_items.value(id);
    return item ? Shapes::shapeOf(item) : Shape();
}

void DiagramScene::applyInsert(int index, int id, const Shape& shape)
{
    TZelvoShapeItem* item = createItem(id, shape);
    m_order.insert(std::clamp(index, 0, shapeCount()), id);
    m_items.insert(id, item);
    restack();
    addItem(item);
}

void DiagramScene::applyRemove(int id)
{
    TZelvoShapeItem* item = m_items.take(id);
    if (!item) return;
    m_order.removeOne(id);
    m_gestures.remove(id);
    // A gesture that its removal ends is no edit of the diagram's.
    item->disconnect(this);
    removeItem(item);
    delete item;
    restack();
}

void DiagramScene::applyGeometry(int id, const ShapeGeometry& geometry)
{
    if (TZelvoShapeItem* item = m_items.value(id)) Shapes::applyGeometry(item, geometry);
}

TZelvoShapeItem* DiagramScene::createItem(int id, const Shape& shape)
{
    auto* item = new TZelvoShapeItem(shape.kind);
    item->setData(IdKey, id);
    Shapes::applyLooks(item, shape);
    Shapes::applyGeometry(item, shape.geometry);
    item->setKeyboardSizing(true);
    item->setBoxSize(BoxSize);
    item->setBoxPen(QPen(QColor(0x1e, 0x6f, 0xd9), 1));
    item->setBoxBrush(Qt::white);
    // Boxes and the rotation handle come with the selection (showHandlesOfSelected).
    item->setEnabledBoxes({});
    item->setRotatable(false);
    connect(item, &TZelvoShapeItem::sizingStarted, this, [this, item] { gestureStarted(item); });
    connect(item, &TZelvoShapeItem::sizingFinished, this,
            [this, item](const QRectF&, const QRectF&, const Zelvo::TZelvoGesture& gesture) { gestureFinished(item, gesture.cancelled()); });
    return item;
}

// The press has already selected the item (Qt's own selection).  A drag of the body moves
// every selected shape with it, so all of them are watched; a box, the handle or a key
// changes the item alone, and the others are found unchanged at the end.
void DiagramScene::gestureStarted(TZelvoShapeItem* item)
{
    Gesture gesture;
    QList<TZelvoShapeItem*> watched{item};
    if (item->isSelected())
        for (TZelvoShapeItem* other : selectedShapeItems())
            if (other != item) watched << other;
    for (const TZelvoShapeItem* shape : std::as_const(watched)) {
        gesture.ids << idOf(shape);
        gesture.atStart << Shapes::geometryOf(shape);
    }
    m_gestures.insert(idOf(item), gesture);
}

// One step for every shape that changed; none when the gesture changed nothing (a click)
// or was cancelled.  Escape puts back the item that runs the gesture, and here the others
// that a body drag moved with it.
void DiagramScene::gestureFinished(TZelvoShapeItem* item, bool cancelled)
{
    const Gesture gesture = m_gestures.take(idOf(item));
    if (cancelled) {
        for (qsizetype i = 0; i < gesture.ids.size(); ++i) applyGeometry(gesture.ids.at(i), gesture.atStart.at(i));
        return;
    }
    QList<int> ids;
    QList<ShapeGeometry> befores, afters;
    for (qsizetype i = 0; i < gesture.ids.size(); ++i) {
        const TZelvoShapeItem* shape = m_items.value(gesture.ids.at(i));
        if (!shape) continue;
        const ShapeGeometry now = Shapes::geometryOf(shape);
        if (now == gesture.atStart.at(i)) continue;
        ids << gesture.ids.at(i);
        befores << gesture.atStart.at(i);
        afters << now;
    }
    if (!ids.isEmpty()) m_undoStack->push(new ChangeGeometryCommand(this, ids, befores, afters));
}

void DiagramScene::showHandlesOfSelected()
{
    for (TZelvoShapeItem* item : shapeItems()) {
        const bool selected = item->isSelected();
        item->setEnabledBoxes(selected ? AllBoxes : TZelvoBoxes());
        item->setRotatable(selected);
    }
}

// Each item's place in m_order is its z value, so that a deleted shape comes back at its place.
void DiagramScene::restack()
{
    for (int i = 0; i < shapeCount(); ++i) m_items.value(m_order.at(i))->setZValue(i);
}

void DiagramScene::removeAllItems()
{
    const QList<int> ids = m_order;
    for (int id : ids) applyRemove(id);
    m_gestures.clear();
}
