#pragma once
// A glyph drawing as the program reads it: an enhanced metafile whose frame is
// the glyph's box, and SVG path data for the path text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/standin_pen/glyph_art.h"

namespace standin_pen {

// Metafile units per box unit (before the box's sides are rounded to whole
// metafile units).
inline constexpr double kMetafileUnitsPerBoxUnit = 10;

// The metafile: one filled path with the non-zero rule, drawn in device units
// that are exactly the frame's units, so the frame stretched into the glyph's
// box puts every point where the drawing has it.
std::vector<uint8_t> ArtToMetafile(const GlyphArt& art);

// The path attribute of the drawing: a blank, d=, a double quote, the
// outlines in box units (each closed with z), a blank and a double quote.
std::string ArtToPathAttribute(const GlyphArt& art);

// One line of the path text for a glyph: its name after a double quote, then
// its path attribute.
std::string PathTextLine(std::string_view glyphName, const GlyphArt& art);

}  // namespace standin_pen
