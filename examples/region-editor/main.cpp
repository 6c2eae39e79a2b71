// RegionEditor: marks regions on an image with the Zelvo sizing controls and saves them as
// JSON.  RegionEditor [IMAGE] [--regions FILE] [--screenshot PNG]

#include "MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>

namespace {

// What the README shows: the window as it first appears, written to a PNG.
int writeScreenshot(MainWindow& window, const QString& fileName)
{
    // Scroll bars and docks settle through posted layout requests.
    QCoreApplication::processEvents();
    if (window.grab().toImage().save(fileName)) return 0;
    qCritical("Unable to write %s", qPrintable(fileName));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RegionEditor"));
    QApplication::setApplicationDisplayName(QApplication::translate("main", "Region Editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Marks regions on an image."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("image"), QApplication::translate("main", "The image to open."));
    const QCommandLineOption regions(QStringLiteral("regions"), QApplication::translate("main", "Open a regions file with its image."),
                                     QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QApplication::translate("main", "Write the window to a PNG and exit."),
                                        QStringLiteral("png"));
    parser.addOptions({regions, screenshot});
    parser.process(app);

    MainWindow window;
    bool opened = true;
    if (parser.isSet(regions))
        opened = window.openRegions(parser.value(regions));
    else if (!parser.positionalArguments().isEmpty())
        opened = window.openImage(parser.positionalArguments().constFirst());
    window.show();
    if (parser.isSet(screenshot)) return opened ? writeScreenshot(window, parser.value(screenshot)) : 1;
    return app.exec();
}
