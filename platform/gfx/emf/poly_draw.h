#pragma once
// The figures of a PolyDraw record: each point moves, draws a line or is one
// of a Bezier's three, and a line's or Bezier's last point may close its
// figure. A record whose kinds do not make such a sequence draws nothing.

#include <cstdint>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

struct PolyDrawFigures {
    Path path;                 // logical units
    PointD current;            // the current position after it
    bool figureOpen = false;   // whether its last figure is left open
};

// Why the points and their kinds make no figures: a point without a kind, a
// kind unknown, Beziers not in threes or closing before their last point;
// nullptr when they make figures.
const char* PolyDrawFault(const std::vector<PointL>& points, const std::vector<uint8_t>& kinds);

// The figures, starting at `current` (with no move of their own when
// `figureOpen`: a path's open figure goes on); nothing when PolyDrawFault
// finds a fault.
PolyDrawFigures PolyDrawPath(const std::vector<PointL>& points, const std::vector<uint8_t>& kinds, PointD current,
                             bool figureOpen);

}  // namespace platform::gfx::emf
