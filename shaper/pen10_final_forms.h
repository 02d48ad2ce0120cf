#pragma once
// Pen-10 glyph choice for the letters that end a piece: isolated letters,
// symbols and the line break, and final letters.

#include "document/word.h"
#include "shaper/pen10_choice_state.h"

namespace shaper {

// Sets the key and flags of the piece's single letter.
void ChooseIsolatedPen10(Letters& letter);

// Sets the key and flags of the piece's last letter from the letter before
// it; a final heh after a lam in a piece of three sets the first Allah mark.
void ChooseFinalPen10(Word& word, Pen10ChoiceState& state);

}  // namespace shaper
