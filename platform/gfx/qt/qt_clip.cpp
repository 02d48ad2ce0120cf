#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>
#include <QPolygon>

#include "platform/gfx/path_clip.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

QRegion CombinedRows(const QRegion& region, ClipOp op, const QRegion& area) {
    switch (op) {
    case ClipOp::And: return region.intersected(area);
    case ClipOp::Or: return region.united(area);
    case ClipOp::Xor: return region.xored(area);
    case ClipOp::Diff: return region.subtracted(area);
    }
    return region;
}

Path Mapped(const Path& path, const Affine& t) {
    Path out;
    ForEachSegment(path, [&](Path::Verb verb, const PointD* p) {
        PointD mapped[3];
        for (size_t k = 0; k < PointsPerSegment(verb); ++k) mapped[k] = t.Map(p[k]);
        ReplaySegment(out, verb, mapped);
    });
    return out;
}

// The pixels whose centres the area holds, its figures joined into one
// polygon through its first point, there and back, so that the joins cancel
// under either fill rule.
QRegion RowsOf(const QPainterPath& area) {
    QPolygon all;
    for (const QPolygonF& figure : area.toSubpathPolygons()) {
        if (figure.isEmpty()) continue;
        const QPolygon points = figure.toPolygon();
        if (all.isEmpty()) all << points.first();
        const QPoint anchor = all.first();
        all << points << points.first() << anchor;
    }
    return all.isEmpty() ? QRegion() : QRegion(all, area.fillRule());
}

}  // namespace

Path ShownPart(const Path& area, const QTransform& toDest, const QRect& device) {
    // A pixel round the device: the cut's edges stay out of sight, whatever the scale.
    constexpr double kPixel = 1;
    const RectD shown{device.left() - kPixel, device.top() - kPixel, device.right() + 1 + kPixel,
                      device.bottom() + 1 + kPixel};
    const Path onDest =
        Mapped(area, {toDest.m11(), toDest.m12(), toDest.m21(), toDest.m22(), toDest.dx(), toDest.dy()});
    return PathInside(onDest, shown) ? onDest : ClipFill(onDest, shown);
}

QPainterPath QtClips::QPathOf(const PlacedArea& placed) {
    const AreaPath area = PathOf(placed.area);
    return ToQPath(*area.path, area.rule).translated(placed.offset.x, placed.offset.y);
}

QtClips::AreaPath QtClips::PathOf(size_t index) {
    const PlanArea& area = plan_->Area(index);
    if (area.kind == PlanArea::Kind::Given || area.kind == PlanArea::Kind::Box) return {&area.path, area.rule};
    if (const auto at = worked_.find(index); at != worked_.end()) return {&at->second.first, at->second.second};
    const QPainterPath left = QPathOf(area.left);
    QPainterPath made;
    switch (area.kind) {
    case PlanArea::Kind::Joined:
        // Two areas parity fills, xor'd: their figures together.
        made = left;
        made.addPath(QPathOf(area.right));
        made.setFillRule(Qt::OddEvenFill);
        break;
    case PlanArea::Kind::Simplified: made = left.simplified(); break;
    default: {
        const QPainterPath right = QPathOf(area.right);
        made = area.op == ClipOp::And ? left.intersected(right)
               : area.op == ClipOp::Or ? left.united(right)
                                       : left.subtracted(right);
    }
    }
    if (area.kind != PlanArea::Kind::Joined) ++booleans_, crossedPairs_ += area.crossedPairs;
    const auto& kept = worked_[index] = {FromQPath(made), made.fillRule() == Qt::OddEvenFill ? FillRule::EvenOdd
                                                                                           : FillRule::NonZero};
    return {&kept.first, kept.second};
}

ClipSetter::~ClipSetter() {
    if (set_) painter_.restore();
}

void ClipSetter::Set(const Clip& clip, const QTransform& toDest) {
    const bool moved = toDest != transform_;
    if (moved) {
        // What was worked out on the device held for the transform before.
        walk_ = PixelWalk(clips_.Plan());
        meta_.reset(), region_.reset();
        transform_ = toDest;
    }
    const bool unchanged = set_ ? *set_ == clip && !moved : clip.IsNone();
    if (!unchanged) {
        if (set_) painter_.restore();
        set_.reset();
        if (!clip.IsNone()) {
            set_ = clip;
            painter_.save();
            painter_.resetTransform();
            const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
            const PlannedClip& planned = clips_.Plan().Of(clip);
            if (planned.onPixels)
                SetOnPixels(clip, device);
            else
                SetOnPaths(planned, device);
        }
    }
    if (set_ && clips_.Plan().Of(*set_).onPixels) ++passes_;  // the shape drawn under it
    painter_.setTransform(toDest);
}

// Clips are set in the device's pixels, cut to the device.
void ClipSetter::SetOnPaths(const PlannedClip& clip, const QRect& device) {
    for (const PlacedArea& placed : clip.intersected) painter_.setClipPath(OnDevice(placed, device), Qt::IntersectClip);
}

QPainterPath ClipSetter::OnDevice(const PlacedArea& placed, const QRect& device) {
    const QtClips::AreaPath area = clips_.PathOf(placed.area);
    const QTransform toDevice = QTransform::fromTranslate(placed.offset.x, placed.offset.y) * transform_;
    return ToQPath(ShownPart(*area.path, toDevice, device), area.rule);
}

QRegion ClipSetter::PixelsOf(const PlacedArea& placed, const QRect& device) { return RowsOf(OnDevice(placed, device)); }

void ClipSetter::SetOnPixels(const Clip& clip, const QRect& device) {
    const PixelRun run = walk_.Next(clip);
    if (!run.fromHeld) meta_.reset(), region_.reset();
    const QRegion everywhere(device);
    for (const PixelStep& step : run.steps) {
        if (step.meta) {
            const QRegion region = region_.value_or(everywhere);
            meta_ = meta_ ? meta_->intersected(region) : region;
            region_.reset();
        } else {
            const QRegion area = PixelsOf(step.area, device);
            region_ = region_ ? CombinedRows(*region_, step.op, area) : area;
        }
        ++passes_;
    }
    const QRegion region = region_.value_or(everywhere);
    painter_.setClipRegion(meta_ ? meta_->intersected(region) : region, Qt::IntersectClip);
    ++passes_;
}

}  // namespace platform::gfx
