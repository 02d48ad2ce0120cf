#pragma once
// Pass 3 of a pen-10 run: every letter of a piece gets its position code, its
// glyph key with its flags, and its metrics; the piece's first letter gets
// the piece advance.

#include "document/word.h"
#include "shaper/pen10_choice_state.h"

namespace shaper {

// Chooses the letters of `word` from the last to the first.
void ChoosePiecePen10(Word& word, Pen10ChoiceState& state);

}  // namespace shaper
