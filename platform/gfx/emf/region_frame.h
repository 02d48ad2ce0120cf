#pragma once
// The frame FrameRgn paints round a region: the region's points from which
// a step of the frame's width across, or of its height up or down, leaves
// the region, as disjoint rectangles, so that it is filled as any region
// is, with no clip.
//
// The frame is worked out exactly (`frame_sweep`) within a budget of
// rectangles and steps that its own size decides, however the file writes
// the region: any frame of a few thousand rectangles is exact, and a
// region written as more rectangles than that allows a few for each. A
// frame that would take more (a ring round each hole of a lattice) is
// worked out on a grid (`frame_grid`) as fine as the budget allows.

#include <cstddef>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// What working out one frame may take.
struct FrameBudget {
    size_t rects = 0;  // the frame's rectangles, exact or on a grid
    size_t steps = 0;  // of the exact sweep
};

// An ordinary region's frame needs a few rectangles for each of its own.
inline constexpr size_t kFrameRectsPerRegionRect = 8;
// Every frame is budgeted as that of a region of at least this many
// rectangles (4,104 rectangles and 0.85 M steps), so that a frame of a few
// thousand rectangles is exact however few rectangles its region is
// written as: a lattice of bars, say, whose frame rings each hole.
inline constexpr size_t kLeastBudgetedRegionRects = 512;
// The most steps (nodes of its trees of runs visited, runs compared) of
// the exact sweep of a region of `regionRects` rectangles: a share of
// log n for each rectangle.
size_t MostFrameSteps(size_t regionRects);
// The budget of the frame of a region of `regionRects` rectangles.
FrameBudget FrameBudgetFor(size_t regionRects);

// What working out a frame took.
struct FrameWork {
    size_t rects = 0;  // the frame's rectangles
    size_t steps = 0;  // of its sweep, and of its grid if it was worked out again on one
    int gridCells = 0;  // across and down the grid it was worked out on, if it was
};

// The frame, `size` wide and high, of the region of `rects` (device units),
// as disjoint rectangles: under the region's budget, or under `budget`.
Path RegionFrame(const std::vector<RectL>& rects, PointD size, FrameWork* work = nullptr);
Path RegionFrame(const std::vector<RectL>& rects, PointD size, const FrameBudget& budget, FrameWork* work = nullptr);

}  // namespace platform::gfx::emf
