#pragma once
// The general categories of Unicode that decide what a character does in a
// typed text when no pen rule names it.

#include <algorithm>
#include <cstdint>

namespace shaper {

enum class UnicodeGroup : uint8_t {
    Other,                // letters, spacing marks, numbers, unassigned and private-use code points, surrogates
    Control,              // Cc
    Format,               // Cf: invisible characters such as the direction marks
    Separator,            // Zs, Zl, Zp
    PunctuationOrSymbol,  // P* and S*
    Mark,                 // Mn and Me: marks that sit on a letter, such as the vowel signs
};

struct UnicodeGroupRange {
    char32_t first;
    char32_t last;
    UnicodeGroup group;
};

}  // namespace shaper

#include "shaper/unicode_groups.generated.h"

namespace shaper {

// The group of a code point; Other beyond U+10FFFF.
constexpr UnicodeGroup GroupOf(char32_t codePoint) {
    const auto after = std::upper_bound(kUnicodeGroupRanges.begin(), kUnicodeGroupRanges.end(), codePoint,
                                        [](char32_t c, const UnicodeGroupRange& range) { return c < range.first; });
    if (after == kUnicodeGroupRanges.begin()) return UnicodeGroup::Other;
    const UnicodeGroupRange& range = *(after - 1);
    return codePoint <= range.last ? range.group : UnicodeGroup::Other;
}

}  // namespace shaper
