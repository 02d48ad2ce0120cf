#pragma once
// Glyph images drawn into transparent images, through the raster surface or
// with every shape handed straight to a painter, and the pixels they ink.

#include <QImage>
#include <QPainter>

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

inline int CountPainted(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}
