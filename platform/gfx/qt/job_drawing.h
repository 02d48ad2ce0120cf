#pragma once
// Where the jobs of the image store and of the exports' batches draw their
// glyphs: in this process (glyph_layer.h) unless the program, at start-up
// and before any job, puts drawer processes in its place (drawer/), so
// that a drawing stuck in one long Qt call can be stopped at the work
// bound.

#include <memory>

#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx {

class JobDrawing {
public:
    virtual ~JobDrawing() = default;
    // As DrawExactTile and DrawCoarseGlyph.
    virtual GlyphLayer Tile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                            const CancelFlag& cancel) = 0;
    virtual CoarseGlyph Coarse(const Image& image, RenderQuality quality, const CancelFlag& cancel) = 0;
};

// Null puts back drawing in this process.
void SetJobDrawing(std::shared_ptr<JobDrawing> drawing);

// What the jobs call: the drawing set, or this process's.
GlyphLayer DrawTileForJob(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel);
CoarseGlyph DrawCoarseForJob(const Image& image, RenderQuality quality, const CancelFlag& cancel);
// As DrawExactLayer: the tile, or past the bound the coarse drawing placed.
GlyphLayer DrawLayerForJob(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                           const CancelFlag& cancel);

}  // namespace platform::gfx
