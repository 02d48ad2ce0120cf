#pragma once
// What the player draws nothing of whatever the state a record meets: told
// from the same checks the player makes, for tools that list a file's records.

#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

// Why the player draws nothing of a record of a type it plays: PolyDraw
// points that make no figures, a bitmap it does not decode, a raster
// operation it does not perform, or a hatched brush, whose fills paint
// nothing; nullptr when the record may draw.
const char* NotDrawnReason(const Record& record);

}  // namespace platform::gfx::emf
