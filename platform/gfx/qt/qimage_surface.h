#pragma once
// The drawing surface on a QImage (Qt back end): lines and outlines are set
// pixel by pixel by the platform's pixel rules and raster modes; pictures are
// drawn exactly (exact_drawing.h) straight onto the image with one QPainter,
// opened at the first picture and kept open while the surface lives.
// NotXorPen is meant for opaque images (a window's backing image): it flips
// the colour bits and leaves alpha alone.

#include <QImage>
#include <QPainter>

#include <optional>

#include "platform/gfx/raster.h"
#include "platform/gfx/surface_base.h"

namespace platform::gfx {

class QImageSurface : public SurfaceBase {
public:
    // The image must outlive the surface and be 32 bits per pixel.
    explicit QImageSurface(QImage& image, RenderQuality quality = {});

    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Rectangle(const Rect& r) override;
    void DrawImage(const Image& image, const RectF& logical) override;

private:
    QPainter& Painter();
    // The rectangle in device pixels.
    RectF ToDevice(const RectF& logical) const;
    void PlotPixel(int32_t x, int32_t y, bool on);
    void SetPixel(int32_t x, int32_t y, Color c);
    Rect Bounds() const { return {0, 0, image_.width(), image_.height()}; }

    QImage& image_;
    RenderQuality quality_;
    PenPhase phase_;
    std::optional<QPainter> painter_;
};

}  // namespace platform::gfx
