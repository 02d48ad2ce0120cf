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

// The rules of the pen whose letters carry `penNumber`; pen "01"'s for any
// other number.
const SegmentationRules& SegmentationOf(int penNumber);

// Whether a typed character, by its code point, becomes a letter: not a
// blank other than the carriage return, a half-space or a character that is
// skipped. Each code unit of such a character makes a letter.
bool MakesLetter(int code);

// For each letter that SegmentText makes of `text`, in order: whether it is
// a digit typed right after another digit, with no blank between them, so
// that both belong to one number.
std::vector<bool> NumberContinuations(const std::u16string& text);

// Makes one letter per kept character of `text`, each with its code, the
// index of its piece (counting from `firstPieceIndex`) and the blank units
// typed before it: the rules' units, plus `wordGap` units per blank,
// truncated after each blank and held in the integer range (a gap that is
// not a number gives none).
LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules);

// Moves the letters into new pieces appended to `words`, one piece per piece
// index, with pen number `penNumber`; each letter's piece index becomes its
// piece's place in `words` and its letters are numbered from 0. The letters
// come in the order SegmentText made them.
void AppendPieces(WordList& words, LetterList letters, int penNumber);

}  // namespace shaper
