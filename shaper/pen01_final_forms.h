#pragma once
// Pen-01 glyph choice for the letters that end a piece: isolated letters,
// symbols and the line break, and final letters.

#include "document/word.h"
#include "shaper/pen01_choice_state.h"

namespace shaper {

// Sets the key and flags of the piece's single letter.
void ChooseIsolatedPen01(Letters& letter, Pen01ChoiceState& state);

// Sets the key and flags of the piece's last letter from the letter before it.
void ChooseFinalPen01(Word& word, Pen01ChoiceState& state);

}  // namespace shaper
