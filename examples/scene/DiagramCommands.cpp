/*
 * Carries out and reverses edits of a diagram's shapes as steps of an undo stack. A command
 * collects what it needs when it is built, while the scene still holds the shapes concerned, and
 * composes its menu text from their kinds. After that undo() and redo() replay the stored values
 * through the scene's apply functions, which push nothing themselves, so a replay adds no step.
 */
#include "DiagramCommands.h"

#include "DiagramScene.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// With the default n of -1 no plural form is chosen and no %n is filled in.
QString tr(const char* text, int n = -1)
{
    return QCoreApplication::translate("DiagramCommands", text, nullptr, n);
}

// "Delete Circle" for one shape, "Delete 3 Shapes" for several (%n, which translations
// give their plural forms).
QString namedAfter(const QList<ShapeKind>& kinds, const char* one, const char* several)
{
    if (kinds.size() == 1) return tr(one).arg(Shapes::kindName(kinds.first()));
    return tr(several, int(kinds.size()));
}

} // namespace

// The id is drawn here and not in redo(), so a repeated redo brings the shape back under the id
// that later commands on the stack refer to.
AddShapeCommand::AddShapeCommand(DiagramScene* scene, const Shape& shape)
    : QUndoCommand(tr("Add %1").arg(Shapes::kindName(shape.kind))), m_scene(scene), m_id(scene->newId()), m_shape(shape)
{
}

void AddShapeCommand::undo()
{
    m_scene->applyRemove(m_id);
}

// On top of the others, as it was added.
void AddShapeCommand::redo()
{
    m_scene->applyInsert(m_scene->shapeCount(), m_id, m_shape);
}

DeleteShapesCommand::DeleteShapesCommand(DiagramScene* scene, const QList<int>& ids) : m_scene(scene)
{
    QList<ShapeKind> kinds;
    for (int id : ids) {
        // The place and looks are read before anything is removed, so the indexes are those of the
        // complete stacking order.
        const Shape shape = scene->shape(id);
        m_entries.append({scene->indexOf(id), id, shape});
        kinds << shape.kind;
    }
    // Ids may come in any order. With B and C deleted from A B C D, inserting B at 1 and then C at
    // 2 restores the order; C first would give A D C, then A B D C.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
    setText(namedAfter(kinds, QT_TRANSLATE_NOOP("DiagramCommands", "Delete %1"), QT_TRANSLATE_N_NOOP("DiagramCommands", "Delete %n Shapes")));
}

// Put back from the lowest place up, each lands at its old place again.
void DeleteShapesCommand::undo()
{
    for (const Entry& entry : std::as_const(m_entries)) m_scene->applyInsert(entry.index, entry.id, entry.shape);
}

void DeleteShapesCommand::redo()
{
    for (const Entry& entry : std::as_const(m_entries)) m_scene->applyRemove(entry.id);
}

ChangeGeometryCommand::ChangeGeometryCommand(DiagramScene* scene, const QList<int>& ids, const QList<ShapeGeometry>& befores,
                                             const QList<ShapeGeometry>& afters)
    : m_scene(scene), m_ids(ids), m_befores(befores), m_afters(afters)
{
    bool turned = false, resized = false;
    QList<ShapeKind> kinds;
    // Rotation outranks size, and size outranks position: a gesture that changes both size and
    // position is named a resize.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        turned = turned || befores.at(i).rotation != afters.at(i).rotation;
        resized = resized || befores.at(i).rect.size() != afters.at(i).rect.size();
        kinds << scene->shape(ids.at(i)).kind;
    }
    if (turned)
        setText(namedAfter(kinds, QT_TRANSLATE_NOOP("DiagramCommands", "Rotate %1"), QT_TRANSLATE_N_NOOP("DiagramCommands", "Rotate %n Shapes")));
    else if (resized)
        setText(namedAfter(kinds, QT_TRANSLATE_NOOP("DiagramCommands", "Resize %1"), QT_TRANSLATE_N_NOOP("DiagramCommands", "Resize %n Shapes")));
    else
        setText(namedAfter(kinds, QT_TRANSLATE_NOOP("DiagramCommands", "Move %1"), QT_TRANSLATE_N_NOOP("DiagramCommands", "Move %n Shapes")));
}

void ChangeGeometryCommand::undo()
{
    for (qsizetype i = 0; i < m_ids.size(); ++i) m_scene->applyGeometry(m_ids.at(i), m_befores.at(i));
}

void ChangeGeometryCommand::redo()
{
    for (qsizetype i = 0; i < m_ids.size(); ++i) m_scene->applyGeometry(m_ids.at(i), m_afters.at(i));
}
