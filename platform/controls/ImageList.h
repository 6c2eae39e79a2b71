#pragma once
// TImageList: pictures of one size, side by side in one image with transparency.

#include "ZelvoPlatformExport.h"

#include <QByteArray>
#include <QImage>
#include <QObject>

namespace Zelvo {

class TCanvas;

/// Pictures of one size, side by side in one image with transparency.
class ZELVO_PLATFORM_EXPORT TImageList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
public:
    /// Creates an empty list of 16 by 16 images.
    explicit TImageList(QObject* owner = nullptr) : QObject(owner) {}

    /// @{ The width of each image in pixels.
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    /// @}
    /// @{ The height of each image in pixels.
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    /// @}
    /// @{
    /// The images as one PNG strip; SetData throws Exception on data that is not a PNG.
    QByteArray Data() const;
    void SetData(const QByteArray& png);
    /// @}
    /// The number of images in the strip.
    int Count() const;

    /// Draws image index with its top-left corner at (x, y); a disabled image is greyed.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;

private:
    int m_width = 16;
    int m_height = 16;
    QImage m_strip;
};

} // namespace Zelvo
