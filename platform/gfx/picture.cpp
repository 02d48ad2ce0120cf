#include "platform/gfx/picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/gfx/clip_plan.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/path_clip.h"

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

PointD Travel(const Path& path, PointD mostPerSegment) {
    PointD travel;
    const auto& points = path.Points();
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        const size_t count = PointsPerSegment(verb);
        for (size_t k = 0; k < count; ++k, ++i) {
            if (verb == Path::Verb::Move || i == 0) continue;
            travel.x += std::min(std::abs(points[i].x - points[i - 1].x), mostPerSegment.x);
            travel.y += std::min(std::abs(points[i].y - points[i - 1].y), mostPerSegment.y);
        }
    }
    return travel;
}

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

}  // namespace

Affine FrameOnto(const RectD& frame, const RectF& dest) {
    const double sx = dest.width / frame.Width();
    const double sy = dest.height / frame.Height();
    return {sx, 0, 0, sy, dest.x - frame.left * sx, dest.y - frame.top * sy};
}

Affine Picture::FrameTo(const RectF& dest) const { return FrameOnto(frame, dest); }

void Picture::Draw(ShapeCanvas& canvas, const RectF& dest) const {
    const Affine toDest = FrameTo(dest);
    if (!toDest.AllFinite()) return;
    const RectD region = DrawnRegion();
    StrokesAsDrawn strokes(*this, toDest);
    const bool metered = DrawingMetered();
    auto charge = [&](const Shape& shape, const DrawnStroke* drawn) {
        if (metered) ChargeDrawing(CellsOfShapeOn(*this, shape, drawn, toDest, dest.width, dest.height));
    };
    for (const auto& shape : shapes) {
        if (DrawingStopped()) return;
        if (shape.bitmap) {
            charge(shape, nullptr);
            // The canvas covers no more of it than the destination shows.
            if (shape.bitmap->AllFinite()) canvas.DrawShape(shape, toDest);
            continue;
        }
        if (!shape.path.AllFinite()) continue;
        const std::optional<DrawnStroke> drawn =
            shape.stroke ? std::optional(strokes.Next(shape.path, *shape.stroke)) : std::nullopt;
        charge(shape, drawn ? &*drawn : nullptr);
        Shape line;  // the stroke, when drawn apart
        line.clip = shape.clip;
        if (drawn) line.stroke = drawn->stroke;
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

namespace {

// Cutting a segment at a box, a cell or so of work: charged to the drawing
// that cuts its picture, which stops between shapes past its bound.
constexpr double kCellsPerCutSegment = 1;

// Cuts shapes to what of them reaches a box (Picture::PartIn).
class ShapeCutter {
public:
    ShapeCutter(const Picture& picture, const RectD& box, const Affine& toDest)
        : picture_(picture),
          box_(box),
          toDest_(toDest),
          // A curve piece crossing the box's edge is cut no finer than a pixel.
          pixel_(1 / std::max(std::abs(toDest.m11), std::abs(toDest.m22))) {}

    // Whether the shape is cut into two, its fill and its stroke apart.
    bool Splits(const Shape& shape) const {
        return !shape.bitmap && shape.fill && shape.stroke && shape.path.AllFinite() && !PathInside(shape.path, box_);
    }

    // Calls emit(part) for each part of the shape; from a shape that is not
    // const, what is kept as it is is moved.
    template <typename S, typename Emit>
    void Cut(S& shape, Emit&& emit) const {
        auto take = [](auto& kept) {
            if constexpr (std::is_const_v<S>)
                return kept;
            else
                return std::move(kept);
        };
        auto add = [&](Path path, const auto& fill, const auto& stroke) {
            if (!path.Empty()) emit(Shape{std::move(path), fill, stroke, shape.clip});
        };
        if (shape.bitmap) {
            if (auto cut = shape.bitmap->PartIn(box_))
                emit(Shape{{}, {}, {}, shape.clip, std::make_shared<const PlacedBitmap>(std::move(*cut))});
            return;
        }
        if (!shape.path.AllFinite()) return;
        ChargeDrawing(kCellsPerCutSegment * double(shape.path.Verbs().size()));
        if (PathInside(shape.path, box_)) {
            emit(take(shape));
            return;
        }
        if (shape.fill) add(ClipFill(shape.path, box_, pixel_), shape.fill, std::nullopt);
        if (!shape.stroke) return;
        Stroke reaching = *shape.stroke;
        reaching.width = picture_.DrawnWidth(reaching);
        const auto [reachX, reachY] = ReachOf(reaching, toDest_, picture_.frame);
        const RectD grown = Grown(box_, reachX, reachY);
        add(PathInside(shape.path, grown) ? take(shape.path) : ClipStroke(shape.path, grown, pixel_), std::nullopt,
            shape.stroke);
    }

private:
    const Picture& picture_;
    RectD box_;
    Affine toDest_;
    double pixel_;
};

}  // namespace

ClipPlan& Picture::ClipPlanOf() const { return *SharedClipPlan(); }

std::shared_ptr<ClipPlan> Picture::SharedClipPlan() const {
    if (!clipPlan) clipPlan = std::make_shared<ClipPlan>(ClipsOf(shapes), InkReach());
    return clipPlan;
}

// A part keeps the whole picture's plan: its shapes' clips are the same.
Picture Picture::PartIn(const RectD& box, const Affine& toDest) const& {
    const ShapeCutter cutter(*this, box, toDest);
    Picture part{frame, {}, SharedClipPlan()};
    for (const Shape& shape : shapes) {
        if (DrawingStopped()) break;
        cutter.Cut(shape, [&](Shape cut) { part.shapes.push_back(std::move(cut)); });
    }
    return part;
}

Picture Picture::PartIn(const RectD& box, const Affine& toDest) && {
    const ShapeCutter cutter(*this, box, toDest);
    Picture part{frame, {}, SharedClipPlan()};
    // In place, each shape giving at most one, unless one is cut in two.
    const bool inPlace = std::ranges::none_of(shapes, [&](const Shape& s) { return cutter.Splits(s); });
    size_t kept = 0;
    for (Shape& shape : shapes) {
        if (DrawingStopped()) break;
        cutter.Cut(shape, [&](Shape cut) {
            if (inPlace)
                shapes[kept++] = std::move(cut);
            else
                part.shapes.push_back(std::move(cut));
        });
    }
    if (!inPlace) return part;
    shapes.erase(shapes.begin() + ptrdiff_t(kept), shapes.end());
    part.shapes = std::move(shapes);
    return part;
}

StrokesAsDrawn::StrokesAsDrawn(const Picture& picture, const Affine& toDest)
    : toDest_(toDest), maxPenWidth_(MaxPenWidth(picture.frame)) {}

DrawnStroke StrokesAsDrawn::Next(const Path& path, const Stroke& stroke) {
    DrawnStroke drawn{Drawable(stroke, path, maxPenWidth_, toDest_), 0};
    drawn.dashes = DashesDrawn(path, drawn.stroke, toDest_);
    if (drawn.dashes > dashesLeft_) {
        drawn.stroke.dashes.clear();
        drawn.dashes = 0;
    }
    dashesLeft_ -= drawn.dashes;
    return drawn;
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

double Picture::DrawnWidth(const Stroke& stroke) const { return gfx::DrawnWidth(stroke.width, MaxPenWidth(frame)); }

bool Picture::DrawsAsIs(const Shape& shape) const {
    if (shape.bitmap || !shape.path.AllFinite() || !PathInside(shape.path, DrawnRegion())) return false;
    if (!shape.stroke) return true;
    const Stroke& s = *shape.stroke;
    return s.dashes.empty() && s.width >= 0 && s.width <= MaxPenWidth(frame);
}

}  // namespace platform::gfx
