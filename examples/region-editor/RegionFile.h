#pragma once
// The regions file: a small JSON document naming the image (relative to the file's folder)
// and listing its regions in image pixels:
//   {"image": "photo.png", "regions": [{"label": "Region 1", "kind": "rectangle",
//     "x": 10, "y": 20, "width": 100, "height": 50}, ...]}
// kind is "rectangle", "square", "circle" or "ellipse".

#include "Region.h"

#include <QImage>
#include <QList>
#include <QString>

namespace RegionFile {

struct Contents {
    QString imagePath; // absolute
    QList<Region> regions;
};

/// Reads fileName and the image it names, and checks every region against that image.
/// On failure contents and image are left alone and error says what is wrong
/// ("region 2: unknown kind \"hexagon\"").
bool read(const QString& fileName, Contents* contents, QImage* image, QString* error);

/// Reads an image in any format Qt reads, upright as its metadata says; on failure a
/// null image and what went wrong in error.
QImage readImage(const QString& fileName, QString* error);

/// Writes contents to fileName through QSaveFile, so a failed save leaves the old file.
bool write(const QString& fileName, const Contents& contents, QString* error);

} // namespace RegionFile
