#pragma once
// The standard dialogs the demo uses: choosing a font, and opening a picture file with a
// preview.  Execute() shows the dialog modally and returns whether the user confirmed it.

#include "Font.h"
#include "ZelvoPlatformExport.h"

#include <QObject>
#include <QString>

namespace Zelvo {

/// The font dialog: Execute() shows it modally and returns whether the user confirmed it.
class ZELVO_PLATFORM_EXPORT TFontDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
public:
    /// Creates the dialog with the platform's default font.
    explicit TFontDialog(QObject* owner = nullptr);
    /// The font shown when the dialog opens, and the one chosen after a confirmed Execute.
    /// @{
    TFont* Font() const { return &m_font; }
    void SetFont(const TFont* font) { if (font) m_font.Assign(*font); }
    /// @}
    /// Shows the dialog modally; true when the user confirmed a font.
    bool Execute();

private:
    mutable TFont m_font; // mutable: handed out for editing
};

/// The open-picture dialog, with a preview: Execute() shows it modally and returns whether the user confirmed it.
class ZELVO_PLATFORM_EXPORT TOpenPictureDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
public:
    /// Creates the dialog with the filter of every registered picture format.
    explicit TOpenPictureDialog(QObject* owner = nullptr);
    /// By default, every registered picture format.
    /// @{
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    /// @}
    /// @{ The chosen file; also where the dialog opens.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }
    /// @}
    /// Shows the dialog modally; true when the user chose a file.
    bool Execute();

private:
    QString m_filter;
    QString m_fileName;
};

} // namespace Zelvo
