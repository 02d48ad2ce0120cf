#pragma once
// The shapes of the variant tables: rings of glyph keys and maps from one key,
// or a run of keys, to another.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace variants {

inline constexpr int kMaxRingKeys = 12;

// Keys in ring order: each steps to the next, the last to `wrapTo` (the first
// key for a closed ring; another ring's key where the ring is an entry).
struct Ring {
    int size;
    std::array<int16_t, kMaxRingKeys> keys;
    int wrapTo;
};

// A ring of final or isolated letters, found by the letter's character first.
struct CharacterRing {
    std::array<char16_t, 4> codes;  // unused places hold 0
    Ring ring;
};

// What a map entry also writes on the letter whose key it maps.
enum class FlagWrite : uint8_t { None, ClearShapeAlternates, SetShapeAlternates, SetNoSeparateMark };

// Keys first to last map to `to`: all to it, or one to one from it.
struct KeyMapEntry {
    int16_t first;
    int16_t last;
    int16_t to;
    bool oneToOne;
    FlagWrite write;
};

struct KeyPair {
    int16_t from;
    int16_t to;
};

// The key after `key` in `ring`, or nothing when the ring does not hold it.
std::optional<int> NextInRing(const Ring& ring, int key);
// The next key in the first of `rings` that holds `key`.
std::optional<int> NextInRings(std::span<const Ring> rings, int key);
// The entry of `map` that holds `key`, or null.
const KeyMapEntry* FindEntry(std::span<const KeyMapEntry> map, int key);
// What `entry` maps `key` to.
int MappedKey(const KeyMapEntry& entry, int key);

}  // namespace variants
