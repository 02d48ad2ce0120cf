#pragma once
// Pen-10 glyph choice for the letters that join on to the next one: a
// piece's first letter and medial letters, by their own class and the next
// letter's class and position. The Allah ligature's lams come first.

#include "document/word.h"
#include "shaper/pen10_choice_state.h"

namespace shaper {

// Sets the key and flags of the first letter of a piece of two or more.
void ChooseInitialPen10(Word& word, const Pen10ChoiceState& state);

// Sets the key and flags of the medial letter at `index` (0 < index < last).
void ChooseMedialPen10(Word& word, size_t index, Pen10ChoiceState& state);

}  // namespace shaper
