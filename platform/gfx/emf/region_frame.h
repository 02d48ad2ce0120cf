#pragma once
// The frame FrameRgn paints round a region: the region's points from which
// a step of the frame's width across, or of its height up or down, leaves
// the region. Worked out by one sweep down the region's rectangles
// (`frame_sweep`), as rectangles, so the frame is filled as any region is,
// with no clip.
//
// The work and the rectangles are bounded by the region's rectangles: a
// frame that would take more is worked out again on a grid across and down
// the region's box, as fine as those bounds allow, its rectangles and
// sizes grown out to the grid's lines.

#include <cstddef>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// The most rectangles the frame of a region of `regionRects` rectangles is
// made of, whichever way it is worked out: a few for each of them, as an
// ordinary region's frame needs.
inline constexpr size_t kFrameRectsPerRegionRect = 8;
constexpr size_t MostFrameRects(size_t regionRects) { return kFrameRectsPerRegionRect * (regionRects + 1); }
// The most steps (nodes of its trees of runs visited, runs compared) of
// the sweep of an exact frame: a share of log n for each rectangle.
size_t MostFrameSteps(size_t regionRects);

// What working out a frame took.
struct FrameWork {
    size_t rects = 0;  // the frame's rectangles
    size_t steps = 0;  // of its sweeps, both if it was worked out twice
    int gridCells = 0;  // across and down the grid it was worked out on, if it was
};

// The frame, `size` wide and high, of the region of `rects` (device units),
// as disjoint rectangles.
Path RegionFrame(const std::vector<RectL>& rects, PointD size, FrameWork* work = nullptr);

}  // namespace platform::gfx::emf
