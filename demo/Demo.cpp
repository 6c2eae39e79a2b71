// The demonstration program: registers the classes its layouts name, creates the four
// forms in order and runs the message loop.  `--screenshot DIR` writes a PNG of each
// window to DIR and exits instead, for machines without a display.

#include "BrushDialog.h"
#include "DemoApplication.h"
#include "MoreCompsWin.h"
#include "PenDialog.h"
#include "main.h"

#include <ExceptionHandler.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QStandardPaths>
#include <future>
#include <vector>

using namespace Zelvo;

namespace {

int writeScreenshots(const QString& folder)
{
    const QDir dir(folder);
    if (!QDir().mkpath(dir.absolutePath())) {
        qCritical("Unable to create %s", qPrintable(dir.absolutePath()));
        return 1;
    }
    ZelvoRectDemo->show();
    const std::pair<QWidget*, const char*> windows[] = {
        {ZelvoRectDemo, "main.png"}, {PenWin, "PenDialog.png"}, {BrushWin, "BrushDialog.png"}, {MoreComps, "MoreCompsWin.png"}};
    // Encoding a PNG takes longer than drawing its window, and each image stands alone:
    // each is written on a thread of its own while the next window is drawn.
    std::vector<std::pair<QString, std::future<bool>>> writes;
    for (const auto& [window, name] : windows) {
        window->show();
        const QImage image = window->grab().toImage();
        if (window != ZelvoRectDemo) window->hide();
        QString file = dir.filePath(QLatin1String(name));
        writes.emplace_back(file, std::async(std::launch::async, [image, file] { return image.save(file); }));
    }
    int result = 0;
    for (auto& [file, written] : writes)
        if (!written.get() && result == 0) {
            qCritical("Unable to write to %s", qPrintable(file));
            result = 1;
        }
    return result;
}

// Where the main form writes its shortcut file: beside the executable (empty), or, installed
// in a system folder, the user's own data folder (the temporary folder if there is none).
QString shortcutFolder()
{
#ifdef ZELVO_DEMO_SHORTCUT_IN_USER_DATA
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::tempPath();
    return folder;
#else
    return QString();
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpDemoApplication();

    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of each window to <dir> and exit."),
                                        QStringLiteral("dir"));
    parser.addOption(screenshot);
    parser.addHelpOption();
    parser.process(app);

    SetExceptionHandler([](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), DemoTitle, message);
    });
    RegisterStandardClasses();
    RegisterZelvoComponents();

    try {
        CreateDemoForms(shortcutFolder());
    } catch (const Exception& e) {
        qCritical("%s", qPrintable(e.Message()));
        return 1;
    }

    if (parser.isSet(screenshot)) return writeScreenshots(parser.value(screenshot));
    ZelvoRectDemo->show();
    const int result = app.exec();
    delete ZelvoRectDemo;
    return result;
}
