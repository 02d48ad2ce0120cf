#include "platform/gfx/picture.h"

#include <algorithm>
#include <cmath>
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

// The stroke as it is drawn: no wider than `maxWidth`, and solid when its
// dashes would be too fine to show.
Stroke Drawable(Stroke s, double maxWidth, const Affine& toDest) {
    s.width = std::isnan(s.width) ? maxWidth : std::clamp(s.width, 0.0, maxWidth);
    const bool inPixels = s.cosmetic || s.width == 0;  // the pattern's unit is a pixel, else the width
    const double pixelsPerUnit = inPixels ? 1 : s.width * std::min(std::abs(toDest.m11), std::abs(toDest.m22));
    const double leastPeriod = std::max(kMinDashPeriodPixels / pixelsPerUnit, inPixels ? 0 : kMinDashPeriodInWidths);
    const double period = std::accumulate(s.dashes.begin(), s.dashes.end(), 0.0);
    if (period > 0 && period < leastPeriod) s.dashes.clear();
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
    for (const auto& shape : shapes) {
        if (!shape.path.AllFinite()) continue;
        Shape line;  // the stroke, when drawn apart
        if (shape.stroke) line.stroke = Drawable(*shape.stroke, maxPenWidth, toDest);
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

bool Picture::DrawsAsIs(const Shape& shape) const {
    if (!shape.path.AllFinite() || !PathInside(shape.path, DrawnRegion(frame))) return false;
    if (!shape.stroke) return true;
    const Stroke& s = *shape.stroke;
    return s.dashes.empty() && s.width >= 0 && s.width <= MaxPenWidth(frame);
}

}  // namespace platform::gfx
