#pragma once
// The blank units a letter records: the units its pen gives every letter,
// and those that each blank typed before it added at its glyph scale. They
// say how many blanks were typed as long as they are read at the letter's
// own scale, so a letter that takes another scale takes the units that stand
// for the same blanks there.

#include <cstdint>

#include "document/letters.h"

// More blanks than anyone types between two letters: units beyond them come
// from a damaged file and stand for no more blanks.
inline constexpr int64_t kMostBlanks = 100;

// The blanks that the letter's units stand for at its scale, counting the
// carriage return and the line feed of a line break as one each; none for
// units that do not go beyond its pen's own.
int64_t BlanksRecorded(const Letters& letter);

// Gives the letter the blank units that stand for the same blanks, at most
// kMostBlanks, at glyph scale `scale`; leaves its units as they are where
// those do not fit the units' integer range. Called before the letter takes
// that scale.
void KeepBlanksAtScale(Letters& letter, float scale);
