// An application that declares names of its own beside every installed header of the pack,
// creates each control and checks one drawn pixel.
#include "AllZelvoHeaders.h"
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

// The application's own names, as common as the pack's: none may clash.
struct TRect {};
struct TPoint {};
class Exception {};
class TForm {};
enum { alNone, clRed, crDefault, psSolid, hzBody };
void RegisterClass();
void RegisterClass() {}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterClass();
    QWidget window;
    window.resize(220, 220);
    auto* rect = new Zelvo::TZelvoRect(&window);
    rect->NormalBrush()->SetColor(Zelvo::clRed);
    new Zelvo::TZelvoSquare(&window);
    new Zelvo::TZelvoCirc(&window);
    new Zelvo::TZelvoEllipse(&window);
    rect->SetLeft(110);
    window.show();
    int failed = 0;
    if (window.grab().toImage().pixelColor(160, 50) != QColor(Qt::red)) {
        std::puts("the rectangle did not draw with its red brush");
        ++failed;
    }
    // Qt's meta-object names the namespaced types, and Qt casts work with them.
    if (std::strcmp(rect->metaObject()->className(), "Zelvo::TZelvoRect") != 0
        || !qobject_cast<Zelvo::TGraphicControl*>(rect)
        || rect->property("BoxPos").value<Zelvo::TDragBoxPos>() != Zelvo::dbpInside) {
        std::puts("the meta-object does not know the control by its namespaced names");
        ++failed;
    }
    if (ZELVO_VERSION < ZELVO_VERSION_CHECK(1, 0, 0) || std::strlen(ZELVO_VERSION_STRING) < 5) {
        std::puts("the version header is wrong");
        ++failed;
    }
    std::printf("%d passed, %d failed\n", 3 - failed, failed);
    return failed == 0 ? 0 : 1;
}
