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

// The moves allowed: from minX to maxX across and from minY to maxY down.
struct MoveRoom {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    // The same moves the other way.
    MoveRoom Opposite() const { return {-maxX, -minX, -maxY, -minY}; }
};

// The moves that take `shape` no further outside the box 0..width by
// 0..height than it is.
MoveRoom RoomInBox(const std::vector<Polygon>& shape, double width, double height);

// The shortest move of `mark` within `room` that leaves it `gap` or more
// from every outline of `letter` (filled with the non-zero rule); of moves
// equally long, the one that lifts it most. No move when it already stands
// clear; none at all when no move within reach clears it.
std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   const MoveRoom& room, const Clearance& clearance);

// The same, with the moves that keep `mark` no further outside the box than
// it was.
std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   double width, double height, const Clearance& clearance);

}  // namespace standin_pen
