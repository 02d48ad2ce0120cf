#include "platform/gfx/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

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

RectD Grown(const RectD& r, double dx, double dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }

// The frame and its margin: what of the shapes is drawn as they are.
RectD DrawnRegion(const RectD& frame) {
    return Grown(frame, kMarginInFrames * std::abs(frame.Width()), kMarginInFrames * std::abs(frame.Height()));
}

// The length of the path's lines and control polygons on the destination: at
// least as long as what is drawn.
double LengthOnDest(const Path& path, const Affine& toDest) {
    double length = 0;
    PointD last{};
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        const size_t count = PointsPerSegment(verb);
        for (size_t k = 0; k < count; ++k, ++i) {
            const PointD p = toDest.Map(path.Points()[i]);
            if (verb != Path::Verb::Move) length += std::hypot(p.x - last.x, p.y - last.y);
            last = p;
        }
    }
    return length;
}

// Whether the stroke's dash pattern is measured in pixels (cosmetic and
// zero-width pens) rather than in pen widths.
bool DashesInPixels(const Stroke& s) { return s.cosmetic || s.width == 0; }

// A stroke's width as it is drawn: a width that is not a number draws as
// wide as a pen may be.
double DrawnWidth(double width, double maxWidth) {
    return std::isnan(width) ? maxWidth : std::clamp(width, 0.0, maxWidth);
}

// The path's lines and curves.
size_t Segments(const Path& path) {
    const auto& verbs = path.Verbs();
    return size_t(std::count_if(verbs.begin(), verbs.end(),
                                [](Path::Verb v) { return v == Path::Verb::Line || v == Path::Verb::Cubic; }));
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

Path Thinned(const Path& path, size_t step) {
    Path thin;
    const auto& points = path.Points();
    const auto& verbs = path.Verbs();
    size_t i = 0, sinceKept = 0;
    for (size_t v = 0; v < verbs.size(); ++v) {
        const Path::Verb verb = verbs[v];
        if (verb == Path::Verb::Close) {
            thin.Close();
            continue;
        }
        i += PointsPerSegment(verb);
        const PointD end = points[i - 1];
        if (verb == Path::Verb::Move) {
            thin.MoveTo(end), sinceKept = 0;
            continue;
        }
        const bool figureEnds =
            v + 1 == verbs.size() || (verbs[v + 1] != Path::Verb::Line && verbs[v + 1] != Path::Verb::Cubic);
        if (++sinceKept >= step || figureEnds) thin.LineTo(end), sinceKept = 0;
    }
    return thin;
}

size_t ThinningStep(double travel) {
    if (!(travel > kMaxRowCrossings)) return 1;
    return std::isfinite(travel) ? size_t(std::ceil(travel / kMaxRowCrossings)) : SIZE_MAX;
}

size_t DashesDrawn(const Path& path, const Stroke& s, const Affine& toDest) {
    const double period = std::accumulate(s.dashes.begin(), s.dashes.end(), 0.0);
    if (s.dashes.empty() || !(period > 0)) return 0;
    const double pixelsPerUnit = DashesInPixels(s) ? 1 : s.width * toDest.LengthScale();
    const double repeats = LengthOnDest(path, toDest) / (period * pixelsPerUnit);
    const double dashes = std::ceil(repeats) * double((s.dashes.size() + 1) / 2);
    return std::isfinite(dashes) ? size_t(std::min(dashes, double(SIZE_MAX / 2))) : SIZE_MAX / 2;
}

namespace {

// The stroke as it is drawn: no wider than `maxWidth`, and solid when its
// dashes would be too fine to show or its pattern too long.
Stroke Drawable(Stroke s, double maxWidth, const Affine& toDest) {
    s.width = DrawnWidth(s.width, maxWidth);
    const bool inPixels = DashesInPixels(s);
    const double pixelsPerUnit = inPixels ? 1 : s.width * std::min(std::abs(toDest.m11), std::abs(toDest.m22));
    const double leastPeriod = std::max(kMinDashPeriodPixels / pixelsPerUnit, inPixels ? 0 : kMinDashPeriodInWidths);
    const double period = std::accumulate(s.dashes.begin(), s.dashes.end(), 0.0);
    if ((period > 0 && period < leastPeriod) || s.dashes.size() > kMaxDashEntries) s.dashes.clear();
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
    const RectD region = DrawnRegion(frame);
    const double maxPenWidth = MaxPenWidth(frame);
    size_t dashesLeft = kMaxDashesDrawn;
    const size_t thinningStep = ThinningStep(Crossings(EdgeTravel(), toDest));
    for (const auto& original : shapes) {
        if (!original.path.AllFinite()) continue;
        const Shape thinned =
            thinningStep > 1 ? Shape{Thinned(original.path, thinningStep), original.fill, original.stroke} : Shape{};
        const Shape& shape = thinningStep > 1 ? thinned : original;
        Shape line;  // the stroke, when drawn apart
        if (shape.stroke) {
            line.stroke = Drawable(*shape.stroke, maxPenWidth, toDest);
            const size_t dashes = DashesDrawn(shape.path, *line.stroke, toDest);
            if (dashes > dashesLeft) line.stroke->dashes.clear();
            else dashesLeft -= dashes;
        }
        const bool inside = PathInside(shape.path, region);
        if (inside && line.stroke == shape.stroke) {
            canvas.DrawShape(shape, toDest);
            continue;
        }
        // Drawn apart: the fill cut exactly at the region's edges, the stroke
        // cut far enough beyond them that its cut ends stay out of the region.
        if (shape.fill) {
            const Shape area{inside ? shape.path : ClipFill(shape.path, region), shape.fill, std::nullopt};
            if (!area.path.Empty()) canvas.DrawShape(area, toDest);
        }
        if (!line.stroke) continue;
        const auto [reachX, reachY] = ReachOf(*line.stroke, toDest, frame);
        line.path = inside ? shape.path : ClipStroke(shape.path, Grown(region, reachX, reachY));
        if (!line.path.Empty()) canvas.DrawShape(line, toDest);
    }
}

PointD Picture::EdgeTravel() const {
    const RectD region = DrawnRegion(frame);
    const PointD mostPerSegment{std::abs(region.Width()), std::abs(region.Height())};
    PointD travel;
    for (const auto& shape : shapes) {
        const PointD path = Travel(shape.path, mostPerSegment);
        if (shape.fill) travel.y += path.y;
        if (!shape.stroke) continue;
        const double width = shape.stroke->cosmetic ? 0 : DrawnWidth(shape.stroke->width, MaxPenWidth(frame));
        travel.x += path.x;
        travel.y += path.y + kOutlineRowsPerSegmentInWidths * width * double(Segments(shape.path));
    }
    return travel;
}

bool Picture::DrawsAsIs(const Shape& shape) const {
    if (!shape.path.AllFinite() || !PathInside(shape.path, DrawnRegion(frame))) return false;
    if (!shape.stroke) return true;
    const Stroke& s = *shape.stroke;
    return s.dashes.empty() && s.width >= 0 && s.width <= MaxPenWidth(frame);
}

}  // namespace platform::gfx
