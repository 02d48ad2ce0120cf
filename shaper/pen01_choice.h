#pragma once
// Pass 3 of a pen-01 run: every letter of a piece gets its position code, its
// glyph key with its flags, and its metrics; the piece's first letter gets
// the piece advance.

#include "document/word.h"
#include "shaper/pen01_choice_state.h"
#include "shaper/piece_choice.h"

namespace shaper {

// Chooses the letters of `word`, the run's piece number `pieceOrdinal`, from
// the last to the first.
void ChoosePiecePen01(Word& word, int pieceOrdinal, Pen01ChoiceState& state);

}  // namespace shaper
