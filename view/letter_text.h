#pragma once
// The text that laid-out letters stand for, so that a piece can be retyped:
// a letter keeps only its code, and the blanks between words are no letters.

#include <cstdint>
#include <span>
#include <string>

#include "document/letters.h"

struct CodeRange {
    int first;
    int last;
};

// The letters retyped as their own character, in ranges.
std::span<const CodeRange> RetypedAsThemselves();
// The letters that join on both sides: a final or isolated one ends a word.
std::span<const int> WordEndCodes();

// The one character that stands for a letter's code, or the empty string
// for a code that cannot be typed again (a symbol, a line break). Both forms
// of yeh come back as U+06CC; digits, punctuation and the hamza as
// themselves, since the pen-01 shaper lays them out.
std::u16string LetterToString(int32_t code);

// The letter's text in retyped text: its character, then, when it is a final
// or isolated letter that joins on both sides, what stood between it and the
// `next` retyped letter (null at the end): a half-space when that letter
// carries no blank units of its own, else a blank.
std::u16string RetypedText(const Letters& letter, const Letters* next);
