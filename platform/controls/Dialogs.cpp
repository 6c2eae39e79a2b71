/*
 * Runs Qt's own font and file dialogs modally on behalf of two components that outlive them. Each
 * call builds a fresh dialog from the component's stored value and writes the user's choice back
 * only on acceptance, so cancelling leaves the old value in place.
 */
#include "Dialogs.h"

#include "PictureFormats.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace Zelvo {

namespace {

QWidget* dialogParent()
{
    // Null when no window of the application is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

} // namespace

TFontDialog::TFontDialog(QObject* owner) : QObject(owner) {}

bool TFontDialog::Execute()
{
    QFontDialog dialog(m_font.ToQFont(), dialogParent());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    m_font.AssignQFont(dialog.selectedFont());
    return true;
}

TOpenPictureDialog::TOpenPictureDialog(QObject* owner) : QObject(owner), m_filter(PictureFileFilter()) {}

bool TOpenPictureDialog::Execute()
{
    QFileDialog dialog(dialogParent(), QStringLiteral("Open"), QString(), m_filter);
    // The preview needs the widget-based dialog, since a native one offers no Qt layout to extend.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!m_fileName.isEmpty()) dialog.selectFile(m_fileName);

    // The preview pane beside the file list.
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // Takes a new column at the right, from row 1 down: in a grid of 4 rows and 3 columns the
    // label fills column 3, rows 1 to 3.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        const QImage image = reader.read();
        // Folders and files that cannot be decoded as an image end up here.
        if (image.isNull()) {
            preview->setText(QStringLiteral("(None)"));
            return;
        }
        preview->setText(QString());
        // Only larger pictures are scaled: 600 by 300 becomes 150 by 75, while a 32 by 32 icon
        // keeps its size.
        preview->setPixmap(QPixmap::fromImage(image.width() > 150 || image.height() > 150
                                                  ? image.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                  : image));
    });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    m_fileName = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace Zelvo
