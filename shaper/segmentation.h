#pragma once
// Splitting a typed text into letters and pieces.

#include <memory>
#include <string>
#include <vector>

#include "document/word.h"

namespace shaper {

using LetterList = std::vector<std::unique_ptr<Letters>>;

// What the pens split differently.
struct SegmentationRules {
    int blankUnitsPerLetter;    // the blank units every letter starts from
    bool tehMarbutaEndsPiece;   // U+0629 ends its piece like an alef
    bool yehHamzaKeepsItsMark;  // U+0626 is drawn with its hamza, no separate mark
};

inline constexpr SegmentationRules kPen01Segmentation{0, false, true};
inline constexpr SegmentationRules kPen10Segmentation{5, true, false};

// Makes one letter per kept character of `text`, each with its code, the
// index of its piece (counting from `firstPieceIndex`) and the blank units
// typed before it: the rules' units, plus `wordGap` units per blank,
// truncated after each blank and held in the integer range (a gap that is
// not a number gives none).
LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules);

// Moves the letters into new pieces appended to `words`, one piece per piece
// index, numbering the letters of each piece from 0, with pen number
// `penNumber`. The letters come in the order SegmentText made them.
void AppendPieces(WordList& words, LetterList letters, int penNumber);

}  // namespace shaper
