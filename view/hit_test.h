#pragma once
// Which letter or mark lies under a logical point. Both tests walk the word
// list in order and take the candidate whose box centre is horizontally
// nearest the point, the distance truncated to whole units; on equal
// distances the earlier one stays. Boxes are open: a point on an edge is
// outside. Locked and deleted letters are never hit, nor are their marks.
// A letter that no pen draws is hit in the square it is given (letter_box.h).
//
// The results are places in the list as walked, not the indices the letters
// store, so a letter whose stored indices are stale is still found where it is.

#include <cstddef>
#include <optional>

#include "document/word.h"
#include "platform/base/geometry.h"

// A letter's place in a word list: its word's index and its index in that word.
struct LetterPlace {
    size_t word = 0;
    size_t letter = 0;
    friend bool operator==(const LetterPlace&, const LetterPlace&) = default;
};

// The letter under `point`: the nearest letter picks the word,
// and the word's first letter under the point is the one found.
std::optional<LetterPlace> HitLetter(const WordList& words, platform::Point point);

// The letter whose separate mark is under `point`. A mark's box is measured
// at its letter's glyph scale. Deleted marks and the marks of letters that
// carry their dots in the glyph are not hit.
std::optional<LetterPlace> HitMark(const WordList& words, platform::Point point);

// The letter at `place`, which must be in `words`.
inline Letters& LetterAt(WordList& words, LetterPlace place) { return *words[place.word]->m_letters[place.letter]; }
