#pragma once
// Where a letter's outline goes in its glyph box: kept in its proportions,
// as large as the box allows, and placed so that its joins lie as near the
// box's join points as the box leaves room for.

#include <optional>

#include "tools/standin_pen/font_letters.h"
#include "tools/standin_pen/glyph_class.h"

namespace standin_pen {

// From font units to box units: a scale and a shift.
struct LetterPlacement {
    double scale = 1, shiftX = 0, shiftY = 0;
    PointD operator()(PointD p) const { return {shiftX + p.x * scale, shiftY + p.y * scale}; }
};

// `right` and `left` are the box's join points on each side, when the letter
// joins there.
LetterPlacement PlaceLetter(const LetterOutline& outline, double boxWidth, double boxHeight, Form form,
                            std::optional<PointD> right, std::optional<PointD> left);

}  // namespace standin_pen
