#pragma once
// How many characters of a typed text no glyph stands for, so that the user
// hears of the ones that vanished.

#include <cstddef>
#include <string>

#include "document/word.h"

namespace shaper {

// The characters of `text` that the run dropped or that became letters
// without a glyph (the run's pieces are `words` from `firstNew` on). Blanks,
// line feeds and half-spaces do their work unseen and are not counted, nor
// are the invisible characters that the run skips; a character outside the
// Basic Multilingual Plane counts once.
int CountUndrawable(const std::u16string& text, const WordList& words, size_t firstNew);

}  // namespace shaper
