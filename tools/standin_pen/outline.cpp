#include "tools/standin_pen/outline.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace standin_pen {

namespace {

double Cross(PointD a, PointD b) { return a.x * b.y - a.y * b.x; }
PointD Add(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD Sub(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }

// The nib swept along path[first..last]: the upper edge forward, the lower
// edge back. Every segment's parallelogram turns the same way, so the
// polygon's winding is the count of parallelograms covering a point.
Polygon SweepRun(const std::vector<PointD>& path, size_t first, size_t last, PointD half) {
    Polygon polygon;
    for (size_t i = first; i <= last; ++i) polygon.push_back(Add(path[i], half));
    for (size_t i = last + 1; i-- > first;) polygon.push_back(Sub(path[i], half));
    if (TwiceArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// Keeps the part of the polygon where `inside` holds; `cut` gives the point
// where the edge from a to b crosses the border.
Polygon ClipHalfPlane(const Polygon& in, const std::function<bool(PointD)>& inside,
                      const std::function<PointD(PointD, PointD)>& cut) {
    Polygon out;
    for (size_t i = 0; i < in.size(); ++i) {
        const PointD a = in[i], b = in[(i + 1) % in.size()];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.push_back(a);
        if (aIn != bIn) out.push_back(cut(a, b));
    }
    return out;
}

PointD CutAtX(PointD a, PointD b, double x) {
    const double t = (x - a.x) / (b.x - a.x);
    return {x, a.y + t * (b.y - a.y)};
}

PointD CutAtY(PointD a, PointD b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), y};
}

// The segment from -half to +half swept along the polyline: one polygon per
// run of segments that cross it from the same side.
std::vector<Polygon> SweepEdge(const std::vector<PointD>& path, PointD half) {
    std::vector<Polygon> polygons;
    size_t runStart = 0;
    int runSide = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const double cross = Cross(Sub(path[i + 1], path[i]), half);
        const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (side != 0 && runSide != 0 && side != runSide) {
            polygons.push_back(SweepRun(path, runStart, i, half));
            runStart = i;
        }
        if (side != 0) runSide = side;
    }
    polygons.push_back(SweepRun(path, runStart, path.size() - 1, half));
    return polygons;
}

}  // namespace

PointD Nib::Half() const { return {0.5 * width * std::cos(angle), -0.5 * width * std::sin(angle)}; }

PointD Nib::HalfAcross() const { return {0.5 * thickness * std::sin(angle), 0.5 * thickness * std::cos(angle)}; }

double TwiceArea(const Polygon& polygon) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) sum += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

std::vector<Polygon> SweepNib(const std::vector<PointD>& path, const Nib& nib) {
    if (path.size() < 2) return {};
    std::vector<Polygon> polygons = SweepEdge(path, nib.Half());
    if (nib.thickness <= 0) return polygons;
    for (Polygon& p : SweepEdge(path, nib.HalfAcross())) polygons.push_back(std::move(p));
    return polygons;
}

Polygon ClipToBox(const Polygon& polygon, double width, double height) {
    using namespace std::placeholders;
    Polygon p = ClipHalfPlane(polygon, [](PointD q) { return q.x >= 0; }, std::bind(CutAtX, _1, _2, 0.0));
    p = ClipHalfPlane(p, [&](PointD q) { return q.x <= width; }, std::bind(CutAtX, _1, _2, width));
    p = ClipHalfPlane(p, [](PointD q) { return q.y >= 0; }, std::bind(CutAtY, _1, _2, 0.0));
    p = ClipHalfPlane(p, [&](PointD q) { return q.y <= height; }, std::bind(CutAtY, _1, _2, height));
    if (p.size() < 3) p.clear();
    return p;
}

}  // namespace standin_pen
