#pragma once
// What a glyph-choice rule gives a letter: its key and the flags that go with it.

#include <cstdint>
#include <span>

#include "document/letters.h"

namespace shaper {

// Flags set with a key: A the glyph has an alternate ring, S its join to the
// next letter can be stretched, N the glyph carries its own dots.
enum GlyphFlag : uint8_t {
    kFlagA = 1,
    kFlagS = 2,
    kFlagN = 4,
};

inline constexpr int kNoGlyph = -1;

// Sets a chosen key and adds its flags; flags already set stay.
void ApplyKey(Letters& letter, int key, uint8_t flags);

// A character with a glyph of its own in every position: the line break, a
// digit or a punctuation mark.
struct SymbolRow {
    char16_t code;
    int key;
};

// The key of `code` among `rows`, or kNoGlyph.
int SymbolKey(std::span<const SymbolRow> rows, int code);

// Gives an already chosen letter a new key and its metrics at `glyphScale`;
// its flags stay.
void RewriteKey(Letters& letter, int key, float glyphScale);

}  // namespace shaper
