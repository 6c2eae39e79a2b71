#pragma once
// The document: the image's size and its regions, shown as a table (one row a region), with
// the undo stack that records every change the user makes.  The user's edits go through
// addRegion(), deleteRegions(), changeRegionRect(), changeRegionRects() and setData(), which
// push one command each; the commands change the regions through the apply...() functions.

#include "Region.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSize>

class QUndoStack;

class RegionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LabelColumn, KindColumn, XColumn, YColumn, WidthColumn, HeightColumn, ColumnCount };
    /// How a rect change came about: key steps of the same regions in a row fold into one command.
    enum class Change { Edit, KeyStep };
    /// One region's new rect, for changeRegionRects().
    struct RectChange {
        int row;
        QRect rect;
    };

    explicit RegionModel(QObject* parent = nullptr);

    /// Starts a new document: these regions on an image of that size, nothing to undo.
    void reset(const QSize& imageSize, const QList<Region>& regions);
    QSize imageSize() const { return m_imageSize; }
    const QList<Region>& regions() const { return m_regions; }
    const Region& region(int row) const { return m_regions.at(row); }
    QUndoStack* undoStack() const { return m_undoStack; }

    /// @{ The user's edits, each checked and recorded as one undoable command; a refused
    /// one changes nothing, emits editRefused() and returns false.
    /// Adds a region labelled "Region N" at the end; returns its row, or -1.
    int addRegion(RegionKind kind, const QRect& rect);
    /// Deletes the regions in these rows, as one command.
    void deleteRegions(const QList<int>& rows);
    bool changeRegionRect(int row, const QRect& rect, Change change = Change::Edit);
    /// Several regions' rects as one command, for a gesture on the selection.  A refused
    /// rect is left out (and reported) and the others are still made; false when any was
    /// refused.
    bool changeRegionRects(const QList<RectChange>& changes, Change change = Change::Edit);
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// @}

    /// @{ For the undo commands: change the regions and record nothing.
    void applyInsert(int row, const Region& region);
    void applyRemove(int row);
    void applyRect(int row, const QRect& rect);
    void applyLabel(int row, const QString& label);
    /// @}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    /// An edit was refused; reason says which region and why, for the status bar.
    void editRefused(const QString& reason);

private:
    bool setNumber(int row, int column, const QVariant& value);
    bool setLabel(int row, const QVariant& value);
    void refuse(int row, const QString& why);
    void emitRowChanged(int row);

    QSize m_imageSize;
    QList<Region> m_regions;
    QUndoStack* m_undoStack;
};
