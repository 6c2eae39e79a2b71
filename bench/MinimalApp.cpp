// One window, shown, grabbed and written as a PNG to the folder given: the least a Qt
// program does that the demo's --screenshot run also does.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    return window.grab().save(QDir(dir).filePath(QStringLiteral("minimal.png"))) ? 0 : 1;
}
