#pragma once
// The glyphs that carry their letter's mark: every key that the shapers or
// the letter variants of either pen leave with no separate mark on a letter
// that has one, found by walking the program's own rules, with the mark each
// must draw where the separate mark would stand.

#include <map>
#include <set>

namespace standin_pen {

// A mark glyph and its box, in the letter glyph's box units from the box's
// top-left corner (unscaled, as the glyph's metrics).
struct MarkInk {
    int markKey = -1;
    double left = 0, top = 0, width = 0, height = 0;

    auto operator<=>(const MarkInk&) const = default;
};

struct OwnMarks {
    // Keys whose letters always need their mark in the glyph, and that mark.
    std::map<int, MarkInk> drawn;
    // Keys whose letters have a separate mark or none, each with the marks
    // drawn beside it: their glyphs draw no mark.
    std::map<int, std::set<MarkInk>> separate;
    // Keys that one letter needs with its mark and another without it (or
    // with another mark): no single glyph is right, so they are left as the
    // letter alone.
    std::set<int> shared;
};

// Found once and kept.
const OwnMarks& GlyphsWithOwnMarks();

}  // namespace standin_pen
