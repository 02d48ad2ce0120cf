#include "platform/gfx/path_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::gfx {

namespace {

// A curve crossing the box is halved at most this often, which takes a curve
// from beyond any int32 coordinate down to the box's scale.
constexpr int kMaxCurveHalvings = 48;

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

// Halfway between, without overflow for any finite points.
PointD Mid(PointD a, PointD b) { return {a.x * 0.5 + b.x * 0.5, a.y * 0.5 + b.y * 0.5}; }

// From `a` (u = 0) to `b` (u = 1), without overflow for any finite points.
PointD Lerp(PointD a, PointD b, double u) { return {a.x * (1 - u) + b.x * u, a.y * (1 - u) + b.y * u}; }

struct Cubic {
    std::array<PointD, 4> p;

    // The halves at t = 1/2 (de Casteljau).
    std::pair<Cubic, Cubic> Halves() const {
        const PointD ab = Mid(p[0], p[1]), bc = Mid(p[1], p[2]), cd = Mid(p[2], p[3]);
        const PointD abc = Mid(ab, bc), bcd = Mid(bc, cd), mid = Mid(abc, bcd);
        return {Cubic{{p[0], ab, abc, mid}}, Cubic{{mid, bcd, cd, p[3]}}};
    }
    bool Inside(const RectD& box) const {
        return std::all_of(p.begin(), p.end(), [&](PointD q) { return box.Contains(q); });
    }
    // Whether all four points lie beyond one edge of the box: then so does the
    // curve, and a line between its ends cuts the same.
    bool BeyondOneEdge(const RectD& box) const {
        const auto all = [&](auto beyond) { return std::all_of(p.begin(), p.end(), beyond); };
        return all([&](PointD q) { return q.x < box.left; }) || all([&](PointD q) { return q.x > box.right; }) ||
               all([&](PointD q) { return q.y < box.top; }) || all([&](PointD q) { return q.y > box.bottom; });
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

// Adds the curve as pieces that are curves inside the box or lines: a piece
// crossing the box becomes a line once it is within `tolerance` or its
// controls within half that of its chord.
void AddCurve(const Cubic& c, const RectD& box, double tolerance, int halvings, std::vector<Segment>& out) {
    if (c.Inside(box)) {
        out.push_back({true, c.p[1], c.p[2], c.p[3]});
    } else if (halvings == 0 || c.BeyondOneEdge(box) || c.Extent() <= tolerance || c.OffChord() <= tolerance / 2) {
        out.push_back({false, {}, {}, c.p[3]});
    } else {
        const auto [first, second] = c.Halves();
        AddCurve(first, box, tolerance, halvings - 1, out);
        AddCurve(second, box, tolerance, halvings - 1, out);
    }
}

// The figure with every curve that reaches out of the box replaced by curves
// inside it and lines, and with its closing line when it is closed.
Figure CurvesInside(const Figure& f, const RectD& box, double least) {
    const double tolerance = std::max(std::max(box.Width(), box.Height()) * kCurveTolerance, least);
    Figure out{f.start, {}, f.closed};
    PointD from = f.start;
    for (const auto& s : f.segments) {
        if (s.cubic)
            AddCurve(Cubic{{from, s.c1, s.c2, s.to}}, box, tolerance, kMaxCurveHalvings, out.segments);
        else
            out.segments.push_back(s);
        from = s.to;
    }
    if (f.closed && !(from == f.start)) out.segments.push_back({false, {}, {}, f.start});
    return out;
}

// One edge of the box: the side of it that is kept.
struct Edge {
    bool vertical;  // an edge at x = at; else at y = at
    double at;
    bool keepsGreater;

    double Coordinate(PointD p) const { return vertical ? p.x : p.y; }
    bool Keeps(PointD p) const { return keepsGreater ? Coordinate(p) >= at : Coordinate(p) <= at; }

    // Where the line from a kept point to one beyond the edge crosses it,
    // measured from the kept point for precision when the other is far.
    PointD Crossing(PointD kept, PointD beyond) const {
        const double dKept = std::abs(Coordinate(kept) - at), dBeyond = std::abs(Coordinate(beyond) - at);
        const double u = dKept == 0 ? 0 : 1 / (1 + dBeyond / dKept);
        PointD p = Lerp(kept, beyond, u);
        (vertical ? p.x : p.y) = at;
        return p;
    }
};

std::array<Edge, 4> EdgesOf(const RectD& box) {
    return {Edge{true, box.left, true}, Edge{true, box.right, false}, Edge{false, box.top, true},
            Edge{false, box.bottom, false}};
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

}  // namespace platform::gfx
