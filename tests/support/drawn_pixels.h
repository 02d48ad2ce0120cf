#pragma once
// Glyph images drawn into transparent images, through the raster surface or
// with every shape handed straight to a painter, and the pixels they ink.

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"

inline QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The image drawn over `dest` of a transparent image of the given size.
inline QImage ThroughSurface(const platform::gfx::Image& image, QSize size, const platform::RectF& dest) {
    QImage target = Transparent(size);
    platform::gfx::QImageSurface surface(target);
    surface.DrawImage(image, dest);
    return target;
}

// Every shape of the picture handed straight to one antialiasing painter,
// nothing cut or bounded.
inline QImage ShapesOnPainter(const platform::gfx::Image& image, QSize size, const platform::RectF& dest) {
    QImage target = Transparent(size);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    platform::gfx::QPainterCanvas canvas(painter);
    const platform::gfx::Picture& picture = *image.GetPicture();
    for (const auto& shape : picture.shapes) canvas.DrawShape(shape, picture.FrameTo(dest));
    return target;
}

// The largest difference of a colour or alpha value between the images.
inline int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    }
    return largest;
}

inline int CountPainted(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}
