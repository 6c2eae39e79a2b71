// The demonstration program.  For now one window with a live rectangle; `--screenshot DIR`
// writes a PNG of each window to DIR and exits, for machines without a display.

#include <ZelvoRect.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo Components Pack v1.01 Demo"));

    QCommandLineParser parser;
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a PNG of each window to <dir> and exit."),
                                  QStringLiteral("dir"));
    parser.addOption(screenshot);
    parser.addHelpOption();
    parser.process(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zelvo Components Pack v1.01 Demo"));
    window.resize(636, 365);
    window.setAutoFillBackground(true);
    window.setBackgroundRole(QPalette::Button);
    auto* rect = new TZelvoRect(&window);
    rect->setObjectName(QStringLiteral("sr"));
    rect->SetLeft(100);
    rect->SetTop(122);
    rect->SetHint(QStringLiteral("Drag me baby!"));

    if (parser.isSet(screenshot)) {
        const QDir dir(parser.value(screenshot));
        if (!dir.exists() && !QDir().mkpath(dir.path())) {
            qCritical("Unable to create %s", qPrintable(dir.path()));
            return 1;
        }
        window.show();
        const QString file = dir.filePath(QStringLiteral("main.png"));
        if (!window.grab().save(file)) {
            qCritical("Unable to write to %s", qPrintable(file));
            return 1;
        }
        return 0;
    }
    window.show();
    return app.exec();
}
