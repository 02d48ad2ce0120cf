#pragma once
// The stand-in shapes of marks, digits, punctuation and symbols: pen strokes
// in a unit square (u to the right, v down) and rhombus dots, each dot
// filling its own part of the unit square.

#include <string_view>
#include <vector>

#include "tools/standin_pen/spline.h"

namespace standin_pen {

// A pen stroke through waypoints in the unit square.
struct SignStroke {
    std::vector<Waypoint> points;
};

struct UnitRect {
    double left, top, right, bottom;
};

struct SignShape {
    std::vector<SignStroke> strokes;
    std::vector<UnitRect> dots;
};

// The shape of a sign by the name that follows "z_", "symbol" or "symbol_"
// (a variant number at the end is ignored): dots, digits by their English
// names, punctuation by its name, "enter", and numbered ornaments.
SignShape SignFor(std::string_view signName);

}  // namespace standin_pen
