#pragma once
// The diagram file: JSON, versioned, every shape bottom to top with the item's own terms:
//   {"version": 1, "shapes": [{"kind": "ellipse", "pos": {"x": 40, "y": 30},
//     "rect": {"x": 0, "y": 0, "width": 150, "height": 90}, "rotation": 15,
//     "pen": {"colour": "#6c3fa0", "width": 2}, "brush": {"colour": "#eddcff"}}, ...]}
// kind is "rectangle", "square", "circle" or "ellipse"; colours are "#rrggbb" or "#aarrggbb".

#include "DiagramShape.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace DiagramFile {

/// The version this program writes, and the only one it reads.
constexpr int Version = 1;

/// Reads fileName, all or nothing: on failure shapes is left alone and error says what is
/// wrong ("shape 2: \"rect\" is missing or not an object").
bool read(const QString& fileName, QList<Shape>* shapes, QString* error);

/// The file's text for these shapes.
QByteArray toJson(const QList<Shape>& shapes);

/// Writes through QSaveFile, so that a failed save leaves the old file as it was.
bool write(const QString& fileName, const QList<Shape>& shapes, QString* error);

} // namespace DiagramFile
