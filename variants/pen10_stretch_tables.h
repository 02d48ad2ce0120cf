#pragma once
// The pen-10 key tables of stretched joins: the stretch gives the clicked
// letter, the next letter and the letter before a medial seen their stretched
// keys; the restore gives them ordinary ones back.

#include <array>

#include "variants/ring.h"

namespace variants {

inline constexpr int kRestoreColumnCountPen10 = 6;

struct RestoreRowPen10 {
    int16_t first;
    int16_t last;
    std::array<int16_t, kRestoreColumnCountPen10> byColumn;
};

extern const std::array<KeyMapEntry, 67> kStretchClickedPen10;     // table A
extern const std::array<KeyMapEntry, 90> kStretchNextPen10;        // table B
extern const std::array<KeyMapEntry, 26> kStretchBeforeSeenPen10;  // table C
extern const std::array<KeyPair, 66> kRestoreNextPen10;            // table D
extern const std::array<KeyPair, 66> kRestoreColumnsPen10;         // table E's columns: key to column 1-6
extern const std::array<RestoreRowPen10, 17> kRestoreClickedPen10;  // table E
extern const std::array<KeyPair, 66> kRestoreMedialSeenPen10;
extern const std::array<KeyMapEntry, 21> kRestoreBeforeSeenPen10;  // table F

}  // namespace variants
