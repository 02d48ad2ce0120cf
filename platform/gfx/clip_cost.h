#pragma once
// What a picture's clips cost a rasterizer, for the drawing-cost model, read
// from the plan the back end draws them by (clip_plan.h): the clips set as
// the shapes are drawn, each time the next shape's clip is another.

#include <functional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/clip_box_masks.h"
#include "platform/gfx/clip_plan.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// A clip on paths is set by rasterizing each area it intersects as a fill
// is; an area combined is worked out once, by a path boolean over the
// pairs of segments it may cross, and has at most the lines its plan
// bounds. The work of clips on pixels depends on the device: the shapes
// drawn under them, in order, are kept for the walk that counts it
// (clip_box_masks.h). The travel of the areas counts each segment at most
// `mostPerSegment` (Travel, picture.h), lines along a row none.
struct ClipSetting {
    // Of the clips on paths.
    PointD travel;
    double segments = 0;
    double crossedPairs = 0;
    std::vector<ShapeUnderMask> underMasks;
};
ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, ClipPlan& plan, PointD mostPerSegment);

// Travel (picture.h) of the edges a scanline rasterizer works on: a line
// along a row makes no cells, so a region's rectangles cost their sides.
PointD RasterizedTravel(const Path& area, PointD mostPerSegment);

// Calls area(path, offset, times) for every area rasterized as the shapes'
// clips are set (as ClipSettingOf counts them), moved by `offset`, and how
// many times, those on pixels every time they are set (at most as many as
// are rasterized) and where they were first set. The band walk counts
// their edges.
using ClipAreaVisit = std::function<void(const Path&, PointD, double)>;
void ForEachClipAreaSet(const std::vector<Shape>& shapes, ClipPlan& plan, const ClipAreaVisit& area);

}  // namespace platform::gfx
