#pragma once
// The undo commands, one per user action, named after the shape they change ("Move
// Ellipse") or after how many ("Move 3 Shapes").  Shapes are known by their ids in the
// scene, which stay the same while a deleted shape waits on the stack to come back, so that
// no command holds an item that another has deleted.  Each command is pushed once its edit
// is decided; its first redo() makes the edit or, for a gesture, finds it made.

#include "DiagramShape.h"

#include <QList>
#include <QUndoCommand>

class DiagramScene;

class AddShapeCommand : public QUndoCommand {
public:
    AddShapeCommand(DiagramScene* scene, const Shape& shape);
    void undo() override;
    void redo() override;
    int shapeId() const { return m_id; }

private:
    DiagramScene* m_scene;
    int m_id;
    Shape m_shape;
};

/// Deletes one or several shapes; undo puts each back at its place in the stacking order.
class DeleteShapesCommand : public QUndoCommand {
public:
    DeleteShapesCommand(DiagramScene* scene, const QList<int>& ids);
    void undo() override;
    void redo() override;

private:
    struct Entry {
        int index;
        int id;
        Shape shape;
    };
    DiagramScene* m_scene;
    QList<Entry> m_entries; // by index, ascending
};

/// A move, resize or turn of one or several shapes by one gesture: a drag of the body (all
/// the selected shapes move with it), of a box or of the rotation handle, or a key.
class ChangeGeometryCommand : public QUndoCommand {
public:
    /// ids, befores and afters pair up.
    ChangeGeometryCommand(DiagramScene* scene, const QList<int>& ids, const QList<ShapeGeometry>& befores,
                          const QList<ShapeGeometry>& afters);
    void undo() override;
    void redo() override;

private:
    DiagramScene* m_scene;
    QList<int> m_ids;
    QList<ShapeGeometry> m_befores;
    QList<ShapeGeometry> m_afters;
};
