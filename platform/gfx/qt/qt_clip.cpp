#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>

#include <optional>

#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

QPainterPath Combined(const QPainterPath& region, ClipOp op, const QPainterPath& area) {
    switch (op) {
    case ClipOp::And: return region.intersected(area);
    case ClipOp::Or: return region.united(area);
    case ClipOp::Xor: return region.subtracted(area).united(area.subtracted(region));
    case ClipOp::Diff: return region.subtracted(area);
    }
    return region;
}

}  // namespace

QPainterPath ToQClipPath(const Clip& clip) {
    // Nothing held: everywhere. A step after the start or a meta step is an
    // And, so the clipping region holds an area whenever it is combined.
    std::optional<QPainterPath> meta, region;
    for (const ClipStep& step : clip.Steps()) {
        if (step.kind == ClipStep::Kind::Meta) {
            meta = meta ? meta->intersected(*region) : *region;
            region.reset();
            continue;
        }
        const QPainterPath area = ToQPath(*step.area, step.rule).translated(step.offset.x, step.offset.y);
        region = region ? Combined(*region, step.op, area) : area;
    }
    if (meta && region) return meta->intersected(*region);
    return meta ? *meta : region.value_or(QPainterPath());
}

const QPainterPath* ClipPaths::Of(const Clip& clip) {
    if (clip.IsNone()) return nullptr;
    auto [at, added] = paths_.try_emplace(clip.Id());
    if (added) at->second = {clip, ToQClipPath(clip)};
    return &at->second.second;
}

ClipSetter::~ClipSetter() { Set(nullptr, {}); }

void ClipSetter::Set(const QPainterPath* area, const QTransform& toDest) {
    if (area == set_ && (!area || toDest == transform_)) return;
    if (set_) painter_.restore();
    set_ = area;
    transform_ = toDest;
    if (!area) return;
    painter_.save();
    painter_.setTransform(toDest);
    painter_.setClipPath(*area, Qt::IntersectClip);
}

}  // namespace platform::gfx
