/*
 * Lookups over the variant tables, each a linear scan in which the first match wins.
 */
#include "variants/ring.h"

#include <algorithm>

namespace variants {

std::optional<int> NextInRing(const Ring& ring, int key) {
    for (int i = 0; i < ring.size; ++i)
        if (ring.keys[i] == key) return i + 1 < ring.size ? ring.keys[i + 1] : ring.wrapTo;
    return std::nullopt;
}

std::optional<int> NextInRings(std::span<const Ring> rings, int key) {
    for (const Ring& ring : rings)
        if (const auto next = NextInRing(ring, key)) return next;
    return std::nullopt;
}

const KeyMapEntry* FindEntry(std::span<const KeyMapEntry> map, int key) {
    const auto found =
        std::ranges::find_if(map, [key](const KeyMapEntry& e) { return e.first <= key && key <= e.last; });
    return found == map.end() ? nullptr : &*found;
}

// Example: an entry from 100 to 103 mapping to 200 maps 102 to 202 when one to one, and to 200
// otherwise.
int MappedKey(const KeyMapEntry& entry, int key) { return entry.oneToOne ? entry.to + (key - entry.first) : entry.to; }

}  // namespace variants
