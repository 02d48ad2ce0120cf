/*
 * Steps a mark key along whichever mark ring holds it.
 */
#include "variants/mark_rings.h"

namespace variants {

int NextMarkKey(int markKey) { return NextInRings(kMarkRings, markKey).value_or(markKey); }

}  // namespace variants
