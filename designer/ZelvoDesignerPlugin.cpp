#include "ZelvoDesignerPlugin.h"

#include <ClassRegistry.h>
#include <Published.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QIcon>
#include <QMetaProperty>
#include <QPainter>
#include <QPixmap>

using namespace Zelvo;

ZelvoWidgetPlugin::ZelvoWidgetPlugin(QString className, QString header, QString tip, Factory create, QObject* parent)
    : QObject(parent), m_className(std::move(className)), m_header(std::move(header)), m_tip(std::move(tip)),
      m_create(std::move(create))
{
}

// Only Designer hands over its core.
void ZelvoWidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    m_initialized = true;
    m_core = core;
}

QWidget* ZelvoWidgetPlugin::createWidget(QWidget* parent)
{
    TGraphicControl* control = m_create(parent);
    // A form loaded at run time, and Designer's preview, get working controls; only those
    // placed on a form being edited are designed.
    if (m_core && QDesignerFormWindowInterface::findFormWindow(parent)) {
        control->SetDesigning(true);
        groupFieldsByObject(control);
    }
    return control;
}

namespace {

// The prefix of an owned object's field properties: NormalPen -> normalPen.
QString fieldPrefix(const QMetaProperty& property)
{
    const QString name = QString::fromLatin1(property.name());
    return name.left(1).toLower() + name.mid(1);
}

} // namespace

// Lists each owned pen, brush, font and picture's fields under its name in the property
// editor (NormalPen: normalPenColor, normalPenStyle, ...) rather than all under one class.
void ZelvoWidgetPlugin::groupFieldsByObject(QWidget* control) const
{
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(m_core->extensionManager(), control);
    if (!sheet) return;
    const QMetaObject* meta = control->metaObject();
    for (int p = 0; p < meta->propertyCount(); ++p) {
        const QMetaProperty owned = meta->property(p);
        if (!IsSubObjectType(owned.metaType())) continue;
        const QString prefix = fieldPrefix(owned);
        for (int i = 0; i < sheet->count(); ++i) {
            const QString name = sheet->propertyName(i);
            if (name.size() > prefix.size() && name.startsWith(prefix) && name.at(prefix.size()).isUpper())
                sheet->setPropertyGroup(i, QString::fromLatin1(owned.name()));
        }
    }
}

// The icon is the control itself, drawn small.
QIcon ZelvoWidgetPlugin::icon() const
{
    std::unique_ptr<TGraphicControl> control(m_create(nullptr));
    control->SetBounds(0, 0, 44, 44);
    control->setProperty("BoxSize", 6);
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    control->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    return QIcon(pixmap);
}

QString ZelvoWidgetPlugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>100</width><height>100</height></rect></property>"
                          "</widget></ui>")
        .arg(m_className, m_className.section(QStringLiteral("::"), -1).mid(1) + QLatin1Char('1'));
}

template <typename Control>
void ZelvoDesignerPlugin::add(const char* tip)
{
    // The full C++ name, so that uic writes code that compiles (new Zelvo::TZelvoRect), and
    // the installed header of the class (<Zelvo/ZelvoRect.h>).
    const QString className = QString::fromLatin1(Control::staticMetaObject.className());
    const QString header = QStringLiteral("Zelvo/") + ClassNameOf(Control::staticMetaObject).mid(1) + QStringLiteral(".h");
    m_widgets << new ZelvoWidgetPlugin(className, header, QString::fromLatin1(tip),
                                       [](QWidget* parent) { return new Control(parent); }, this);
}

ZelvoDesignerPlugin::ZelvoDesignerPlugin(QObject* parent) : QObject(parent)
{
    add<TZelvoRect>("A rectangle with eight sizing boxes, a size read-out and a centre mark");
    add<TZelvoSquare>("A square with four corner boxes that stays square when resized");
    add<TZelvoCirc>("A circle with four corner boxes that moves only by its disc");
    add<TZelvoEllipse>("An ellipse with four edge boxes that moves only by its ellipse");
}
