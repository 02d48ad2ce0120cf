/*
 * Takes the range with the greatest start not above the code point, and returns its group only if
 * the code point falls within that range.
 */
#include "shaper/unicode_groups.h"

#include <algorithm>

namespace shaper {

UnicodeGroup GroupOf(char32_t codePoint) {
    const auto after = std::upper_bound(kUnicodeGroupRanges.begin(), kUnicodeGroupRanges.end(), codePoint,
                                        [](char32_t c, const UnicodeGroupRange& range) { return c < range.first; });
    if (after == kUnicodeGroupRanges.begin()) return UnicodeGroup::Other;
    const UnicodeGroupRange& range = *(after - 1);
    return codePoint <= range.last ? range.group : UnicodeGroup::Other;
}

}  // namespace shaper
