#pragma once
// Pixel read-outs shared by the painting tests.  Colours are compared without the alpha
// byte, which RGB32 images do not keep and TColor has no room for.

#include <Color.h>

#include <QImage>
#include <QString>

inline QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
inline QRgb rgbOf(Zelvo::TColor color) { return Zelvo::ColorToQColor(color).rgb() & 0xFFFFFFu; }
// "#rrggbb", for failure messages.
inline QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }
