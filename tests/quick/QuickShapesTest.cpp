// Runs the QML test files of this folder (tst_*.qml) with Qt Quick Test.
#include <QtQuickTest>

QUICK_TEST_MAIN(ZelvoQuick)
