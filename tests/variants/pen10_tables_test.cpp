// The pen-10 variant tables hold every ring, map and table row with the counts
// the tables state; no key is in two rings; and every stretch the tables make
// can be restored.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "variants/pen10_rings.h"
#include "variants/pen10_stretch_keys.h"
#include "variants/pen10_stretch_tables.h"

namespace variants {
namespace {

// Counts the pen-10 rings, neighbour maps and stretch and restore tables against fixed totals. It
// checks that no glyph key sits in two rings and that the tables chain, so what a stretch table
// produces is what its restore table accepts. It then runs every stretch pair through
// StretchKeysPen10 and RestoreKeysPen10. The helpers flatten tables: KeysOf takes the first size
// keys of a fixed-capacity Ring, Expanded lists every key of the inclusive first-to-last ranges,
// and Targets, Sources and Destinations gather distinct to or from values into sets.
std::vector<int> KeysOf(const Ring& ring) { return {ring.keys.begin(), ring.keys.begin() + ring.size}; }

void AddKeys(const Ring& ring, std::vector<int>& keys) {
    for (int key : KeysOf(ring)) keys.push_back(key);
}

// Ranges are inclusive at both ends, so first 5 and last 7 give 5, 6 and 7, while a range whose
// last is below its first gives nothing.
std::vector<int> Expanded(std::span<const KeyMapEntry> map) {
    std::vector<int> keys;
    for (const KeyMapEntry& entry : map)
        for (int key = entry.first; key <= entry.last; ++key) keys.push_back(key);
    return keys;
}

// A set, so a target shared by several ranges counts once.
std::set<int> Targets(std::span<const KeyMapEntry> map) {
    std::set<int> targets;
    for (const KeyMapEntry& entry : map) targets.insert(entry.to);
    return targets;
}

std::set<int> Sources(std::span<const KeyPair> pairs) {
    std::set<int> sources;
    for (const KeyPair& pair : pairs) sources.insert(pair.from);
    return sources;
}

std::set<int> Destinations(std::span<const KeyPair> pairs) {
    std::set<int> destinations;
    for (const KeyPair& pair : pairs) destinations.insert(pair.to);
    return destinations;
}

// all gathers keys in order: 161 from final rings, then 184 from isolated rings, then 414 from
// initial rings, then the medial rings up to 1094. The running sizes fix each group's count.
TEST(Pen10Tables, RingsHoldTheStatedRingsAndKeysAndNoKeyTwice) {
    std::vector<int> all;
    // Groups are keyed by their character codes as a u16string, so two rings listing the same
    // codes in the same order count as one group.
    std::set<std::u16string> finalGroups, isolatedGroups;
    for (const CharacterRing& ring : kFinalRingsPen10) {
        finalGroups.emplace(ring.codes.begin(), ring.codes.end());
        AddKeys(ring.ring, all);
    }
    EXPECT_EQ(all.size(), 161u);
    for (const CharacterRing& ring : kIsolatedRingsPen10) {
        isolatedGroups.emplace(ring.codes.begin(), ring.codes.end());
        AddKeys(ring.ring, all);
    }
    EXPECT_EQ(all.size(), 161u + 184u);
    for (const Ring& ring : kInitialRingsPen10) AddKeys(ring, all);
    EXPECT_EQ(all.size(), 161u + 184u + 414u);
    for (const Ring& ring : kMedialRingsPen10) AddKeys(ring, all);
    EXPECT_EQ(finalGroups.size(), 18u);
    EXPECT_EQ(isolatedGroups.size(), 18u);
    EXPECT_EQ(kFinalRingsPen10.size() + kIsolatedRingsPen10.size() + kInitialRingsPen10.size() +
                  kMedialRingsPen10.size(),
              249u);
    EXPECT_EQ(all.size(), 1094u);
    // The vector and its set having the same size means no key appears twice across the four kinds
    // of ring.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 1094u);
}

TEST(Pen10Tables, NeighbourMapsAndLockstepFamiliesHaveTheStatedSizes) {
    const std::pair<std::span<const KeyPair>, size_t> maps[] = {
        {kIntoLongYehPen10, 72}, {kIntoBackYehPen10, 77}, {kIntoPlainYehPen10, 70},
        {kIntoLongNoonPen10, 87}, {kIntoPlainNoonPen10, 77},
    };
    for (const auto& [map, pairs] : maps) {
        EXPECT_EQ(map.size(), pairs);
        // Sources is a set, so fewer distinct sources than pairs means some key is mapped twice.
        EXPECT_EQ(Sources(map).size(), pairs) << "a key mapped twice";
    }
    EXPECT_EQ(kSeenLockstepFamilies.size(), 21u);
}

TEST(Pen10Tables, StretchTablesHoldTheStatedRowsAndKeys) {
    // Targets counts distinct results and Expanded counts every key a range covers; here the 343
    // clicked keys map to 17 distinct keys.
    EXPECT_EQ(Targets(kStretchClickedPen10).size(), 17u);
    EXPECT_EQ(Expanded(kStretchClickedPen10).size(), 343u);
    EXPECT_EQ(Targets(kStretchNextPen10).size(), 66u);
    EXPECT_EQ(Expanded(kStretchNextPen10).size(), 207u);
    EXPECT_EQ(Targets(kStretchBeforeSeenPen10).size(), 21u);
    EXPECT_EQ(Expanded(kStretchBeforeSeenPen10).size(), 72u);
    EXPECT_EQ(Targets(kRestoreBeforeSeenPen10).size(), 21u);
    EXPECT_EQ(Expanded(kRestoreBeforeSeenPen10).size(), 84u);
    EXPECT_EQ(Sources(kRestoreNextPen10).size(), 66u);
    // Its size matches the 17 distinct targets of the clicked-key stretch table.
    EXPECT_EQ(kRestoreClickedPen10.size(), 17u);
    EXPECT_EQ(Destinations(kRestoreMedialSeenPen10).size(), 5u);
    // Table D restores to exactly the keys that choose a column of table E and
    // a row of the medial seen list.
    EXPECT_EQ(Destinations(kRestoreNextPen10), Sources(kRestoreColumnsPen10));
    EXPECT_EQ(Destinations(kRestoreNextPen10), Sources(kRestoreMedialSeenPen10));
    // Table B's keys are table D's.
    EXPECT_EQ(Targets(kStretchNextPen10), Sources(kRestoreNextPen10));
    // Every key table C gives is one table F restores.
    const std::vector<int> restorable = Expanded(kRestoreBeforeSeenPen10);
    for (int key : Targets(kStretchBeforeSeenPen10))
        EXPECT_NE(std::ranges::find(restorable, key), restorable.end()) << key;
}

// Every clicked key of table A before every next key of table B, and every
// medial seen after every key of table C, stretches and restores.
TEST(Pen10Tables, EveryStretchRestores) {
    int pairs = 0;
    // For one clicked letter, tries every next key of table B. Each pair is stretched, the letters
    // are rebuilt with the stretched keys, and the restore must accept them; before is null when
    // the clicked letter has no letter before.
    const auto expectRestores = [&](JoinLetter letter, const JoinLetter* before) {
        for (int nextKey : Expanded(kStretchNextPen10)) {
            // JoinLetter fields as used here: a first field given 0, the position code, the index
            // in the word and the key; the next letter always gets code 3.
            const JoinLetter next{0, 3, letter.indexInWord + 1, nextKey};
            const auto stretched = StretchKeysPen10(letter, next, before);
            // ASSERT inside the lambda returns only from the lambda. A failed stretch skips that
            // pair's restore and its count, the remaining pairs still run, and the final total
            // then fails as well.
            ASSERT_TRUE(stretched) << letter.key << " + " << nextKey;
            JoinLetter stretchedBefore = before ? *before : JoinLetter{};
            // The letter before changes only when the stretch returns a beforeKey; otherwise the
            // copy keeps its original key.
            if (stretched->beforeKey) stretchedBefore.key = *stretched->beforeKey;
            const JoinLetter stretchedLetter{0, letter.positionCode, letter.indexInWord, stretched->letterKey};
            const JoinLetter stretchedNext{0, 3, next.indexInWord, stretched->nextKey};
            EXPECT_TRUE(RestoreKeysPen10(stretchedLetter, stretchedNext, before ? &stretchedBefore : nullptr))
                << letter.key << " + " << nextKey;
            ++pairs;
        }
    };
    for (int key : Expanded(kStretchClickedPen10)) expectRestores({0, 1, 0, key}, nullptr);
    for (int beforeKey : Expanded(kStretchBeforeSeenPen10)) {
        const JoinLetter before{0, 1, 0, beforeKey};
        // The medial seen keys 3704 to 3720 are 17 keys, each tried after every key of table C.
        for (int seen = 3704; seen <= 3720; ++seen) expectRestores({0, 2, 1, seen}, &before);
    }
    // 343 clicked keys plus 72 keys of table C times 17 seens, each tried with 207 next keys: (343
    // + 1224) × 207 = 324369 pairs.
    EXPECT_EQ(pairs, (343 + 72 * 17) * 207);
}

}  // namespace
}  // namespace variants
