#pragma once
// The pen-10 alternate rings, the maps by which a final yeh or noon that
// changes family rewrites the letter before it, and the families that follow a
// stretched medial seen.

#include <array>

#include "variants/ring.h"

namespace variants {

extern const std::array<CharacterRing, 19> kFinalRingsPen10;
extern const std::array<CharacterRing, 18> kIsolatedRingsPen10;
extern const std::array<Ring, 106> kInitialRingsPen10;
extern const std::array<Ring, 106> kMedialRingsPen10;

// The letter before a final yeh stepping into the long, the back and the
// plain family, and before a final noon stepping into the long and the plain
// family.
extern const std::array<KeyPair, 72> kIntoLongYehPen10;
extern const std::array<KeyPair, 77> kIntoBackYehPen10;
extern const std::array<KeyPair, 70> kIntoPlainYehPen10;
extern const std::array<KeyPair, 87> kIntoLongNoonPen10;
extern const std::array<KeyPair, 77> kIntoPlainNoonPen10;

// First keys of the four-key families whose member m follows a stretched
// medial seen at member m.
extern const std::array<int16_t, 21> kSeenLockstepFamilies;

}  // namespace variants
