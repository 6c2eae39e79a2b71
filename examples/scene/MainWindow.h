#pragma once
// The scene editor's main window, after Qt's Application example: the diagram in the
// middle, the zoom in the status bar, and the menus.  Unsaved changes are asked about
// before anything drops them.

#include "DiagramShape.h"

#include <QMainWindow>
#include <QMessageBox>

class DiagramScene;
class DiagramView;
class QAction;
class QLabel;
class QMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Opens a diagram.  A bad file gives a message naming it and what is wrong, and
    /// changes nothing.
    bool openDiagram(const QString& fileName);
    /// Writes the diagram to fileName, which becomes the document's file.
    bool saveDiagram(const QString& fileName);
    /// A new, empty diagram, once unsaved changes are saved or dropped; false when the user cancels.
    bool newDiagram();

    DiagramScene* scene() const { return m_scene; }
    DiagramView* view() const { return m_view; }
    /// The document's file, empty for a new one.
    QString fileName() const { return m_fileName; }

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Asks whether to save unsaved changes: Save, Discard or Cancel.
    virtual QMessageBox::StandardButton askToSaveChanges();

private:
    void createActions();
    QAction* newAction(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& keys);
    void openDialog();
    bool save();
    bool saveAs();
    bool maybeSave();
    void showDocument(const QList<Shape>& shapes, const QString& fileName);
    void showError(const QString& what, const QString& why);
    void insertShape(ShapeKind kind);
    QPointF placeForNewShape(ShapeKind kind) const;
    void updateTitle();
    void updateActions();

    DiagramScene* m_scene;
    DiagramView* m_view;
    QLabel* m_zoomLabel = nullptr;
    QString m_fileName;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
};
