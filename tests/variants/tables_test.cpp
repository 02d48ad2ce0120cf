// The variant tables hold every ring, map and table row with the counts the
// tables state, and no key is in two rings of one table.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "variants/mark_rings.h"
#include "variants/pen01_rings.h"
#include "variants/pen01_stretch_tables.h"

namespace variants {
namespace {

// As in the row tests, only the first `size` slots of a ring count.
std::vector<int> KeysOf(const Ring& ring) { return {ring.keys.begin(), ring.keys.begin() + ring.size}; }

// Concatenates every ring's counted keys in table order and keeps duplicates, so Distinct can find
// a key shared by two rings.
template <class Rings>
std::vector<int> AllKeys(const Rings& rings) {
    std::vector<int> keys;
    for (const Ring& ring : rings) for (int key : KeysOf(ring)) keys.push_back(key);
    return keys;
}

// Equal to the vector's size only when no key repeats.
size_t Distinct(const std::vector<int>& keys) { return std::set<int>(keys.begin(), keys.end()).size(); }

// Sums inclusive range lengths, so an entry from 3351 to 3354 adds four; overlapping entries count
// their shared keys twice.
template <std::size_t N>
int MapKeyCount(const std::array<KeyMapEntry, N>& map) {
    int count = 0;
    for (const KeyMapEntry& entry : map) count += entry.last - entry.first + 1;
    return count;
}

// Two entries with the same target count once.
template <std::size_t N>
size_t TargetCount(const std::array<KeyMapEntry, N>& map) {
    std::set<int> targets;
    for (const KeyMapEntry& entry : map) targets.insert(entry.to);
    return targets.size();
}

// Per character group: the written rings and their distinct keys. Gaf's row
// also names the kaf rings, and the yeh ring's entry 310-312 is one with it.
template <std::size_t N>
std::map<std::u16string, std::vector<int>> KeysByGroup(const std::array<CharacterRing, N>& rings) {
    std::map<std::u16string, std::vector<int>> groups;
    for (const CharacterRing& ring : rings) {
        // The whole codes array, padding included, names the group, so rings written with the same
        // characters pool their keys in one list.
        std::u16string codes(ring.codes.begin(), ring.codes.end());
        for (int key : KeysOf(ring.ring)) groups[codes].push_back(key);
    }
    return groups;
}

TEST(VariantTables, MarkRingsHoldTwelveRingsOfEightyTwoKeysEach_Once) {
    EXPECT_EQ(kMarkRings.size(), 12u);
    EXPECT_EQ(AllKeys(kMarkRings).size(), 82u);
    // Since the distinct count equals the total, no key repeats within a ring or between rings.
    EXPECT_EQ(Distinct(AllKeys(kMarkRings)), 82u);
}

TEST(VariantTables, CharacterRingsHaveTheStatedRowsRingsAndKeys) {
    const auto finals = KeysByGroup(kFinalRings);
    const auto isolated = KeysByGroup(kIsolatedRings);
    // There are 20 isolated rings but 19 groups, so one isolated group holds two rings.
    EXPECT_EQ(finals.size(), 17u);
    EXPECT_EQ(isolated.size(), 19u);
    EXPECT_EQ(kIsolatedRings.size(), 20u);
    // 40 written final rings: gaf repeats kaf's three, and the yeh entry is part of the yeh ring.
    EXPECT_EQ(kFinalRings.size() - 3 - 1, 40u);
    std::set<int> finalKeys, isolatedKeys;
    for (const auto& [codes, keys] : finals) {
        // A key repeated within one group fails, but the same key may appear in different groups;
        // finalKeys only collects the union.
        EXPECT_EQ(Distinct(keys), keys.size()) << "a final key in two rings of one group";
        finalKeys.insert(keys.begin(), keys.end());
    }
    for (const auto& [codes, keys] : isolated) {
        EXPECT_EQ(Distinct(keys), keys.size()) << "an isolated key in two rings of one group";
        isolatedKeys.insert(keys.begin(), keys.end());
    }
    // Passing needs 188 distinct final keys across all groups.
    EXPECT_EQ(finalKeys.size() - 3, 185u);  // without the yeh entry 310-312
    EXPECT_EQ(isolatedKeys.size(), 110u);
}

TEST(VariantTables, JoinedFormRingsHaveTheStatedRingsAndNoSharedKey) {
    std::vector<int> initial = AllKeys(kInitialRings);
    std::vector<int> medial = AllKeys(kMedialRings);
    EXPECT_EQ(kInitialRings.size(), 113u);
    EXPECT_EQ(initial.size(), 337u);
    EXPECT_EQ(kMedialRings.size(), 92u);
    EXPECT_EQ(medial.size(), 270u);
    EXPECT_EQ(kInitialHehForms.size(), 13u);
    EXPECT_EQ(kMedialHehForms.size(), 14u);
    EXPECT_EQ(kKajForms.size(), 28u);
    // Heh form keys join the ring keys, so a key in both a ring and a form table, or in two forms,
    // makes Distinct fall below the size.
    for (const HehForms& f : kInitialHehForms) initial.insert(initial.end(), {f.first, f.second, f.third});
    for (int key : KeysOf(kInitialHehTwoForms)) initial.push_back(key);
    for (const HehForms& f : kMedialHehForms) medial.insert(medial.end(), {f.first, f.second, f.third});
    // The 28 kaj rows add three keys each, 84 in all, to the medial pool.
    for (const KajForms& f : kKajForms) medial.insert(medial.end(), {f.be, f.he, f.kaj});
    EXPECT_EQ(Distinct(initial), initial.size());
    EXPECT_EQ(Distinct(medial), medial.size());
}

TEST(VariantTables, MapsHoldTheStatedKeyCounts) {
    EXPECT_EQ(MapKeyCount(kYFMap), 60);
    EXPECT_EQ(MapKeyCount(kYRMap), 54);
    EXPECT_EQ(MapKeyCount(kKFMap), 54);
    EXPECT_EQ(MapKeyCount(kKRMap), 57);
    EXPECT_EQ(MapKeyCount(kHFMap), 54);
    EXPECT_EQ(MapKeyCount(kHRMap), 64);
    EXPECT_EQ(kBeforeYehBeKeys.size(), 22u);
    EXPECT_EQ(kStretchedSeenFamilies.size(), 33u);
}

TEST(VariantTables, StretchTablesHoldTheStatedRowsAndKeys) {
    // TargetCount counts distinct targets and MapKeyCount covered keys; kStretchClicked, for
    // example, covers 298 keys reaching 26 targets.
    EXPECT_EQ(TargetCount(kStretchClicked), 26u);
    EXPECT_EQ(MapKeyCount(kStretchClicked), 298);
    EXPECT_EQ(TargetCount(kStretchNext), 101u);
    EXPECT_EQ(MapKeyCount(kStretchNext), 232);
    EXPECT_EQ(TargetCount(kStretchBeforeSeen), 34u);
    EXPECT_EQ(MapKeyCount(kStretchBeforeSeen), 58);
    EXPECT_EQ(TargetCount(kRestoreBeforeSeen), 34u);
    EXPECT_EQ(MapKeyCount(kRestoreBeforeSeen), 204);

    int nextKeys = 0, byCharacter = 0;
    for (const RestoreNextRow& row : kRestoreNext) {
        nextKeys += row.last - row.first + 1;
        // Rows whose when is anything but ClickedCharacter::Never are tallied apart from the plain
        // key total.
        if (row.when != ClickedCharacter::Never) ++byCharacter;
    }
    EXPECT_EQ(nextKeys, 119);
    EXPECT_EQ(byCharacter, 27);
    EXPECT_EQ(kRestoreColumns.size(), 128u);
    EXPECT_EQ(kRestoreClicked.size(), 26u);
    EXPECT_EQ(kRestoreMedialSeen.size(), 100u);

    int filled = 0, empty = 0;
    for (const RestoreClickedRow& row : kRestoreClicked)
        for (int column = 0; column < kRestoreColumnCount - 1; ++column) (row.byColumn[column] < 0 ? empty : filled)++;
    EXPECT_EQ(filled, 272);
    EXPECT_EQ(empty, 40);
}

}  // namespace
}  // namespace variants
