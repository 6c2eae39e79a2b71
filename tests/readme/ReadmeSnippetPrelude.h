#pragma once
// What every example of the README and the guides may take as given, as their text does: a
// widget to put a control in, and the rectangle control `shape` that the first example makes.
// An example is the body of a function with these parameters, after this header and its own
// #include lines.
#include <QWidget>
#include <ZelvoRect.h>

#define ZELVO_README_SNIPPET_PARAMETERS [[maybe_unused]] QWidget* parentWidget, [[maybe_unused]] Zelvo::TZelvoRect* shape
