#pragma once
// Glyph metafiles whose clipping costs the most the file limits allow: for
// the tests of bounded drawing and the fuzzers' seeds; and ordinary files
// that clip much, beside the plain shapes they draw.

#include <cstdint>
#include <vector>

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

// Clip paths costly to combine or to rasterize, each in a 100-unit frame:
// - 20 thin triangles, slanting down across the frame 5 units apart, each
//   2 units wide there, reaching `reach` units past it above and below,
//   selected as the clip (copy) and the frame filled under them;
// - a star polygon of `points` vertices (odd), each edge crossing most of
//   the others, combined by `mode` (kRgnXor, kRgnOr, kRgnDiff, ...) with a
//   box of the frame's middle, the frame filled under it;
// - one closed figure of `curves` cubics through points drawn at random
//   (from `seed`), xor'd with that box, the frame filled under it;
// - `steps` ellipses 14 by 10 units spiralling out over the frame, each a
//   clip path xor'd with the clip (the first taken as it is), the frame
//   filled after each; with
//   `bitmap`, after a 2 x 2 bitmap in the frame's corner, so that the
//   picture is not kept compact.
Glyph FarReachingClip(int32_t reach);
Glyph CombinedStar(int points, uint32_t mode);
Glyph CrossingCurves(int curves, uint32_t seed = 1);
Glyph XorEllipseSteps(int steps, bool bitmap = false);

// The costly families at their sizes: reaches of 10^6 and 3 x 10^6, stars
// of 501 points xor'd, or'd and diff'd and of 1,001 xor'd, 335 curves,
// 140 and 40 ellipse steps, and 40 holding a bitmap.
std::vector<Glyph> Costly();

// Clip files whose cost once escaped every bound, each in a 100-unit frame:
// - `steps` combinations by `mode` of two zigzags of `points` points, one
//   across the frame and one down it, crossing each other at nearly every
//   pair of edges, the frame filled after each;
// - a star of `points` points as the clip, moved by `by` units before each
//   of `moves` fills (by `by` and back by turns when `there_and_back`);
// - `steps` ellipses, each intersected with the clip before a fill, each
//   another;
// - `steps` times: a box selected as the clip, made the meta region, and
//   the frame filled;
// - `steps` IntersectClipRect steps under a world transform skewed by 0.01,
//   the frame filled under each;
// - `steps` xor steps of two 9-point ellipse paths, the frame filled after
//   each;
// - a `width` by `height` bitmap stretched over the frame under a star clip.
Glyph CrossingZigzags(int points, uint32_t mode, int steps);
Glyph MovedStar(int points, int moves, int32_t by, bool there_and_back = false);
// `stars` stars of `points` points intersected, the clip then moved by a
// fine unit before each of `moves` fills of the frame: each move sets them
// all again.
Glyph MovedStars(int stars, int points, int moves);
Glyph IntersectedEllipses(int steps);
Glyph MetaBoxes(int steps);
Glyph SkewedBoxes(int steps);
Glyph XorEllipsePairs(int steps);
Glyph BitmapUnderAClip(int32_t width, int32_t height);

// Those at the sizes that escaped: xor and or of two 126-point zigzags, 64
// such xors, a star of 501 points moved by ±2 x 10^9 by turns, 817
// ellipses, 680 meta boxes, 2,040 skewed boxes, 160 ellipse pairs, a zigzag
// of 16,000 points xor'd, a 2,048 x 2,040 bitmap under a clip, a star of
// 8,001 points moved before each of 2,000 fills, and nine stars of 1,801
// points intersected and moved so.
std::vector<Glyph> Escaped();

// Clip files that set a costly area again at every fill, each in a
// 100-unit frame, fills of the frame box in fine units:
// - a meta region of `meta` (a closed figure of 5,457 cubics round the
//   middle whose controls lie 30,000 units out, the same of ordinary
//   cubics, or a polygon of 16,000 points), then a box intersected under it
//   and, before each of `fills` fills, moved by one unit and back by turns
//   (`moved`), or the clip reset and the box intersected anew;
// - a 23-point winding star xor'd with a box, then `fills` fills of 3 by 3
//   units spread over the frame;
// - a chain of `areas` polygons of `points` points intersected (curves
//   reaching far out when `far`), then `siblings` pieces each in a saved
//   state of its own, intersected with a box and filled.
enum class MetaArea { FarCurves, Curves, Lines };
Glyph BoxUnderMeta(MetaArea meta, int fills, bool moved);
Glyph SmallFillsUnderAMask(int fills);
Glyph SiblingsUnderAChain(int areas, int points, bool far, int siblings);

// Those at the sizes that hung: each meta region under a moved box and
// under a box set anew, 20 and 50 small fills, and 16 areas of 1,000
// points and of far-reaching curves under 200 siblings.
std::vector<Glyph> SetAgain();

// Plausible converter output, fast to draw exactly:
// - one clip path (an ellipse), then `pieces` pieces each under its own
//   IntersectClipRect between SaveDC and RestoreDC;
// - a round clip of 21 points moved among `places` places, one before each
//   of `fills` fills of a piece where it is;
// - one ellipse clip and `fills` fills under it, nothing moved.
Glyph PiecesInSavedStates(int pieces);
Glyph ClipMovedAmongPlaces(int fills, int places);
Glyph OneClipManyFills(int fills);

// Those at the sizes once drawn reduced: 40 and 100 pieces, 100
// fills among 10 places, 2,000 fills under an ellipse.
std::vector<Glyph> PlausibleConverterOutput();

// An ordinary file that clips or frames regions much, beside the same
// picture made of plain polygons (filled without a pen, with the brushes
// of the file): drawn on `side` pixels square, a logical unit is a pixel
// and the two should ink the same pixels.
struct DrawnAs {
    Glyph glyph;
    std::vector<uint8_t> shapes;
    int32_t side = 0;
};

// - `count` FrameRgn records of one rectangle each, 18 units square on a
//   grid of 20, framed 2 units wide and 3 high;
// - `steps` IntersectClipRect steps, each 2 units inside the one before,
//   the frame filled under each, black and red by turns: nested squares;
// - one FrameRgn of a region of `rects` rectangles, 6 by 14 units on a
//   grid of 10 by 20 (rows of 10), framed 1 unit wide and 2 high;
// - a clip region of an ellipse `rows` units high and half as wide again,
//   as a region made from an ellipse is written: a rectangle for every run
//   of rows with the same span, the frame (10 units round it) filled under
//   it.
DrawnAs FramedRects(int count);
DrawnAs NarrowingClips(int steps);
DrawnAs FramedRegion(int rects);
DrawnAs EllipticalClipRegion(int rows);

// Those at the sizes that the clip limit once refused: 22 frames, 19
// steps, a region of 50 rectangles, an ellipse of 340 rows (237 rectangles).
std::vector<DrawnAs> Plausible();

}  // namespace hostile_clips
