#pragma once
// What a picture's clips cost a rasterizer, for the drawing-cost model: the
// clips set as its shapes are drawn, and the areas combined, each step of a
// clip's making once however many clips go on from it.

#include <functional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// A clip is set again each time the next shape's is another, its areas
// rasterized as a fill is, boxes intersected one after another as one box:
// the travel of its areas, each segment at most `mostPerSegment` (Travel,
// picture.h) and lines along a row none, and their segments.
// A clip whose making combines areas other than by intersecting them may be
// worked out row by row on the destination, every row holding the edges of
// every step so far that cross it: each such step counts once, with the rows
// those edges cross.
struct ClipSetting {
    PointD travel;
    double segments = 0;
};
ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, PointD mostPerSegment);

// Calls area(path, times) for every area of the shapes' clips that is
// rasterized as they are set, with how many times: each time a clip is set
// (as ClipSettingOf counts it), every area of its making but those that
// boxes intersected after them replace. The band walk counts their edges.
void ForEachClipAreaSet(const std::vector<Shape>& shapes, const std::function<void(const Path&, double)>& area);

}  // namespace platform::gfx
