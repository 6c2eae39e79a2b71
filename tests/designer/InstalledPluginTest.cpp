// The Designer plugin as installed by cmake --install, loaded the way a program (or Designer)
// loads it: this test links none of the pack's libraries and runs with no library path, so
// the plugin must find them through its own runpath.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QTest>
#include <QUiLoader>
#include <QWidget>

#include <dlfcn.h>

#include <memory>

namespace {

const char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="Zelvo::TZelvoRect" name="rect">
   <property name="geometry"><rect><x>10</x><y>20</y><width>120</width><height>90</height></rect></property>
   <property name="BoxSize"><number>9</number></property>
   <property name="normalPenColor"><color><red>255</red><green>0</green><blue>0</blue></color></property>
  </widget>
 </widget>
</ui>
)";

// The file the code of this meta-object was loaded from.
QString libraryOf(const QMetaObject* meta)
{
    Dl_info info{};
    return dladdr(meta, &info) && info.dli_fname ? QDir::cleanPath(QString::fromLocal8Bit(info.dli_fname)) : QString();
}

const QMetaObject* ancestorNamed(const QMetaObject* meta, const char* className)
{
    while (meta && qstrcmp(meta->className(), className) != 0) meta = meta->superClass();
    return meta;
}

} // namespace

class InstalledPluginTest : public QObject {
    Q_OBJECT
private slots:
    void loadsFormWithInstalledLibraries();
};

void InstalledPluginTest::loadsFormWithInstalledLibraries()
{
    QVERIFY2(qEnvironmentVariableIsEmpty("LD_LIBRARY_PATH"), "run with a clean environment");
    const QString prefix = QDir::cleanPath(QStringLiteral(ZELVO_INSTALL_PREFIX));
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(prefix + QStringLiteral("/" ZELVO_DESIGNER_PLUGIN_DIR));
    QVERIFY2(loader.availableWidgets().contains(QStringLiteral("Zelvo::TZelvoRect")),
             "the installed plugin did not load; is its runpath right?");

    QByteArray form(kForm);
    QBuffer buffer(&form);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> root(loader.load(&buffer));
    QVERIFY2(root, qPrintable(loader.errorString()));
    QWidget* rect = root->findChild<QWidget*>(QStringLiteral("rect"));
    QVERIFY(rect);
    QCOMPARE(rect->metaObject()->className(), "Zelvo::TZelvoRect");
    QCOMPARE(rect->property("BoxSize").toInt(), 9);
    QCOMPARE(rect->property("normalPenColor").value<QColor>(), QColor(Qt::red));

    // Both libraries come from the prefix, not from the build tree.
    for (const char* className : {"Zelvo::TZelvoRect", "Zelvo::TGraphicControl"}) {
        const QString library = libraryOf(ancestorNamed(rect->metaObject(), className));
        QVERIFY2(library.startsWith(prefix + QLatin1Char('/')), qPrintable(className + QStringLiteral(": ") + library));
    }
}

QTEST_MAIN(InstalledPluginTest)
#include "InstalledPluginTest.moc"
