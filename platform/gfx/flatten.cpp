#include "platform/gfx/flatten.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace platform::gfx {

namespace {

PointD OnCubic(PointD a, PointD b, PointD c, PointD d, double t) {
    const double u = 1 - t, wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
    return {wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y};
}

}  // namespace

double OffChord(PointD a, PointD b, PointD c, PointD d) {
    // Squares rather than hypot: the search over resolutions asks this for
    // every curve many times.
    auto length = [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); };
    const double dx = d.x - a.x, dy = d.y - a.y, chord = length(dx, dy);
    auto across = [&](PointD p) { return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)); };
    const double off = chord > 0 ? (across(b) + across(c)) / chord
                                 : length(b.x - a.x, b.y - a.y) + length(c.x - a.x, c.y - a.y);
    // A curve so far out that its distances overflow is cut finest.
    return std::isnan(off) ? HUGE_VAL : off;
}

double FlatPiecesOf(double offChord, double most) {
    const double pieces = std::sqrt(offChord / kFlatPixels);
    return pieces < most ? std::max(pieces, 1.0) : most;
}

double FlatPieces(PointD a, PointD b, PointD c, PointD d, double most) {
    return FlatPiecesOf(OffChord(a, b, c, d), most);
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

// A path's lines, its curves flattened into at most `most` pieces each,
// leaving out points nearer than a share of a pixel to the
// last one kept, except each figure's last; a figure whose points all lie
// that near its start keeps the one farthest from it, so that it still
// draws (a pen's dot) rather than shrinking to a point. The lines go to
// `Out`: a path, or a count of them.
template <typename Out>
class SparseLines {
public:
    // Room for a line or move a segment or move of `path`.
    SparseLines(const Affine& toDest, int most, const Path& path) : toDest_(toDest), most_(most) {
        if constexpr (std::is_same_v<Out, Path>) path_.Reserve(path.Verbs().size(), path.Verbs().size());
    }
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
    Out Finish() {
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
    Out path_;
    PointD start_, current_, startAt_, kept_, pending_, farthest_;
    double farthestAway_ = 0;
    bool hasPending_ = false, keptAny_ = true;
};

// Only the lines of a flattened path, counted.
struct LineCount {
    double lines = 0;
    void MoveTo(PointD) {}
    void LineTo(PointD) { ++lines; }
    void Close() {}
};

template <typename Out>
Out FlattenedInto(const Path& path, const Affine& toDest, int most) {
    SparseLines<Out> flat(toDest, most, path);
    ReplayPath(path, flat);
    return flat.Finish();
}

}  // namespace

Path Flattened(const Path& path, const Affine& toDest, int most) { return FlattenedInto<Path>(path, toDest, most); }

double FlatSegments(const Path& path, const Affine& toDest, int most) {
    return FlattenedInto<LineCount>(path, toDest, most).lines;
}

void FlatSegmentBounds::AddPath(const Path& path, const Affine& toDest) {
    bool segments = false;  // in the run so far
    ForEachSegmentFrom(path, [&](Path::Verb verb, PointD from, const PointD* p) {
        if (verb == Path::Verb::Move || verb == Path::Verb::Close) {
            least_ += segments, segments = false;
            return;
        }
        segments = true;
        if (verb == Path::Verb::Line)
            ++lines_;
        else
            offChords_.push_back(OffChord(toDest.Map(from), toDest.Map(p[0]), toDest.Map(p[1]), toDest.Map(p[2])));
    });
    least_ += segments;
}

void FlatSegmentBounds::Finish() { std::sort(offChords_.begin(), offChords_.end()); }

double FlatSegmentBounds::MostAt(double share, int most) const {
    // A curve is cut into a piece, and one more for every n below `most`
    // whose n * n * kFlatPixels its distance from its chord passes
    // (FlatPiecesOf). A share's distances are those on `toDest` scaled by
    // it, but for their rounding: a piece more where a curve's count is in
    // doubt.
    constexpr double kRounding = 1 + 1e-9;
    double pieces = lines_ + double(offChords_.size());
    for (int n = 1; n < most; ++n) {
        const double past = double(n) * n * kFlatPixels / (share * kRounding);
        pieces += double(offChords_.end() - std::upper_bound(offChords_.begin(), offChords_.end(), past));
    }
    return pieces;
}

}  // namespace platform::gfx
