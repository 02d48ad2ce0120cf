/*
 * Checks a PolyDraw record's point kinds and turns its points into path figures. PolyDrawFault
 * walks the kinds once, accepting a plain move, a line, or three Bezier kinds in a row.
 * PolyDrawPath calls it first, so afterwards it can read a Bezier's next two points without
 * further bounds checks. The current position and the open-figure flag go in and come back out, so
 * a caller can carry them from one record to the next.
 */
#include "platform/gfx/emf/poly_draw.h"

namespace platform::gfx::emf {

namespace {

constexpr size_t kBezierPoints = 3;

PointD D(PointL p) { return {double(p.x), double(p.y)}; }

// Strips the close flag, leaving only the kind itself.
uint8_t KindOf(uint8_t kind) { return kind & ~polydraw::kCloseFigure; }

constexpr const char* kNotASequence = "its point kinds are not a valid sequence";

}  // namespace

const char* PolyDrawFault(const std::vector<PointL>& points, const std::vector<uint8_t>& kinds) {
    if (kinds.size() != points.size()) return kNotASequence;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const uint8_t kind = KindOf(kinds[i]);
        // A move may not carry the close flag: the raw kind must equal the stripped one.
        if (kind == polydraw::kMoveTo && kinds[i] == kind) continue;
        if (kind == polydraw::kLineTo) continue;
        if (kind != polydraw::kBezierTo || kinds.size() - i < kBezierPoints) return kNotASequence;
        // Only the third point of a Bezier may close its figure; the first two must be bare Bezier
        // kinds.
        for (size_t k = 0; k < kBezierPoints; ++k)
            if (KindOf(kinds[i + k]) != polydraw::kBezierTo || (k + 1 < kBezierPoints && kinds[i + k] != kind))
                return kNotASequence;
        i += kBezierPoints - 1;
    }
    return nullptr;
}

PolyDrawFigures PolyDrawPath(const std::vector<PointL>& points, const std::vector<uint8_t>& kinds, PointD current,
                             bool figureOpen) {
    PolyDrawFigures out{{}, current, figureOpen};
    if (PolyDrawFault(points, kinds)) return out;
    auto startFigure = [&] {
        // A line or Bezier with no open figure first gets a move to the current position, so it
        // starts where the last figure left off.
        if (!out.figureOpen) out.path.MoveTo(out.current);
        out.figureOpen = true;
    };
    for (size_t i = 0; i < points.size(); ++i) {
        const uint8_t kind = KindOf(kinds[i]);
        if (kind == polydraw::kMoveTo) {
            out.current = D(points[i]);
            out.path.MoveTo(out.current);
            out.figureOpen = true;
            continue;
        }
        startFigure();
        if (kind == polydraw::kLineTo) {
            out.path.LineTo(D(points[i]));
        } else {
            // Reading i + 1 and i + 2 is in range because PolyDrawFault has checked that all three
            // Bezier points are there.
            out.path.CubicTo(D(points[i]), D(points[i + 1]), D(points[i + 2]));
            i += kBezierPoints - 1;
        }
        // After a Bezier, i is on its last point, so both the current position and the close flag
        // come from it. E.g. points A, B, C, D with kinds move, Bezier, Bezier, Bezier plus close
        // give MoveTo A, CubicTo B C D and Close, leaving current at D and no open figure.
        out.current = D(points[i]);
        if (kinds[i] & polydraw::kCloseFigure) {
            out.path.Close();
            out.figureOpen = false;
        }
    }
    return out;
}

}  // namespace platform::gfx::emf
