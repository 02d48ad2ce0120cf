#include "platform/gfx/draw_cost.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/flatten.h"

namespace platform::gfx {

namespace {

// Cells a segment, a figure or a dash costs besides the rows and columns its
// edges cross.
constexpr double kCellsPerSegment = 1;
// Of a stroke's width, how far its outline travels across and up and down
// for each segment (the outer arc or miter of its join, up to a half turn,
// and the inner corner: Qt's stroker makes up to 6.3 widths along repeated
// points) and each dash (its two caps), on each axis.
constexpr double kOutlineWidthsPerSegment = 8;
constexpr double kOutlineWidthsPerDash = 4;
// What Qt's stroker does for every curve a pen that is not cosmetic follows,
// in cells, whatever the resolution: it offsets the curve on both sides in
// up to a few dozen pieces, far more for a pen wide against a curve that
// loops (about 0.15 ms a curve, the time of this many cells).
constexpr double kStrokerCellsPerCurve = 1 << 16;
// Past the budget such a pen's curves are flattened into at most this many
// lines each, which the stroker joins at a few cells each.
constexpr int kMostFlatPiecesUnderPens = 16;
// The same for a pen drawn one pixel wide, in cells.
constexpr double kCosmeticOutlineCellsPerSegment = 4;
// A cosmetic dash's period is at least this many pixels (shorter ones draw
// solid), so the dashes along a cosmetic path are at most its cells over it.
constexpr double kLeastCosmeticPeriodPixels = 2;
// An ordinary glyph's fill costs at most twice its travel (a figure's closing
// edge is no longer than its box, which its travel spans).
constexpr double kClosingEdgeFactor = 2;
// Enough for the segments, figures and dashes of any picture the file limits
// allow, strokes' outlines included.
constexpr double kBaseCells = 1 << 18;
// The rasterizer flattens a curve into at most this many pieces.
constexpr double kMostCurvePieces = 512;
// The band walk an ordinary glyph drawn with curves takes, in the
// destination's width and height to the power 1.5: a letter outline of
// curves travelling 62 times its height walks 19 times that on a
// destination of its own shape, 67 times on one stretched four times
// taller (the row searches' share of the budget covers the rest).
constexpr double kOrdinaryWalk = 64;
// A new cell is put in its row's list after about this share of the cells
// the list holds: at most the row's pixels, and on average as many as an
// edge crosses the row.
constexpr double kListShare = 0.5;
// Halvings in the search for a resolution within the budget.
constexpr int kResolutionSteps = 24;

// Of a path, what its edges cost on each axis and in count.
struct PathCost {
    PointD travel;  // the segments', each at most the drawn region
    PointD boxes;   // the figures' boxes, each at most the drawn region
    double segments = 0, figures = 0, curves = 0;
};

PathCost CostOfPath(const Path& path, PointD most) {
    PathCost cost;
    cost.travel = Travel(path, most);
    const auto& points = path.Points();
    RectD box;
    auto endFigure = [&] {
        cost.boxes.x += std::min(box.Width(), most.x), cost.boxes.y += std::min(box.Height(), most.y);
    };
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        if (verb == Path::Verb::Close) continue;
        if (verb == Path::Verb::Move) {
            if (i > 0) endFigure();
            box = {points[i].x, points[i].y, points[i].x, points[i].y};
            ++cost.figures;
        } else {
            ++cost.segments;
            if (verb == Path::Verb::Cubic) ++cost.curves;
        }
        for (size_t k = 0; k < PointsPerSegment(verb); ++k, ++i)
            box = {std::min(box.left, points[i].x), std::min(box.top, points[i].y), std::max(box.right, points[i].x),
                   std::max(box.bottom, points[i].y)};
    }
    if (i > 0) endFigure();
    return cost;
}

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD operator*(double k, PointD a) { return {k * a.x, k * a.y}; }

// Adds to `travel` and `fixed` what the stroke costs.
void AddStroke(PointD& travel, double& fixed, const PathCost& path, const Path& shape, const Stroke& stroke,
               double width) {
    const PointD edges = 2.0 * (path.travel + path.boxes);
    const double period = std::accumulate(stroke.dashes.begin(), stroke.dashes.end(), 0.0);
    const bool dashed = period > 0 && stroke.dashes.size() <= kMaxDashEntries;
    fixed += 2 * kCellsPerSegment * (path.segments + path.figures);
    if (DashesInPixels(stroke)) {
        const double cellsPerDash = kCosmeticOutlineCellsPerSegment + 2 * kCellsPerSegment;
        const double dashesPerCell = dashed ? 1 / std::max(period, kLeastCosmeticPeriodPixels) : 0;
        travel = travel + edges + (cellsPerDash * dashesPerCell) * path.travel;
        fixed += kCosmeticOutlineCellsPerSegment * (path.segments + path.figures);
        return;
    }
    const double dashes = dashed ? double(std::min(DashesDrawn(shape, stroke, Affine{}), kMaxDashesDrawn)) : 0;
    const double across = width * (kOutlineWidthsPerSegment * (path.segments + path.figures) +
                                   kOutlineWidthsPerDash * dashes);
    travel = travel + edges + PointD{across, across};
    fixed += 2 * kCellsPerSegment * dashes + kStrokerCellsPerCurve * path.curves;
}

}  // namespace

Picture CurvesFlattenedUnderPens(const Picture& picture, const Affine& toDest) {
    Picture flat{picture.frame, {}};
    for (const Shape& shape : picture.shapes) {
        if (!shape.stroke || DashesInPixels(*shape.stroke)) {
            flat.shapes.push_back(shape);
            continue;
        }
        if (shape.fill) flat.shapes.push_back({shape.path, shape.fill, std::nullopt, shape.clip});
        flat.shapes.push_back(
            {Flattened(shape.path, toDest, kMostFlatPiecesUnderPens), std::nullopt, shape.stroke, shape.clip});
    }
    return flat;
}

namespace {

// The picture's box in its own units of the part of the destination shown,
// a pixel round it; its whole drawn region on a destination without area.
RectD ShownBox(const Picture& picture, const Affine& toDest, const RectF& shown) {
    constexpr double kPixel = 1;
    auto back = [&](double x, double y) { return PointD{(x - toDest.dx) / toDest.m11, (y - toDest.dy) / toDest.m22}; };
    const PointD a = back(shown.x - kPixel, shown.y - kPixel);
    const PointD b = back(shown.x + shown.width + kPixel, shown.y + shown.height + kPixel);
    const RectD box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return std::isfinite(box.Width()) && std::isfinite(box.Height()) ? box : picture.DrawnRegion();
}

Affine Scaled(const Affine& t, double k) { return {t.m11 * k, t.m12 * k, t.m21 * k, t.m22 * k, t.dx * k, t.dy * k}; }

}  // namespace

BandWalk::BandWalk(const Affine& toDest, double cells, double rows, const RectD& region)
    : toDest_(toDest),
      most_{std::abs(region.Width()) * (std::abs(toDest.m11) + std::abs(toDest.m21)),
            std::abs(region.Height()) * (std::abs(toDest.m12) + std::abs(toDest.m22))},
      bandsPerRow_(cells / std::max(std::abs(rows), 1.0) / kCellsPerBand) {}

void BandWalk::BeginShape(bool filled, bool stroked) {
    EndFigure();
    fillTimes_ = filled ? 1 : 0, strokeTimes_ = stroked ? 2 : 0;
}

void BandWalk::MoveTo(PointD p) {
    EndFigure();
    start_ = current_ = toDest_.Map(p), open_ = true;
}

void BandWalk::LineTo(PointD p) {
    const PointD to = toDest_.Map(p);
    AddEdge(std::abs(to.x - current_.x), std::abs(to.y - current_.y), fillTimes_ + strokeTimes_, 1);
    current_ = to;
}

void BandWalk::CubicTo(PointD c1, PointD c2, PointD p) {
    // The control polygon as one edge, its cells and rows bounding the
    // curve's, cut into the pieces the curve is flattened into.
    const PointD a = current_, b = toDest_.Map(c1), c = toDest_.Map(c2), d = toDest_.Map(p);
    const double pieces = FlatPieces(a, b, c, d, kMostCurvePieces);
    AddEdge(std::abs(b.x - a.x) + std::abs(c.x - b.x) + std::abs(d.x - c.x),
            std::abs(b.y - a.y) + std::abs(c.y - b.y) + std::abs(d.y - c.y), fillTimes_ + strokeTimes_, pieces);
    current_ = d;
}

void BandWalk::Close() {
    if (!open_) return;
    AddEdge(std::abs(start_.x - current_.x), std::abs(start_.y - current_.y), fillTimes_ + strokeTimes_, 1);
    current_ = start_;
}

// A fill closes every figure; a stroke only those its path closes.
void BandWalk::EndFigure() {
    if (open_) AddEdge(std::abs(start_.x - current_.x), std::abs(start_.y - current_.y), fillTimes_, 1);
    open_ = false;
}

void BandWalk::AddEdge(double across, double rows, double times, double pieces) {
    const double dy = std::min(rows, most_.y);
    sum_ += times * (std::min(across, most_.x) + dy) * dy * bandsPerRow_ / pieces;
}

double BandWalk::Cells() {
    EndFigure();
    return sum_;
}

double BandWalkOf(const Picture& picture, const Affine& toDest, double cells, double rows) {
    BandWalk walk(toDest, cells, rows, picture.DrawnRegion());
    for (const Shape& shape : picture.shapes) {
        if (!shape.path.AllFinite()) continue;
        walk.BeginShape(shape.fill.has_value(), shape.stroke.has_value());
        const PointD* points = shape.path.Points().data();
        for (Path::Verb verb : shape.path.Verbs()) {
            walk.Segment(verb, points);
            points += PointsPerSegment(verb);
        }
    }
    return walk.Cells();
}

double DrawModel::CellsOn(const DrawCost& cost, const Affine& t) {
    return cost.travel_.x * (std::abs(t.m11) + std::abs(t.m12)) + cost.travel_.y * (std::abs(t.m21) + std::abs(t.m22)) +
           cost.fixed_;
}

DrawCost::DrawCost(const Picture& picture) : DrawCost(picture, nullptr) {}

DrawCost::DrawCost(const Picture& picture, const Affine* flattenedFor) {
    const RectD region = picture.DrawnRegion();
    const PointD most{std::abs(region.Width()), std::abs(region.Height())};
    for (const Shape& shape : picture.shapes) {
        if (!shape.path.AllFinite()) continue;
        PathCost path = CostOfPath(shape.path, most);
        if (shape.fill) {
            travel_ = travel_ + path.travel + path.boxes;
            fixed_ += kCellsPerSegment * (path.segments + path.figures);
        }
        if (!shape.stroke) continue;
        // Flattened, the path's lines travel no farther than its curves'
        // control polygons.
        if (flattenedFor && !DashesInPixels(*shape.stroke)) {
            path.segments = FlatSegments(shape.path, *flattenedFor, kMostFlatPiecesUnderPens);
            path.curves = 0;
        }
        AddStroke(travel_, fixed_, path, shape.path, *shape.stroke, picture.DrawnWidth(*shape.stroke));
    }
    // Each clip set is rasterized as a fill is.
    const ClipSetting clips = ClipSettingOf(picture.shapes, most);
    travel_ = travel_ + clips.travel;
    fixed_ += kCellsPerSegment * clips.segments;
}

DrawEstimate OrdinaryGlyphOn(double width, double height) {
    const double span = std::abs(width) + std::abs(height);
    const double travel = kOrdinaryTravel * std::abs(height) + kOrdinaryTravelAcross * std::abs(width);
    return {kBaseCells, kClosingEdgeFactor * travel, kOrdinaryWalk * span * std::sqrt(span), std::abs(width),
            std::max(std::abs(height), 1.0)};
}

double DrawBudget(double width, double height) { return OrdinaryGlyphOn(width, height).At(1); }

double DrawEstimate::At(double f) const {
    const double cells = scaled * f;
    return fixed + cells + walk * f * std::sqrt(f) + cells * std::min(width * f, scaled / rows) * kListShare;
}

bool DrawModel::WithinBudgetWhateverItsWalk(double cells, double width, double height) {
    // Every edge reaches into at most all the destination's rows.
    const DrawEstimate most{0, cells, cells * cells / kCellsPerBand, std::abs(width), std::max(std::abs(height), 1.0)};
    return most.At(1) <= DrawBudget(width, height);
}

double ResolutionWithin(const DrawEstimate& estimate, double budget) {
    if (!(estimate.At(1) > budget)) return 1;
    if (!std::isfinite(estimate.At(1)) || !(estimate.At(0) < budget)) return 0;
    double low = 0, high = 1;
    for (int i = 0; i < kResolutionSteps; ++i) {
        const double mid = (low + high) / 2;
        (estimate.At(mid) <= budget ? low : high) = mid;
    }
    return low;
}

namespace {

// The estimate of drawing the picture into `dest` with `shown` drawn, its
// pens' curves flattened there when `flattened`.
DrawEstimate EstimateOn(const Picture& picture, const RectF& dest, const RectF& shown, bool flattened) {
    const Affine toDest = picture.FrameTo(dest);
    const DrawCost cost = flattened ? DrawModel::FlattenedFor(picture, toDest) : DrawCost(picture);
    return DrawModel::EstimateOf(cost, toDest, shown.width, shown.height,
                                 [&](double cells) { return BandWalkOf(picture, toDest, cells, shown.height); });
}

}  // namespace

bool DrawsAsItIs(const Picture& picture, const RectF& dest) {
    return EstimateOn(picture, dest, dest, false).At(1) <= DrawBudget(dest.width, dest.height);
}

bool DrawsAsItIs(const CompactPicture& picture, const RectF& dest) {
    const Affine toDest = FrameOnto(picture.frame, dest);
    const DrawEstimate estimate = DrawModel::EstimateOf(picture.cost, toDest, dest.width, dest.height, [&](double cells) {
        return picture.BandWalkOn(toDest, cells, dest.height);
    });
    return estimate.At(1) <= DrawBudget(dest.width, dest.height);
}

ReducedDrawing ReducedDrawingOf(const Picture& picture, const RectF& dest, const RectF& shown) {
    const Affine toDest = picture.FrameTo(dest);
    const Picture part = picture.PartIn(ShownBox(picture, toDest, shown), toDest);
    // Flattened for the full resolution, the part costs no less than
    // flattened for any lower one: flattened for the resolution at which
    // the first meets the budget, it does too.
    const double resolution =
        ResolutionWithin(EstimateOn(part, dest, shown, true), DrawBudget(shown.width, shown.height));
    return {CurvesFlattenedUnderPens(part, Scaled(toDest, resolution)), resolution};
}

double EstimatedCells(const Picture& picture, const RectF& dest) {
    if (DrawsAsItIs(picture, dest)) return EstimateOn(picture, dest, dest, false).At(1);
    const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
    return EstimateOn(drawn.picture, dest, dest, false).At(drawn.resolution);
}

}  // namespace platform::gfx
