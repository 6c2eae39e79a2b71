#pragma once
// The four controls in Qt Designer's widget box, in a group of their own.  A control
// placed on a form being edited in Designer is marked as being designed, so it keeps its
// normal looks.  Designer edits the controls through their Qt properties: geometry for the
// bounds, Cursor and DefaultCursor by name, each pen, brush and font field by field
// (normalPenColor, normalBrushStyle, normalDisplayFontSize, ...) and the custom centre mark
// as a pixmap (customCenterMarkPixmap), listed under the object.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>
#include <functional>

namespace Zelvo {
class TGraphicControl;
}

class ZelvoWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using Factory = std::function<Zelvo::TGraphicControl*(QWidget* parent)>;
    ZelvoWidgetPlugin(QString className, QString header, QString tip, Factory create, QObject* parent);

    QString name() const override { return m_className; }
    QString group() const override { return QStringLiteral("Zelvo Components"); }
    QString toolTip() const override { return m_tip; }
    QString whatsThis() const override { return m_tip; }
    QString includeFile() const override { return m_header; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    void groupFieldsByObject(QWidget* control) const;

    QString m_className, m_header, m_tip;
    Factory m_create;
    bool m_initialized = false;
    QDesignerFormEditorInterface* m_core = nullptr;
};

class ZelvoDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit ZelvoDesignerPlugin(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_widgets; }

private:
    // Offers Control, named by its class, with a tool tip.
    template <typename Control>
    void add(const char* tip);

    QList<QDesignerCustomWidgetInterface*> m_widgets;
};
