#include "RegionCommands.h"

#include "RegionModel.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RegionCommands", text);
}

// Key steps merge only with key steps of their own command class, which carry its id.
constexpr int KeyStepId = 1;
constexpr int KeyStepsId = 2;

// "Move Region 3" for one region, "Move 3 Regions" for several (%n, which translations
// give their plural forms).
QString namedAfter(RegionModel* model, const QList<int>& rows, const char* one, const char* several)
{
    if (rows.size() == 1) return tr(one).arg(model->region(rows.first()).label);
    return QCoreApplication::translate("RegionCommands", several, nullptr, int(rows.size()));
}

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

DeleteRegionCommand::DeleteRegionCommand(RegionModel* model, QList<int> rows) : m_model(model), m_rows(std::move(rows))
{
    std::sort(m_rows.begin(), m_rows.end());
    for (int row : std::as_const(m_rows)) m_regions << model->region(row);
    setText(namedAfter(model, m_rows, QT_TRANSLATE_NOOP("RegionCommands", "Delete %1"),
                       QT_TRANSLATE_N_NOOP("RegionCommands", "Delete %n Regions")));
}

// Inserted from the first row up, each lands in its old row again.
void DeleteRegionCommand::undo()
{
    for (int i = 0; i < m_rows.size(); ++i) m_model->applyInsert(m_rows.at(i), m_regions.at(i));
}

// Removed from the last row down, so that the rows still to remove keep their numbers.
void DeleteRegionCommand::redo()
{
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) m_model->applyRemove(m_rows.at(i));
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

RegionRectsCommand::RegionRectsCommand(RegionModel* model, const QList<int>& rows, const QList<QRect>& afters, bool keyStep)
    : m_model(model), m_rows(rows), m_afters(afters), m_keyStep(keyStep), m_resize(false)
{
    for (int i = 0; i < rows.size(); ++i) {
        m_befores << model->region(rows.at(i)).rect;
        m_resize = m_resize || m_befores.last().size() != afters.at(i).size();
    }
    setText(m_resize ? namedAfter(model, rows, QT_TRANSLATE_NOOP("RegionCommands", "Resize %1"),
                                  QT_TRANSLATE_N_NOOP("RegionCommands", "Resize %n Regions"))
                     : namedAfter(model, rows, QT_TRANSLATE_NOOP("RegionCommands", "Move %1"),
                                  QT_TRANSLATE_N_NOOP("RegionCommands", "Move %n Regions")));
}

void RegionRectsCommand::undo()
{
    for (int i = 0; i < m_rows.size(); ++i) m_model->applyRect(m_rows.at(i), m_befores.at(i));
}

void RegionRectsCommand::redo()
{
    for (int i = 0; i < m_rows.size(); ++i) m_model->applyRect(m_rows.at(i), m_afters.at(i));
}

int RegionRectsCommand::id() const
{
    return m_keyStep ? KeyStepsId : -1;
}

bool RegionRectsCommand::mergeWith(const QUndoCommand* other)
{
    const auto* step = static_cast<const RegionRectsCommand*>(other);
    if (step->m_rows != m_rows || step->m_resize != m_resize) return false;
    m_afters = step->m_afters;
    // Steps that lead back to the start leave nothing to undo.
    setObsolete(m_afters == m_befores);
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
