#pragma once
// One glyph drawn for a job, on any thread: exactly, as a plain QPainter
// draws its shapes, into a layer covering a part of a target image; or
// coarsely, whole at a small resolution, to be scaled onto any place until
// the exact drawing lands. A drawing stops at its next check once its job
// is cancelled; an exact drawing that passes the work bound ends coarse.
// Any number of threads may draw the same const Image at once.

#include <QImage>
#include <QRect>
#include <QRectF>

#include "platform/base/geometry.h"
#include "platform/gfx/cancel_flag.h"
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
// area.size() and holds what a plain QPainter draws there.
GlyphLayer DrawExactLayer(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel);

// The glyph's coarse drawing: its ink whole, a few dozen pixels across.
struct CoarseGlyph {
    QImage image;
    // The ink box the image covers, in the picture's frame units.
    RectD ink;
};
CoarseGlyph DrawCoarseGlyph(const Image& image, RenderQuality quality, const CancelFlag& cancel);
// Where the coarse drawing lies on a target when the glyph goes into `dest`.
QRectF CoarsePlace(const Image& image, const CoarseGlyph& coarse, const RectF& dest);

}  // namespace platform::gfx
