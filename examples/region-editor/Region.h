#pragma once
// One region of an image as the document keeps it: a label, the kind of control that shows
// it, and its bounds in image pixels.  The rules every region obeys live here too, so that
// the file reader, the table and the mouse all refuse the same things.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

enum class RegionKind { Rectangle, Square, Circle, Ellipse };

struct Region {
    QString label;
    RegionKind kind = RegionKind::Rectangle;
    QRect rect; // image pixels

    bool operator==(const Region& other) const
    {
        return label == other.label && kind == other.kind && rect == other.rect;
    }
    bool operator!=(const Region& other) const { return !(*this == other); }
};

namespace Regions {

/// The least width and height: what the controls allow a drag at 100 % (2 x BoxSize).
constexpr int MinimumSide = 10;

/// The kind's word in region files ("rectangle"), and back.
QString kindKey(RegionKind kind);
std::optional<RegionKind> kindFromKey(const QString& key);
/// The kind as the user reads it ("Rectangle").
QString kindName(RegionKind kind);
/// Squares and circles keep equal sides.
bool hasEqualSides(RegionKind kind);

/// The rect at (x, y) of that size, when a QRect can hold it: its right and bottom edges
/// must fit in an int too.
std::optional<QRect> rectOf(qint64 x, qint64 y, qint64 width, qint64 height);

/// What is wrong with a region of that kind and rect in an image of that size ("the width
/// 5 is below the minimum of 10"), or an empty string when nothing is.
QString problem(RegionKind kind, const QRect& rect, const QSize& imageSize);

/// The rect made valid for the kind in the image: grown to the minimum, shrunk to the
/// image, then moved inside it.
QRect fitted(RegionKind kind, QRect rect, const QSize& imageSize);

/// "Region N", N one more than the highest such label in use.
QString nextLabel(const QList<Region>& regions);
} // namespace Regions
