#pragma once
// Whether a picture is drawn as it is on a destination, or at a lower
// resolution: a picture that costs Qt's rasterizer more there than an
// ordinary glyph of that size is drawn, cut to the part of the destination
// shown, the curves of its pens that are not cosmetic flattened, at the
// share of the resolution at which what is drawn costs no more than that
// glyph. The model behind it is draw_model.h's.

#include <cmath>

#include "platform/base/geometry.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

struct CompactPicture;

// The cells of drawing the picture as it is into `dest` (pixels); where
// they pass `limit`, any count past it.
double WholeDrawingCells(const Picture& picture, const RectF& dest, double limit = HUGE_VAL);
double WholeDrawingCells(const CompactPicture& picture, const RectF& dest);

// Whether the picture draws as it is into `dest`: within the glyph's
// budget there (glyph_bound.h).
bool DrawsAsItIs(const Picture& picture, const RectF& dest);
bool DrawsAsItIs(const CompactPicture& picture, const RectF& dest);

// Past that, what to draw and at what share of `dest`'s resolution: the
// picture cut to what reaches `shown`, the part of `dest` drawn, with the
// curves of its pens that are not cosmetic flattened into lines for that
// share, at the share at which drawing it costs no more than the ordinary
// glyph on `shown`. Draw the picture on `dest` scaled by the share.
struct ReducedDrawing {
    Picture picture;
    double resolution = 1;
};
ReducedDrawing ReducedDrawingOf(Picture picture, const RectF& dest, const RectF& shown);
// The same part of the picture drawn at `share` of the resolution: a
// drawing past its bound is drawn again coarser.
ReducedDrawing ReducedDrawingAt(Picture picture, const RectF& dest, const RectF& shown, double share);

}  // namespace platform::gfx
