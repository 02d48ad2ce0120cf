#pragma once
// The pen-01 shaping run: a typed text becomes new pieces of placed letters
// with their glyph keys and marks at the end of the target's word list.

#include <string>

#include "shaper/shaping_target.h"

namespace shaper {

// Takes the glyph scale from the letter-size selector, splits `text` (UTF-16)
// into letters and pieces, appends the pieces, chooses every letter's glyph,
// places letters and marks from the pen position leftwards, leaves the pen
// after the text, pushes one undo snapshot and redraws.
void ShapeTextPen01(ShapingTarget& target, std::u16string text);

}  // namespace shaper
