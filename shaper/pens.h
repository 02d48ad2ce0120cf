#pragma once
// The pens a text can be typed with: one row per pen, with the number its
// letters carry, the entry the text dialog shows, its shaping run and its
// placement of laid-out pieces.

#include <cstddef>
#include <span>
#include <string_view>

#include "document/word.h"
#include "shaper/shaping_run.h"

namespace shaper {

inline constexpr int kPen01Number = 0;
inline constexpr int kPen10Number = 9;

// Letters of pen "10" take that pen's rules; letters of any other number,
// one that no pen has included, take pen "01"'s.
constexpr bool TakesPen10Rules(int penNumber) { return penNumber == kPen10Number; }

using ShapeTextFunction = ShapingResult (*)(const ShapingInput& input, WordList& words);
// Places the pieces of `words` from `firstNew` on again, from the input's pen
// position, with the glyphs and metrics their letters have.
using PlacePiecesFunction = ShapingResult (*)(const ShapingInput& input, WordList& words, size_t firstNew);

struct Pen {
    int number;               // m_penNumber of its letters; the stored pen number
    const char* name;         // "01" or "10"
    const char* label;        // the text dialog's entry, UTF-8
    ShapeTextFunction shape;
    PlacePiecesFunction place;
};

std::span<const Pen> Pens();
// The pen of a number, or null.
const Pen* FindPen(int number);
// The pen of a name ("01" or "10"), or null.
const Pen* FindPenNamed(std::string_view name);
const Pen& Pen01();

// Lays the text out with `pen` at the end of `words`, its presentation
// forms as their letters (presentation_forms.h), and counts the characters
// that got no glyph (CountUndrawable).
ShapingResult ShapeText(const Pen& pen, const ShapingInput& input, WordList& words);

}  // namespace shaper
