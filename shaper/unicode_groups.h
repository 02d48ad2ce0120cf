#pragma once
// The general categories of Unicode that decide what a character does in a
// typed text when no pen rule names it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace shaper {

enum class UnicodeGroup : uint8_t {
    Other,                // letters, marks, numbers, unassigned and private-use code points, surrogates
    Control,              // Cc
    Format,               // Cf: invisible characters such as the direction marks
    Separator,            // Zs, Zl, Zp
    PunctuationOrSymbol,  // P* and S*
};

struct UnicodeGroupRange {
    char32_t first;
    char32_t last;
    UnicodeGroup group;
};

inline constexpr size_t kUnicodeGroupRangeCount = 369;
extern const std::array<UnicodeGroupRange, kUnicodeGroupRangeCount> kUnicodeGroupRanges;

// The group of a code point; Other beyond U+10FFFF.
UnicodeGroup GroupOf(char32_t codePoint);

}  // namespace shaper
