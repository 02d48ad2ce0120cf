#pragma once
// What a shaping run takes and gives back. A run appends the pieces of a
// typed text to a word list and places them; the caller reads the letter
// size before it and records the edit after it.

#include <string>

namespace shaper {

struct ShapingInput {
    std::u16string text;  // UTF-16, line breaks as CR LF
    float penX;           // where the text starts, logical units
    float baselineY;      // the baseline of its first line
    float glyphScale;     // every new letter's and mark's scale
    float wordGap;        // the gap between pieces, and per blank typed
};

// Where the run left the pen (after the text) and the baseline (moved by
// line breaks).
struct ShapingResult {
    float penX;
    float baselineY;
};

// The word gap at a glyph scale: scale × 100 / 3 in single precision.
inline float WordGapAt(float glyphScale) { return (glyphScale * 100.0f) / 3.0f; }

}  // namespace shaper
