#pragma once
// Pen-10 marks: the dots, the hamza, the sign over alef with madda and the
// stroke of kaf and gaf, each a glyph of its own that belongs to a letter and
// is placed beside the letter's box.

#include "document/letters.h"
#include "metrics/glyph_metrics.h"
#include "shaper/pen10_mark_tables.h"
#include "shaper/piece_placement.h"

namespace shaper {

// Gives a placed letter the mark of its code point (and, for kaf and gaf, its
// key) in its placement's table, placed from the letter's box; a letter with
// no row keeps no mark.
void PlaceMarkPen10(Letters& letter, Placement placement, float glyphScale);

// The row a letter's mark comes from, or null.
const Pen10MarkRow* FindMarkRowPen10(Placement placement, int code, int key);

// One mark coordinate from the letter box's corner, the letter's box and the
// mark's box.
float EvaluateMarkFormula(const Pen10MarkFormula& formula, float corner, const GlyphMetrics& letter,
                          const GlyphMetrics& mark);

}  // namespace shaper
