#include "platform/gfx/draw_cost.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/draw_model.h"

namespace platform::gfx {

namespace {

// The picture's box in its own units of the part of the destination shown,
// a pixel round it; its whole drawn region on a destination without area.
RectD ShownBox(const Picture& picture, const Affine& toDest, const RectF& shown) {
    constexpr double kPixel = 1;
    auto back = [&](double x, double y) { return PointD{(x - toDest.dx) / toDest.m11, (y - toDest.dy) / toDest.m22}; };
    const PointD a = back(shown.x - kPixel, shown.y - kPixel);
    const PointD b = back(shown.x + shown.width + kPixel, shown.y + shown.height + kPixel);
    const RectD box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return std::isfinite(box.Width()) && std::isfinite(box.Height()) ? box : picture.DrawnRegion();
}

// The cells of drawing the picture through `toDest` onto a destination
// `shown` pixels large, its pens' curves flattened there when `flattened`.
double CellsOfDrawing(const Picture& picture, const Affine& toDest, const RectF& shown, bool flattened) {
    const DrawCost cost(picture, toDest, flattened);
    return DrawModel::EstimateOf(cost, toDest, shown.width, shown.height,
                                 [&](double cells) { return BandWalkOf(picture, toDest, cells, shown.height); })
        .Cells();
}

// The same drawn at a share `f` of the resolution: onto a destination scaled
// by it, the pens' curves flattened for it.
double CellsAt(const Picture& picture, const Affine& toDest, const RectF& shown, double f) {
    return CellsOfDrawing(picture, Scaled(toDest, f), {0, 0, shown.width * float(f), shown.height * float(f)}, true);
}

}  // namespace

bool DrawsAsItIs(const Picture& picture, const RectF& dest) {
    return CellsOfDrawing(picture, picture.FrameTo(dest), dest, false) <= DrawBudget(dest.width, dest.height);
}

bool DrawsAsItIs(const CompactPicture& picture, const RectF& dest) {
    const Affine toDest = FrameOnto(picture.frame, dest);
    const DrawEstimate estimate = DrawModel::EstimateOf(picture.cost, toDest, dest.width, dest.height, [&](double cells) {
        return picture.BandWalkOn(toDest, cells, dest.height);
    });
    return estimate.Cells() <= DrawBudget(dest.width, dest.height);
}

ReducedDrawing ReducedDrawingOf(const Picture& picture, const RectF& dest, const RectF& shown) {
    const Affine toDest = picture.FrameTo(dest);
    const Picture part = picture.PartIn(ShownBox(picture, toDest, shown), toDest);
    const double resolution = ResolutionWithin([&](double f) { return CellsAt(part, toDest, shown, f); },
                                               DrawBudget(shown.width, shown.height));
    return {CurvesFlattenedUnderPens(part, Scaled(toDest, resolution)), resolution};
}

double EstimatedCells(const Picture& picture, const RectF& dest) {
    const Affine toDest = picture.FrameTo(dest);
    if (DrawsAsItIs(picture, dest)) return CellsOfDrawing(picture, toDest, dest, false);
    const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
    return CellsAt(drawn.picture, toDest, dest, drawn.resolution);
}

}  // namespace platform::gfx
