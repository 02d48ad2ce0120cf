#pragma once
// Smooth pen paths through waypoints: cubic Hermite pieces whose tangents
// follow the neighbouring waypoints (Catmull-Rom), sharp at corner waypoints,
// or along a direction a waypoint fixes.

#include <optional>
#include <vector>

#include "tools/standin_pen/outline.h"

namespace standin_pen {

struct Waypoint {
    PointD p;
    bool corner = false;              // the path turns sharply here
    std::optional<PointD> direction;  // the path passes here heading this way
};

// The path through the waypoints as a polyline with points about `step` apart.
std::vector<PointD> SmoothPath(const std::vector<Waypoint>& waypoints, double step);

}  // namespace standin_pen
