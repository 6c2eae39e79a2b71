/*
 * Makes edits of the region list undoable. Each command stores a row and what it needs to go both
 * ways, either a copy of the region or an old and a new value. QUndoStack runs redo() on push, so
 * the constructors read the old state first.
 */
#include "RegionCommands.h"

#include "RegionModel.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RegionCommands", text);
}

// Key steps merge only with key steps, which all carry this id.
constexpr int KeyStepId = 1;

} // namespace

AddRegionCommand::AddRegionCommand(RegionModel* model, int row, const Region& region)
    : QUndoCommand(tr("Add %1").arg(region.label)), m_model(model), m_row(row), m_region(region)
{
}

void AddRegionCommand::undo()
{
    m_model->applyRemove(m_row);
}

void AddRegionCommand::redo()
{
    m_model->applyInsert(m_row, m_region);
}

// The region is copied while it still exists, since undo() puts back all of it. The text is set in
// the body because it comes from that copy.
DeleteRegionCommand::DeleteRegionCommand(RegionModel* model, int row)
    : m_model(model), m_row(row), m_region(model->region(row))
{
    setText(tr("Delete %1").arg(m_region.label));
}

void DeleteRegionCommand::undo()
{
    m_model->applyInsert(m_row, m_region);
}

void DeleteRegionCommand::redo()
{
    m_model->applyRemove(m_row);
}

RegionRectCommand::RegionRectCommand(RegionModel* model, int row, const QRect& after, bool keyStep)
    : m_model(model), m_row(row), m_before(model->region(row).rect), m_after(after), m_keyStep(keyStep),
      m_resize(m_before.size() != after.size())
{
    setText((m_resize ? tr("Resize %1") : tr("Move %1")).arg(model->region(row).label));
}

void RegionRectCommand::undo()
{
    m_model->applyRect(m_row, m_before);
}

void RegionRectCommand::redo()
{
    m_model->applyRect(m_row, m_after);
}

int RegionRectCommand::id() const
{
    return m_keyStep ? KeyStepId : -1;
}

// The stack calls this only for equal ids, so the cast holds, and after the newer step has run, so
// only the end value needs updating. Steps from x 10 to 11 and from 11 to 12 become one from 10 to
// 12.
bool RegionRectCommand::mergeWith(const QUndoCommand* other)
{
    const auto* step = static_cast<const RegionRectCommand*>(other);
    if (step->m_row != m_row || step->m_resize != m_resize) return false;
    m_after = step->m_after;
    // Steps that lead back to the start leave nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

RenameRegionCommand::RenameRegionCommand(RegionModel* model, int row, const QString& label)
    : QUndoCommand(tr("Rename %1").arg(model->region(row).label)), m_model(model), m_row(row),
      m_before(model->region(row).label), m_after(label)
{
}

void RenameRegionCommand::undo()
{
    m_model->applyLabel(m_row, m_before);
}

void RenameRegionCommand::redo()
{
    m_model->applyLabel(m_row, m_after);
}
