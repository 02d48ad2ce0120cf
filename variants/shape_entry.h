#pragma once
// What the shape steps of both pens share on entry: which letters a step may
// change.

#include <cstdint>

#include "document/letters.h"

namespace variants {

// A final or isolated letter is stepped when it has shape alternates, an
// initial or medial one also when it is stretched; no letter of another
// position is.
bool AcceptsShapeStep(const Letters& letter);

// Initial and medial letters hang from the next letter's exit point.
bool HangsFromNext(const Letters& letter);

}  // namespace variants
