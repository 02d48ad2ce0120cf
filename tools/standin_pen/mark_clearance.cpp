/*
 * Finds a small move that leaves white between a mark and its letter's ink. ClearingMove grows the
 * mark's filled outline by the gap, then tries grid moves nearest first, within the room given,
 * and takes the first one where the grown mark no longer meets the ink.
 */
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
    // A round-capped stroke twice the gap wide reaches the gap out past every edge; uniting the
    // ink fills the inside, which the stroke alone leaves hollow.
    stroker.setWidth(2 * gap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(ink).united(ink);
}

// The moves on a grid of `step` within `reach` and `room`, shortest first,
// the ones that lift the mark most first among equals.
std::vector<PointD> MovesNearestFirst(double reach, double step, const MoveRoom& room) {
    struct GridMove {
        int i, j;
        int SquaredLength() const { return i * i + j * j; }
    };
    // In grid units: with reach 2.5 and step 1, steps is 2, and only moves within a circle of 2
    // steps that the room also allows are kept.
    const int steps = int(std::floor(reach / step));
    const auto first = [&](double least) { return std::max(-steps, int(std::ceil(least / step))); };
    const auto last = [&](double most) { return std::min(steps, int(std::floor(most / step))); };
    std::vector<GridMove> grid;
    for (int j = first(room.minY); j <= last(room.maxY); ++j)
        for (int i = first(room.minX); i <= last(room.maxX); ++i)
            if (GridMove{i, j}.SquaredLength() <= steps * steps) grid.push_back({i, j});
    // Equal lengths go to the smaller j, and y runs down, so (0,-1) comes before (0,1).
    std::sort(grid.begin(), grid.end(), [](GridMove a, GridMove b) {
        return a.SquaredLength() != b.SquaredLength() ? a.SquaredLength() < b.SquaredLength()
                                                      : std::pair(a.j, a.i) < std::pair(b.j, b.i);
    });
    std::vector<PointD> moves;
    for (const GridMove& m : grid) moves.push_back({m.i * step, m.j * step});
    return moves;
}

}  // namespace

MoveRoom RoomInBox(const std::vector<Polygon>& shape, double width, double height) {
    const QRectF bounds = WindingPath(shape).boundingRect();
    // A shape already over an edge may stay there: bounds x from -2 to 5 in a box 10 wide give
    // minX 0 and maxX 5.
    const QRectF allowed = QRectF(0, 0, width, height).united(bounds);
    return {allowed.left() - bounds.left(), allowed.right() - bounds.right(), allowed.top() - bounds.top(),
            allowed.bottom() - bounds.bottom()};
}

std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   const MoveRoom& room, const Clearance& clearance) {
    // Without a positive step the grid would divide by zero.
    if (clearance.step <= 0) return std::nullopt;
    const QPainterPath ink = WindingPath(letter);
    const QPainterPath keptAway = Grown(WindingPath(mark), clearance.gap);
    for (const PointD& move : MovesNearestFirst(clearance.reach, clearance.step, room)) {
        if (!ink.intersects(keptAway.translated(move.x, move.y))) return move;
    }
    return std::nullopt;
}

std::optional<PointD> ClearingMove(const std::vector<Polygon>& letter, const std::vector<Polygon>& mark,
                                   double width, double height, const Clearance& clearance) {
    // This room always holds the zero move, so a mark already clear gets (0,0).
    return ClearingMove(letter, mark, RoomInBox(mark, width, height), clearance);
}

}  // namespace standin_pen
