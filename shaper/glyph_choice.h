#pragma once
// What a glyph-choice rule gives a letter: its key and the flags that go with it.

#include <cstdint>

namespace shaper {

// Flags set with a key: A the glyph has an alternate ring, S its join to the
// next letter can be stretched, N the glyph carries its own dots.
enum GlyphFlag : uint8_t {
    kFlagA = 1,
    kFlagS = 2,
    kFlagN = 4,
};

inline constexpr int kNoGlyph = -1;

}  // namespace shaper
