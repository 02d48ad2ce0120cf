#pragma once
// What the drawing-cost model counts for a picture as the surface draws it:
// whole, or reduced to a share of the resolution.

#include <optional>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"

// The cells the model counts for the drawing on `dest` scaled by its
// resolution, `toDest` mapping the picture onto `dest`; the curves of its
// pens flattened for that resolution first when `flattenPens`. Drawn at a
// lower resolution, into an image of its own, its clips are cut to that.
inline double CellsOfDrawing(const platform::gfx::ReducedDrawing& drawn, const platform::gfx::Affine& toDest,
                             const platform::RectF& dest, bool flattenPens) {
    using namespace platform::gfx;
    const Affine toImage = Scaled(toDest, drawn.resolution);
    const double width = dest.width * drawn.resolution, height = dest.height * drawn.resolution;
    const auto clipsCutTo = drawn.resolution < 1 ? std::optional(PointD{width, height}) : std::nullopt;
    return DrawModel::EstimateOf(
               DrawCost(drawn.picture, toImage, flattenPens), toImage, width, height,
               [&](double cells) { return BandWalkOf(drawn.picture, toImage, cells, height, clipsCutTo); })
        .Cells();
}

// What the model estimates drawing the picture into `dest` costs, all of it
// shown: drawn as it is, or reduced, its pens' lines counted as flattened
// for the resolution.
inline double EstimatedCells(const platform::gfx::Picture& picture, const platform::RectF& dest) {
    using namespace platform::gfx;
    if (DrawsAsItIs(picture, dest)) return CellsOfDrawing({picture, 1}, picture.FrameTo(dest), dest, false);
    return CellsOfDrawing(ReducedDrawingOf(picture, dest, dest), picture.FrameTo(dest), dest, true);
}

// The most the model lets the surface's drawing of the picture into `dest`
// cost: the budget, or where the drawing at the floor (LeastResolution)
// passes it, that drawing's cost and the budget again. Past the budget, the
// cap (draw_meter.h) bounds the time.
inline double AllowedCells(const platform::gfx::Picture& picture, const platform::RectF& dest) {
    using namespace platform::gfx;
    const double budget = DrawBudget(dest.width, dest.height);
    if (DrawsAsItIs(picture, dest)) return budget;
    const Affine toDest = picture.FrameTo(dest);
    const Picture part = ReducedDrawingOf(picture, dest, dest).picture;
    const double floor = LeastResolution(dest.width, dest.height);
    const double atTheFloor =
        CellsOfDrawing({CurvesFlattenedUnderPens(part, Scaled(toDest, floor)), floor}, toDest, dest, true);
    return atTheFloor > budget ? atTheFloor + budget : budget;
}
