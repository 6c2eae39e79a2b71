// Loads a QML file as a program of our users does (QQmlApplicationEngine) and fails on any
// error or warning, so that the QML examples of the guides keep working.
// Usage: QmlPageRun FILE.qml
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.qml\n", argv[0]);
        return 2;
    }
    QQmlApplicationEngine engine;
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError>& list) {
        for (const QQmlError& e : list) std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        warnings += int(list.size());
    });
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (engine.rootObjects().isEmpty()) return 1;
    // One turn of the event loop: the window shows and paints.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return warnings ? 1 : 0;
}
