#pragma once
// A form file names the handlers of the program it belongs to, and its root may be that
// program's own form class.  Tools that read a form without its program (the converter to
// .ui files, the form-file fuzzer) stand in for both.

#include <QString>
#include <QWidget>
#include <memory>

namespace Zelvo {

/// Reads form-file text as a program would, with every event handler the text names
/// bound to a no-op and a root of the program's own form class read as a TForm.
/// Throws EFormError for a malformed file or a root that is no widget.
std::unique_ptr<QWidget> ReadFormWithStandIns(const QString& text);

} // namespace Zelvo
