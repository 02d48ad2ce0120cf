#include "platform/gfx/draw_cost.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/glyph_bound.h"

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

// The cells of drawing onto a destination `shown` pixels large through
// `toDest`, as `cost` counts them there, the band walk and row search taken
// from `walkOf(cells)`; where they pass `limit` without those, that count.
template <typename WalkOf>
double CellsOfDrawing(const DrawCost& cost, const Affine& toDest, const RectF& shown, WalkOf&& walkOf, double limit) {
    auto cells = [&](auto&& walk) { return DrawModel::EstimateOf(cost, toDest, shown.width, shown.height, walk).Cells(); };
    if (const double withoutWalk = cells([](double) { return BandCells{0, 0}; }); withoutWalk > limit) return withoutWalk;
    return cells(walkOf);
}

double CellsOfDrawing(const Picture& picture, const Affine& toDest, const RectF& shown, double limit) {
    return CellsOfDrawing(
        DrawCost(picture, toDest, false), toDest, shown,
        [&](double cells) { return BandWalkOf(picture, toDest, cells, shown.height); }, limit);
}

// What drawing a picture through `toDest` at a share of the resolution
// costs, its pens' curves flattened for the share, summed once for every
// share.
class CostAtShares {
public:
    // On a destination `shown` pixels large, its clips cut to it.
    CostAtShares(const Picture& picture, const Affine& toDest, const RectF& shown)
        : cost_(picture, toDest), walk_(picture, toDest, {shown.width, shown.height}), toDest_(toDest), shown_(shown) {}
    // The cells at share `f`; where they pass `limit`, any count past it,
    // and within it, any count within.
    double CellsAt(double f, double limit) const {
        const Affine scaled = Scaled(toDest_, f);
        const RectF drawn{0, 0, shown_.width * float(f), shown_.height * float(f)};
        return cost_.CellsAt(f, limit, [&](const DrawCost& cost) {
            return CellsOfDrawing(
                cost, scaled, drawn, [&](double cells) { return walk_.At(f, cells, drawn.height); }, limit);
        });
    }

private:
    FlattenedCost cost_;
    ScaledBandWalk walk_;
    Affine toDest_;
    RectF shown_;
};

}  // namespace

double WholeDrawingCells(const Picture& picture, const RectF& dest, double limit) {
    return CellsOfDrawing(picture, picture.FrameTo(dest), dest, limit);
}

double WholeDrawingCells(const CompactPicture& picture, const RectF& dest) {
    const Affine toDest = FrameOnto(picture.frame, dest);
    return DrawModel::EstimateOf(picture.cost, toDest, dest.width, dest.height, [&](double cells) {
               return picture.BandWalkOn(toDest, cells, dest.height);
           }).Cells();
}

bool DrawsAsItIs(const Picture& picture, const RectF& dest) {
    const double budget = GlyphBudget(dest.width, dest.height);
    return WholeDrawingCells(picture, dest, budget) <= budget;
}

bool DrawsAsItIs(const CompactPicture& picture, const RectF& dest) {
    return WholeDrawingCells(picture, dest) <= GlyphBudget(dest.width, dest.height);
}

namespace {

// The picture cut to the part of `dest` shown, and the transform onto `dest`.
std::pair<Picture, Affine> PartShown(Picture picture, const RectF& dest, const RectF& shown) {
    const Affine toDest = picture.FrameTo(dest);
    const RectD box = ShownBox(picture, toDest, shown);
    return {std::move(picture).PartIn(box, toDest), toDest};
}

}  // namespace

ReducedDrawing ReducedDrawingOf(Picture picture, const RectF& dest, const RectF& shown) {
    auto [part, toDest] = PartShown(std::move(picture), dest, shown);
    const CostAtShares cost(part, toDest, shown);
    const double budget = GlyphBudget(shown.width, shown.height);
    const double resolution = ResolutionWithin([&](double f, double limit) { return cost.CellsAt(f, limit); }, budget,
                                               LeastResolution(shown.width, shown.height));
    return {CurvesFlattenedUnderPens(std::move(part), Scaled(toDest, resolution)), resolution};
}

ReducedDrawing ReducedDrawingAt(Picture picture, const RectF& dest, const RectF& shown, double share) {
    auto [part, toDest] = PartShown(std::move(picture), dest, shown);
    return {CurvesFlattenedUnderPens(std::move(part), Scaled(toDest, share)), share};
}

}  // namespace platform::gfx
