/*
 * Holds the regions as a table and turns each user edit into an undo command. An edit is checked
 * first; a refused one emits editRefused() and leaves the regions alone. An accepted one that
 * changes something is pushed on the undo stack, whose push() runs the command's redo() at once,
 * and that comes back through an apply...() function. Those functions alone tell the views about a
 * single edit, so doing, undoing and redoing all take the same path. Only reset() replaces the
 * regions outside the stack.
 */
#include "RegionModel.h"

#include "RegionCommands.h"

#include <QUndoStack>
#include <algorithm>

RegionModel::RegionModel(QObject* parent) : QAbstractTableModel(parent), m_undoStack(new QUndoStack(this)) {}

void RegionModel::reset(const QSize& imageSize, const QList<Region>& regions)
{
    beginResetModel();
    m_imageSize = imageSize;
    m_regions = regions;
    endResetModel();
    // The old commands hold row numbers of the previous document, so none may outlive its regions.
    m_undoStack->clear();
}

// ---- the user's edits ----

int RegionModel::addRegion(RegionKind kind, const QRect& rect)
{
    // Labelled before the check, because the refusal names the region by this label.
    const Region region{Regions::nextLabel(m_regions), kind, rect};
    const QString problem = Regions::problem(kind, rect, m_imageSize);
    if (!problem.isEmpty()) {
        Q_EMIT editRefused(tr("%1 not added: %2").arg(region.label, problem));
        return -1;
    }
    // The size before the push is the row the new region gets at the end.
    const int row = int(m_regions.size());
    m_undoStack->push(new AddRegionCommand(this, row, region));
    return row;
}

void RegionModel::deleteRegions(const QList<int>& rows)
{
    // Rows out of range and repeats are dropped, since the command needs distinct rows: with 4
    // regions, {2, 2, 9} becomes {2}.
    QList<int> valid;
    for (int row : rows)
        if (row >= 0 && row < m_regions.size() && !valid.contains(row)) valid << row;
    if (!valid.isEmpty()) m_undoStack->push(new DeleteRegionCommand(this, valid));
}

bool RegionModel::changeRegionRect(int row, const QRect& rect, Change change)
{
    // Unlike in changeRegionRects(), the row is not checked here: the caller must pass an existing
    // one.
    const Region& region = m_regions.at(row);
    const QString problem = Regions::problem(region.kind, rect, m_imageSize);
    if (!problem.isEmpty()) {
        refuse(row, problem);
        return false;
    }
    // An unchanged rect counts as success but pushes nothing, so it leaves no empty undo step.
    if (rect != region.rect) m_undoStack->push(new RegionRectCommand(this, row, rect, change == Change::KeyStep));
    return true;
}

bool RegionModel::changeRegionRects(const QList<RectChange>& changes, Change change)
{
    bool allTaken = true;
    QList<RectChange> taken;
    for (const RectChange& c : changes) {
        if (c.row < 0 || c.row >= m_regions.size()) continue;
        const Region& region = m_regions.at(c.row);
        const QString problem = Regions::problem(region.kind, c.rect, m_imageSize);
        if (!problem.isEmpty()) {
            refuse(c.row, problem);
            allTaken = false;
        } else if (c.rect != region.rect) {
            taken << c;
        }
    }
    // Nothing to push: true when every rect was unchanged or its row skipped, false when at least
    // one was refused.
    if (taken.isEmpty()) return allTaken;
    // In row order, so that key steps of the same regions always merge.
    std::sort(taken.begin(), taken.end(), [](const RectChange& a, const RectChange& b) { return a.row < b.row; });
    // Both lists are filled from the sorted changes in one pass, so that rows and rects still pair
    // up by position.
    QList<int> rows;
    QList<QRect> rects;
    for (const RectChange& c : std::as_const(taken)) {
        rows << c.row;
        rects << c.rect;
    }
    m_undoStack->push(new RegionRectsCommand(this, rows, rects, change == Change::KeyStep));
    return allTaken;
}

bool RegionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) return false;
    if (index.column() == LabelColumn) return setLabel(index.row(), value);
    return setNumber(index.row(), index.column(), value);
}

// A typed number moves or resizes the region; a square or circle takes the same number for
// both sides, so that either cell resizes it.
bool RegionModel::setNumber(int row, int column, const QVariant& value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (!isNumber) {
        refuse(row, tr("\"%1\" is not a whole number").arg(value.toString()));
        return false;
    }
    const Region& region = m_regions.at(row);
    qint64 x = region.rect.x(), y = region.rect.y(), width = region.rect.width(), height = region.rect.height();
    const bool bothSides = Regions::hasEqualSides(region.kind);
    switch (column) {
    case XColumn: x = number; break;
    case YColumn: y = number; break;
    case WidthColumn: width = number; if (bothSides) height = number; break;
    case HeightColumn: height = number; if (bothSides) width = number; break;
    default: return false;
    }
    // A QRect cannot even hold some typed numbers (its right edge would overflow).
    const std::optional<QRect> rect = Regions::rectOf(x, y, width, height);
    if (!rect) {
        refuse(row, tr("%1 is out of range").arg(number));
        return false;
    }
    return changeRegionRect(row, *rect);
}

bool RegionModel::setLabel(int row, const QVariant& value)
{
    // Trimmed before both tests: blanks alone are refused as empty, and blanks added around the
    // present label change nothing.
    const QString label = value.toString().trimmed();
    if (label.isEmpty()) {
        refuse(row, tr("a region needs a label"));
        return false;
    }
    if (label != m_regions.at(row).label) m_undoStack->push(new RenameRegionCommand(this, row, label));
    return true;
}

void RegionModel::refuse(int row, const QString& why)
{
    Q_EMIT editRefused(tr("%1 not changed: %2").arg(m_regions.at(row).label, why));
}

// ---- what the commands do ----

void RegionModel::applyInsert(int row, const Region& region)
{
    // The range is inclusive, so row to row is one region. The begin call must precede the change
    // to the list and the end call follow it, or attached views and selections lose track of their
    // rows.
    beginInsertRows({}, row, row);
    m_regions.insert(row, region);
    endInsertRows();
}

void RegionModel::applyRemove(int row)
{
    beginRemoveRows({}, row, row);
    m_regions.removeAt(row);
    endRemoveRows();
}

// Makes no check of its own: the rect was checked before its command was pushed.
void RegionModel::applyRect(int row, const QRect& rect)
{
    m_regions[row].rect = rect;
    emitRowChanged(row);
}

void RegionModel::applyLabel(int row, const QString& label)
{
    m_regions[row].label = label;
    emitRowChanged(row);
}

void RegionModel::emitRowChanged(int row)
{
    // The whole row is reported, not one cell, because a single edit can alter several: a width
    // typed for a square changes its height too.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// ---- the table ----

int RegionModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_regions.size());
}

int RegionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Region& region = m_regions.at(index.row());
    switch (index.column()) {
    case LabelColumn: return region.label;
    case KindColumn: return Regions::kindName(region.kind);
    // Numbers go out as int, not text, so that Qt's default delegate edits them in a spin box and
    // labels in a line edit.
    case XColumn: return region.rect.x();
    case YColumn: return region.rect.y();
    case WidthColumn: return region.rect.width();
    case HeightColumn: return region.rect.height();
    }
    return {};
}

QVariant RegionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LabelColumn: return tr("Label");
    case KindColumn: return tr("Kind");
    case XColumn: return tr("X");
    case YColumn: return tr("Y");
    case WidthColumn: return tr("Width");
    case HeightColumn: return tr("Height");
    }
    return {};
}

Qt::ItemFlags RegionModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without the editable flag views open no editor on the kind, which is fixed once the region
    // is added.
    return !index.isValid() || index.column() == KindColumn ? flags : flags | Qt::ItemIsEditable;
}
