#pragma once
// Pen-01 glyph choice for the letters that join on to the next one: medial
// letters and a piece's first letter. Both read the keys already chosen for
// the letters after them and may rewrite the next letter's key.

#include "document/word.h"
#include "shaper/pen01_choice_state.h"

namespace shaper {

// Sets the key and flags of the medial letter at `index` (0 < index < last).
void ChooseMedialPen01(Word& word, size_t index, Pen01ChoiceState& state);

// Sets the key and flags of the first letter of a piece of two or more.
void ChooseInitialPen01(Word& word, Pen01ChoiceState& state);

}  // namespace shaper
