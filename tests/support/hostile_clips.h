#pragma once
// Glyph metafiles whose clipping costs the most the file limits allow: for
// the tests of bounded drawing and the fuzzers' seeds.

#include "tests/support/hostile_glyphs.h"

namespace hostile_clips {

using hostile_glyphs::Glyph;

// Each a square filling its 100-unit frame under clips: two clip paths of
// `bars` thin bars each, across and down, whose intersection is a grid of
// bars * bars cells (the second time intersected); a region of `rects` rectangles; `depth` saved states,
// each intersecting the clip with a smaller box, a square drawn in each.
Glyph CrossedBarPaths(int bars);
Glyph RegionOfRects(int rects);
Glyph DeepSavedClips(int depth);

// The three within the limits of a glyph picture.
std::vector<Glyph> WithinLimits();

}  // namespace hostile_clips
