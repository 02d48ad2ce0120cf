#pragma once
// The stand-in shapes of the letters: pen strokes through waypoints in a unit
// square (u to the right, v down), in writing order. The first stroke is the
// one that joins the neighbouring letters; the others (stems, bars) stand
// alone.

#include <optional>
#include <vector>

#include "tools/standin_pen/glyph_class.h"
#include "tools/standin_pen/spline.h"

namespace standin_pen {

struct TemplateStroke {
    std::vector<Waypoint> points;
    // Drawn only when the letter is joined on both sides; an initial form's
    // stroke starts at its top-right corner instead, which draws the same part.
    bool medialOnly = false;
    // Whether an initial form's first stroke starts at its top-right corner.
    bool initialFromCorner = true;
    // Whether the stroke runs from whichever of its ends lies nearer the join
    // it starts from, so that a join low in the box meets the stroke's foot.
    bool fromNearerEnd = false;
};

using LetterTemplate = std::vector<TemplateStroke>;

// How a whole letter keeps its shape in a box of other proportions: drawn
// `aspect` times as wide as high, and the width or height the box has beyond
// that goes to the part of the unit square between `from` and `to` on that
// axis (a tail grows longer, a bowl flatter), not to the whole letter.
struct Elastic {
    double from, to;
};
struct Proportions {
    double aspect;
    Elastic across, down;
};

// The whole letter, as isolated and final forms draw it, fitted so that its
// waypoints span the box: kept in its proportions when it has them, stretched
// otherwise.
const LetterTemplate& WholeLetter(Letter letter);
// The letter as its final form draws it: a shape of its own where joining
// changes the letter, the whole letter otherwise.
const LetterTemplate& FinalLetter(Letter letter);
std::optional<Proportions> ProportionsOf(Letter letter, Form form);
// The letter's head, as initial and medial forms draw it; its first stroke
// runs between the joins without being stretched to the box.
const LetterTemplate& LetterHead(Letter letter);

}  // namespace standin_pen
