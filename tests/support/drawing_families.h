#pragma once
// Ordinary glyph drawings, for the tests of exact drawings and the
// benchmark of their time: glyphs a converter or a pen writes, and strokes
// whose stroker work grows past any ordinary glyph's.

#include <vector>

#include "tests/support/hostile_glyphs.h"

namespace drawing_families {

using hostile_glyphs::Glyph;

// Each in a 100-unit frame:
// - 24 open strokes of two cubics each across the frame under a round pen
//   6 units wide, one PolyBezier each;
// - ten strokes under a 3-unit pen, each in a saved state of its own under
//   a rotation of its own about the frame's middle;
// - `siblings` fills after RestoreDC, each under a box of its own in a saved
//   state, under a chain of 10 ellipses intersected as the clip;
// - the frame filled once under a clip with `holes` ExcludeClipRect holes;
// - the frame filled once under an ellipse clip path intersected with a
//   region of `stripes` stripes across it.
Glyph OpenStrokes();
Glyph RotatedStrokes();
Glyph SiblingsUnderEllipses(int siblings);
Glyph FillWithHoles(int holes);
Glyph EllipseUnderStripes(int stripes);

// The families that ordinary files once drew in part or coarser (these five,
// a round clip moved among 10 places before 100 fills, and 100 converter
// pieces under one clip path, hostile_clips.h).
std::vector<Glyph> Ordinary();

// Strokes whose pens are far wider than their curves, each in a 100-unit
// frame: one PolyBezier of 5,461 cubics each 2 units across under a pen 12
// units wide, the same points as a Polyline of 16,383 lines, and an outline
// of 5,200 cubics filled and stroked with a pen 5 units wide.
Glyph TinyCurvesUnderAWidePen();
Glyph TinyLinesUnderAWidePen();
Glyph OutlineOfManyCubics();
std::vector<Glyph> TinyCurveStrokes();

}  // namespace drawing_families
