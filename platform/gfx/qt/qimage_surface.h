#pragma once
// The drawing surface on a QImage (Qt back end): lines and outlines are set
// pixel by pixel by the platform's pixel rules and raster modes; pictures are
// painted with one QPainter, opened at the first picture and kept open while
// the surface lives. A picture whose ink lies wholly outside the image is
// skipped; one that costs a small share of a glyph's budget (glyph_bound.h)
// is painted straight on. A costlier one is drawn into a layer, whole and at
// full resolution where it costs no more than the budget, else cut to the
// part shown at the share of the resolution the model allows, its drawing
// bounded (draw_meter.h) and drawn again coarser past the bound; the layer
// is kept with the image for the next draw at the same place (ImageCache)
// and laid over the surface. A glyph drawn coarser is noted
// (coarser_notes.h), also when a layer kept from such a drawing is laid
// again. NotXorPen is meant for opaque images (a window's backing image):
// it flips the colour bits and leaves alpha alone.

#include <QImage>
#include <QPainter>

#include <optional>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/surface_base.h"

namespace platform::gfx {

struct KeptReduced;
struct ReducedPlace;

class QImageSurface : public SurfaceBase {
public:
    // The image must outlive the surface and be 32 bits per pixel.
    explicit QImageSurface(QImage& image, RenderQuality quality = {});

    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Rectangle(const Rect& r) override;
    void DrawImage(const Image& image, const RectF& logical) override;

private:
    // A glyph drawn into an image of its own at a share of the resolution.
    struct Layer {
        QImage image;
        double share;
    };
    QPainter& Painter();
    // Draws a costly glyph into a layer, or lays the one kept from its last
    // draw at the same place: whole where it costs `wholeCells` within its
    // budget, else reduced; at the floor, to be drawn again in a later
    // paint, where the paint's share cannot cover it.
    void DrawLayered(const Image& image, const RectF& dest, std::optional<double> wholeCells);
    QRect ShownArea(const RectF& dest) const;
    QRect InkArea(const Image& image, const RectF& dest) const;
    void KeepLayer(const Image& image, const ReducedPlace& place, const QRect& area, Layer layer, bool provisional);
    void LayKept(const Image& image, const KeptReduced& kept, const QRect& area);
    // The glyph drawn over `area` at `share` (1: whole; none: the share the
    // model allows), again coarser while a drawing passes its bound.
    Layer DrawLayer(const Image& image, const RectF& dest, const QRect& area, std::optional<double> share) const;
    Layer DrawWholeLayer(const Image& image, const RectF& dest, const QRect& area) const;
    // Draws the image into `dest` on the painter as it is: a compact
    // picture from its cached paths.
    void DrawWhole(QPainter& painter, const Image& image, const RectF& dest) const;
    // The part of `dest` in `area` at `share` of its pixels, or the share
    // the model allows, never below the floor (LeastResolution) and above it
    // at most a few MiB of them, pens narrower than a pixel there a pixel
    // wide and as faint.
    Layer DrawReduced(const Image& image, const RectF& dest, const QRect& area, std::optional<double> share) const;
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
