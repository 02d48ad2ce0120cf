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

// Calls visit(verb, from, points) for every segment of the path, `from`
// being the point it starts at (the figure's start after a close).
template <typename Visit>
void ForEachSegmentFrom(const Path& path, Visit&& visit) {
    PointD start, current;
    ForEachSegment(path, [&](Path::Verb verb, const PointD* p) {
        const bool close = verb == Path::Verb::Close;
        visit(verb, current, close ? nullptr : p);
        if (verb == Path::Verb::Move) start = p[0];
        current = close ? start : p[PointsPerSegment(verb) - 1];
    });
}

int Pieces(PointD a, const PointD* p, const Affine& toDest, int most) {
    return int(std::ceil(FlatPieces(toDest.Map(a), toDest.Map(p[0]), toDest.Map(p[1]), toDest.Map(p[2]), most)));
}

// A path's lines, leaving out points nearer than a share of a pixel to the
// last one kept, except each figure's last; a figure whose points all lie
// that near its start keeps the one farthest from it, so that it still
// draws (a pen's dot) rather than shrinking to a point.
class SparseLines {
public:
    explicit SparseLines(const Affine& toDest) : toDest_(toDest) {}
    void MoveTo(PointD p) {
        EndFigure();
        path_.MoveTo(p);
        Begin(p);
    }
    void LineTo(PointD p) {
        const PointD at = toDest_.Map(p);
        if (const double away = Distance(at, startAt_); away > farthestAway_) farthest_ = p, farthestAway_ = away;
        if (Distance(at, kept_) < kNearPixels) {
            pending_ = p, hasPending_ = true;
            return;
        }
        path_.LineTo(p), kept_ = at, hasPending_ = false, keptAny_ = true;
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
        start_ = start, kept_ = startAt_ = toDest_.Map(start);
        farthestAway_ = 0, keptAny_ = false, hasPending_ = false;
    }
    void EndFigure() {
        if (!keptAny_ && farthestAway_ > 0 && !(hasPending_ && pending_ == farthest_)) path_.LineTo(farthest_);
        if (hasPending_) path_.LineTo(pending_);
        hasPending_ = false, keptAny_ = true;
    }
    Affine toDest_;
    Path path_;
    PointD start_, startAt_, kept_, pending_, farthest_;
    double farthestAway_ = 0;
    bool hasPending_ = false, keptAny_ = true;
};

}  // namespace

Path Flattened(const Path& path, const Affine& toDest, int most) {
    SparseLines flat(toDest);
    ForEachSegmentFrom(path, [&](Path::Verb verb, PointD from, const PointD* p) {
        switch (verb) {
        case Path::Verb::Move: flat.MoveTo(p[0]); break;
        case Path::Verb::Line: flat.LineTo(p[0]); break;
        case Path::Verb::Cubic: {
            const int pieces = Pieces(from, p, toDest, most);
            for (int k = 1; k <= pieces; ++k) flat.LineTo(OnCubic(from, p[0], p[1], p[2], double(k) / pieces));
            break;
        }
        case Path::Verb::Close: flat.Close(); break;
        }
    });
    return flat.Finish();
}

double FlatSegments(const Path& path, const Affine& toDest, int most) {
    const Path flat = Flattened(path, toDest, most);
    return double(std::count(flat.Verbs().begin(), flat.Verbs().end(), Path::Verb::Line));
}

}  // namespace platform::gfx
