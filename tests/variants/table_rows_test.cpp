// Rows of the variant tables as the tables write them: the first and the last
// row of each, and one that is written out of the common pattern, so that a
// shifted or edited row fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variants/mark_rings.h"
#include "variants/pen01_rings.h"
#include "variants/pen01_stretch_tables.h"
#include "variants/pen10_rings.h"
#include "variants/pen10_stretch_tables.h"

namespace variants {
namespace {

// Only the first `size` slots of the ring's key array count; slots past it are left out of the
// comparison.
std::vector<int> Keys(const Ring& ring) { return {ring.keys.begin(), ring.keys.begin() + ring.size}; }

// The run is inclusive, so KeyRun(1710, 1715) gives six keys, and a run whose last is below its
// first is empty.
std::vector<int> KeyRun(int first, int last) {
    std::vector<int> keys;
    for (int key = first; key <= last; ++key) keys.push_back(key);
    return keys;
}

// Holds a reference into the table, so each row compares the table's own entry rather than a copy.
struct RingRow {
    const char* name;
    const Ring& ring;
    std::vector<int> keys;
    int wrapTo;
};

TEST(VariantTableRows, RingsHoldTheirWrittenKeysInOrder) {
    // The pen 10 yeh ring is not one run: its 23 keys are 3329 to 3338, then four listed keys,
    // then 3339 to 3347, in that order.
    std::vector<int> finalYehPen10 = KeyRun(3329, 3338);
    for (int key : {4306, 3348, 3349, 3350}) finalYehPen10.push_back(key);
    for (int key : KeyRun(3339, 3347)) finalYehPen10.push_back(key);
    // wrapTo matches the first key in every row but the last pen 01 final ring, whose keys 310 to
    // 312 are expected to wrap to 316.
    const RingRow rows[] = {
        {"first mark ring", kMarkRings.front(), KeyRun(1710, 1715), 1710},
        {"mark ring 8, in the order written", kMarkRings[7], {4242, 4244, 4243, 4245, 4246, 4247}, 4242},
        {"last mark ring", kMarkRings.back(), KeyRun(4289, 4297), 4289},
        {"first final ring, ain", kFinalRings.front().ring, KeyRun(112, 113), 112},
        {"last final ring, yeh entered from 310-312", kFinalRings.back().ring, KeyRun(310, 312), 316},
        {"first isolated ring, ain", kIsolatedRings.front().ring, KeyRun(1, 4), 1},
        {"last isolated ring, yeh", kIsolatedRings.back().ring, KeyRun(103, 111), 103},
        {"first initial ring", kInitialRings.front(), KeyRun(1124, 1127), 1124},
        {"last initial ring", kInitialRings.back(), KeyRun(1627, 1630), 1627},
        {"first medial ring", kMedialRings.front(), KeyRun(319, 320), 319},
        {"last medial ring", kMedialRings.back(), KeyRun(1106, 1109), 1106},
        {"pen 10 first final ring, ain", kFinalRingsPen10.front().ring, KeyRun(3184, 3190), 3184},
        {"pen 10 last final ring, yeh as a list", kFinalRingsPen10.back().ring, finalYehPen10, 3329},
        {"pen 10 first isolated ring, ain", kIsolatedRingsPen10.front().ring, KeyRun(3000, 3008), 3000},
        {"pen 10 last isolated ring, yeh", kIsolatedRingsPen10.back().ring, KeyRun(3165, 3183), 3165},
    };
    for (const RingRow& row : rows) {
        // Vector equality checks order as well as membership, so mark ring 8 fails if its written
        // order is sorted into a plain run.
        EXPECT_EQ(Keys(row.ring), row.keys) << row.name;
        EXPECT_EQ(row.ring.wrapTo, row.wrapTo) << row.name;
    }
}

TEST(VariantTableRows, CharacterRingsAreFoundByTheirWrittenCharacters) {
    // All four code slots are compared, so the zero padding after ain's two characters must match
    // as well.
    const std::u16string ain = {0x0639, 0x063A, 0, 0};
    const std::u16string yeh = {0x0626, 0x0649, 0x064A, 0x06CC};
    const auto codes = [](const CharacterRing& ring) { return std::u16string(ring.codes.begin(), ring.codes.end()); };
    EXPECT_EQ(codes(kFinalRings.front()), ain);
    EXPECT_EQ(codes(kFinalRings.back()), yeh);
    EXPECT_EQ(codes(kIsolatedRingsPen10.front()), ain);
    EXPECT_EQ(codes(kIsolatedRingsPen10.back()), yeh);
}

// Each entry is an inclusive key range from first to last paired with one target, so the pen 10
// first row covers the four keys 3351 to 3354, all going to 3357.
struct MapRow {
    const char* name;
    const KeyMapEntry& entry;
    int first;
    int last;
    int to;
};

TEST(VariantTableRows, StretchTablesMapTheirWrittenKeys) {
    const MapRow rows[] = {
        {"first clicked key", kStretchClicked.front(), 319, 319, 355},
        {"last clicked key, the initial meem before a dal", kStretchClicked.back(), 1750, 1750, 1744},
        {"pen 10 first clicked keys", kStretchClickedPen10.front(), 3351, 3354, 3357},
        {"pen 10 last clicked keys", kStretchClickedPen10.back(), 4213, 4220, 4197},
    };
    // All three fields are checked separately, so a shifted range or a changed target fails on its
    // own.
    for (const MapRow& row : rows) {
        EXPECT_EQ(row.entry.first, row.first) << row.name;
        EXPECT_EQ(row.entry.last, row.last) << row.name;
        EXPECT_EQ(row.entry.to, row.to) << row.name;
    }
}

}  // namespace
}  // namespace variants
