#pragma once
// The mark rings of both pens: a click on a mark steps its key along its ring.

#include <array>

#include "variants/ring.h"

namespace variants {

extern const std::array<Ring, 12> kMarkRings;

// The mark key after `markKey`; a key in no ring stays.
int NextMarkKey(int markKey);

}  // namespace variants
