#include "platform/gfx/compact_picture.h"

#include <algorithm>
#include <limits>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/draw_model.h"

namespace platform::gfx {

namespace {

PointF Single(PointD p) { return {float(p.x), float(p.y)}; }

// Runs never reach back into the shape before, which may end with a run of
// the same verb (a move, say, that the next shape starts with).
void AddRun(std::vector<CompactPicture::Run>& runs, size_t shapeStart, Path::Verb verb) {
    if (runs.size() > shapeStart && runs.back().verb == verb) {
        ++runs.back().count;
        return;
    }
    runs.push_back({verb, 1});
}

RectD BoxOf(const std::vector<PointF>& points, double reach) {
    constexpr double kHuge = std::numeric_limits<double>::infinity();
    RectD box{kHuge, kHuge, -kHuge, -kHuge};
    for (const PointF& p : points) {
        box.left = std::min(box.left, double(p.x)), box.right = std::max(box.right, double(p.x));
        box.top = std::min(box.top, double(p.y)), box.bottom = std::max(box.bottom, double(p.y));
    }
    if (points.empty()) return {};
    return {box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
}

}  // namespace

std::optional<CompactPicture> CompactPicture::From(const Picture& picture) {
    CompactPicture compact;
    compact.frame = picture.frame;
    compact.parts.reserve(picture.shapes.size());
    double reach = 0;
    for (const Shape& shape : picture.shapes) {
        if (!picture.DrawsAsIs(shape)) return std::nullopt;
        const size_t shapeStart = compact.runs.size();
        for (Path::Verb verb : shape.path.Verbs()) AddRun(compact.runs, shapeStart, verb);
        for (PointD p : shape.path.Points()) compact.points.push_back(Single(p));
        compact.parts.push_back({uint32_t(compact.runs.size()), uint32_t(compact.points.size()), shape.fill,
                                 shape.stroke, shape.clip});
        if (shape.stroke && shape.stroke->cosmetic) compact.cosmeticStrokes = true;
        if (shape.stroke && !shape.stroke->cosmetic)
            reach = std::max(reach, Picture::kPenReachInWidths * shape.stroke->width);
    }
    compact.cost = DrawCost(picture);
    compact.clipPlan = picture.SharedClipPlan();
    ForEachClipAreaSet(picture.shapes, *compact.clipPlan, [&](const Path& area, PointD offset, double times) {
        compact.clipAreas.push_back({&area, offset, times});
    });
    // Glyphs are loaded on threads of their own and drawn on another.
    compact.clipPlan->HandOn();
    compact.runs.shrink_to_fit();
    compact.points.shrink_to_fit();
    compact.inkBox = BoxOf(compact.points, reach);
    return compact;
}

BandCells CompactPicture::BandWalkOn(const Affine& toDest, double cells, double rows) const {
    BandWalk walk(toDest, cells, rows, Picture{frame, {}}.DrawnRegion());
    for (size_t i = 0; i < parts.size(); ++i) {
        walk.BeginShape(parts[i].fill.has_value(), parts[i].stroke.has_value());
        ForEachSegment(i, [&](Path::Verb verb, const PointF* p) { ReplaySegment(walk, verb, p); });
    }
    for (const auto& [area, offset, times] : clipAreas) walk.AddClipArea(*area, offset, times);
    return walk.Cells();
}

Picture CompactPicture::ToPicture() const {
    Picture picture{frame, {}, clipPlan};
    picture.shapes.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        Shape shape{{}, parts[i].fill, parts[i].stroke, parts[i].clip};
        const size_t runStart = i == 0 ? 0 : parts[i - 1].runEnd, pointStart = i == 0 ? 0 : parts[i - 1].pointEnd;
        size_t verbs = 0;
        for (size_t run = runStart; run < parts[i].runEnd; ++run) verbs += runs[run].count;
        shape.path.Reserve(verbs, parts[i].pointEnd - pointStart);
        ForEachSegment(i, [&](Path::Verb verb, const PointF* p) { ReplaySegment(shape.path, verb, p); });
        picture.shapes.push_back(std::move(shape));
    }
    return picture;
}

}  // namespace platform::gfx
