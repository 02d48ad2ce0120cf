#pragma once
// Where retyped text starts: the pen position from which a pen laid out the
// letters that are retyped, so that a text laid out from it again stands
// where they stood, and a changed text starts at the same place.

#include <optional>
#include <string>

#include "document/letters.h"
#include "shaper/pens.h"

struct PenStart {
    float penX = 0;
    float baselineY = 0;
};

// The pen position from which `pen` lays `text` out at `first`'s glyph scale
// with the first letter it places where `first` stands; none when the text
// places no letter.
std::optional<PenStart> StartOfLaidOutText(const shaper::Pen& pen, const std::u16string& text, const Letters& first);

// Which letter of a laid-out text a place is given for.
enum class PlacedLetter { First, Last };

// The pen position from which `pen` laid `text` out at glyph scale
// `typedScale`, with the first or last letter it places where `standing`
// stands, after resizes that have scaled the layout, about any point, from
// that scale to `standing`'s. A `typedScale` that is not a positive finite
// number stands for `standing`'s scale.
std::optional<PenStart> StartOfResizedText(const shaper::Pen& pen, const std::u16string& text, const Letters& standing,
                                           PlacedLetter which, float typedScale);
