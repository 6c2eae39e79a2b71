/*
 * Draws bitmaps and lets a picture own one graphic, or none, and announce each replacement.
 * Graphics handed in are cloned, so pictures never share one.
 */
#include "Picture.h"

#include "PictureFormats.h"

#include <QPainter>

void TBitmapGraphic::Draw(QPainter& painter, int x, int y) const
{
    if (m_image.isNull()) return;
    if (!Transparent() || m_image.hasAlphaChannel()) {
        painter.drawImage(x, y, m_image);
        return;
    }
    // The bottom-left pixel sets the transparent colour. The work is done on a converted copy, so
    // m_image keeps its pixels.
    const QRgb key = m_image.pixel(0, m_image.height() - 1);
    QImage keyed = m_image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        // Alpha is masked off so that only red, green and blue are compared; 0 is a fully
        // transparent pixel.
        for (int col = 0; col < keyed.width(); ++col)
            if ((line[col] & 0xFFFFFF) == (key & 0xFFFFFF)) line[col] = 0;
    }
    painter.drawImage(x, y, keyed);
}

std::unique_ptr<TGraphic> TBitmapGraphic::Clone() const
{
    auto copy = std::make_unique<TBitmapGraphic>(m_image);
    copy->SetTransparent(Transparent());
    return copy;
}

TPicture::TPicture(QObject* parent) : TGraphicsObject(parent) {}

TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic)
{
    m_graphic = graphic ? graphic->Clone() : nullptr;
    Changed();
}

void TPicture::Assign(const TPicture& source)
{
    // Assigning a picture to itself neither clones nor notifies.
    if (&source == this) return;
    SetGraphic(source.Graphic());
}

void TPicture::LoadFromFile(const QString& fileName)
{
    // Loaded in full before anything changes, so a failure keeps the current graphic.
    m_graphic = LoadPictureFile(fileName);
    Changed();
}
