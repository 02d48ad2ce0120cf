#pragma once
// The pen-01 key tables of stretched joins: the stretch gives the clicked
// letter, the next letter and the letter before a medial seen their stretched
// keys; the restore gives them ordinary ones back.

#include <array>

#include "variants/ring.h"

namespace variants {

inline constexpr int kRestoreColumnCount = 13;

// The clicked letters after which a restored next key takes the alternative.
enum class ClickedCharacter : uint8_t { Never, Tah, SeenOrTah };

struct RestoreNextRow {
    int16_t first;
    int16_t last;
    int16_t restored;
    int16_t alternative;  // -1 for none
    ClickedCharacter when;
};

struct RestoreColumnKey {
    int16_t key;
    int8_t column;  // 1 to 13
};

struct RestoreClickedRow {
    int16_t first;
    int16_t last;
    std::array<int16_t, kRestoreColumnCount> byColumn;  // -1 for none
};

extern const std::array<KeyMapEntry, 179> kStretchClicked;     // table 1
extern const std::array<KeyMapEntry, 172> kStretchNext;        // table 2
extern const std::array<KeyMapEntry, 41> kStretchBeforeSeen;   // table 3
extern const std::array<RestoreNextRow, 105> kRestoreNext;     // table 4
extern const std::array<RestoreColumnKey, 128> kRestoreColumns;
extern const std::array<RestoreClickedRow, 26> kRestoreClicked;  // table 5
extern const std::array<KeyPair, 100> kRestoreMedialSeen;
extern const std::array<KeyMapEntry, 34> kRestoreBeforeSeen;   // table 6

}  // namespace variants
