#pragma once
// What the program sets on its application object before it creates the forms: the
// application title and the platform's look.  The tests set the same.

#include <QString>

inline const QString DemoTitle = QStringLiteral("Zelvo Components Pack v1.01 Demo");

// Call once a QApplication exists.
void SetUpDemoApplication();
