#pragma once
// The text that laid-out letters stand for, so that a piece can be retyped:
// a letter keeps only its code and the blank units typed before it, and the
// blanks between words are no letters.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/word.h"

struct CodeRange {
    int first;
    int last;
};

// The letters retyped as their own character, in ranges.
std::span<const CodeRange> RetypedAsThemselves();
// The letters that join on both sides: a final or isolated one ends a word.
std::span<const int> WordEndCodes();

// The characters that stand for a letter's code, or the empty string for a
// code that cannot be typed again (a symbol). Both forms of yeh come back as
// U+06CC; digits, punctuation and the hamza as themselves, since the pen-01
// shaper lays them out; a line break as the carriage return and line feed
// that the text dialog gives for one.
std::u16string LetterToString(int32_t code);

// Whether Edit Word retypes the letter: a selected letter that is neither
// locked nor deleted and has a character.
bool IsRetyped(const Letters& letter);

// The letters that Edit Word retypes, in word-list order, with the line
// breaks between them. A line break counts when the letters beside it
// (other line breaks aside) are not deleted, so the parked line breaks of a
// text retyped before stay out; line breaks right before the first retyped
// letter count when the letter after each records its line feed, as a text
// that starts with line breaks leaves them.
std::vector<const Letters*> RetypedLetters(const WordList& words);

// The text that `letters`, in order, were typed from: each letter's
// characters, after the blanks that its blank units record beyond those its
// pen and the line breaks around it give; a half-space after a final or
// isolated letter that joins on both sides where the next letter would
// otherwise join it.
std::u16string RetypedText(std::span<const Letters* const> letters);
