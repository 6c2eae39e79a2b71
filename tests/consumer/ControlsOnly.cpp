// An application that names only the controls, none of the platform library's own names:
// linked --as-needed it depends on libZelvoComponents alone, which must then find the
// platform library by itself when the loader starts the program.
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

// Whether a control of the kind, alone on a green window, draws anything on it.
template <typename Control>
static bool paints()
{
    QWidget window;
    window.resize(100, 100);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::green);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    new Control(&window);
    const QImage image = window.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::green)) return true;
    std::printf("%s drew nothing\n", Control::staticMetaObject.className());
    return false;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int failed = !paints<Zelvo::TZelvoRect>() + !paints<Zelvo::TZelvoSquare>() + !paints<Zelvo::TZelvoCirc>()
                       + !paints<Zelvo::TZelvoEllipse>();
    std::printf("%d passed, %d failed\n", 4 - failed, failed);
    return failed == 0 ? 0 : 1;
}
