#pragma once
// The pack's pixel rules over a QPainter, written once for every stack: TCanvas draws through
// them, and so does TZelvoShapePainter for the widgets, the Graphics View items and the QML
// types alike.
//
// Rules: Rectangle and Ellipse of edges (left, top, right, bottom) cover columns left..right-1
// and rows top..bottom-1 with the outline inside; reversed edges are swapped.  Line leaves out
// its end pixel.  A raster composition mode touches each pixel of a shape once (the fill lies
// inside the outline).  Hatched fills leave the background showing.
//
// On a device with more than one device pixel per pixel (high DPI), a stroke is that many
// device pixels wide, rectangle edges lie on whole device pixels, and ellipses and slanted
// lines are antialiased; at a ratio of 1 the rules above hold exactly.

#include "ZelvoCoreExport.h"
#include "ZelvoSizingCore.h"
#include "ZelvoStroke.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

class QPainter;

namespace Zelvo {

/// A picture that a painter places by its top-left corner, at its own size.
class ZELVO_CORE_EXPORT TZelvoPicture {
public:
    /// Virtual, for the kinds of picture.
    virtual ~TZelvoPicture();
    /// The size in pixels.
    virtual QSize Size() const = 0;
    /// Draws the picture with its top-left corner at (x, y).
    virtual void Draw(QPainter& painter, int x, int y) const = 0;

protected:
    /// @{ Copied and assigned only as the kind of picture it is.
    TZelvoPicture() = default;
    TZelvoPicture(const TZelvoPicture&) = default;
    TZelvoPicture& operator=(const TZelvoPicture&) = default;
    /// @}
};

/// An image drawn see-through, as a transparent picture is (see SeeThrough).
class ZELVO_CORE_EXPORT TZelvoImagePicture final : public TZelvoPicture {
public:
    /// The image, made see-through once here.
    explicit TZelvoImagePicture(const QImage& image);
    QSize Size() const override { return m_image.size(); }
    void Draw(QPainter& painter, int x, int y) const override;

    /// The image as a transparent picture shows it: one with an alpha channel as it is, one
    /// without with the colour of its bottom-left pixel made see-through.
    static QImage SeeThrough(const QImage& image);

private:
    QImage m_image;
};

/// The lines of text: a new line at each CR LF, CR or LF; no empty line after a last break.
ZELVO_CORE_EXPORT QStringList TextLines(const QString& text);

/// Draws with the pack's pixel rules over a QPainter; it holds no pen or brush of its own.
/// Without a painter it draws nothing.
class ZELVO_CORE_EXPORT TZelvoPixelPainter {
public:
    /// Draws through painter (which stays the caller's), at the ratio of the device it paints on.
    explicit TZelvoPixelPainter(QPainter* painter = nullptr);
    /// Draws through painter at the given device ratio, read once while the painter is bound
    /// to one device (see DeviceRatioOf).
    TZelvoPixelPainter(QPainter* painter, qreal deviceRatio) : m_painter(painter), m_deviceRatio(deviceRatio) {}

    /// The painter drawn through, or nullptr.
    QPainter* Painter() const { return m_painter; }
    /// Device pixels per pixel.
    qreal DeviceRatio() const { return m_deviceRatio; }
    /// Device pixels per pixel of what painter paints on: for a widget its window's backing
    /// store, for QWidget::render the target; 1 without a painter or a device.
    static qreal DeviceRatioOf(const QPainter* painter);

    /// The rectangle's outline with stroke, inside filled with fill.
    void Rectangle(const TZelvoEdges<std::int64_t>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill) const;
    /// The ellipse inscribed in the rectangle, outlined with stroke and filled with fill.
    void Ellipse(const TZelvoEdges<std::int64_t>& edges, const TZelvoStroke& stroke, const TZelvoFill& fill) const;
    /// Fills the rectangle, without an outline, in the composition mode.
    void FillRect(const TZelvoEdges<std::int64_t>& edges, const TZelvoFill& fill,
                  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver) const;
    /// A line from (x1, y1) to (x2, y2), leaving out its end pixel.
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const TZelvoStroke& stroke) const;
    /// Multi-line text (see TextLines) in font and colour, left and top aligned, no word wrap,
    /// clipped to the rectangle; behind the characters a solid background paints its colour,
    /// any other style leaves what is there.  Drawn over what is there whatever the mode.
    void TextRect(const TZelvoEdges<std::int64_t>& edges, const QString& text, const QFont& font, const QColor& color,
                  const TZelvoFill& background) const;
    /// Draws picture over what is there with its top-left corner at (x, y).
    void Picture(std::int64_t x, std::int64_t y, const TZelvoPicture& picture) const;

private:
    QPainter* m_painter = nullptr;
    qreal m_deviceRatio = 1;
};

} // namespace Zelvo
