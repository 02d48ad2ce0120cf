#pragma once
// Where a mark drawn inside its letter's glyph stands clear of the letter's
// ink: the mark reads as a mark only with white between it and the strokes.

#include <optional>
#include <vector>

#include "tools/standin_pen/outline.h"

namespace standin_pen {

// How far the mark may be moved, and how far from the ink it must then be.
struct Clearance {
    double gap = 0;    // between the mark's ink and the letter's
    double reach = 0;  // the longest move tried
    double step = 0;   // the spacing of the moves tried
};

// The shortest move of `mark` that leaves it `gap` or more from every
// outline of `letter` (filled with the non-zero rule) and no further outside
// the box 0..width by 0..height than it was; of moves equally long, the one
// that lifts it most. No move when it already stands clear; none at all when
// no move within reach clears it.
std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   double width, double height, const Clearance& clearance);

}  // namespace standin_pen
