#pragma once
// The pen-10 shaping run: a typed text becomes new pieces of placed letters
// with their glyph keys and marks at the end of a word list.

#include <cstddef>

#include "document/word.h"
#include "shaper/shaping_run.h"

namespace shaper {

// Splits the text into letters and pieces and appends the pieces, chooses
// every letter's glyph, and places letters and marks from the pen leftwards.
ShapingResult ShapeTextPen10(const ShapingInput& input, WordList& words);

// The run's last pass: the pieces from `firstNew` on placed.
ShapingResult PlacePiecesPen10(const ShapingInput& input, WordList& words, size_t firstNew);

}  // namespace shaper
