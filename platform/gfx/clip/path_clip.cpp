#include "platform/gfx/clip/path_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::gfx {

namespace {

// A curve crossing the box is cut at most this deep, each cut keeping at
// most half of the piece: enough to take a curve from beyond any int32
// coordinate down to the box's scale.
constexpr int kMaxCurveCuts = 48;

struct Segment {
    bool cubic = false;
    PointD c1, c2;  // controls of a cubic
    PointD to;
};

// A start point and the segments that follow it.
struct Figure {
    PointD start;
    std::vector<Segment> segments;
    bool closed = false;
    PointD End() const { return segments.empty() ? start : segments.back().to; }
};

// The figures of a path. A segment without a figure starts one at the
// current point, as in a painter's path: the start of the figure closed last,
// or the origin.
std::vector<Figure> FiguresOf(const Path& path) {
    std::vector<Figure> figures;
    const auto& pts = path.Points();
    size_t i = 0;
    bool open = false;
    PointD current;
    for (Path::Verb verb : path.Verbs()) {
        if (verb == Path::Verb::Close) {
            if (open) figures.back().closed = true, current = figures.back().start;
            open = false;
            continue;
        }
        if (verb == Path::Verb::Move || !open)
            figures.push_back(Figure{verb == Path::Verb::Move ? pts[i] : current, {}, false});
        open = true;
        if (verb == Path::Verb::Move) {
            current = pts[i++];
        } else if (verb == Path::Verb::Line) {
            figures.back().segments.push_back({false, {}, {}, pts[i]});
            current = pts[i++];
        } else {
            figures.back().segments.push_back({true, pts[i], pts[i + 1], pts[i + 2]});
            current = pts[i + 2];
            i += 3;
        }
    }
    return figures;
}

void AppendFigure(Path& out, const Figure& f) {
    out.MoveTo(f.start);
    for (const auto& s : f.segments) s.cubic ? out.CubicTo(s.c1, s.c2, s.to) : out.LineTo(s.to);
    if (f.closed) out.Close();
}

// From `a` (u = 0) to `b` (u = 1), without overflow for any finite points.
PointD Lerp(PointD a, PointD b, double u) { return {a.x * (1 - u) + b.x * u, a.y * (1 - u) + b.y * u}; }

// One edge of the box: the side of it that is kept.
struct Edge {
    bool vertical;  // an edge at x = at; else at y = at
    double at;
    bool keepsGreater;

    double Coordinate(PointD p) const { return vertical ? p.x : p.y; }
    bool Keeps(PointD p) const { return keepsGreater ? Coordinate(p) >= at : Coordinate(p) <= at; }
    // How far the point lies beyond the edge; 0 or less on the kept side.
    double Beyond(PointD p) const { return keepsGreater ? at - Coordinate(p) : Coordinate(p) - at; }

    // Where the line from a kept point to one beyond the edge crosses it,
    // measured from the kept point for precision when the other is far.
    PointD Crossing(PointD kept, PointD beyond) const {
        const double dKept = std::abs(Coordinate(kept) - at), dBeyond = std::abs(Coordinate(beyond) - at);
        PointD p = Lerp(kept, beyond, ShareToZero(dKept, dBeyond));
        (vertical ? p.x : p.y) = at;
        return p;
    }
    // Of the way from a point `kept` from a line to one `beyond` it on the
    // other side, the share at which the line is crossed.
    static double ShareToZero(double kept, double beyond) { return kept == 0 ? 0 : 1 / (1 + beyond / kept); }
};

std::array<Edge, 4> EdgesOf(const RectD& box) {
    return {Edge{true, box.left, true}, Edge{true, box.right, false}, Edge{false, box.top, true},
            Edge{false, box.bottom, false}};
}

// A range of a curve's parameter; empty when `from` lies past `to`.
struct Range {
    double from = HUGE_VAL, to = -HUGE_VAL;
    void Include(double t) { from = std::min(from, t), to = std::max(to, t); }
};

struct Cubic {
    std::array<PointD, 4> p;

    // The pieces before and after the parameter t (de Casteljau).
    std::pair<Cubic, Cubic> SplitAt(double t) const {
        const PointD ab = Lerp(p[0], p[1], t), bc = Lerp(p[1], p[2], t), cd = Lerp(p[2], p[3], t);
        const PointD abc = Lerp(ab, bc, t), bcd = Lerp(bc, cd, t), at = Lerp(abc, bcd, t);
        return {Cubic{{p[0], ab, abc, at}}, Cubic{{at, bcd, cd, p[3]}}};
    }
    // The piece between the parameters `from` and `to`, 0 <= from < to <= 1.
    Cubic Between(double from, double to) const {
        const Cubic head = to < 1 ? SplitAt(to).first : *this;
        return from > 0 ? head.SplitAt(from / to).second : head;
    }
    bool Inside(const RectD& box) const {
        return std::all_of(p.begin(), p.end(), [&](PointD q) { return box.Contains(q); });
    }
    // Where the curve may lie on the edge's kept side: the range in which
    // the hull of its points' distances beyond the edge, set at the
    // parameters 0, 1/3, 2/3 and 1, reaches 0 or below. Outside that range
    // the curve lies wholly beyond the edge.
    Range KeptBy(const Edge& edge) const {
        std::array<double, 4> beyond;
        for (size_t i = 0; i < 4; ++i) beyond[i] = edge.Beyond(p[i]);
        Range kept;
        for (size_t i = 0; i < 4; ++i) {
            if (beyond[i] > 0) continue;
            kept.Include(double(i) / 3);
            for (size_t j = 0; j < 4; ++j) {
                if (beyond[j] > 0)
                    kept.Include((double(i) + (double(j) - double(i)) * Edge::ShareToZero(-beyond[i], beyond[j])) / 3);
            }
        }
        return kept;
    }
    // How far its controls lie from its chord, at most: a line drawn in its
    // place strays no farther.
    double OffChord() const {
        const PointD d{p[3].x - p[0].x, p[3].y - p[0].y};
        const double length = std::hypot(d.x, d.y);
        auto off = [&](PointD q) {
            const PointD v{q.x - p[0].x, q.y - p[0].y};
            return length > 0 ? std::abs(d.x * v.y - d.y * v.x) / length : std::hypot(v.x, v.y);
        };
        return std::max(off(p[1]), off(p[2]));
    }
    double Extent() const {
        const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
        const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
        return std::max(maxX - minX, maxY - minY);
    }
};

// The smallest of the intervals [m, m + 1] / 2^k that holds [from, to],
// within [0, 1]: the pieces halving makes. Pieces cut there are cut as a
// rasterizer that halves curves flattens them, so what is kept of a curve
// draws as the curve does.
Range HalvingAround(double from, double to) {
    Range around{0, 1};
    for (int k = 0; k < kMaxCurveCuts; ++k) {
        const double middle = around.from / 2 + around.to / 2;
        if (to <= middle) {
            around.to = middle;
        } else if (from >= middle) {
            around.from = middle;
        } else {
            break;
        }
    }
    return around;
}

// Adds the curve as pieces that are curves inside the box or lines. A piece
// wholly beyond one edge becomes a line between its ends, which cuts the
// same: the area between them lies beyond that edge too. The rest is cut
// down to the halving's piece that holds where the curve may reach the box,
// and halved where that is all of it, until a piece crossing the box is
// within `tolerance` or its controls within half that of its chord. So a
// curve reaching far out costs a few cuts for every crossing, however far.
void AddCurve(const Cubic& c, const RectD& box, double tolerance, int cuts, std::vector<Segment>& out) {
    const auto line = [&](PointD to) { out.push_back({false, {}, {}, to}); };
    if (c.Inside(box)) {
        out.push_back({true, c.p[1], c.p[2], c.p[3]});
        return;
    }
    if (cuts == 0 || c.Extent() <= tolerance || c.OffChord() <= tolerance / 2) return line(c.p[3]);
    // Before `from` the curve lies beyond the edge whose kept range starts
    // last, after `to` beyond the one whose range ends first.
    double from = 0, to = 1;
    for (const Edge& edge : EdgesOf(box)) {
        const Range kept = c.KeptBy(edge);
        from = std::max(from, kept.from), to = std::min(to, kept.to);
    }
    if (from >= 1 || to <= 0) return line(c.p[3]);
    if (from >= to) {
        line(c.SplitAt((from + to) / 2).first.p[3]);
        return line(c.p[3]);
    }
    const Range reach = HalvingAround(from, to);
    if (reach.from == 0 && reach.to == 1) {
        const auto [first, second] = c.SplitAt(0.5);
        AddCurve(first, box, tolerance, cuts - 1, out);
        AddCurve(second, box, tolerance, cuts - 1, out);
        return;
    }
    const Cubic reaching = c.Between(reach.from, reach.to);
    if (reach.from > 0) line(reaching.p[0]);
    AddCurve(reaching, box, tolerance, cuts - 1, out);
    if (reach.to < 1) line(c.p[3]);
}

double ToleranceFor(const RectD& box, double least) {
    return std::max(std::max(box.Width(), box.Height()) * kCurveTolerance, least);
}

Figure CurvesInside(const Figure& f, const RectD& box, double least) {
    const double tolerance = ToleranceFor(box, least);
    Figure out{f.start, {}, f.closed};
    PointD from = f.start;
    for (const auto& s : f.segments) {
        if (s.cubic)
            AddCurve(Cubic{{from, s.c1, s.c2, s.to}}, box, tolerance, kMaxCurveCuts, out.segments);
        else
            out.segments.push_back(s);
        from = s.to;
    }
    if (f.closed && !(from == f.start)) out.segments.push_back({false, {}, {}, f.start});
    return out;
}

// The closed figure's part on the kept side of the edge (Sutherland-Hodgman):
// lines beyond the edge are replaced by lines along it. Its curves lie inside
// the box, so they stay. Closed figures end where they start.
Figure ClipClosed(const Figure& f, const Edge& edge) {
    Figure out;
    out.closed = true;
    PointD from = f.start;
    for (const auto& s : f.segments) {
        const bool fromKept = edge.Keeps(from), toKept = edge.Keeps(s.to);
        if (s.cubic || (fromKept && toKept)) {
            out.segments.push_back(s);
        } else if (fromKept) {
            out.segments.push_back({false, {}, {}, edge.Crossing(from, s.to)});
        } else if (toKept) {
            out.segments.push_back({false, {}, {}, edge.Crossing(s.to, from)});
            out.segments.push_back(s);
        }
        from = s.to;
    }
    out.start = out.End();
    return out;
}

// The part of the line inside the box, if any.
std::optional<std::pair<PointD, PointD>> ClipLine(PointD a, PointD b, const RectD& box) {
    for (const Edge& edge : EdgesOf(box)) {
        const bool aKept = edge.Keeps(a), bKept = edge.Keeps(b);
        if (!aKept && !bKept) return std::nullopt;
        if (!aKept) a = edge.Crossing(b, a);
        if (!bKept) b = edge.Crossing(a, b);
    }
    return std::pair{a, b};
}

// The pieces of one figure's stroke inside the box.
void ClipStrokedFigure(const Figure& figure, const RectD& box, double least, Path& out) {
    const Figure whole = CurvesInside(figure, box, least);
    std::vector<Figure> pieces;
    bool cut = false;
    const auto add = [&](PointD from, const Segment& s) {
        if (pieces.empty() || !(pieces.back().End() == from)) pieces.push_back(Figure{from, {}, false});
        pieces.back().segments.push_back(s);
    };
    PointD from = whole.start;
    for (const auto& s : whole.segments) {
        if (s.cubic) {
            add(from, s);
        } else if (auto part = ClipLine(from, s.to, box)) {
            cut = cut || !(part->first == from) || !(part->second == s.to);
            add(part->first, {false, {}, {}, part->second});
        } else {
            cut = true;
        }
        from = s.to;
    }
    if (!cut) {
        if (box.Contains(whole.start)) AppendFigure(out, whole);
        return;
    }
    // A closed figure cut open: its last piece runs on into its first.
    if (whole.closed && pieces.size() >= 2 && pieces.front().start == whole.start &&
        pieces.back().End() == whole.start) {
        auto& last = pieces.back().segments;
        last.insert(last.end(), pieces.front().segments.begin(), pieces.front().segments.end());
        pieces.erase(pieces.begin());
    }
    for (const auto& piece : pieces) AppendFigure(out, piece);
}

}  // namespace

bool PathInside(const Path& path, const RectD& box) {
    return std::all_of(path.Points().begin(), path.Points().end(), [&](PointD p) { return box.Contains(p); });
}

Path ClipFill(const Path& path, const RectD& box, double least) {
    Path out;
    for (const auto& f : FiguresOf(path)) {
        Figure clipped = CurvesInside(Figure{f.start, f.segments, true}, box, least);
        for (const Edge& edge : EdgesOf(box)) clipped = ClipClosed(clipped, edge);
        if (!clipped.segments.empty()) AppendFigure(out, clipped);
    }
    return out;
}

Path ClipStroke(const Path& path, const RectD& box, double least) {
    Path out;
    for (const auto& f : FiguresOf(path)) ClipStrokedFigure(f, box, least, out);
    return out;
}

Path CurveCutter::Pieces(const std::array<PointD, 4>& curve, const RectD& box, double least) {
    Figure pieces{curve[0], {}, false};
    AddCurve(Cubic{curve}, box, ToleranceFor(box, least), kMaxCurveCuts, pieces.segments);
    Path out;
    AppendFigure(out, pieces);
    return out;
}

}  // namespace platform::gfx
