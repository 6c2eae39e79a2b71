/*
 * Implements the raster graphic and the picture that owns one graphic of any kind. A picture
 * replaces its graphic whole and then raises Changed, without comparing old and new content. Data
 * and SetData are a pair: the tag written by one selects the class that the other builds.
 */
#include "Picture.h"

#include "ExceptionHandler.h"
#include "PictureFormats.h"
#include "SvgGraphic.h"
#include "ZelvoPixelPainter.h"

#include <QBuffer>

#include <QPainter>

namespace Zelvo {

void TBitmapGraphic::Draw(QPainter& painter, int x, int y) const
{
    if (m_image.isNull()) return;
    if (!Transparent()) {
        painter.drawImage(x, y, m_image);
        return;
    }
    // Built once: the image never changes, and shapes draw it on every repaint of a drag.
    if (m_keyed.isNull()) m_keyed = TZelvoImagePicture::SeeThrough(m_image);
    painter.drawImage(x, y, m_keyed);
}

std::unique_ptr<TGraphic> TBitmapGraphic::Clone() const
{
    // The keyed image is not handed over, so the copy builds its own at its first transparent
    // draw.
    auto copy = std::make_unique<TBitmapGraphic>(m_image);
    copy->SetTransparent(Transparent());
    return copy;
}

QByteArray TBitmapGraphic::Save() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "PNG");
    return bytes;
}

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic)
{
    // The clone is made before the old graphic is released, so passing this picture's own graphic
    // works.
    m_graphic = graphic ? graphic->Clone() : nullptr;
    Changed();
}

void TPicture::Assign(const TPicture& source)
{
    if (&source == this) return;
    SetGraphic(source.Graphic());
}

void TPicture::LoadFromFile(const QString& fileName)
{
    // Loaded in full before anything changes, so a failure keeps the current graphic.
    m_graphic = LoadPictureFile(fileName);
    Changed();
}

QByteArray TPicture::Data() const
{
    if (!m_graphic || m_graphic->Empty()) return {};
    const QByteArray tag = m_graphic->StorageTag();
    // The length byte lets the reader split tag from content: a PNG starts with 3, then the
    // letters PNG, then the file bytes.
    return char(tag.size()) + tag + m_graphic->Save();
}

void TPicture::SetData(const QByteArray& data)
{
    if (data.isEmpty()) {
        SetGraphic(nullptr);
        return;
    }
    // Read as unsigned, since a plain char may be negative from 128 up. A length beyond the data
    // is harmless: mid stops at the end, leaving empty content.
    const int tagLength = static_cast<unsigned char>(data.at(0));
    const QByteArray tag = data.mid(1, tagLength);
    const QByteArray content = data.mid(1 + tagLength);
    std::unique_ptr<TGraphic> graphic;
    if (tag == "PNG") {
        QImage image;
        if (image.loadFromData(content, "PNG")) graphic = std::make_unique<TBitmapGraphic>(image);
    } else if (tag == "SVG") {
        graphic = std::make_unique<TSvgGraphic>(content);
    }
    // An unknown tag, a failed decode and an empty graphic all end here, before m_graphic is
    // touched.
    if (!graphic || graphic->Empty())
        throw Exception(QStringLiteral("Invalid picture data"));
    m_graphic = std::move(graphic);
    Changed();
}

} // namespace Zelvo
