#pragma once
// What the key rules read of a letter and what they may write back: its key
// and the three glyph-choice flags.

#include <cstdint>
#include <optional>

#include "variants/ring.h"

class Letters;

namespace variants {

struct KeyState {
    int key = -1;
    bool hasShapeAlternates = false;
    bool hasStretchAlternate = false;
    bool noSeparateMark = false;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

// A letter as the key rules see it.
struct KeyLetter {
    int32_t code = 0;
    int indexInWord = 0;
    KeyState state;
};

KeyLetter KeyLetterOf(const Letters& letter);
void WriteKeyState(Letters& letter, const KeyState& state);

// `state` with its key mapped by `map` and the entry's flag written; unchanged
// when the map does not hold the key.
template <std::size_t N>
KeyState ApplyMap(const std::array<KeyMapEntry, N>& map, KeyState state) {
    const KeyMapEntry* entry = FindEntry(map, state.key);
    if (!entry) return state;
    state.key = MappedKey(*entry, state.key);
    if (entry->write == FlagWrite::ClearShapeAlternates) state.hasShapeAlternates = false;
    if (entry->write == FlagWrite::SetShapeAlternates) state.hasShapeAlternates = true;
    if (entry->write == FlagWrite::SetNoSeparateMark) state.noSeparateMark = true;
    return state;
}

}  // namespace variants
