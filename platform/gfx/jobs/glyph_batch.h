#pragma once
// Many glyphs drawn exactly onto one image at once: each glyph's layer
// (the part of the image its ink may colour) is a job on the shared
// workers, and the calling thread lays the layers over the image in the
// glyphs' order, so that the image ends as if they had been drawn one after
// another. Only a few layers are drawn ahead of the next one to lay, few in
// number and in pixels, so memory stays bounded whatever the glyphs and the
// workers' queue keeps room for other jobs. A layer that ends coarse is
// laid scaled, and its picture named (coarser_notes.h) on the calling
// thread.

#include <QImage>

#include <cstddef>
#include <functional>
#include <span>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/qt/job_drawing.h"

namespace platform::gfx {

// Draws one glyph's layer on a worker.
using LayerDrawer =
    std::function<GlyphLayer(const Image&, const RectF& dest, const QRect& area, RenderQuality, const CancelFlag&)>;

// The pixels of the layers drawn ahead of the next one to lay (128 MiB at
// four bytes a pixel); the next is drawn whatever its size.
inline constexpr double kPixelsAhead = double(1 << 25);

// Two layers a worker of the shared pool: every worker kept busy.
size_t DefaultGlyphsAhead();

struct BatchSetup {
    LayerDrawer draw = [](const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel) { return DrawLayerForJob(image, dest, area, quality, cancel); };
    size_t glyphsAhead = DefaultGlyphsAhead();
    double pixelsAhead = kPixelsAhead;
};

// Draws the glyphs onto `target` (premultiplied ARGB32), laid over what is
// there; false when cancelled: the jobs under way stop at their next check,
// those not started do nothing, and `target` holds the glyphs laid before.
// Returns once no job of the batch draws; never call it from a job of the
// pool.
bool DrawGlyphBatch(QImage& target, std::span<const PlacedPicture> glyphs, RenderQuality quality,
                    const DrawingControl& control = {}, const BatchSetup& setup = {});

}  // namespace platform::gfx
