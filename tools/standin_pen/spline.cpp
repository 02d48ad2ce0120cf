#include "tools/standin_pen/spline.h"

#include <algorithm>
#include <cmath>

namespace standin_pen {

namespace {

constexpr int kMaxPiecesPerSegment = 64;

PointD Scale(PointD a, double s) { return {a.x * s, a.y * s}; }
double Length(PointD a) { return std::hypot(a.x, a.y); }
PointD Between(PointD a, PointD b) { return {b.x - a.x, b.y - a.y}; }

PointD WithLength(PointD direction, double length) {
    const double d = Length(direction);
    return d > 0 ? Scale(direction, length / d) : PointD{};
}

// The tangent at waypoint i, scaled to the segments around it.
PointD TangentAt(const std::vector<Waypoint>& w, size_t i, const PathEnds& ends) {
    const size_t last = w.size() - 1;
    if (i == 0) {
        const double span = Length(Between(w[0].p, w[1].p));
        return ends.startDirection ? WithLength(*ends.startDirection, span) : Between(w[0].p, w[1].p);
    }
    if (i == last) {
        const double span = Length(Between(w[last - 1].p, w[last].p));
        return ends.endDirection ? WithLength(*ends.endDirection, span) : Between(w[last - 1].p, w[last].p);
    }
    return Scale(Between(w[i - 1].p, w[i + 1].p), 0.5);
}

PointD Hermite(PointD p0, PointD m0, PointD p1, PointD m1, double t) {
    const double t2 = t * t, t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x, h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

}  // namespace

std::vector<PointD> SmoothPath(const std::vector<Waypoint>& waypoints, const PathEnds& ends, double step) {
    if (waypoints.size() < 2) return waypoints.empty() ? std::vector<PointD>{} : std::vector<PointD>{waypoints[0].p};
    std::vector<PointD> out{waypoints[0].p};
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const PointD p0 = waypoints[i].p, p1 = waypoints[i + 1].p;
        // A tangent leaving a corner points along its own segment.
        const PointD m0 = waypoints[i].corner ? Between(p0, p1) : TangentAt(waypoints, i, ends);
        const PointD m1 = waypoints[i + 1].corner ? Between(p0, p1) : TangentAt(waypoints, i + 1, ends);
        const int pieces = std::clamp(int(std::ceil(Length(Between(p0, p1)) / step)), 1, kMaxPiecesPerSegment);
        for (int k = 1; k <= pieces; ++k) out.push_back(Hermite(p0, m0, p1, m1, double(k) / pieces));
    }
    return out;
}

}  // namespace standin_pen
