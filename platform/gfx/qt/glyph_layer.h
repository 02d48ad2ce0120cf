#pragma once
// One glyph drawn for a job, on any thread: exactly, as a plain QPainter
// draws its shapes (exact_drawing.h), into a layer covering a part of a
// target image; or coarsely, whole at a small resolution, to be scaled onto
// any place until the exact drawing lands. A drawing stops at its next
// check once its job is cancelled; one whose work passes the bound
// (kWorkBound, draw_meter.h) ends coarse, and whoever asked for it names
// its file as drawn coarser (coarser_notes.h). Any number of threads may
// draw the same const Image at once.
//
// The work is read on `clock`: by default the CPU time of the drawing's
// thread; tests pass a fake clock that moves on at every check.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <functional>

#include "platform/base/geometry.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/path.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

class Image;

enum class LayerKind { Exact, Coarse, Cancelled };

// A glyph's drawing for one place on a target.
struct GlyphLayer {
    LayerKind kind = LayerKind::Cancelled;
    // Premultiplied ARGB32; null when cancelled (or nothing to draw).
    QImage image;
    // Where the image goes on the target: an exact layer pixel for pixel,
    // a coarse one scaled.
    QRectF place;
};

// Where on `target` the image drawn into `dest` (target pixels) may colour
// pixels, its antialiased edges included; empty where it shows nothing.
QRect InkAreaOn(const Image& image, const RectF& dest, const QRect& target);

// Draws `image` into `dest` over `area` of the target: the layer is
// area.size() and holds what a plain QPainter draws there. Past the work
// bound, the coarse drawing (Coarse, at CoarsePlace); cancelled, nothing.
GlyphLayer DrawExactLayer(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel, WorkClock* clock = nullptr);
// As DrawExactLayer, but past the work bound a Coarse layer with no image,
// for whoever holds the glyph's coarse drawing already.
GlyphLayer DrawExactTile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                         const CancelFlag& cancel, WorkClock* clock = nullptr);

// The glyph's coarse drawing: its ink whole, a few dozen pixels across,
// bounded as an exact drawing is: past the bound, transparent; cancelled,
// a null image.
struct CoarseGlyph {
    QImage image;
    // The ink box the image covers, in the picture's frame units.
    RectD ink;
};
CoarseGlyph DrawCoarseGlyph(const Image& image, RenderQuality quality, const CancelFlag& cancel,
                            WorkClock* clock = nullptr);
// The coarse drawing of a glyph past the work bound: transparent, its ink's
// shape; null without content.
CoarseGlyph BlankCoarseGlyph(const Image& image);
// Where the coarse drawing lies on a target when the glyph goes into `dest`.
QRectF CoarsePlace(const Image& image, const CoarseGlyph& coarse, const RectF& dest);

// `tile` as it is, or when past the bound the coarse drawing `drawCoarse`
// gives, placed for `dest` (nothing once cancelled).
GlyphLayer TileOrCoarse(GlyphLayer tile, const Image& image, const RectF& dest, const CancelFlag& cancel,
                        const std::function<CoarseGlyph()>& drawCoarse);

}  // namespace platform::gfx
