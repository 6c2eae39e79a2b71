// The demo's four windows as a Qt program builds them from Designer's .ui files, converted
// from the demo's forms: through QUiLoader and the Designer plugin from the .ui files in
// resources, or, built with ZELVO_UIC, from the code uic generated.  Then, as
// Demo --screenshot does, each window is shown, grabbed and written as a PNG to the folder
// given, the encoding on a thread beside the next window's drawing.

#ifdef ZELVO_UIC
#include "ui_BrushDialog.h"
#include "ui_MoreCompsWin.h"
#include "ui_PenDialog.h"
#include "ui_main.h"
#else
#include <QFile>
#include <QUiLoader>
#endif

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>

#include <future>
#include <memory>
#include <vector>

namespace {

const char* const kNames[] = {"main", "PenDialog", "BrushDialog", "MoreCompsWin"};

#ifdef ZELVO_UIC
template <typename Ui>
std::unique_ptr<QWidget> build()
{
    auto window = std::make_unique<QDialog>();
    Ui().setupUi(window.get());
    return window;
}

std::vector<std::unique_ptr<QWidget>> buildWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(build<Ui::ZelvoRectDemo>());
    windows.push_back(build<Ui::PenWin>());
    windows.push_back(build<Ui::BrushWin>());
    windows.push_back(build<Ui::MoreComps>());
    return windows;
}
#else
std::vector<std::unique_ptr<QWidget>> buildWindows()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZELVO_DESIGNER_PLUGIN_DIR));
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const char* name : kNames) {
        QFile file(QStringLiteral(":/ui/%1.ui").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        windows.emplace_back(loader.load(&file));
        if (!windows.back()) return {};
    }
    return windows;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto windows = buildWindows();
    if (windows.size() != std::size(kNames) || argc < 2) return 1;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    windows.front()->show();
    std::vector<std::future<bool>> writes;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget* window = windows[i].get();
        window->show();
        const QImage image = window->grab().toImage();
        if (i > 0) window->hide();
        const QString file = dir.filePath(QLatin1String(kNames[i]) + QStringLiteral(".png"));
        writes.push_back(std::async(std::launch::async, [image, file] { return image.save(file); }));
    }
    bool written = true;
    for (auto& w : writes) written = w.get() && written;
    return written ? 0 : 1;
}
