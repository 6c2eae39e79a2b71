#pragma once
// TGraphic: a drawable picture of its own size.  TPicture holds one graphic of any kind.

#include "GraphicsObject.h"
#include "ZelvoPlatformExport.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QPainter;

namespace Zelvo {

/// A drawable picture of its own size.
class ZELVO_PLATFORM_EXPORT TGraphic {
public:
    /// Virtual, for the kinds of graphic.
    virtual ~TGraphic() = default;

    /// The width in pixels.
    virtual int Width() const = 0;
    /// The height in pixels.
    virtual int Height() const = 0;
    /// Whether there is nothing to draw.
    virtual bool Empty() const = 0;
    /// Draws at the graphic's own size with its top-left corner at (x, y).
    virtual void Draw(QPainter& painter, int x, int y) const = 0;
    /// A copy of the graphic, of the same kind.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    /// The graphic's content for storage, tagged with its kind (see TPicture::Data).
    /// @{
    virtual QByteArray StorageTag() const = 0;
    virtual QByteArray Save() const = 0;
    /// @}

    /// @{ Whether part of the picture is see-through when drawn.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    /// @}

private:
    bool m_transparent = false;
};

/// A raster picture.  When Transparent, an image without alpha treats the colour of its
/// bottom-left pixel as see-through; an image with alpha always uses its alpha.
class ZELVO_PLATFORM_EXPORT TBitmapGraphic : public TGraphic {
public:
    /// An empty raster picture.
    TBitmapGraphic() = default;
    /// A raster picture of image.
    explicit TBitmapGraphic(QImage image) : m_image(std::move(image)) {}

    int Width() const override { return m_image.width(); }
    int Height() const override { return m_image.height(); }
    bool Empty() const override { return m_image.isNull(); }
    void Draw(QPainter& painter, int x, int y) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    QByteArray StorageTag() const override { return QByteArrayLiteral("PNG"); }
    QByteArray Save() const override;

    /// The image.
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    mutable QImage m_keyed; // m_image with the key colour cleared, for transparent drawing
};

/// A style object holding one graphic of any kind, or none.
class ZELVO_PLATFORM_EXPORT TPicture : public TGraphicsObject {
    Q_GADGET
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
public:
    /// Creates an empty picture.
    TPicture();
    /// Deletes the graphic.
    ~TPicture();

    /// The graphic, or nullptr for an empty picture.
    TGraphic* Graphic() const { return m_graphic.get(); }
    /// Takes a copy of graphic (nullptr empties the picture).
    void SetGraphic(const TGraphic* graphic);
    /// The width of the graphic in pixels, 0 when empty.
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    /// The height of the graphic in pixels, 0 when empty.
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }

    /// Takes a copy of the graphic of source.
    void Assign(const TPicture& source);

    /// Reads a picture file, choosing the reader by its extension (see PictureFormats.h).
    /// Throws Exception on failure and then keeps the current graphic.
    void LoadFromFile(const QString& fileName);

    /// The picture as form files store it: a length byte, the graphic's kind ("PNG", "SVG")
    /// and its content; empty for an empty picture.  SetData throws Exception on data it
    /// cannot read and then keeps the current graphic.
    /// @{
    QByteArray Data() const;
    void SetData(const QByteArray& data);
    /// @}

private:
    std::unique_ptr<TGraphic> m_graphic;
};

} // namespace Zelvo
