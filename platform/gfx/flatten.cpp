#include "platform/gfx/flatten.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx {

namespace {

// How far the point lies from the line through a and b (from a when they meet).
double DistanceFromLine(PointD p, PointD a, PointD b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (!(length > 0)) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

PointD OnCubic(PointD a, PointD b, PointD c, PointD d, double t) {
    const double u = 1 - t, wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
    return {wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y};
}

}  // namespace

double FlatPieces(PointD a, PointD b, PointD c, PointD d, double most) {
    const double offChord = DistanceFromLine(b, a, d) + DistanceFromLine(c, a, d);
    return std::clamp(std::sqrt(offChord / kFlatPixels), 1.0, most);
}

Path Flattened(const Path& path, const Affine& toDest, int most) {
    Path flat;
    const auto& points = path.Points();
    PointD start, current;
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        switch (verb) {
        case Path::Verb::Move: flat.MoveTo(start = current = points[i]); break;
        case Path::Verb::Line: flat.LineTo(current = points[i]); break;
        case Path::Verb::Cubic: {
            const PointD a = current, b = points[i], c = points[i + 1], d = points[i + 2];
            const int pieces = int(std::ceil(FlatPieces(toDest.Map(a), toDest.Map(b), toDest.Map(c), toDest.Map(d), most)));
            for (int k = 1; k < pieces; ++k) flat.LineTo(OnCubic(a, b, c, d, double(k) / pieces));
            flat.LineTo(current = d);
            break;
        }
        case Path::Verb::Close: flat.Close(), current = start; break;
        }
        i += PointsPerSegment(verb);
    }
    return flat;
}

}  // namespace platform::gfx
