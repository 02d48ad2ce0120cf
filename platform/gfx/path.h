#pragma once
// Points, boxes, transforms and paths of figures: the geometry of the vector
// shapes a metafile's drawing leaves and of the areas that clip them.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform::gfx {

struct PointD {
    double x = 0, y = 0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

struct RectD {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    // Edges included.
    bool Contains(PointD p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    friend bool operator==(const RectD&, const RectD&) = default;
};

// The box grown by `dx` on either side and `dy` above and below.
inline RectD Grown(const RectD& r, double dx, double dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }
// The least box holding the box and the point; from an empty box
// ({+inf, +inf, -inf, -inf}), the point's.
inline RectD Including(const RectD& r, PointD p) {
    return {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
}

// x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Affine {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    PointD Map(PointD p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }
    // This transform applied after `first`.
    Affine After(const Affine& first) const {
        return {first.m11 * m11 + first.m12 * m21, first.m11 * m12 + first.m12 * m22,
                first.m21 * m11 + first.m22 * m21, first.m21 * m12 + first.m22 * m22,
                first.dx * m11 + first.dy * m21 + dx,   first.dx * m12 + first.dy * m22 + dy};
    }
    bool AllFinite() const {
        return std::isfinite(m11) && std::isfinite(m12) && std::isfinite(m21) && std::isfinite(m22) &&
               std::isfinite(dx) && std::isfinite(dy);
    }
    // How much a length grows, on average over directions.
    double LengthScale() const { return std::sqrt(std::abs(m11 * m22 - m12 * m21)); }
    friend bool operator==(const Affine&, const Affine&) = default;
};

// Figures of straight and cubic segments.
class Path {
public:
    enum class Verb : uint8_t { Move, Line, Cubic, Close };

    void MoveTo(PointD p) { Add(Verb::Move, {p}); }
    void LineTo(PointD p) { Add(Verb::Line, {p}); }
    void CubicTo(PointD c1, PointD c2, PointD p) { Add(Verb::Cubic, {c1, c2, p}); }
    void Close() { verbs_.push_back(Verb::Close); }
    void Append(const Path& other);
    void Clear() { verbs_.clear(), points_.clear(); }
    void Reserve(size_t verbs, size_t points) { verbs_.reserve(verbs), points_.reserve(points); }

    bool Empty() const { return verbs_.empty(); }
    const std::vector<Verb>& Verbs() const { return verbs_; }
    const std::vector<PointD>& Points() const { return points_; }
    bool AllFinite() const;

private:
    void Add(Verb v, std::initializer_list<PointD> pts) {
        verbs_.push_back(v);
        points_.insert(points_.end(), pts);
    }
    std::vector<Verb> verbs_;
    std::vector<PointD> points_;
};

// How many points a segment of the verb takes.
constexpr size_t PointsPerSegment(Path::Verb verb) {
    return verb == Path::Verb::Cubic ? 3 : verb == Path::Verb::Close ? 0 : 1;
}

// Calls visit(verb, points) for every segment of the path, `points` being
// its PointsPerSegment(verb) points (none for a close).
template <typename Visit>
void ForEachSegment(const Path& path, Visit&& visit) {
    const PointD* points = path.Points().data();
    for (Path::Verb verb : path.Verbs()) {
        visit(verb, points);
        points += PointsPerSegment(verb);
    }
}

// Replays a segment of the verb, its points (none for a close) of any type
// with x and y, onto `sink`: anything with MoveTo, LineTo and CubicTo taking
// PointD, and Close, as a Path has.
template <typename Sink, typename Point>
void ReplaySegment(Sink&& sink, Path::Verb verb, const Point* p) {
    auto at = [p](int k) { return PointD{p[k].x, p[k].y}; };
    switch (verb) {
    case Path::Verb::Move: sink.MoveTo(at(0)); break;
    case Path::Verb::Line: sink.LineTo(at(0)); break;
    case Path::Verb::Cubic: sink.CubicTo(at(0), at(1), at(2)); break;
    case Path::Verb::Close: sink.Close(); break;
    }
}

// Replays every segment of the path onto `sink`, in order.
template <typename Sink>
void ReplayPath(const Path& path, Sink&& sink) {
    ForEachSegment(path, [&sink](Path::Verb verb, const PointD* p) { ReplaySegment(sink, verb, p); });
}

enum class FillRule { EvenOdd, NonZero };
}  // namespace platform::gfx
