#pragma once
// TCanvas: drawing with the platform's pixel rules over a QPainter, on a widget during
// its paint or on any QPaintDevice (a QImage in tests).  The canvas owns its pen, brush
// and font; assigning one copies its settings.
//
// Rules: Rectangle and Ellipse (X1, Y1, X2, Y2) cover columns X1..X2-1 and rows
// Y1..Y2-1 with the outline inside; LineTo leaves out its end pixel; the pen mode is a
// raster operation; hatched brushes leave the background showing.  A pen's or brush's
// Alpha blends it with what is under it in copy mode (SourceOver); the raster modes combine
// its opaque colour.
//
// On a device with more than one device pixel per pixel (high DPI), a pen is that many
// device pixels wide, rectangle edges lie on whole device pixels, and ellipses and
// slanted lines are antialiased; at a ratio of 1 the rules above hold exactly.
//
// The rules are the sizing core's (TZelvoPixelPainter), which every stack of the pack draws
// with: the canvas hands them its pen and brush as a TZelvoStroke and a TZelvoFill.

#include "Brush.h"
#include "Font.h"
#include "Geometry.h"
#include "Pen.h"
#include "ZelvoPixelPainter.h"
#include "ZelvoPlatformExport.h"

#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;

namespace Zelvo {

class TGraphic;

/// Drawing with the platform's pixel rules over a QPainter; it owns its pen, brush and font.
class ZELVO_PLATFORM_EXPORT TCanvas {
public:
    /// A canvas that draws nothing until bound to a painter.
    TCanvas();
    /// Opens its own painter on device for the canvas's lifetime.
    explicit TCanvas(QPaintDevice* device);
    /// Closes its own painter, if it has one.
    ~TCanvas();
    /// @{ Not copyable: it owns its pen, brush, font and painter.
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    /// @}

    /// Draws through painter until Unbind(); the painter stays the caller's.
    void Bind(QPainter* painter);
    /// Stops drawing through the bound painter.
    void Unbind();
    /// The painter drawn through, or nullptr.
    QPainter* Painter() const { return m_painter; }

    /// The pen of outlines and lines.
    TPen* Pen() const { return &m_pen; }
    /// The brush that fills shapes and the text background.
    TBrush* Brush() const { return &m_brush; }
    /// The font of text.
    TFont* Font() const { return &m_font; }
    /// @{ Copy the settings of the given pen, brush or font; nullptr changes nothing.
    void SetPen(const TPen* pen) { if (pen) m_pen.Assign(*pen); }
    void SetBrush(const TBrush* brush) { if (brush) m_brush.Assign(*brush); }
    void SetFont(const TFont* font) { if (font) m_font.Assign(*font); }
    /// @}

    /// Outline with the pen and fill with the brush, over columns x1..x2-1 and rows y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    /// The same for rectangle r.
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    /// The ellipse inscribed in columns x1..x2-1 and rows y1..y2-1, outlined and filled.
    void Ellipse(int x1, int y1, int x2, int y2);
    /// The same for rectangle r.
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    /// Fills r with the brush, without an outline.
    void FillRect(const TRect& r);
    /// Moves the pen position to (x, y) without drawing.
    void MoveTo(int x, int y) { m_penPos = {x, y}; }
    /// Draws a line from the pen position to (x, y), leaving out its end pixel, and moves the pen there.
    void LineTo(int x, int y);
    /// The pen position.
    TPoint PenPos() const { return m_penPos; }
    /// Draws graphic at its own size with its top-left corner at (x, y).
    void Draw(int x, int y, const TGraphic* graphic);

    /// The width of text in the canvas font, in pixels.
    int TextWidth(const QString& text) const;
    /// The height of a line of text in the canvas font, in pixels.
    int TextHeight(const QString& text) const;
    /// Multi-line text, left and top aligned, a new line at each CR LF, CR or LF, no word
    /// wrap, clipped to rect.  Behind the characters a solid brush paints its colour; any
    /// other brush style leaves the background.
    void TextRect(const TRect& rect, const QString& text);

    /// The pixel rules the canvas draws with, on its painter at its device's ratio, for code
    /// that draws with the core's painters on the same painter.
    TZelvoPixelPainter Pixels() const { return TZelvoPixelPainter(m_painter, m_deviceRatio); }
    /// The canvas font as Qt draws it (made again only when the font changes).
    const QFont& QtFont() const { return qfont(); }

private:
    const QFont& qfont() const;

    // mutable: the accessors hand them out for editing.
    mutable TPen m_pen;
    mutable TBrush m_brush;
    mutable TFont m_font;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    // Read once at Bind(): the device does not change while the painter is bound.
    qreal m_deviceRatio = 1;
    TPoint m_penPos;
    mutable std::optional<QFont> m_qfont;
};

} // namespace Zelvo
