#pragma once
// The exact frame FrameRgn paints round a region: the region's points from
// which a step of the frame's width across, or of its height up or down,
// leaves the region. Worked out by one sweep down the region's rectangles,
// which keeps the region's runs across the row it is at and a step above
// and below it, and works again only where they change; each run of the
// frame stays one rectangle for as long as it does not change.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// The frame, `size` wide and high, of the union of `boxes`, as disjoint
// rectangles; nothing once it would take more than `mostRects` rectangles
// or `mostSteps` steps (nodes of its trees of runs visited, runs compared).
// `steps` counts the steps taken either way.
std::optional<std::vector<RectD>> ExactFrame(const std::vector<RectD>& boxes, PointD size, size_t mostRects,
                                             size_t mostSteps, size_t& steps);

}  // namespace platform::gfx::emf
