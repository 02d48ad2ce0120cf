#include "platform/gfx/picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/clip/path_clip.h"

namespace platform::gfx {

namespace {

constexpr double kMarginInFrames = 2;
// Of the frame's shorter side: a pen this wide already covers a frame about
// as wide as high from any path inside it.
constexpr double kMaxPenWidthInFrames = 4;
// Every dash costs drawing time: a pattern repeating within this many pixels,
// or this share of the pen's width, would hardly show as dashes and is drawn
// solid.
constexpr double kMinDashPeriodPixels = 2;
constexpr double kMinDashPeriodInWidths = 1.0 / 8;


// A stroke's width as it is drawn: a width that is not a number draws as
// wide as a pen may be.
double DrawnWidth(double width, double maxWidth) {
    return std::isnan(width) ? maxWidth : std::clamp(width, 0.0, maxWidth);
}

// Calls `figure(length)` with the length of each figure's lines and control
// polygons on the destination: at least as long as what is drawn.
template <typename Figure>
void ForEachFigureLength(const Path& path, const Affine& toDest, Figure&& figure) {
    double length = 0;
    PointD last{};
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        if (verb == Path::Verb::Move && i > 0) figure(std::exchange(length, 0));
        const size_t count = PointsPerSegment(verb);
        for (size_t k = 0; k < count; ++k, ++i) {
            const PointD p = toDest.Map(path.Points()[i]);
            if (verb != Path::Verb::Move) length += std::hypot(p.x - last.x, p.y - last.y);
            last = p;
        }
    }
    if (i > 0) figure(length);
}

}  // namespace

namespace {

// The sum of the dashes' and gaps' lengths; 0 when solid.
double PeriodOf(const Stroke& s) { return std::accumulate(s.dashes.begin(), s.dashes.end(), 0.0); }

// The pattern's unit on the destination: a pixel for a cosmetic pen, the
// pen's width in the picture's own units otherwise (then the lengths are
// taken there, untransformed).
Affine DashSpace(const Stroke& s, const Affine& toDest) { return DashesInPixels(s) ? toDest : Affine{}; }
double DashUnit(const Stroke& s) { return DashesInPixels(s) ? 1 : s.width; }

}  // namespace

size_t DashesDrawn(const Path& path, const Stroke& s, const Affine& toDest) {
    const double period = PeriodOf(s) * DashUnit(s);
    if (s.dashes.empty() || !(period > 0)) return 0;
    double repeats = 0;
    ForEachFigureLength(path, DashSpace(s, toDest), [&](double length) { repeats += std::ceil(length / period); });
    const double dashes = repeats * double((s.dashes.size() + 1) / 2);
    return std::isfinite(dashes) ? size_t(std::min(dashes, double(SIZE_MAX / 2))) : SIZE_MAX / 2;
}

namespace {

// The length of the pattern along the path on the destination, on average:
// the path's length there over the times the pattern repeats along it.
double PeriodOnDest(const Path& path, const Stroke& s, const Affine& toDest) {
    double onDest = 0, inUnits = 0;
    ForEachFigureLength(path, toDest, [&](double length) { onDest += length; });
    ForEachFigureLength(path, DashSpace(s, toDest), [&](double length) { inUnits += length; });
    return onDest * PeriodOf(s) * DashUnit(s) / inUnits;
}

// The stroke as it is drawn: no wider than `maxWidth`, and solid when its
// dashes would be too fine to show along the path or its pattern too long.
Stroke Drawable(Stroke s, const Path& path, double maxWidth, const Affine& toDest) {
    s.width = DrawnWidth(s.width, maxWidth);
    const double period = PeriodOf(s);
    const bool tooFine = period > 0 && ((!DashesInPixels(s) && period < kMinDashPeriodInWidths) ||
                                        PeriodOnDest(path, s, toDest) < kMinDashPeriodPixels);
    if (tooFine || s.dashes.size() > kMaxDashEntries) s.dashes.clear();
    return s;
}

// How far, along each axis of the picture, the stroke reaches from its path;
// a cosmetic pen is one pixel of the destination wide.
constexpr double kPenReachInWidths = Picture::kPenReachInWidths;

double MaxPenWidth(const RectD& frame) {
    return kMaxPenWidthInFrames * std::min(std::abs(frame.Width()), std::abs(frame.Height()));
}

std::pair<double, double> ReachOf(const Stroke& s, const Affine& toDest, const RectD& frame) {
    if (!s.cosmetic) return {kPenReachInWidths * s.width, kPenReachInWidths * s.width};
    return {std::min(kPenReachInWidths / std::abs(toDest.m11), std::abs(frame.Width())),
            std::min(kPenReachInWidths / std::abs(toDest.m22), std::abs(frame.Height()))};
}

// The strokes Draw gives a picture's shapes on a destination, shape by shape.
class StrokesAsDrawn {
public:
    StrokesAsDrawn(const RectD& frame, const Affine& toDest) : toDest_(toDest), maxPenWidth_(MaxPenWidth(frame)) {}
    // The stroke of the next shape Draw draws (one with finite points), as
    // drawn: no wider than the picture allows, and solid when its dashes
    // would be too fine to show, its pattern too long, or the drawing's
    // kMaxDashesDrawn used up.
    Stroke Next(const Path& path, const Stroke& stroke) {
        Stroke drawn = Drawable(stroke, path, maxPenWidth_, toDest_);
        const size_t dashes = DashesDrawn(path, drawn, toDest_);
        if (dashes > dashesLeft_)
            drawn.dashes.clear();
        else
            dashesLeft_ -= dashes;
        return drawn;
    }

private:
    Affine toDest_;
    double maxPenWidth_;
    size_t dashesLeft_ = kMaxDashesDrawn;
};

}  // namespace

Affine FrameOnto(const RectD& frame, const RectF& dest) {
    const double sx = dest.width / frame.Width();
    const double sy = dest.height / frame.Height();
    return {sx, 0, 0, sy, dest.x - frame.left * sx, dest.y - frame.top * sy};
}

Affine Picture::FrameTo(const RectF& dest) const { return FrameOnto(frame, dest); }

void Picture::DrawThrough(ShapeCanvas& canvas, const Affine& toDest) const {
    if (!toDest.AllFinite()) return;
    const RectD region = DrawnRegion();
    StrokesAsDrawn strokes(frame, toDest);
    for (const auto& shape : shapes) {
        if (DrawingStopped()) return;
        if (shape.bitmap) {
            // The canvas covers no more of it than the destination shows.
            if (shape.bitmap->AllFinite()) canvas.DrawShape(shape, toDest);
            continue;
        }
        if (!shape.path.AllFinite()) continue;
        Shape line;  // the stroke, when drawn apart
        line.clip = shape.clip;
        if (shape.stroke) line.stroke = strokes.Next(shape.path, *shape.stroke);
        const bool inside = PathInside(shape.path, region);
        if (inside && line.stroke == shape.stroke) {
            canvas.DrawShape(shape, toDest);
            continue;
        }
        // Drawn apart: the fill cut exactly at the region's edges, the stroke
        // cut far enough beyond them that its cut ends stay out of the region.
        if (shape.fill) {
            const Shape area{inside ? shape.path : ClipFill(shape.path, region), shape.fill, std::nullopt, shape.clip};
            if (!area.path.Empty()) canvas.DrawShape(area, toDest);
        }
        if (!line.stroke) continue;
        const auto [reachX, reachY] = ReachOf(*line.stroke, toDest, frame);
        line.path = inside ? shape.path : ClipStroke(shape.path, Grown(region, reachX, reachY));
        if (!line.path.Empty()) canvas.DrawShape(line, toDest);
    }
}

std::shared_ptr<ClipPlan> Picture::SharedClipPlan() const {
    if (!clipPlan) clipPlan = std::make_shared<ClipPlan>(ClipsOf(shapes), InkReach());
    return clipPlan;
}

RectD Picture::DrawnRegion() const {
    return Grown(frame, kMarginInFrames * std::abs(frame.Width()), kMarginInFrames * std::abs(frame.Height()));
}

RectD Picture::InkReach() const {
    double pen = 0;
    RectD reach = DrawnRegion();
    for (const Shape& shape : shapes) {
        if (shape.bitmap && shape.bitmap->AllFinite()) {
            const RectD box = shape.bitmap->Box();
            reach = {std::min(reach.left, box.left), std::min(reach.top, box.top), std::max(reach.right, box.right),
                     std::max(reach.bottom, box.bottom)};
        }
        if (!shape.stroke) continue;
        // A cosmetic pen reaches a few pixels: no more than a frame (ReachOf).
        const double frames = std::max(std::abs(frame.Width()), std::abs(frame.Height()));
        pen = std::max(pen, shape.stroke->cosmetic ? frames : kPenReachInWidths * DrawnWidth(*shape.stroke));
    }
    return Grown(reach, 2 * pen, 2 * pen);
}

namespace {

constexpr RectD kNoBox{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

RectD Union(const RectD& a, const RectD& b) { return Including(Including(a, {b.left, b.top}), {b.right, b.bottom}); }

RectD PointsBox(const Path& path) {
    RectD box = kNoBox;
    for (const PointD& p : path.Points()) box = Including(box, p);
    return box;
}

}  // namespace

RectD Picture::InkBox() const {
    const RectD region = DrawnRegion();
    RectD ink = kNoBox;
    for (const Shape& shape : shapes) {
        if (shape.bitmap) {
            if (shape.bitmap->AllFinite()) ink = Union(ink, shape.bitmap->Box());
            continue;
        }
        if (shape.path.Points().empty() || !shape.path.AllFinite()) continue;
        const RectD points = PointsBox(shape.path);
        // Fills are cut at the region's edges, strokes as far beyond them as they reach.
        const double reach = shape.stroke && !shape.stroke->cosmetic
                                 ? PenReach(DrawnWidth(*shape.stroke), shape.stroke->miterLimit)
                                 : 0;
        ink = Union(ink, Grown(Intersection(points, Grown(region, reach, reach)), reach, reach));
    }
    return ink.left <= ink.right ? ink : RectD{};
}

double Picture::DrawnWidth(const Stroke& stroke) const { return gfx::DrawnWidth(stroke.width, MaxPenWidth(frame)); }

bool Picture::DrawsAsIs(const Shape& shape) const {
    if (shape.bitmap || !shape.path.AllFinite() || !PathInside(shape.path, DrawnRegion())) return false;
    if (!shape.stroke) return true;
    const Stroke& s = *shape.stroke;
    return s.dashes.empty() && s.width >= 0 && s.width <= MaxPenWidth(frame);
}

}  // namespace platform::gfx
