#pragma once
// Glyph metafiles within the file limits that cost a rasterizer far more
// than real glyphs do, and ordinary ones to hold beside them: for the tests
// and the benchmarks of drawing time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/emf/writer.h"

namespace hostile_glyphs {

// A writer whose device units are 0.01 mm, framed 0..width by 0..height:
// drawn on as many pixels, a frame unit is a pixel.
platform::gfx::emf::Writer FramedWriter(int32_t width, int32_t height);

struct Glyph {
    std::string name;
    std::vector<uint8_t> bytes;
    double aspect = 1;  // of its frame: width over height
};

// The families, each in a 100-unit frame unless its name says otherwise:
// thin triangles spanning the frame in one PolyPolygon, two-point figures
// and two-point runs of a wide pen spanning it, a polyline zigzagging across
// a frame a thousand times taller than wide, a thin pen back and forth
// along one row, a dashed pen along a dense zigzag, a geometric pen 3.2
// frames wide along curves swinging through the margin (one-curve
// PolyBeziers, Ellipses, one long PolyBezier); and figures that shrink to
// nothing when drawn coarsely: Ellipses 10 units wide under a pen 600 wide,
// Ellipses under a dashed pen 3.2 frames wide, filled curves whose controls
// lie far out in the 32-bit range, and tiny Ellipses under a 1-unit pen.
std::vector<Glyph> Hostile();
// `count` thin triangles spanning a 100-unit frame, all through its middle,
// each cut into `tiers` stacked slices: the same edges in shorter pieces.
Glyph ThinTriangles(int count, int tiers);
// `records` PolyBeziers of one curve each, their points swinging through
// the margin of two frames round a 10,000-unit frame, under a geometric
// pen `penWidth` wide.
Glyph CurvesUnderAPen(int records, uint32_t penWidth);
// A plain filled square filling its frame.
Glyph FilledSquare();
// A letter-like outline of Bezier curves whose edges travel about 62 times
// the frame's height up and down.
Glyph BezierLetter();
// Ordinary glyphs drawn with pens along curves, as vector editors write
// them: an outline of 40 cubics filled and stroked with a 1-unit pen, and a
// centre line of 40 cubics stroked with a round pen 23 units wide.
Glyph OutlineWithAThinPen();
Glyph PenDrawnCentreLine();
// Such an outline of `curves` cubics in a 100-unit frame under a pen
// `penWidth` units wide.
Glyph OutlineUnderAPen(int curves, uint32_t penWidth);
// Such letters of `curves` cubics in a 1,000-unit frame, their pen
// `penShare` of the frame's height wide (at least a unit): the outline
// filled and stroked with a pen, or the centre line stroked with a round
// one.
enum class PenStroke { Outline, CentreLine };
Glyph PenDrawnLetter(PenStroke stroke, int curves, double penShare);

}  // namespace hostile_glyphs
