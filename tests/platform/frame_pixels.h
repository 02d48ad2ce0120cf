#pragma once
// The frame FrameRgn paints round a region worked out pixel by pixel, and
// how a drawn frame's rectangles differ from it, pixel by pixel: for the
// region frame tests.

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "platform/gfx/path.h"
#include "tests/support/framed_regions.h"

namespace frame_pixels {

// How a drawn frame differs from the exact one, in pixels (a pixel is
// inked when a rectangle holds its middle).
struct Differences {
    size_t missed = 0;   // of the exact frame, not inked
    size_t beyond = 0;   // inked, not of the exact frame
    size_t far = 0;      // of those, further than the reach across or down from it
    size_t twice = 0;    // inked more than once
    size_t outside = 0;  // inked out of the region's box
};
std::ostream& operator<<(std::ostream& out, const Differences& d);

// The rectangles `drawn` against the frame of `region`: the region's pixels
// from which a step of the frame's width across, or of its height up or
// down, leaves it. `reachX` and `reachY`: how far across and down from the
// exact frame pixels inked beyond it may lie; a frame of no width or height
// passes over the region's edges along it, and then they may lie as far
// from those.
Differences Compare(const std::vector<platform::gfx::RectD>& drawn, const framed_regions::Region& region,
                    int reachX = 0, int reachY = 0);

}  // namespace frame_pixels
