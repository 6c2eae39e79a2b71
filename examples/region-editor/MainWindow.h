#pragma once
// The region editor's main window, after Qt's Application example: the image in the
// middle, the region list in a dock, the pointer's position in the status bar, and the
// menus.  A document is an image with its regions; unsaved changes are asked about
// before anything drops them.

#include "Region.h"

#include <QMainWindow>
#include <QMessageBox>

class ImageView;
class QAction;
class QDockWidget;
class QItemSelectionModel;
class QLabel;
class QMenu;
class QTableView;
class RegionCanvas;
class RegionModel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    /// Opens an image as a new document without regions.  A file that cannot be read
    /// gives a message and changes nothing.
    bool openImage(const QString& fileName);
    /// Opens a regions file with its image.  A bad file gives a message naming it and
    /// what is wrong, and changes nothing.
    bool openRegions(const QString& fileName);
    /// Writes the regions to fileName, which becomes the document's file.
    bool saveRegions(const QString& fileName);

    RegionModel* model() const { return m_model; }
    RegionCanvas* canvas() const { return m_canvas; }
    ImageView* imageView() const { return m_imageView; }
    QTableView* regionTable() const { return m_table; }
    QItemSelectionModel* selection() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Asks whether to save unsaved changes: Save, Discard or Cancel.
    virtual QMessageBox::StandardButton askToSaveChanges();

private:
    void createActions();
    QAction* newAction(QMenu* menu, const QString& name, const QString& text, const QList<QKeySequence>& keys);
    void createRegionList();
    void createStatusBar();
    void openImageDialog();
    void openRegionsDialog();
    bool save();
    bool saveAs();
    bool maybeSave();
    void showDocument(const QImage& image, const QString& imagePath, const QString& regionsPath, const QList<Region>& regions);
    void showError(const QString& what, const QString& why);
    void insertRegion(RegionKind kind);
    QRect placeForNewRegion(QRect rect) const;
    int columnFit(int column) const;
    void fitColumns(bool shrink);
    void fitRegionDock();
    void deleteSelectedRegions();
    void updateTitle();
    void updateActions();
    void showPointer(const QPoint& imagePoint);

    RegionModel* m_model;
    QTableView* m_table;
    QDockWidget* m_regionDock = nullptr;
    RegionCanvas* m_canvas;
    ImageView* m_imageView;
    QLabel* m_pointerLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QString m_imagePath;
    QString m_regionsPath;
    QList<QAction*> m_imageActions; // need an image
    QAction* m_deleteAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
};
