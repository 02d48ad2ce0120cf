#pragma once
// Regions whose frames (FrameRgn) cost a sweep over bands of rows the most:
// for the tests and the benchmarks of the region frame.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/emf/records.h"

namespace framed_regions {

namespace emf = platform::gfx::emf;

struct Region {
    std::string name;
    std::vector<emf::RectL> rects;
    emf::SizeL frame;  // the frame's width and height
};

// `count` strips 4 units wide, 6 apart, each 2 units below the one before
// and all `count` * 2 units high: every band of rows crosses half of them.
Region StaggeredStrips(int count);
// `count` rectangles 50 to 300 units across and down, drawn at random
// (from `seed`) in a square of 1,000 units, overlapping much.
Region OverlappingRects(int count, uint32_t seed = 1);
// `count` / 2 bars across and as many down, crossing: the region holds a
// grid of about count^2 / 4 holes, and its frame a ring round each.
Region CrossedBars(int count);
// The region written as a region is kept: bands of rows, each the runs
// its rectangles cover across it, bands alike merged.
Region Banded(const Region& region);

// A glyph metafile of `records` FrameRgn records of the region, one above
// the other, in a frame holding them all.
std::vector<uint8_t> FramedGlyph(const Region& region, int records);

}  // namespace framed_regions
