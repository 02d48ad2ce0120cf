#include "tools/standin_pen/sign_shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace standin_pen {

namespace {

// A waypoint the path passes through smoothly.
Waypoint S(double u, double v) { return {{u, v}, false, {}}; }
// A waypoint where the path turns sharply.
Waypoint C(double u, double v) { return {{u, v}, true, {}}; }

constexpr UnitRect kWhole{0, 0, 1, 1};

// Names of the signs, with their shapes. Dots fill their rectangles; strokes
// are pen strokes.
const std::pair<std::string_view, SignShape> kSigns[] = {
    {"dot", {{}, {kWhole}}},
    {"2dotvertical", {{}, {{0, 0, 1, 0.47}, {0, 0.53, 1, 1}}}},
    {"2dot", {{}, {{0, 0, 0.47, 1}, {0.53, 0, 1, 1}}}},
    {"3dotvertical", {{}, {{0, 0, 1, 0.3}, {0, 0.35, 1, 0.65}, {0, 0.7, 1, 1}}}},
    // one dot over two
    {"3dotup", {{}, {{0.25, 0, 0.75, 0.47}, {0, 0.53, 0.47, 1}, {0.53, 0.53, 1, 1}}}},
    // two dots over one
    {"3dotdown", {{}, {{0, 0, 0.47, 0.47}, {0.53, 0, 1, 0.47}, {0.25, 0.53, 0.75, 1}}}},
    {"3dotdowm", {{}, {{0, 0, 0.47, 0.47}, {0.53, 0, 1, 0.47}, {0.25, 0.53, 0.75, 1}}}},
    // the bar of gaf, and the bars of kaf and gaf, rising to the right
    {"kolah", {{{{S(0, 1), S(1, 0)}}}, {}}},
    {"sarkesh_kaf", {{{{S(0, 1), S(1, 0)}}}, {}}},
    {"sarkesh_gaf", {{{{S(0.3, 1), S(1, 0.3)}}, {{S(0, 0.7), S(0.7, 0)}}}, {}}},
    // the Persian digits
    {"zero", {{{{C(0.5, 0), C(1, 0.5), C(0.5, 1), C(0, 0.5), C(0.5, 0), S(1, 0.5)}}}, {}}},
    {"one", {{{{S(1, 0), S(0, 1)}}}, {}}},
    {"two", {{{{S(1, 0), C(0.85, 0.3), C(0.45, 0.15), S(0, 1)}}}, {}}},
    {"three", {{{{S(1, 0), C(0.9, 0.3), C(0.7, 0.05), C(0.6, 0.3), C(0.35, 0.1), S(0, 1)}}}, {}}},
    {"four", {{{{S(1, 0), S(0.5, 0.05), S(0.45, 0.3), C(0.9, 0.45), S(0.3, 0.55), S(0, 1)}}}, {}}},
    {"five", {{{{C(0.5, 0), S(0, 0.7), S(0.5, 1), S(1, 0.7), C(0.5, 0), S(0.2, 0.45)}}}, {}}},
    {"six", {{{{S(0, 0), S(0.35, 0.3), C(1, 0.25), S(0.6, 1)}}}, {}}},
    {"seven", {{{{S(0, 0), C(0.5, 1), S(1, 0)}}}, {}}},
    {"eight", {{{{S(0, 1), C(0.5, 0), S(1, 1)}}}, {}}},
    {"nine", {{{{S(0.55, 0.45), S(0, 0.25), S(0.45, 0), S(1, 0.2), S(0.6, 1)}}}, {}}},
    // punctuation
    {"add", {{{{S(0.5, 0), S(0.5, 1)}}, {{S(0, 0.5), S(1, 0.5)}}}, {}}},
    {"dash", {{{{S(0, 0.5), S(1, 0.5)}}}, {}}},
    {"equal", {{{{S(0, 0), S(1, 0)}}, {{S(0, 1), S(1, 1)}}}, {}}},
    {"multiply", {{{{S(0, 0), S(1, 1)}}, {{S(1, 0), S(0, 1)}}}, {}}},
    {"colon", {{}, {{0, 0, 1, 0.45}, {0, 0.55, 1, 1}}}},
    {"semicolon", {{{{S(0, 1), S(0.55, 0.6), S(1, 0.55)}}}, {{0.2, 0, 0.8, 0.4}}}},
    {"exclamation", {{{{S(0.5, 0), S(0.5, 0.6)}}}, {{0, 0.72, 1, 1}}}},
    {"question", {{{{S(0, 0.15), S(0.5, 0), S(1, 0.2), S(0.5, 0.4), S(0.5, 0.65)}}}, {{0.2, 0.76, 0.8, 1}}}},
    {"perantez_left", {{{{S(1, 0), S(0, 0.5), S(1, 1)}}}, {}}},
    {"perantez_right", {{{{S(0, 0), S(1, 0.5), S(0, 1)}}}, {}}},
    {"prentez_left", {{{{S(1, 0), S(0, 0.5), S(1, 1)}}}, {}}},
    {"prentez_right", {{{{S(0, 0), S(1, 0.5), S(0, 1)}}}, {}}},
    {"hamzeh", {{{{S(1, 0.2), S(0.45, 0), S(0.25, 0.3), C(0.75, 0.55), S(0, 1)}}}, {}}},
    {"hamze", {{{{S(1, 0.2), S(0.45, 0), S(0.25, 0.3), C(0.75, 0.55), S(0, 1)}}}, {}}},
    {"hvirgul", {{{{S(1, 0), S(0.1, 0.45), S(0.6, 1)}}}, {}}},
    {"virgul", {{{{S(0.3, 0.75), S(0.55, 0.25), S(1, 0)}}}, {{0, 0.45, 0.6, 1}}}},
    // the line break: a return arrow
    {"enter", {{{{S(1, 0), C(1, 0.7), S(0, 0.7)}}, {{S(0.3, 0.4), C(0, 0.7), S(0.3, 1)}}}, {}}},
};

// The name without a variant number ("dot_3" is "dot").
std::string_view WithoutVariant(std::string_view name) {
    const size_t underscore = name.rfind('_');
    // With no underscore, or with nothing after it, the name stays whole.
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) return name;
    // Only an all-digit suffix counts: "sarkesh_kaf" keeps "_kaf", while "dot_3" becomes "dot".
    for (char ch : name.substr(underscore + 1))
        if (ch < '0' || ch > '9') return name;
    return name.substr(0, underscore);
}

// Stretches the points so that they span the unit square.
void FitToUnitSquare(std::vector<Waypoint>& points) {
    // Finds the points' bounding box, then maps its left and top to 0 and its right and bottom to
    // 1. Each axis is scaled on its own, so the aspect ratio is not kept.
    double left = points[0].p.x, right = left, top = points[0].p.y, bottom = top;
    for (const Waypoint& w : points) {
        left = std::min(left, w.p.x), right = std::max(right, w.p.x);
        top = std::min(top, w.p.y), bottom = std::max(bottom, w.p.y);
    }
    for (Waypoint& w : points) w.p = {(w.p.x - left) / (right - left), (w.p.y - top) / (bottom - top)};
}

// Numbered ornaments: stars and polygons whose corner count and turn follow
// the number, so no two neighbours look alike.
SignShape Ornament(int number) {
    constexpr int kShapes = 6;
    // Example: number 15 gives 3 + 15 % 6 = 6 corners. Since 15 / 6 = 2 is even, it is a star, and
    // the turn is (15 / 12) · π / 6 / 2 = π/12.
    const int corners = 3 + number % kShapes;
    const bool star = (number / kShapes) % 2 == 0;
    const double turn = (number / (2 * kShapes)) * std::numbers::pi / corners / 2;
    SignStroke stroke;
    // A star alternates outer and inner points, so it has twice as many as its corners.
    const int points = star ? 2 * corners : corners;
    // Running to points + 1 repeats the first two points, so the closed outline also turns a
    // corner at its start.
    for (int i = 0; i <= points + 1; ++i) {
        // Odd points of a star sit on the inner radius 0.2; all others sit at 0.5.
        const double radius = star && i % 2 ? 0.2 : 0.5;
        const double angle = turn + 2 * std::numbers::pi * i / points;
        // Angle 0 points straight up because v grows downward, and growing angles run clockwise on
        // the screen.
        stroke.points.push_back(C(radius * std::sin(angle), -radius * std::cos(angle)));
    }
    FitToUnitSquare(stroke.points);
    return {{stroke}, {}};
}

}  // namespace

SignShape SignFor(std::string_view signName) {
    int number = 0;
    const auto [end, error] = std::from_chars(signName.data(), signName.data() + signName.size(), number);
    // Only a name that parses fully as an integer is an ornament; "12a" stops early and goes to
    // the table.
    if (error == std::errc() && end == signName.data() + signName.size()) return Ornament(number);
    const std::string_view name = WithoutVariant(signName);
    // The first table entry matching the name without its variant number wins.
    for (const auto& [known, shape] : kSigns)
        if (known == name) return shape;
    return {{}, {kWhole}};
}

}  // namespace standin_pen
