// The Qt Designer plugin: a form saved by Designer, loaded at run time through QUiLoader,
// gives working controls with the properties set there.

#include "TestControls.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QBuffer>
#include <QTest>
#include <QUiLoader>

using namespace Zelvo;

namespace {

const char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>400</height></rect></property>
  <widget class="Zelvo::TZelvoRect" name="rect">
   <property name="geometry"><rect><x>10</x><y>20</y><width>120</width><height>90</height></rect></property>
   <property name="BoxSize"><number>9</number></property>
   <property name="BoxPos"><enum>Zelvo::dbpOutside</enum></property>
   <property name="DisplayInfo"><bool>true</bool></property>
   <property name="DisplayInfoFormat"><string>%w x %h</string></property>
  </widget>
  <widget class="Zelvo::TZelvoSquare" name="square">
   <property name="geometry"><rect><x>150</x><y>20</y><width>80</width><height>80</height></rect></property>
   <property name="CenterMark"><enum>Zelvo::cmCross</enum></property>
  </widget>
  <widget class="Zelvo::TZelvoCirc" name="circle">
   <property name="geometry"><rect><x>250</x><y>20</y><width>99</width><height>93</height></rect></property>
   <property name="AutoHideBoxes"><bool>true</bool></property>
  </widget>
  <widget class="Zelvo::TZelvoEllipse" name="ellipse">
   <property name="geometry"><rect><x>350</x><y>20</y><width>135</width><height>133</height></rect></property>
   <property name="CenterMarkRadius"><number>11</number></property>
  </widget>
 </widget>
</ui>
)";

} // namespace

class DesignerPluginTest : public QObject {
    Q_OBJECT
private slots:
    void loadsEachControlWithItsProperties();
};

void DesignerPluginTest::loadsEachControlWithItsProperties()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    for (const char* name : {"Zelvo::TZelvoRect", "Zelvo::TZelvoSquare", "Zelvo::TZelvoCirc", "Zelvo::TZelvoEllipse"})
        QVERIFY2(loader.availableWidgets().contains(QLatin1String(name)), name);

    QByteArray form(kForm);
    QBuffer buffer(&form);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> root(loader.load(&buffer));
    QVERIFY2(root, qPrintable(loader.errorString()));

    auto* rect = root->findChild<TZelvoRect*>(QStringLiteral("rect"));
    QVERIFY(rect);
    QCOMPARE(boundsOf(*rect), QRect(10, 20, 120, 90));
    QCOMPARE(rect->BoxSize(), 9);
    QCOMPARE(rect->BoxPos(), dbpOutside);
    QVERIFY(rect->DisplayInfo());
    QCOMPARE(rect->DisplayInfoFormat(), QStringLiteral("%w x %h"));
    // Loaded at run time, not in Designer: the controls are not in design state.
    QVERIFY(!rect->ComponentState().testFlag(csDesigning));

    auto* square = root->findChild<TZelvoSquare*>(QStringLiteral("square"));
    QVERIFY(square);
    QCOMPARE(square->CenterMark(), cmCross);
    auto* circle = root->findChild<TZelvoCirc*>(QStringLiteral("circle"));
    QVERIFY(circle);
    QVERIFY(circle->AutoHideBoxes());
    QCOMPARE(circle->Width(), 99);
    auto* ellipse = root->findChild<TZelvoEllipse*>(QStringLiteral("ellipse"));
    QVERIFY(ellipse);
    QCOMPARE(ellipse->CenterMarkRadius(), 11);
}

QTEST_MAIN(DesignerPluginTest)
#include "DesignerPluginTest.moc"
