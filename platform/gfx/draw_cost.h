#pragma once
// Whether a picture is drawn as it is on a destination, or at a lower
// resolution: a picture that costs Qt's rasterizer more there than an
// ordinary glyph of that size is drawn, cut to the part of the destination
// shown, the curves of its pens that are not cosmetic flattened, at the share of the
// resolution that costs no more than that glyph. The model behind it is
// draw_model.h's.

#include "platform/base/geometry.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

struct CompactPicture;

// What drawing a picture costs, summed once from its shapes; only the model
// reads it.
class DrawCost {
public:
    DrawCost() = default;
    explicit DrawCost(const Picture& picture);

private:
    friend class DrawModel;
    // As drawn with its pens' curves flattened for `toDest` when given.
    DrawCost(const Picture& picture, const Affine* flattenedFor);
    PointD travel_;     // cells per unit of the destination's scale, on each axis of the picture
    double fixed_ = 0;  // cells whatever the scale
    // Bitmaps: the area they cover in the picture's units, and how many.
    double bitmapArea_ = 0;
    double bitmaps_ = 0;
};

// Whether the picture draws as it is into `dest` (pixels).
bool DrawsAsItIs(const Picture& picture, const RectF& dest);
bool DrawsAsItIs(const CompactPicture& picture, const RectF& dest);

// Past that, what to draw and at what share of `dest`'s resolution: the
// picture cut to what reaches `shown`, the part of `dest` drawn, with the
// curves of its pens that are not cosmetic flattened into lines, at the
// share at which it costs no more than the ordinary glyph on `shown`.
struct ReducedDrawing {
    Picture picture;
    double resolution = 1;
};
ReducedDrawing ReducedDrawingOf(const Picture& picture, const RectF& dest, const RectF& shown);

}  // namespace platform::gfx
