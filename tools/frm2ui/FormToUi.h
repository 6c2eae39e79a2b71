#pragma once
// Moves a form file to Qt Designer: the form is read with the pack's reader and its widget
// tree saved as a .ui file by Qt's own QFormBuilder.  Each widget is written as the nearest
// class QUiLoader can make (the four controls as the Designer plugin's custom widgets,
// TLabel as QLabel, TForm as QDialog, a graphic control without a Qt peer as QWidget),
// with the designable Qt properties whose values differ from a new widget's.

#include "FormStandIns.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QIODevice;

namespace Zelvo {

/// Who reads the .ui file.  QFormBuilder writes an enumeration's bare name (StrongFocus);
/// uic puts the widget's class before a bare name, which names no value of an enumeration
/// declared in a namespace (Qt::StrongFocus, Zelvo::cmCross).
enum class UiReader {
    Loader, ///< QUiLoader or Designer, which look bare names up: every value is written
    Uic,    ///< uic: values of namespace enumerations are left out, the widget keeps its own
};

/// Writes root's tree to out as a .ui file; pluginPaths are where QUiLoader finds the
/// Designer plugin (its folder of plugins).  False, with the reason in error, on failure.
bool SaveAsUi(QWidget* root, QIODevice* out, const QStringList& pluginPaths, QString* error = nullptr,
              UiReader reader = UiReader::Loader);

} // namespace Zelvo
