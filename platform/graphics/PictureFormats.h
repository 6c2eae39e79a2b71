#pragma once
// The picture file formats TPicture::LoadFromFile knows, chosen by file extension.
// Raster formats go through Qt's image readers; metafiles are converted to SVG by an
// external program, so that a hostile or broken file can only fail, never bring the
// program down.

#include "ZelvoPlatformExport.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace Zelvo {

class TGraphic;

/// A picture file format: its extension, its description and its reader.
struct ZELVO_PLATFORM_EXPORT TPictureFormat {
    QString Extension;   ///< lower case, without the dot
    QString Description; ///< shown in the open-picture dialog
    /// Reads a file of this format; throws Exception with the reader's message.
    std::function<std::unique_ptr<TGraphic>(const QString& fileName)> Load;
};

/// Every registered format, one entry per extension, in the order the dialog lists them.
ZELVO_PLATFORM_EXPORT const std::vector<TPictureFormat>& PictureFormats();

/// The format for extension (without the dot, any case), or nullptr.
ZELVO_PLATFORM_EXPORT const TPictureFormat* FindPictureFormat(const QString& extension);

/// Reads fileName with the format its extension names.  Throws Exception on failure:
/// "Unknown picture file extension (.ext)" for an unregistered one, else the reader's message.
ZELVO_PLATFORM_EXPORT std::unique_ptr<TGraphic> LoadPictureFile(const QString& fileName);

/// A file-dialog filter: "All (*.gif *.png ...);;GIF Image (*.gif);;...", extensions that
/// share a description sharing one entry.
ZELVO_PLATFORM_EXPORT QString PictureFileFilter();

} // namespace Zelvo
