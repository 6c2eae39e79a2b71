// Frm2Ui input.frm output.ui [--plugin-dir DIR]... [--for-uic]: saves a form file as a Qt Designer
// .ui file (see FormToUi.h).  QUiLoader finds the Designer plugin where Designer does, or
// in the folders given.

#include "FormToUi.h"

#include <FormReader.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>

using namespace Zelvo;

namespace {

// Returns the exit status 1, so main can report an error and leave in one statement.
int fail(const QString& message)
{
    qCritical("Frm2Ui: %s", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Widgets are made and never shown: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin from QT_QPA_PLATFORM, so the default has to be in
    // the environment before this line. Widgets can be made only once the application object
    // exists.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a form file as a Qt Designer .ui file."));
    const QCommandLineOption pluginDir(QStringLiteral("plugin-dir"),
                                       QStringLiteral("A folder holding the Zelvo Designer plugin."), QStringLiteral("dir"));
    parser.addOption(pluginDir);
    const QCommandLineOption forUic(QStringLiteral("for-uic"),
                                    QStringLiteral("Leave out the enumeration values uic cannot name (see FormToUi.h)."));
    parser.addOption(forUic);
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The form file (.frm)."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The .ui file to write."));
    parser.addHelpOption();
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // showHelp ends the process with status 1, so below this line both files[0] and files[1]
    // exist.
    if (files.size() != 2) parser.showHelp(1);

    QFile input(files[0]);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) return fail(input.errorString());
    std::unique_ptr<QWidget> form;
    try {
        form = ReadFormWithStandIns(QString::fromUtf8(input.readAll()));
    } catch (const EFormError& e) {
        return fail(QStringLiteral("%1:%2: %3").arg(files[0]).arg(e.Line()).arg(e.Message()));
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(). Each failure
    // return before that leaves an existing output file as it was.
    QSaveFile output(files[1]);
    QString error;
    if (!output.open(QIODevice::WriteOnly)) return fail(output.errorString());
    // The option may be repeated, and values() gives every folder in order, or an empty list when
    // there is none.
    if (!SaveAsUi(form.get(), &output, parser.values(pluginDir), &error,
                  parser.isSet(forUic) ? UiReader::Uic : UiReader::Loader)) return fail(error);
    // Buffered data may still fail to reach the disk here, so the exit status depends on commit()
    // too.
    return output.commit() ? 0 : fail(output.errorString());
}
