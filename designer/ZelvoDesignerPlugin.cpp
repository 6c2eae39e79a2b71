#include "ZelvoDesignerPlugin.h"

#include <ClassRegistry.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

using namespace Zelvo;

ZelvoWidgetPlugin::ZelvoWidgetPlugin(QString className, QString header, QString tip, Factory create, QObject* parent)
    : QObject(parent), m_className(std::move(className)), m_header(std::move(header)), m_tip(std::move(tip)),
      m_create(std::move(create))
{
}

// Only Designer hands over its core; a form loaded at run time gets working controls.
void ZelvoWidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    m_initialized = true;
    m_inDesigner = core != nullptr;
}

QWidget* ZelvoWidgetPlugin::createWidget(QWidget* parent)
{
    TGraphicControl* control = m_create(parent);
    if (m_inDesigner) control->SetDesigning(true);
    return control;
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
