/*
 * Turns waypoints into a polyline. Each pair of neighbouring waypoints is joined by a cubic
 * Hermite piece whose end tangents come from TangentAt, and each piece is sampled at evenly spaced
 * parameters.
 */
#include "tools/standin_pen/spline.h"

#include <algorithm>
#include <cmath>

namespace standin_pen {

namespace {

// Caps the samples per segment, however long the segment is against `step`.
constexpr int kMaxPiecesPerSegment = 64;

PointD Scale(PointD a, double s) { return {a.x * s, a.y * s}; }
double Length(PointD a) { return std::hypot(a.x, a.y); }
PointD Between(PointD a, PointD b) { return {b.x - a.x, b.y - a.y}; }

// The tangent at waypoint i of a smooth stretch, scaled to the segments
// around it.
PointD TangentAt(const std::vector<Waypoint>& w, size_t i) {
    const size_t last = w.size() - 1;
    const PointD before = Between(w[i == 0 ? 0 : i - 1].p, w[i].p);
    const PointD after = Between(w[i].p, w[i == last ? last : i + 1].p);
    if (w[i].direction) {
        // A fixed direction is rescaled to the shorter neighbouring segment, or to the only one at
        // an end. A zero direction gives a zero tangent.
        const double span = i == 0 ? Length(after) : i == last ? Length(before)
                                                                : std::min(Length(before), Length(after));
        const double d = Length(*w[i].direction);
        return d > 0 ? Scale(*w[i].direction, span / d) : PointD{};
    }
    if (i == 0) return after;
    if (i == last) return before;
    // Otherwise the tangent is half the chord from the previous waypoint to the next.
    return Scale(Between(w[i - 1].p, w[i + 1].p), 0.5);
}

PointD Hermite(PointD p0, PointD m0, PointD p1, PointD m1, double t) {
    const double t2 = t * t, t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x, h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

}  // namespace

std::vector<PointD> SmoothPath(const std::vector<Waypoint>& waypoints, double step) {
    if (waypoints.size() < 2) return waypoints.empty() ? std::vector<PointD>{} : std::vector<PointD>{waypoints[0].p};
    std::vector<PointD> out{waypoints[0].p};
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const PointD p0 = waypoints[i].p, p1 = waypoints[i + 1].p;
        // A tangent at a corner points along its own segment.
        const PointD m0 = waypoints[i].corner ? Between(p0, p1) : TangentAt(waypoints, i);
        // When both ends are corners, both tangents equal the chord and the piece reduces to the
        // straight line p0 + t(p1 − p0).
        const PointD m1 = waypoints[i + 1].corner ? Between(p0, p1) : TangentAt(waypoints, i + 1);
        // Example: a segment 10 long at step 0.5 gets 20 pieces, while one 100 long is capped at
        // 64. A zero-length segment still gets 1.
        const int pieces = std::clamp(int(std::ceil(Length(Between(p0, p1)) / step)), 1, kMaxPiecesPerSegment);
        // k starts at 1 because each piece's start is the previous piece's end, which is already
        // in out.
        for (int k = 1; k <= pieces; ++k) out.push_back(Hermite(p0, m0, p1, m1, double(k) / pieces));
    }
    return out;
}

}  // namespace standin_pen
