#include "DemoApplication.h"

#include <PlatformStyle.h>

#include <QApplication>

using namespace Zelvo;

void SetUpDemoApplication()
{
    // The task-bar text.  Not the display name: window systems append that to the title
    // of every window, and each window's title must be its caption alone.
    QApplication::setApplicationName(DemoTitle);
    QApplication::setStyle(new TPlatformStyle);
}
