#pragma once
// Pass 3 of a pen-01 run: every letter of a piece gets its position code, its
// glyph key with its flags, and its metrics; the piece's first letter gets
// the piece advance.

#include "document/word.h"
#include "shaper/pen01_choice_state.h"

namespace shaper {

enum PositionCode : int32_t {
    kInitial = 1,
    kMedial = 2,
    kFinal = 3,
    kIsolated = 4,
};

// The position code of the letter at `index` in a piece of `count` letters.
int32_t PositionCodeOf(size_t index, size_t count);

// The piece advance: the width from the last letter's join point to the first
// letter's exit point, summed as the letters are chosen from the last to the
// first, each with the metrics it has when chosen. The sum is truncated to a
// whole unit after each letter but the first.
class PieceAdvance {
public:
    void Add(Letters& letter);

private:
    int m_sum = 0;
};

// Chooses the letters of `word`, the run's piece number `pieceOrdinal`, from
// the last to the first.
void ChoosePiecePen01(Word& word, int pieceOrdinal, Pen01ChoiceState& state);

}  // namespace shaper
