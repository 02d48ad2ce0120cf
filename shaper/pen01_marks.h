#pragma once
// Pen-01 marks: the dots, the madda and the heh mark, each a glyph of its own
// that belongs to a letter and is placed beside the letter's box.

#include "document/letters.h"
#include "shaper/pen01_mark_tables.h"
#include "shaper/piece_placement.h"

namespace shaper {

// Gives a placed letter the mark of its code point in its placement's table,
// placed from the letter's box; a letter with no row keeps no mark.
void PlaceMarkPen01(Letters& letter, Placement placement, float glyphScale);

// One mark coordinate from the letter box's corner and size and the mark's size.
float EvaluateMarkFormula(const MarkFormula& formula, float corner, float size, float markSize);

}  // namespace shaper
