#pragma once
// The diagram: a QGraphicsScene of TZelvoShapeItems, bottom to top, with the undo stack
// that every edit goes through.  The items move, resize and turn themselves; the scene
// watches each gesture (sizingStarted / sizingFinished) and makes it one undo step, for all
// the selected shapes that a body drag moved together.  Only the selected shapes show their
// boxes and rotation handle, so that a diagram reads as a drawing and not as a form.

#include "DiagramShape.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>

class QUndoStack;

class DiagramScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit DiagramScene(QObject* parent = nullptr);
    ~DiagramScene() override;

    QUndoStack* undoStack() const { return m_undoStack; }

    /// Every shape, bottom to top.
    QList<Shape> shapes() const;
    /// A new document of these shapes (checked with Shapes::problem), nothing to undo,
    /// nothing selected.
    void reset(const QList<Shape>& shapes);

    /// @{ The user's edits, one undo step each.
    /// On top of the others, selected alone and with the keyboard's focus.
    Zelvo::TZelvoShapeItem* insertShape(const Shape& shape);
    /// Nothing when nothing is selected.
    void deleteSelected();
    /// @}
    void selectAllShapes();
    /// Ends a drag under way, so that its step is on the stack before the next edit or undo.
    void finishGesture();

    /// The items, bottom to top.
    QList<Zelvo::TZelvoShapeItem*> shapeItems() const;
    QList<Zelvo::TZelvoShapeItem*> selectedShapeItems() const;
    int shapeCount() const { return int(m_order.size()); }

    /// @{ For the commands: shapes by id.
    int newId() { return m_nextId++; }
    int indexOf(int id) const { return int(m_order.indexOf(id)); }
    Shape shape(int id) const;
    void applyInsert(int index, int id, const Shape& shape);
    void applyRemove(int id);
    void applyGeometry(int id, const ShapeGeometry& geometry);
    /// @}

private:
    Zelvo::TZelvoShapeItem* createItem(int id, const Shape& shape);
    void gestureStarted(Zelvo::TZelvoShapeItem* item);
    void gestureFinished(Zelvo::TZelvoShapeItem* item, bool cancelled);
    void showHandlesOfSelected();
    void restack();
    void removeAllItems();

    QUndoStack* m_undoStack;
    QList<int> m_order; // ids, bottom to top
    QHash<int, Zelvo::TZelvoShapeItem*> m_items;
    int m_nextId = 1;
    // The gestures under way, by the id of the shape that runs each (a drag, and a key on
    // another shape meanwhile): every shape it may change, and where each was at its start.
    struct Gesture {
        QList<int> ids;
        QList<ShapeGeometry> atStart;
    };
    QHash<int, Gesture> m_gestures;
};
