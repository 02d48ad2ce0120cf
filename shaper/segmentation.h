#pragma once
// Splitting a typed text into letters and pieces.

#include <memory>
#include <string>
#include <vector>

#include "document/word.h"

namespace shaper {

using LetterList = std::vector<std::unique_ptr<Letters>>;

// Makes one letter per kept character of `text`, each with its code, the
// index of its piece (counting from `firstPieceIndex`) and the blank units
// typed before it, `wordGap` units per blank, truncated after each blank
// and held in the integer range (a gap that is not a number gives none).
LetterList SegmentTextPen01(const std::u16string& text, int firstPieceIndex, float wordGap);

// Moves the letters into new pieces appended to `words`, one piece per piece
// index, numbering the letters of each piece from 0, with pen number
// `penNumber`. The letters come in the order SegmentTextPen01 made them.
void AppendPieces(WordList& words, LetterList letters, int penNumber);

}  // namespace shaper
