#pragma once
// The frame FrameRgn paints round a region: the region's points from which
// a step of the frame's width across, or of its height up or down, leaves
// the region. Worked out band by band over the region's rectangles, so it is
// filled as any region is, with no clip.

#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// The frame, `size` wide and high, of the region of `rects` (device units),
// as disjoint rectangles.
Path RegionFrame(const std::vector<RectL>& rects, PointD size);

}  // namespace platform::gfx::emf
