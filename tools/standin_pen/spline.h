#pragma once
// Smooth pen paths through waypoints: cubic Hermite pieces whose tangents
// follow the neighbouring waypoints (Catmull-Rom), sharp at corner waypoints.

#include <optional>
#include <vector>

#include "tools/standin_pen/outline.h"

namespace standin_pen {

struct Waypoint {
    PointD p;
    bool corner = false;  // the path turns sharply here
};

struct PathEnds {
    // Directions the path leaves its first point and arrives at its last one
    // (any length); without one, the path heads for its neighbouring waypoint.
    std::optional<PointD> startDirection;
    std::optional<PointD> endDirection;
};

// The path through the waypoints as a polyline with points about `step` apart.
std::vector<PointD> SmoothPath(const std::vector<Waypoint>& waypoints, const PathEnds& ends, double step);

}  // namespace standin_pen
