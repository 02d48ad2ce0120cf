#pragma once
// The pen-01 shaping run: a typed text becomes new pieces of placed letters
// with their glyph keys and marks at the end of a word list.

#include <cstddef>

#include "document/word.h"
#include "shaper/shaping_run.h"

namespace shaper {

// Splits the text into letters and pieces and appends the pieces, chooses
// every letter's glyph, and places letters and marks from the pen leftwards.
ShapingResult ShapeTextPen01(const ShapingInput& input, WordList& words);

// The run's passes, in the order ShapeTextPen01 runs them: the pieces of the
// text appended (returns the index of the first new piece), every new
// letter's glyph chosen, and the new pieces placed.
size_t AppendTextPen01(const ShapingInput& input, WordList& words);
void ChoosePiecesPen01(WordList& words, size_t firstNew, float glyphScale);
ShapingResult PlacePiecesPen01(const ShapingInput& input, WordList& words, size_t firstNew);

}  // namespace shaper
