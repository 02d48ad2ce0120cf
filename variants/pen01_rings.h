#pragma once
// The pen-01 alternate rings and the maps by which some steps rewrite the
// previous letter's key.

#include <array>

#include "variants/ring.h"

namespace variants {

// First, second and third form of a heh before one following letter.
struct HehForms {
    int16_t first;
    int16_t second;
    int16_t third;
};

// A medial kaf or gaf before one following letter: its _be, _he and kaj form.
struct KajForms {
    int16_t be;
    int16_t he;
    int16_t kaj;
};

extern const std::array<CharacterRing, 44> kFinalRings;
extern const std::array<CharacterRing, 20> kIsolatedRings;
extern const std::array<Ring, 113> kInitialRings;
extern const std::array<Ring, 92> kMedialRings;
extern const std::array<HehForms, 13> kInitialHehForms;
extern const Ring kInitialHehTwoForms;
extern const std::array<HehForms, 14> kMedialHehForms;
extern const std::array<KajForms, 28> kKajForms;

// Previous-letter maps: into (YF) and out of (YR) a long final yeh, into (KF)
// and out of (KR) a kaj, into the second (HF) and back to the first (HR) heh.
extern const std::array<KeyMapEntry, 37> kYFMap;
extern const std::array<KeyMapEntry, 37> kYRMap;
extern const std::array<KeyMapEntry, 29> kKFMap;
extern const std::array<KeyMapEntry, 29> kKRMap;
extern const std::array<KeyMapEntry, 37> kHFMap;
extern const std::array<KeyMapEntry, 38> kHRMap;

extern const std::array<int16_t, 22> kBeforeYehBeKeys;
extern const std::array<int16_t, 33> kStretchedSeenFamilies;

}  // namespace variants
