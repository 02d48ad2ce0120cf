#include "tools/standin_pen/mark_clearance.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/standin_pen/outline_union.h"

namespace standin_pen {

namespace {

// The region within `gap` of the outlines' ink, the ink included.
QPainterPath Grown(const QPainterPath& ink, double gap) {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * gap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(ink).united(ink);
}

// The moves on a grid of `step` within `reach`, shortest first, the ones
// that lift the mark most first among equals.
std::vector<PointD> MovesNearestFirst(double reach, double step) {
    struct GridMove {
        int i, j;
        int SquaredLength() const { return i * i + j * j; }
    };
    const int steps = int(std::floor(reach / step));
    std::vector<GridMove> grid;
    for (int j = -steps; j <= steps; ++j)
        for (int i = -steps; i <= steps; ++i)
            if (GridMove{i, j}.SquaredLength() <= steps * steps) grid.push_back({i, j});
    std::sort(grid.begin(), grid.end(), [](GridMove a, GridMove b) {
        return a.SquaredLength() != b.SquaredLength() ? a.SquaredLength() < b.SquaredLength()
                                                      : std::pair(a.j, a.i) < std::pair(b.j, b.i);
    });
    std::vector<PointD> moves;
    for (const GridMove& m : grid) moves.push_back({m.i * step, m.j * step});
    return moves;
}

}  // namespace

std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   double width, double height, const Clearance& clearance) {
    if (clearance.step <= 0) return std::nullopt;
    const QPainterPath ink = WindingPath(letter);
    const QPainterPath markInk = WindingPath(mark);
    const QPainterPath keptAway = Grown(markInk, clearance.gap);
    const QRectF markBounds = markInk.boundingRect();
    const QRectF allowed = QRectF(0, 0, width, height).united(markBounds);
    for (const PointD& move : MovesNearestFirst(clearance.reach, clearance.step)) {
        if (!allowed.contains(markBounds.translated(move.x, move.y))) continue;
        if (!ink.intersects(keptAway.translated(move.x, move.y))) return move;
    }
    return std::nullopt;
}

}  // namespace standin_pen
