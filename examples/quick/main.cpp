// A QML application on the pack's QML module: shapes on a canvas with an undo list.
//   ZelvoQuickShapes [--screenshot PNG]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Write the window to a PNG and exit."),
                                        QStringLiteral("PNG"));
    parser.addOption(screenshot);
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/ZelvoQuickShapes/Main.qml")));
    // A failed load doesn't throw; it just leaves no root objects, so the program ends with 1 here
    // instead of entering an event loop with no window.
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    if (parser.isSet(screenshot)) {
        auto* canvas = window->contentItem()->childItems().value(0);
        // Shapes are added by name through the QML function addShape, whose untyped parameter
        // takes a QVariant, hence the wrapping.
        for (const char* kind : {"rect", "square", "circle", "ellipse"})
            QMetaObject::invokeMethod(canvas, "addShape", Q_ARG(QVariant, QString::fromLatin1(kind)));
        // The first frame shown is the one written.
        const QString file = parser.value(screenshot);
        // The signal may come from the render thread; with app as context the lambda runs in the
        // GUI thread, where grabWindow must be called. The exit code is 0 if the PNG was saved,
        // otherwise 1.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [window, file] { QCoreApplication::exit(window->grabWindow().save(file) ? 0 : 1); }, Qt::SingleShotConnection);
        window->show();
    }
    return app.exec();
}
