// Creates each control through the installed headers and checks one drawn pixel.
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(220, 220);
    auto* rect = new TZelvoRect(&window);
    rect->NormalBrush()->SetColor(clRed);
    new TZelvoSquare(&window);
    new TZelvoCirc(&window);
    new TZelvoEllipse(&window);
    rect->SetLeft(110);
    window.show();
    const bool red = window.grab().toImage().pixelColor(160, 50) == QColor(Qt::red);
    std::printf("%d passed, %d failed\n", red ? 1 : 0, red ? 0 : 1);
    return red ? 0 : 1;
}
