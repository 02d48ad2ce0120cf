#include "platform/gfx/emf/arc_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::gfx::emf {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kDegree = std::numbers::pi / 180;

struct InscribedEllipse {
    PointD center;
    double rx, ry;
};

// The ellipse inscribed in the box, whichever corners the box names.
InscribedEllipse InBox(const RectL& box) {
    return {{(double(box.left) + box.right) / 2, (double(box.top) + box.bottom) / 2},
            std::abs(double(box.right) - box.left) / 2, std::abs(double(box.bottom) - box.top) / 2};
}

// The angle at which the radial through `p` meets the ellipse. Scaling both
// arguments by rx * ry keeps the angle and avoids dividing by a zero radius.
double AngleOf(const InscribedEllipse& e, PointL p) {
    return std::atan2(-(p.y - e.center.y) * e.rx, (p.x - e.center.x) * e.ry);
}

// The turn from `from` to `to` counterclockwise, in (0, a whole turn].
double TurnBetween(double from, double to) {
    const double turn = std::fmod(to - from + 2 * kTurn, kTurn);
    return turn > 0 ? turn : kTurn;
}

}  // namespace

PointD EllipticArc::At(double angle) const {
    return {center.x + rx * std::cos(angle), center.y - ry * std::sin(angle)};
}

EllipticArc ArcInBox(const RectL& box, PointL from, PointL to, bool clockwise) {
    const InscribedEllipse e = InBox(box);
    const double start = AngleOf(e, from), end = AngleOf(e, to);
    const double sweep = clockwise ? -TurnBetween(end, start) : TurnBetween(start, end);
    return {e.center, e.rx, e.ry, start, sweep};
}

EllipticArc ArcOfAngles(PointL center, uint32_t radius, float startDegrees, float sweepDegrees) {
    double sweep = double(sweepDegrees) * kDegree;
    if (std::abs(sweep) > kTurn) sweep = std::copysign(kTurn + std::fmod(std::abs(sweep), kTurn), sweep);
    const double r = radius;
    return {{double(center.x), double(center.y)}, r, r, std::fmod(double(startDegrees), 360.0) * kDegree, sweep};
}

void AppendArc(Path& path, const EllipticArc& arc) {
    if (!std::isfinite(arc.start) || !std::isfinite(arc.sweep)) return;
    const int pieces = std::max(1, int(std::ceil(std::abs(arc.sweep) / kQuarterTurn - 1e-9)));
    const double step = arc.sweep / pieces;
    const double arm = 4.0 / 3 * std::tan(step / 4);  // of the tangent, for a cubic through a circle's arc
    // The tangent at an angle, scaled by the arm.
    auto tangent = [&](double a) { return PointD{-arc.rx * std::sin(a) * arm, -arc.ry * std::cos(a) * arm}; };
    for (int i = 0; i < pieces; ++i) {
        const double a = arc.start + i * step, b = a + step;
        const PointD p = arc.At(a), q = arc.At(b), tp = tangent(a), tq = tangent(b);
        path.CubicTo({p.x + tp.x, p.y + tp.y}, {q.x - tq.x, q.y - tq.y}, q);
    }
}

Path RoundRectFigure(const RectL& box, SizeL corner) {
    const double left = std::min(box.left, box.right), right = std::max(box.left, box.right);
    const double top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
    const double rx = std::min(std::abs(double(corner.cx)), right - left) / 2;
    const double ry = std::min(std::abs(double(corner.cy)), bottom - top) / 2;
    // The corners' quarter arcs, counterclockwise from the top right one.
    const EllipticArc corners[] = {
        {{right - rx, top + ry}, rx, ry, 0, kQuarterTurn},
        {{left + rx, top + ry}, rx, ry, kQuarterTurn, kQuarterTurn},
        {{left + rx, bottom - ry}, rx, ry, 2 * kQuarterTurn, kQuarterTurn},
        {{right - rx, bottom - ry}, rx, ry, 3 * kQuarterTurn, kQuarterTurn},
    };
    Path path;
    path.MoveTo(corners[0].First());
    for (const EllipticArc& c : corners) {
        if (&c != corners) path.LineTo(c.First());
        if (rx > 0 && ry > 0) AppendArc(path, c);
    }
    path.Close();
    return path;
}

}  // namespace platform::gfx::emf
