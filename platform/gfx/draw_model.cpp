#include "platform/gfx/draw_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/flatten.h"
#include "platform/gfx/clip_box_masks.h"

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
// A segment that goes on smoothly from the one before, every leg of it
// turning less than kSmoothTurnCosine from the last, costs far less: the
// outer arc of its join and of its own turns is a small share of a width,
// and the inner corner a trip to the pen's middle and back.
constexpr double kOutlineWidthsPerSmoothSegment = 3;
constexpr double kSmoothTurnCosine = 0.7071;  // 45 degrees
// What Qt's stroker does for every curve a pen wider than a pixel follows,
// in cells, whatever the resolution: it offsets the curve on both sides,
// in a piece or two for a pen narrow against the curve and in up to a few
// dozen for one as wide as the curve or wider (about 50 us a curve then,
// the time of the most cells).
constexpr double kStrokerCellsPerCurve = 64;
constexpr double kStrokerCellsPerWidth = 512;
constexpr double kMostWidthsAgainstCurve = 6;
// Qt flattens the curves of a fill, and those of the outline its stroker
// makes for a pen wider than a pixel (the offsets of every curve, on both
// sides and in more pieces the wider the pen against the curve, and the
// arcs of round joins and caps), in the picture's own units: it splits a
// piece whose chord is a unit or less until its control points lie within
// a quarter pixel of its start, in up to 512 pieces. So on a destination of
// `scale` pixels a unit, a curve costs it about kUserCurveCells scale^1.5
// cells, at most kMostUserCurveCells (fitted on letters drawn with pens in
// a 100-unit frame at 1,000 and 4,000 pixels: a centre line of 40 cubics
// under a pen 23 units wide takes 0.54 s at 4,000, the same in a
// 1,000-unit frame 4 ms).
constexpr double kUserCurveCells = 128;
constexpr double kMostUserCurveCells = 48 * 1024;
constexpr double kOffsetCurvesPerCurve = 2;
constexpr double kOffsetCurvesPerWidth = 2;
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

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD operator*(double k, PointD a) { return {k * a.x, k * a.y}; }

// Of a path, what its edges cost on each axis and in count, and what
// offsetting its curves costs a pen `penWidth` wide.
struct PathCost {
    PointD travel;  // the segments', each at most the drawn region
    PointD boxes;   // the figures' boxes, each at most the drawn region
    double segments = 0, figures = 0, stroker = 0;
    double smooth = 0;  // of the segments, those going on smoothly (SmoothTurns)
    double curves = 0;        // cubics
    double offsetCurves = 0;  // the curves the pen's stroker makes of them
};

// Follows a figure's legs (a line's one, a curve's control polygon's three)
// and tells whether each turns less than kSmoothTurnCosine from the last; a
// leg of no length, or the first of a figure, does not.
class SmoothTurns {
public:
    void Start() { last_ = {}; }
    // Whether the segment of the verb from `p[0]` through its points goes on
    // smoothly.
    bool Segment(Path::Verb verb, const PointD* p) {
        bool smooth = true;
        for (size_t k = 1; k <= PointsPerSegment(verb); ++k) smooth = Leg(p[k - 1], p[k]) && smooth;
        return smooth;
    }

private:
    // On the squares of the lengths and of the cosine: no root to take.
    bool Leg(PointD from, PointD to) {
        const PointD leg{to.x - from.x, to.y - from.y};
        const double squares = (last_.x * last_.x + last_.y * last_.y) * (leg.x * leg.x + leg.y * leg.y);
        const double dot = last_.x * leg.x + last_.y * leg.y;
        const bool smooth = squares > 0 && dot > 0 && dot * dot >= kSmoothTurnCosine * kSmoothTurnCosine * squares;
        last_ = leg;
        return smooth;
    }
    PointD last_;
};

// With `curvesStroked`, what the pen's stroker does along the curves too.
PathCost CostOfPath(const Path& path, PointD most, double penWidth, bool curvesStroked) {
    PathCost cost;
    cost.travel = Travel(path, most);
    const auto& points = path.Points();
    RectD box;
    auto endFigure = [&] {
        cost.boxes.x += std::min(box.Width(), most.x), cost.boxes.y += std::min(box.Height(), most.y);
    };
    SmoothTurns turns;
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        if (verb == Path::Verb::Close) continue;
        if (verb == Path::Verb::Move) {
            if (i > 0) endFigure();
            box = {points[i].x, points[i].y, points[i].x, points[i].y};
            ++cost.figures;
            turns.Start();
        } else {
            ++cost.segments;
            cost.smooth += curvesStroked && i > 0 && turns.Segment(verb, &points[i - 1]);
        }
        cost.curves += verb == Path::Verb::Cubic;
        if (curvesStroked && verb == Path::Verb::Cubic && i > 0) {
            RectD curve{points[i - 1].x, points[i - 1].y, points[i - 1].x, points[i - 1].y};
            for (size_t k = 0; k < 3; ++k) curve = Including(curve, points[i + k]);
            const double extent = std::max(curve.Width(), curve.Height());
            cost.stroker += StrokerCellsOfCurve(penWidth, extent);
            cost.offsetCurves += kOffsetCurvesPerCurve + kOffsetCurvesPerWidth * WidthsAgainstCurve(penWidth, extent);
        }
        for (size_t k = 0; k < PointsPerSegment(verb); ++k, ++i) box = Including(box, points[i]);
    }
    if (i > 0) endFigure();
    return cost;
}

PointD MostPerSegment(const Picture& picture) {
    const RectD region = picture.DrawnRegion();
    return {std::abs(region.Width()), std::abs(region.Height())};
}

}  // namespace

double WidthsAgainstCurve(double width, double extent) {
    return extent > 0 ? std::min(width / extent, kMostWidthsAgainstCurve) : kMostWidthsAgainstCurve;
}

double StrokerCellsOfCurve(double width, double extent) {
    return kStrokerCellsPerCurve + kStrokerCellsPerWidth * WidthsAgainstCurve(width, extent);
}

double CellsOfUserCurve(double scale) {
    return std::min(kUserCurveCells * std::pow(std::abs(scale), 1.5), kMostUserCurveCells);
}

DrawCost::DrawCost(const Picture& picture) { Add(picture, nullptr); }

DrawCost::DrawCost(const Picture& picture, const Affine& toDest, bool flattened) {
    if (flattened)
        *this = FlattenedCost(picture, toDest).At(1);
    else
        Add(picture, &toDest);
}

void DrawCost::Add(const Picture& picture, const Affine* toDest) {
    const PointD most = MostPerSegment(picture);
    StrokesAsDrawn strokes(picture, toDest ? *toDest : Affine{});
    for (const Shape& shape : picture.shapes) {
        if (shape.bitmap) {
            AddBitmap(*shape.bitmap, picture.DrawnRegion());
            continue;
        }
        if (!shape.path.AllFinite()) continue;
        AddShape(shape, most, shape.stroke ? std::optional(strokes.Next(shape.path, *shape.stroke)) : std::nullopt,
                 nullptr);
    }
    AddClips(picture, most);
}

void DrawCost::AddShape(const Shape& shape, PointD most, const std::optional<DrawnStroke>& drawn,
                        const Affine* flattenedFor, bool deferLines) {
    const bool flattened = flattenedFor && drawn && !DashesInPixels(drawn->stroke);
    const PathCost path = CostOfPath(shape.path, most, drawn ? drawn->stroke.width : 0, drawn && !flattened);
    if (shape.fill) {
        travel_ = travel_ + path.travel + path.boxes;
        fixed_ += kCellsPerSegment * (path.segments + path.figures);
        curves_ += path.curves;
    }
    if (!drawn) return;
    const Stroke& stroke = drawn->stroke;
    const PointD edges = 2.0 * (path.travel + path.boxes);
    const double segments = path.segments + path.figures;
    if (!flattened) fixed_ += 2 * kCellsPerSegment * segments;
    if (DashesInPixels(stroke)) {
        const double period = std::accumulate(stroke.dashes.begin(), stroke.dashes.end(), 0.0);
        const double cellsPerDash = kCosmeticOutlineCellsPerSegment + 2 * kCellsPerSegment;
        const double dashesPerCell = period > 0 ? 1 / std::max(period, kLeastCosmeticPeriodPixels) : 0;
        travel_ = travel_ + edges + (cellsPerDash * dashesPerCell) * path.travel;
        fixed_ += kCosmeticOutlineCellsPerSegment * segments;
        return;
    }
    // Flattened, the path's lines travel no farther than its curves'
    // control polygons, and the stroker offsets no curve.
    // Round joins and caps are arcs.
    const double caps = stroke.cap == LineCap::Round ? 2 * path.figures : 0;
    const bool roundJoins = stroke.join == LineJoin::Round;
    if (!flattened) {
        const double curves = path.offsetCurves + caps + (roundJoins ? path.segments - path.smooth : 0);
        AddPen(PenOf(stroke.width, edges, segments, path.smooth, double(drawn->dashes), path.stroker, curves));
        return;
    }
    const double lines = deferLines ? 0 : FlatSegments(shape.path, *flattenedFor, kMostFlatPiecesUnderPens);
    fixed_ += 2 * kCellsPerSegment * (lines + path.figures);
    AddPen(PenOf(stroke.width, edges, lines + path.figures, 0, double(drawn->dashes), 0,
                 caps + (roundJoins ? lines : 0)));
}

// Each line joined round, whatever the pen's joins.
void DrawCost::AddFlatLines(double width, double lines) {
    fixed_ += 2 * kCellsPerSegment * lines;
    AddPen(PenOf(width, {}, lines, 0, 0, 0, lines));
}

void DrawCost::AddBitmap(const PlacedBitmap& bitmap, const RectD& region) {
    bitmapArea_ += CoveredArea(bitmap, region);
    ++bitmaps_;
}

// Each clip set is rasterized as a fill is, as the picture's clip plan sets it.
void DrawCost::AddClips(const Picture& picture, PointD most) {
    const std::shared_ptr<ClipPlan> plan = picture.SharedClipPlan();
    ClipSetting clips = ClipSettingOf(picture.shapes, *plan, most);
    travel_ = travel_ + clips.travel;
    fixed_ += kCellsPerSegment * clips.segments + kCellsPerCrossedPair * clips.crossedPairs;
    if (clips.underMasks.empty()) return;
    auto areas = std::make_shared<ClipAreaCosts>(*plan, most);
    pixelClips_ = std::make_shared<const PixelClips>(PixelClips{plan, std::move(clips.underMasks), std::move(areas)});
}

DrawCost::PenCost DrawCost::PenOf(double width, PointD edges, double outline, double smooth, double dashes,
                                  double stroker, double curves) {
    const double across = width * (kOutlineWidthsPerSegment * (outline - smooth) +
                                   kOutlineWidthsPerSmoothSegment * smooth + kOutlineWidthsPerDash * dashes);
    return {width,
            edges + PointD{across, across},
            edges,
            2 * kCellsPerSegment * dashes + stroker,
            kCosmeticOutlineCellsPerSegment * outline + (kCosmeticOutlineCellsPerSegment + 2) * dashes,
            stroker,
            curves + 2 * dashes};
}

void DrawCost::AddPen(const PenCost& pen) {
    const auto at = std::lower_bound(pens_.begin(), pens_.end(), pen.width,
                                     [](const PenCost& p, double width) { return p.width < width; });
    if (at == pens_.end() || at->width != pen.width) {
        pens_.insert(at, pen);
        return;
    }
    at->wideTravel = at->wideTravel + pen.wideTravel, at->thinTravel = at->thinTravel + pen.thinTravel;
    at->wideFixed += pen.wideFixed, at->thinFixed += pen.thinFixed, at->stroker += pen.stroker;
    at->curves += pen.curves;
}

FlattenedCost::FlattenedCost(const Picture& picture, const Affine& toDest) : picture_(picture), toDest_(toDest) {
    const PointD most = MostPerSegment(picture);
    // A solid pen is drawn alike on every destination.
    StrokesAsDrawn strokes(picture, Affine{});
    for (size_t i = 0; i < picture.shapes.size(); ++i) {
        const Shape& shape = picture.shapes[i];
        if (shape.bitmap) {
            fixed_.AddBitmap(*shape.bitmap, picture.DrawnRegion());
            continue;
        }
        if (!shape.path.AllFinite()) continue;
        if (shape.stroke && !shape.stroke->dashes.empty()) {
            dashed_.push_back(i);
            continue;
        }
        const auto drawn = shape.stroke ? std::optional(strokes.Next(shape.path, *shape.stroke)) : std::nullopt;
        fixed_.AddShape(shape, most, drawn, &toDest, true);
        if (!drawn || DashesInPixels(drawn->stroke)) continue;
        const double width = drawn->stroke.width;
        flattened_.push_back({i, width});
        if (bounds_.empty() || bounds_.back().width != width) bounds_.push_back({width, {}});
        bounds_.back().lines.AddPath(shape.path, toDest);
    }
    for (PenLines& pen : bounds_) pen.lines.Finish();
    fixed_.AddClips(picture, most);
}

DrawCost FlattenedCost::At(double share) const { return WithLines(Shared(share), share); }

DrawCost FlattenedCost::Shared(double share) const {
    DrawCost cost = fixed_;
    if (dashed_.empty()) return cost;
    const Affine toDest = Scaled(toDest_, share);
    const PointD most = MostPerSegment(picture_);
    StrokesAsDrawn strokes(picture_, toDest);
    for (size_t i : dashed_) {
        const Shape& shape = picture_.shapes[i];
        cost.AddShape(shape, most, strokes.Next(shape.path, *shape.stroke), &toDest);
    }
    return cost;
}

DrawCost FlattenedCost::WithLines(DrawCost cost, double share) const {
    const Affine toDest = Scaled(toDest_, share);
    double lines = 0;  // of the pen of the shapes so far
    for (size_t i = 0; i < flattened_.size(); ++i) {
        const Flattened& f = flattened_[i];
        lines += FlatSegments(picture_.shapes[f.shape].path, toDest, kMostFlatPiecesUnderPens);
        if (i + 1 < flattened_.size() && flattened_[i + 1].width == f.width) continue;
        cost.AddFlatLines(f.width, lines);
        lines = 0;
    }
    return cost;
}

Picture CurvesFlattenedUnderPens(Picture picture, const Affine& toDest) {
    auto underPen = [](const Shape& shape) { return shape.stroke && !DashesInPixels(*shape.stroke); };
    auto filledUnderPen = [&](const Shape& shape) { return shape.fill && underPen(shape); };
    // A shape filled and stroked is drawn as its fill, then its stroke.
    if (std::ranges::any_of(picture.shapes, filledUnderPen)) {
        std::vector<Shape> apart;
        apart.reserve(picture.shapes.size() + size_t(std::ranges::count_if(picture.shapes, filledUnderPen)));
        for (Shape& shape : picture.shapes) {
            if (filledUnderPen(shape)) {
                apart.push_back({shape.path, shape.fill, std::nullopt, shape.clip});
                shape.fill.reset();
            }
            apart.push_back(std::move(shape));
        }
        picture.shapes = std::move(apart);
    }
    for (Shape& shape : picture.shapes)
        if (underPen(shape)) shape.path = Flattened(shape.path, toDest, kMostFlatPiecesUnderPens);
    return picture;
}

BandWalk::BandWalk(const Affine& toDest, double cells, double rows, const RectD& region)
    : toDest_(toDest),
      most_{std::abs(region.Width()) * (std::abs(toDest.m11) + std::abs(toDest.m21)),
            std::abs(region.Height()) * (std::abs(toDest.m12) + std::abs(toDest.m22))},
      clipMost_(most_),
      bandsPerRow_(cells / std::max(std::abs(rows), 1.0) / kCellsPerBand) {}

void BandWalk::BeginShape(bool filled, bool stroked) {
    EndShape();
    fillTimes_ = filled ? 1 : 0, strokeTimes_ = stroked ? 2 : 0, inClip_ = false;
    layers_ = stroked ? 2 : 1;
}

void BandWalk::AddClipArea(const Path& area, PointD offset, double times) {
    EndShape();
    fillTimes_ = times, strokeTimes_ = 0, inClip_ = true, layers_ = 1;
    const Affine toDest = std::exchange(toDest_, toDest_.After({1, 0, 0, 1, offset.x, offset.y}));
    ReplayPath(area, *this);
    EndShape();
    toDest_ = toDest;
}

void BandWalk::CutClipsTo(PointD size) {
    constexpr double kPixels = 2;  // one on either side
    clipMost_ = {std::min(most_.x, std::abs(size.x) + kPixels), std::min(most_.y, std::abs(size.y) + kPixels)};
}

PointD BandWalk::Reached(PointD p) {
    top_ = std::min(top_, p.y), bottom_ = std::max(bottom_, p.y);
    return p;
}

void BandWalk::MoveTo(PointD p) {
    EndFigure();
    start_ = current_ = Reached(toDest_.Map(p)), open_ = true;
}

void BandWalk::LineTo(PointD p) {
    const PointD to = Reached(toDest_.Map(p));
    AddEdge(std::abs(to.x - current_.x), std::abs(to.y - current_.y), fillTimes_ + strokeTimes_);
    current_ = to;
}

void BandWalk::CubicTo(PointD c1, PointD c2, PointD p) {
    // The control polygon as one edge, its cells and rows bounding the
    // curve's, cut into the pieces the curve is flattened into.
    const PointD a = current_, b = Reached(toDest_.Map(c1)), c = Reached(toDest_.Map(c2)), d = Reached(toDest_.Map(p));
    AddEdge(std::abs(b.x - a.x) + std::abs(c.x - b.x) + std::abs(d.x - c.x),
            std::abs(b.y - a.y) + std::abs(c.y - b.y) + std::abs(d.y - c.y), fillTimes_ + strokeTimes_,
            OffChord(a, b, c, d));
    current_ = d;
}

void BandWalk::Close() {
    if (!open_) return;
    AddEdge(std::abs(start_.x - current_.x), std::abs(start_.y - current_.y), fillTimes_ + strokeTimes_);
    current_ = start_;
}

// A fill closes every figure; a stroke only those its path closes.
void BandWalk::EndFigure() {
    if (open_) AddEdge(std::abs(start_.x - current_.x), std::abs(start_.y - current_.y), fillTimes_);
    open_ = false;
}

// A shape, or a clip area set, is rasterized on its own: its cells and rows.
void BandWalk::EndShape() {
    EndFigure();
    if (shapeCells_ > 0) {
        const double rows = std::max(std::min(bottom_ - top_, (inClip_ ? clipMost_ : most_).y), 0.0);
        walked_.shapes.push_back({shapeCells_, rows, inClip_ ? fillTimes_ : 1, walked_.edges.size()});
    }
    shapeCells_ = 0;
    top_ = HUGE_VAL, bottom_ = -HUGE_VAL;
}

void BandWalk::AddEdge(double across, double rows, double times, double offChord) {
    const PointD most = inClip_ ? clipMost_ : most_;
    const double dy = std::min(rows, most.y);
    const double edgeCells = std::min(across, most.x) + dy;
    shapeCells_ += layers_ * edgeCells;
    if (const double cells = times * edgeCells * dy; cells > 0) walked_.edges.push_back({cells, offChord});
}

BandCells BandWalk::Cells() {
    EndShape();
    walked_.width = most_.x;
    return walked_.At(1, bandsPerRow_);
}

// On a destination scaled by the share, an edge's columns and rows scale
// with it, its cells and rows as a square, and a curve's distance from its
// chord, which sets the pieces it is flattened into; each shape's cells and
// rows scale with it, its rows at least one.
BandCells WalkedShapes::At(double share, double pooledBandsPerRow) const {
    double pooled = 0, own = 0, search = 0;
    size_t edge = 0;
    for (const Shape& shape : shapes) {
        double walked = 0;
        for (; edge < shape.edgeEnd; ++edge)
            walked += share * share * edges[edge].cells / FlatPiecesOf(edges[edge].offChord * share, kMostCurvePieces);
        const double cells = share * shape.cells, cellsPerRow = cells / std::max(share * shape.rows, 1.0);
        pooled += walked;
        own += walked * cellsPerRow / kCellsPerBand;
        search += shape.times * cells * std::min(share * width, cellsPerRow) * kListShare;
    }
    return {std::min(pooled * pooledBandsPerRow, own), search};
}

namespace {

void WalkShapes(BandWalk& walk, const Picture& picture) {
    for (const Shape& shape : picture.shapes) {
        if (!shape.path.AllFinite()) continue;
        walk.BeginShape(shape.fill.has_value(), shape.stroke.has_value());
        ReplayPath(shape.path, walk);
    }
    ForEachClipAreaSet(picture.shapes, picture.ClipPlanOf(),
                       [&](const Path& area, PointD offset, double times) { walk.AddClipArea(area, offset, times); });
}

}  // namespace

BandCells BandWalkOf(const Picture& picture, const Affine& toDest, double cells, double rows,
                  std::optional<PointD> clipsCutTo) {
    BandWalk walk(toDest, cells, rows, picture.DrawnRegion());
    if (clipsCutTo) walk.CutClipsTo(*clipsCutTo);
    WalkShapes(walk, picture);
    return walk.Cells();
}

ScaledBandWalk::ScaledBandWalk(const Picture& picture, const Affine& toDest, PointD shown) {
    BandWalk walk(toDest, 0, 1, picture.DrawnRegion());
    walk.CutClipsTo(shown);
    WalkShapes(walk, picture);
    walk.Cells();
    walked_ = std::move(walk.walked_);
}

BandCells ScaledBandWalk::At(double share, double cells, double rows) const {
    return walked_.At(share, cells / std::max(std::abs(rows), 1.0) / kCellsPerBand);
}

namespace {

// The scale Qt's raster engine gives a pen's width: the transform's larger
// scale of the two axes.
double PenScale(const Affine& t) { return std::max(std::hypot(t.m11, t.m12), std::hypot(t.m21, t.m22)); }

}  // namespace

namespace {

// The cells of edges travelling `travel` on the destination `t` maps onto.
double TravelCellsOn(PointD travel, const Affine& t) {
    return travel.x * (std::abs(t.m11) + std::abs(t.m12)) + travel.y * (std::abs(t.m21) + std::abs(t.m22));
}

}  // namespace

DrawModel::PixelClipCells DrawModel::PixelClipCellsOn(const DrawCost& cost, const Affine& t, double width,
                                                       double height) {
    if (!cost.pixelClips_) return {};
    const DrawCost::PixelClips& clips = *cost.pixelClips_;
    const PixelClipWork work = PixelClipWorkOn(*clips.areas, clips.shapes, t, width, height);
    const double maskPixels = work.maskPixels + (kMaskPixelsPerPatchPixel - 1) * work.patchPixels;
    return {kCellsPerSegment * work.segments, TravelCellsOn(work.travel, t), kCellsPerMaskPixel * maskPixels};
}

// The rasterized areas of clips on pixels are the same on any device of
// the transform, however large.
double DrawModel::CellsOn(const DrawCost& cost, const Affine& t) {
    return CellsOn(cost, t, PixelClipCellsOn(cost, t, HUGE_VAL, HUGE_VAL));
}

double DrawModel::CellsOn(const DrawCost& cost, const Affine& t, const PixelClipCells& pixelClips) {
    auto on = [&](PointD travel) { return TravelCellsOn(travel, t); };
    double cells = on(cost.travel_) + cost.fixed_ + pixelClips.fixed + pixelClips.scaled;
    const double penScale = PenScale(t);
    for (const DrawCost::PenCost& pen : cost.pens_) {
        cells += pen.width * penScale <= 1 ? on(pen.thinTravel) + pen.thinFixed : on(pen.wideTravel) + pen.wideFixed;
    }
    return cells + cost.curves_ * CellsOfUserCurve(penScale) + UserCurveCellsOfPens(cost, penScale);
}

double DrawModel::UserCurveCellsOfPens(const DrawCost& cost, double penScale) {
    double curves = 0;
    for (const DrawCost::PenCost& pen : cost.pens_)
        if (pen.width * penScale > 1) curves += pen.curves;
    return curves * CellsOfUserCurve(penScale);
}

double DrawModel::StrokerCellsOn(const DrawCost& cost, const Affine& t) {
    const double penScale = PenScale(t);
    double cells = cost.curves_ * CellsOfUserCurve(penScale) + UserCurveCellsOfPens(cost, penScale);
    for (const DrawCost::PenCost& pen : cost.pens_)
        if (pen.width * penScale > 1) cells += pen.stroker;
    return cells;
}

double CellsOfShapeOn(const Picture& picture, const Shape& shape, const DrawnStroke* drawn, const Affine& toDest,
                      double width, double height) {
    if (shape.bitmap) {
        const double area = CoveredArea(*shape.bitmap, picture.DrawnRegion());
        return BitmapCells(area * std::abs(toDest.m11 * toDest.m22 - toDest.m12 * toDest.m21), 1, width, height);
    }
    if (!shape.path.AllFinite()) return 0;
    DrawCost cost;
    cost.AddShape(shape, MostPerSegment(picture), drawn ? std::optional(*drawn) : std::nullopt, nullptr);
    return DrawModel::CellsOn(cost, toDest);
}

PointD DrawModel::Travel(const DrawCost& cost) {
    PointD travel = cost.travel_;
    for (const DrawCost::PenCost& pen : cost.pens_) travel = travel + pen.wideTravel;
    return travel;
}

DrawEstimate OrdinaryGlyphOn(double width, double height) {
    const double span = std::abs(width) + std::abs(height);
    const double travel = kOrdinaryTravel * std::abs(height) + kOrdinaryTravelAcross * std::abs(width);
    return {kBaseCells, kClosingEdgeFactor * travel, kOrdinaryWalk * span * std::sqrt(span), std::abs(width),
            std::max(std::abs(height), 1.0)};
}

double DrawBudget(double width, double height) { return OrdinaryGlyphOn(width, height).Cells(); }

double DrawEstimate::Cells() const {
    const double search = std::min(scaled * std::min(width, scaled / rows) * kListShare, rowSearch);
    return fixed + scaled + walk + search + bitmapCells + maskCells;
}

// ---- bitmaps -------------------------------------------------------------------

double CoveredArea(const PlacedBitmap& bitmap, const RectD& region) {
    if (!bitmap.AllFinite()) return 0;
    const Affine& t = bitmap.toPicture;
    const RectD box = bitmap.Box();
    const double across = std::min(box.right, region.right) - std::max(box.left, region.left);
    const double down = std::min(box.bottom, region.bottom) - std::max(box.top, region.top);
    if (!(across > 0 && down > 0)) return 0;
    const double placed = std::abs(t.m11 * t.m22 - t.m12 * t.m21) * bitmap.pixels->width * bitmap.pixels->height;
    return std::min(placed, across * down);
}

double BitmapCells(double coveredPixels, double bitmaps, double width, double height) {
    return kCellsPerBitmapPixel * std::min(coveredPixels, bitmaps * std::abs(width) * std::abs(height));
}

bool DrawModel::WithinBudgetWhateverItsWalk(double cells, double width, double height) {
    // Every edge reaches into at most all the destination's rows.
    const DrawEstimate most{0, cells, cells * cells / kCellsPerBand, std::abs(width), std::max(std::abs(height), 1.0)};
    return most.Cells() <= DrawBudget(width, height);
}

}  // namespace platform::gfx
