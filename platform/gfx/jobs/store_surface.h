#pragma once
// The drawing surface a window paints on: lines and outlines as on any
// QImageSurface, but pictures laid from the image store (image_store.h),
// never drawn: the thread that paints draws no glyph picture.

#include <QImage>

#include "platform/gfx/qt/qimage_surface.h"

namespace platform::gfx {

class ImageStore;

class StoreSurface : public QImageSurface {
public:
    // The image must outlive the surface and be 32 bits per pixel.
    StoreSurface(QImage& image, ImageStore& store, RenderQuality quality = {});

    void DrawImage(const Image& image, const RectF& logical) override;

private:
    QImage& image_;
    ImageStore& store_;
    RenderQuality quality_;
};

}  // namespace platform::gfx
