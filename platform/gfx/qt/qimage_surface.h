#pragma once
// The drawing surface on a QImage (Qt back end): lines and outlines are set
// pixel by pixel by the platform's pixel rules and raster modes; pictures are
// painted with one QPainter, opened at the first picture and kept open while
// the surface lives; a picture whose ink lies wholly outside the image is
// skipped, and one that would cost more there than an ordinary glyph
// (draw_cost.h) is drawn, cut to the part shown, into an image at a lower
// resolution, kept with the image for the next draw at the same place
// (ImageCache), and scaled up. Each picture's drawing stops at its cap
// (draw_meter.h), and its file is noted as cut short (cut_short_notes.h),
// also when an image kept from such a drawing is laid again. NotXorPen is
// meant for opaque images (a window's backing image): it flips the colour
// bits and leaves alpha alone.

#include <QImage>
#include <QPainter>

#include <optional>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/surface_base.h"

namespace platform::gfx {

class QtClips;
class MeteredDrawing;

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
    // Draws the image, its drawing metered; whether it shows the picture
    // whole, not cut short now nor when the reduced image it lays was drawn.
    bool DrawMetered(const Image& image, const RectF& dest, const MeteredDrawing& metered);
    // Draws the image into `dest` on the painter as it is: a compact
    // picture from its cached paths.
    void DrawWhole(QPainter& painter, const Image& image, const RectF& dest) const;
    // The picture drawn past its budget: the part of `dest` in `area` at
    // the share of its pixels the model allows, never below the floor
    // (LeastResolution) and above it at most a few MiB of them, pens
    // narrower than a pixel there a pixel wide and as faint.
    QImage DrawReduced(Picture picture, const RectF& dest, const QRect& area, QtClips& clips) const;
    // Scales the reduced image onto `area` of the surface, over what is there.
    void LayOver(const QImage& reduced, const QRect& area);
    static bool ShowsAny(const CompactPicture& picture, const Affine& toDest, const QPaintDevice* device);
    void PlotPixel(int32_t x, int32_t y, bool on);
    void SetPixel(int32_t x, int32_t y, Color c);
    Rect Bounds() const { return {0, 0, image_.width(), image_.height()}; }

    QImage& image_;
    RenderQuality quality_;
    PenPhase phase_;
    std::optional<QPainter> painter_;
};

}  // namespace platform::gfx
