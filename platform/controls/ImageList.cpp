/*
 * Keeps equally sized pictures as one horizontal strip and finds each by its index times the tile
 * width. SetData decodes a PNG into the strip, Data encodes it again, and Draw paints one tile
 * after checking the index against Count.
 */
#include "ImageList.h"

#include "Canvas.h"
#include "ExceptionHandler.h"

#include <QBuffer>
#include <QPainter>

namespace Zelvo {

QByteArray TImageList::Data() const
{
    if (m_strip.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_strip.save(&buffer, "PNG");
    return bytes;
}

void TImageList::SetData(const QByteArray& png)
{
    QImage strip;
    if (!png.isEmpty() && !strip.loadFromData(png, "PNG")) throw Exception(QStringLiteral("Invalid image list data"));
    m_strip = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int TImageList::Count() const
{
    // Whole tiles only: a 50-pixel strip with 16-pixel tiles gives 3. The width test also prevents
    // a division by zero.
    return m_width > 0 && !m_strip.isNull() ? m_strip.width() / m_width : 0;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const
{
    if (!canvas || !canvas->Painter() || index < 0 || index >= Count()) return;
    const QRect tile(index * m_width, 0, m_width, m_height);
    QPainter* painter = canvas->Painter();
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (enabled)
        painter->drawImage(QPoint(x, y), m_strip, tile);
    else
        painter->drawImage(x, y, m_strip.copy(tile).convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32));
    painter->restore();
}

} // namespace Zelvo
