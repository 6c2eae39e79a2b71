#pragma once
// An initialization (.ini / .url) file read and written one value at a time.  Every write goes
// straight to disk and touches only the one line it changes, so hand-written comments, blank
// lines, line endings and the order of everything else survive.

#include "ZelvoPlatformExport.h"

#include <QString>

namespace Zelvo {

/// An .ini file read and written one value at a time, keeping everything else as it was.
class ZELVO_PLATFORM_EXPORT TIniFile {
public:
    /// Works on fileName; nothing is read until a value is asked for.
    explicit TIniFile(const QString& fileName);

    /// The file's path.
    QString FileName() const { return m_fileName; }

    /// Creates the file (CR LF line endings) or updates it in place; a file that already holds
    /// the value is not rewritten.  Throws Exception
    /// "Unable to write to <file>" if the file cannot be read back or written, leaving it as it
    /// was; throws Exception naming the problem for a section, key or value that would not
    /// survive as a single line.
    void WriteString(const QString& section, const QString& key, const QString& value);
    /// Writes value in decimal (see WriteString).
    void WriteInteger(const QString& section, const QString& key, int value);

    /// The value of the first matching key in the first matching section (names compare without
    /// regard to letter case), surrounding blanks removed; defaultValue if there is none or the
    /// file cannot be read.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    /// Decimal, or hexadecimal with a '$' or "0x" prefix; defaultValue if the value is missing or
    /// is not a whole number that fits.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

private:
    QString m_fileName;
};

} // namespace Zelvo
