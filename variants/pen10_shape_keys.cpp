#include "variants/pen10_shape_keys.h"

#include <algorithm>
#include <span>

#include "variants/pen10_rings.h"

namespace variants {
namespace {

constexpr int kStretchedSeenFirst = 4330;  // msinksh1
constexpr int kFamilySize = 4;

// The steps of a final yeh or noon from one family of glyphs to another, and
// the map each applies once to the previous letter's key.
std::span<const KeyPair> FamilyChangeMap(int from, int to) {
    struct FamilyChange {
        int from;
        int to;
        std::span<const KeyPair> map;
    };
    const FamilyChange changes[] = {
        {4306, 3348, kIntoLongYehPen10},    // eya_05 → eya_long_01
        {3350, 3339, kIntoBackYehPen10},    // eya_long_03 → eya_back_01
        {3347, 3329, kIntoPlainYehPen10},   // eya_back_09 → eya_01
        {3282, 3283, kIntoLongNoonPen10},   // enoon_13 → enoon_long_01
        {3288, 3270, kIntoPlainNoonPen10},  // enoon_long_06 → enoon_01
    };
    for (const FamilyChange& change : changes)
        if (change.from == from && change.to == to) return change.map;
    return {};
}

// Member m of a lockstep family moves to member m + 1 (after 4, to 1) when
// the seen steps from member m.
int FollowSeen(int seenKey, int previousKey) {
    const int member = seenKey - kStretchedSeenFirst;
    const auto family = std::ranges::find(kSeenLockstepFamilies, previousKey - member);
    if (family == kSeenLockstepFamilies.end()) return previousKey;
    return *family + (member + 1) % kFamilySize;
}

bool IsStretchedSeen(int key) { return kStretchedSeenFirst <= key && key < kStretchedSeenFirst + kFamilySize; }

}  // namespace

KeyStep StepFinalPen10(int32_t code, int key, std::optional<int> previousKey) {
    const int next = NextInCharacterRings(kFinalRingsPen10, code, key).value_or(key);
    const std::span<const KeyPair> map = FamilyChangeMap(key, next);
    if (map.empty() || !previousKey) return {next, std::nullopt};
    return {next, MapKey(map, *previousKey).value_or(*previousKey)};
}

int StepIsolatedPen10(int32_t code, int key) {
    return NextInCharacterRings(kIsolatedRingsPen10, code, key).value_or(key);
}

int StepInitialPen10(int key) { return NextInRings(kInitialRingsPen10, key).value_or(key); }

KeyStep StepMedialPen10(int key, std::optional<int> previousKey) {
    const int next = NextInRings(kMedialRingsPen10, key).value_or(key);
    if (!IsStretchedSeen(key) || !previousKey) return {next, std::nullopt};
    return {next, FollowSeen(key, *previousKey)};
}

}  // namespace variants
