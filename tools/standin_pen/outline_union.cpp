#include "tools/standin_pen/outline_union.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace standin_pen {

namespace {

// How far beside an edge's middle the filled side is probed, as a share of
// the edge's length; far below the art's smallest detail.
constexpr double kProbeShare = 1e-3;

Polygon ToPolygon(const QPolygonF& points) {
    Polygon polygon;
    for (const QPointF& p : points) polygon.push_back({p.x(), p.y()});
    // A closed subpath repeats its first point at its end.
    if (polygon.size() > 1 && polygon.front().x == polygon.back().x && polygon.front().y == polygon.back().y)
        polygon.pop_back();
    return polygon;
}

// Whether the region lies on the side a clockwise outer edge has it: to the
// right of the edge on the screen. Probed beside the longest edge.
bool FilledOnTheRight(const Polygon& polygon, const QPainterPath& region) {
    size_t longest = 0;
    double longestLength = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PointD a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > longestLength) longest = i, longestLength = length;
    }
    const PointD a = polygon[longest], b = polygon[(longest + 1) % polygon.size()];
    const double dx = (b.x - a.x) * kProbeShare, dy = (b.y - a.y) * kProbeShare;
    return region.contains(QPointF((a.x + b.x) / 2 - dy, (a.y + b.y) / 2 + dx));
}

}  // namespace

QPainterPath WindingPath(const std::vector<Polygon>& polygons) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Polygon& polygon : polygons) {
        QPolygonF points;
        for (const PointD& p : polygon) points << QPointF(p.x, p.y);
        path.addPolygon(points);
        path.closeSubpath();
    }
    return path;
}

std::vector<Polygon> UnionOf(const std::vector<Polygon>& polygons) {
    // Simplified, the path has no crossing edges and is filled even-odd.
    const QPainterPath region = WindingPath(polygons).simplified();
    std::vector<Polygon> outlines;
    for (const QPolygonF& subpath : region.toSubpathPolygons()) {
        Polygon polygon = ToPolygon(subpath);
        if (polygon.size() < 3) continue;
        if (!FilledOnTheRight(polygon, region)) std::reverse(polygon.begin(), polygon.end());
        outlines.push_back(std::move(polygon));
    }
    return outlines;
}

}  // namespace standin_pen
