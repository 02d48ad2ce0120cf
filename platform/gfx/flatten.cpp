#include "platform/gfx/flatten.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

// A path's lines, its curves flattened into at most `most` pieces each,
// leaving out points nearer than a share of a pixel to the last one kept,
// except each figure's last; a figure whose points all lie that near its
// start keeps the one farthest from it, so that it still draws (a pen's
// dot) rather than shrinking to a point.
class SparseLines {
public:
    SparseLines(const Affine& toDest, int most) : toDest_(toDest), most_(most) {}
    void MoveTo(PointD p) {
        EndFigure();
        path_.MoveTo(p);
        Begin(p);
    }
    void LineTo(PointD p) {
        current_ = p;
        const PointD at = toDest_.Map(p);
        if (const double away = Distance(at, startAt_); away > farthestAway_) farthest_ = p, farthestAway_ = away;
        if (Distance(at, kept_) < kNearPixels) {
            pending_ = p, hasPending_ = true;
            return;
        }
        path_.LineTo(p), kept_ = at, hasPending_ = false, keptAny_ = true;
    }
    void CubicTo(PointD c1, PointD c2, PointD p) {
        const PointD from = current_;
        const int pieces =
            int(std::ceil(FlatPieces(toDest_.Map(from), toDest_.Map(c1), toDest_.Map(c2), toDest_.Map(p), most_)));
        for (int k = 1; k <= pieces; ++k) LineTo(OnCubic(from, c1, c2, p, double(k) / pieces));
        current_ = p;
    }
    // The next figure starts where this one did.
    void Close() {
        EndFigure();
        path_.Close();
        Begin(start_);
    }
    Path Finish() {
        EndFigure();
        return std::move(path_);
    }

private:
    static double Distance(PointD a, PointD b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
    void Begin(PointD start) {
        start_ = current_ = start, kept_ = startAt_ = toDest_.Map(start);
        farthestAway_ = 0, keptAny_ = false, hasPending_ = false;
    }
    void EndFigure() {
        if (!keptAny_ && farthestAway_ > 0 && !(hasPending_ && pending_ == farthest_)) path_.LineTo(farthest_);
        if (hasPending_) path_.LineTo(pending_);
        hasPending_ = false, keptAny_ = true;
    }
    Affine toDest_;
    int most_;
    Path path_;
    PointD start_, current_, startAt_, kept_, pending_, farthest_;
    double farthestAway_ = 0;
    bool hasPending_ = false, keptAny_ = true;
};

}  // namespace

Path Flattened(const Path& path, const Affine& toDest, int most) {
    SparseLines flat(toDest, most);
    ReplayPath(path, flat);
    return flat.Finish();
}

double FlatSegments(const Path& path, const Affine& toDest, int most) {
    const Path flat = Flattened(path, toDest, most);
    return double(std::count(flat.Verbs().begin(), flat.Verbs().end(), Path::Verb::Line));
}

}  // namespace platform::gfx
