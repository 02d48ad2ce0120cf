#pragma once
// What a shaping run takes and gives back. A run appends the pieces of a
// typed text to a word list and places them; the caller reads the letter
// size before it and records the edit after it.

#include <string>

namespace shaper {

// Where a new view types from, and its glyph scale.
inline constexpr float kStartPenX = 500.0f;
inline constexpr float kStartBaselineY = 200.0f;
inline constexpr float kStartGlyphScale = 0.04f;

struct ShapingInput {
    std::u16string text;    // UTF-16, line breaks as CR LF
    float penX = 0;         // where the text starts, logical units
    float baselineY = 0;    // the baseline of its first line
    float glyphScale = 0;   // every new letter's and mark's scale
    float wordGap = 0;      // the gap between pieces, and per blank typed
};

// Where the run left the pen (after the text) and the baseline (moved by
// line breaks), and how many characters of the text no glyph stands for
// (counted by ShapeText).
struct ShapingResult {
    float penX = 0;
    float baselineY = 0;
    int undrawable = 0;
};

// The word gap at a glyph scale: scale × 100 / 3 in single precision.
inline float WordGapAt(float glyphScale) { return (glyphScale * 100.0f) / 3.0f; }

}  // namespace shaper
