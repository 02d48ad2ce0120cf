#pragma once
// Where retyped text starts: the pen position from which a pen laid out the
// letters that are retyped, so that a text laid out from it again stands
// where they stood, and a changed text starts at the same place.

#include <optional>
#include <span>

#include "document/letters.h"

struct PenStart {
    float penX = 0;
    float baselineY = 0;
};

// The pen position from which the pen of `letters` laid them out at glyph
// scale `typedScale`, with the last of them that a pen draws where it
// stands, after resizes that have scaled the layout, about any point, from
// that scale to its own. A `typedScale` that is not a positive finite number
// stands for that letter's scale. None where no letter is drawn or their
// text makes other letters.
std::optional<PenStart> StartOfResizedText(std::span<const Letters* const> letters, float typedScale);
