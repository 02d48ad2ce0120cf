#pragma once
// What a picture's clips cost a rasterizer, for the drawing-cost model, read
// from the plan the back end draws them by (clip_plan.h): the clips set as
// the shapes are drawn, each time the next shape's clip is another.

#include <functional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/clip_plan.h"
#include "platform/gfx/kept_masks.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// A clip on paths is set by rasterizing each area it intersects as a fill
// is; an area combined is worked out once, by a path boolean over the
// pairs of segments it may cross, and has at most the lines its plan
// bounds. A clip on pixels works out the steps its pixel walk takes, each
// passes over the device's pixels (PixelRun::Passes) and an area's mask,
// rasterized as a fill is unless the device keeps it (kept_masks.h), and a
// pass for every shape drawn under it. The travel of the areas counts each
// segment at most `mostPerSegment` (Travel, picture.h), lines along a row
// none.
struct PixelAreaCost {
    PointD travel;
    double segments = 0;
};
struct ClipSetting {
    // Of the clips on paths.
    PointD travel;
    double segments = 0;
    double crossedPairs = 0;
    // Of the clips on pixels: the passes, and the areas set, in order, each
    // rasterized or not as a device keeps its masks (ForEachRasterized),
    // and what rasterizing each costs.
    double maskPasses = 0;
    PixelSets pixelSets;
    std::vector<PixelAreaCost> pixelAreaCosts;  // of pixelSets.areas
};
ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, ClipPlan& plan, PointD mostPerSegment);

// Calls area(path, offset, times) for every area rasterized as the shapes'
// clips are set (as ClipSettingOf counts them), moved by `offset`, and how
// many times, those on pixels every time they are set (at most as many as
// are rasterized) and where they were first set. The band walk counts
// their edges.
using ClipAreaVisit = std::function<void(const Path&, PointD, double)>;
void ForEachClipAreaSet(const std::vector<Shape>& shapes, ClipPlan& plan, const ClipAreaVisit& area);

}  // namespace platform::gfx
