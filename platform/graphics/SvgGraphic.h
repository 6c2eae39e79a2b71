#pragma once
// TSvgGraphic: a vector picture kept as SVG text and drawn by Qt's SVG renderer.
// Metafiles become this after conversion.

#include "Picture.h"
#include "ZelvoPlatformExport.h"

#include <QByteArray>
#include <memory>

class QSvgRenderer;

namespace Zelvo {

/// A vector picture kept as SVG text and drawn by Qt's SVG renderer.
class ZELVO_PLATFORM_EXPORT TSvgGraphic : public TGraphic {
public:
    /// Parses svg at once; Empty() tells whether it gave a drawable picture.
    explicit TSvgGraphic(QByteArray svg);
    /// Frees the renderer.
    ~TSvgGraphic() override;

    /// The SVG's own size (its width and height attributes, else its view box).
    int Width() const override;
    int Height() const override;
    bool Empty() const override;
    void Draw(QPainter& painter, int x, int y) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    QByteArray StorageTag() const override { return QByteArrayLiteral("SVG"); }
    QByteArray Save() const override { return m_svg; }

    /// The SVG text.
    const QByteArray& Data() const { return m_svg; }

private:
    QByteArray m_svg;
    // QSvgRenderer::render is not const, but drawing changes nothing a caller can see.
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace Zelvo
