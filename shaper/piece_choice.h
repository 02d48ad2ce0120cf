#pragma once
// The bookkeeping of glyph choice that every pen shares: position codes, the
// order in which a piece's letters are chosen, their metrics and the piece
// advance.

#include <cstddef>
#include <cstdint>

#include "document/word.h"
#include "metrics/glyph_metrics.h"

namespace shaper {

// The Allah ligature is a piece of its own of three letters: lam, lam, heh.
inline constexpr size_t kAllahPieceLetters = 3;

// Whether the piece ends as the Allah ligature does: a heh after a lam, the
// third and last letter.
bool EndsLikeAllah(const Word& word);

// The position code of the letter at `index` in a piece of `count` letters.
int32_t PositionCodeOf(size_t index, size_t count);

// The piece advance: the width from the last letter's join point to the first
// letter's exit point, summed as the letters are chosen from the last to the
// first, each with the metrics it has when chosen. The sum is truncated to a
// whole unit after each letter but the first, held in the integer range; a
// sum that is not a number counts as 0.
class PieceAdvance {
public:
    void Add(Letters& letter);

private:
    int m_sum = 0;
};

// Chooses the letters of a piece from the last to the first: each gets its
// position code, then its key and flags from `chooseKey(word, index)`, then
// its metrics at `glyphScale`; the first letter gets the piece advance.
template <class ChooseKey>
void ChoosePiece(Word& word, float glyphScale, ChooseKey&& chooseKey) {
    const size_t count = word.m_letters.size();
    PieceAdvance advance;
    for (size_t index = count; index-- > 0;) {
        Letters& letter = *word.m_letters[index];
        letter.m_positionCode = PositionCodeOf(index, count);
        chooseKey(word, index);
        letter.m_metrics = GetGlyphMetrics(letter.m_glyphKey, glyphScale);
        advance.Add(letter);
    }
}

}  // namespace shaper
