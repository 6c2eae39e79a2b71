#pragma once
// The undo commands: one per user action, named after the region it changes ("Move
// Region 3"), or after how many when it changes several ("Move 3 Regions").  Each is pushed after the edit is decided, and its first redo() makes it; rows
// stay valid because the stack undoes and redoes in order.

#include "Region.h"

#include <QUndoCommand>

class RegionModel;

class AddRegionCommand : public QUndoCommand {
public:
    AddRegionCommand(RegionModel* model, int row, const Region& region);
    void undo() override;
    void redo() override;

private:
    RegionModel* m_model;
    int m_row;
    Region m_region;
};

/// Deletes one or several regions; undo puts each back in its row.
class DeleteRegionCommand : public QUndoCommand {
public:
    /// rows: distinct rows of the model, in any order.
    DeleteRegionCommand(RegionModel* model, QList<int> rows);
    void undo() override;
    void redo() override;

private:
    RegionModel* m_model;
    QList<int> m_rows; // ascending
    QList<Region> m_regions;
};

/// A move or a resize, by mouse, key or typed number.  Key steps of one region in a row
/// merge into one command, as long as they all move or all resize it.
class RegionRectCommand : public QUndoCommand {
public:
    RegionRectCommand(RegionModel* model, int row, const QRect& after, bool keyStep);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    RegionModel* m_model;
    int m_row;
    QRect m_before;
    QRect m_after;
    bool m_keyStep;
    bool m_resize; // else a move
};

/// A move or a resize of several regions at once, by a drag of the selection or its frame,
/// or by the arrow keys.  Key steps of the same regions in a row merge into one command.
class RegionRectsCommand : public QUndoCommand {
public:
    /// rows and afters pair up: each region's new rect.
    RegionRectsCommand(RegionModel* model, const QList<int>& rows, const QList<QRect>& afters, bool keyStep);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    RegionModel* m_model;
    QList<int> m_rows;
    QList<QRect> m_befores;
    QList<QRect> m_afters;
    bool m_keyStep;
    bool m_resize; // else a move
};

class RenameRegionCommand : public QUndoCommand {
public:
    RenameRegionCommand(RegionModel* model, int row, const QString& label);
    void undo() override;
    void redo() override;

private:
    RegionModel* m_model;
    int m_row;
    QString m_before;
    QString m_after;
};
