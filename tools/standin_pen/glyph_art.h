#pragma once
// The stand-in drawing of one glyph: filled broad-nib outlines in the glyph's
// box, in unscaled box units measured from the box's top-left corner.

#include <optional>
#include <vector>

#include "tools/standin_pen/outline.h"
#include "tools/standin_pen/own_marks.h"

namespace standin_pen {

struct GlyphBox {
    double width = 0;
    double height = 0;
    PointD entry;  // the join point the glyph is attached at
    PointD exit;   // the join point the next glyph attaches at
};

struct GlyphArt {
    double width = 0;
    double height = 0;
    std::vector<Polygon> polygons;  // neither crossing nor overlapping: even-odd fills them as non-zero does
};

// The box of a named key from its metrics at scale 1; keys that have a name
// but no metrics get a small box of their own.
GlyphBox BoxOf(int key);

// The join points the glyph's main stroke runs through: where the letters
// before and after it in a piece join it. Isolated forms and signs have none;
// an initial form joins at its entry, a final form at its exit, a medial form
// at both.
std::vector<PointD> JoinPointsOf(int key);

// The pen the key belongs to draws with this nib.
Nib NibOf(int key);

// The drawing of a named key; keys without a name give an empty drawing. A
// letter leaves white where the rules place the separate marks its glyph takes.
GlyphArt DrawGlyph(int key);

// The mark a glyph draws for its letter, where it draws it: where the
// separate mark would stand, or, where that would touch the letter's ink,
// moved the shortest way to stand clear of it.
std::optional<MarkInk> OwnMarkOf(int key);

}  // namespace standin_pen
