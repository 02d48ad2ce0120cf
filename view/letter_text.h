#pragma once
// The text that laid-out letters stand for, so that a piece can be retyped:
// a letter keeps only its code and the blank units typed before it, and the
// blanks between words are no letters.

#include <cstdint>
#include <span>
#include <string>

#include "document/word.h"

// The letters that join on both sides: a final or isolated one ends a word.
std::span<const int> WordEndCodes();

// The characters that stand for a letter's code, or the empty string for a
// code that cannot be typed again (a symbol). Both forms of yeh come back as
// U+06CC; a line break as the carriage return and line feed that the text
// dialog gives for one; every other character that the shaper keeps as a
// letter, drawn or not, as itself.
std::u16string LetterToString(int32_t code);

// Whether Edit Word retypes the letter: a selected letter that is neither
// locked nor deleted and has a character.
bool IsRetyped(const Letters& letter);

// Whether the letter stands for a typed line break.
bool IsLineBreak(const Letters& letter);

// Whether the letter records a blank beyond those its pen gives every letter
// (and, for a line break, its own carriage return): one that the line feed of
// a line break right before it may have added.
bool MayRecordLineFeed(const Letters& letter);

// The text that `letters`, in order, were typed from: each letter's
// characters, after the blanks that its blank units record beyond those its
// pen and the line breaks around it give; a half-space after a final or
// isolated letter that joins on both sides where the next letter would
// otherwise join it. The letters at the indices `textStarts` start a text
// typed apart from the letters before them, so a line break before one gave
// it no line feed; they come in ascending order.
std::u16string RetypedText(std::span<const Letters* const> letters, std::span<const size_t> textStarts = {});
