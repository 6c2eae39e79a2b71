// Loads a QML file that imports Zelvo, as a program of our users does, and checks what the
// process loaded: the module's library from the expected folder, and never Qt Widgets.
// Usage: QuickLoadTest FILE.qml EXPECTED_FOLDER
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE.qml EXPECTED_FOLDER\n", argv[0]);
        return 2;
    }
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item || item->width() != 100 || item->height() != 100) {
        std::fprintf(stderr, "the file's ZelvoRect is not a 100 x 100 item\n");
        return 1;
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return 1;
    const QByteArray loaded = maps.readAll();
    int failures = 0;
    if (loaded.contains("libQt6Widgets")) {
        std::fprintf(stderr, "Qt Widgets was loaded\n");
        ++failures;
    }
    const QByteArray expected = QByteArray(argv[2]);
    for (const char* library : {"/libZelvoQuick.so", "/libZelvoCore.so"}) {
        bool fromExpected = false;
        for (const QByteArray& line : loaded.split('\n'))
            if (line.contains(library) && line.contains(expected)) fromExpected = true;
        if (!fromExpected) {
            std::fprintf(stderr, "%s was not loaded from %s\n", library, expected.constData());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
