#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>

#include "platform/gfx/draw_meter.h"
#include "platform/gfx/path_clip.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

Affine AffineOf(const QTransform& t) { return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}; }

// The mask in a slot of kept masks, the slot made if new.
ClipMask& Kept(std::vector<ClipMask>& masks, size_t slot) {
    if (slot >= masks.size()) masks.resize(slot + 1);
    return masks[slot];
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
        kept_ = {}, keptMasks_.clear();
        keptRegions_ = {}, keptRegionMasks_.clear();
        transform_ = toDest;
    }
    const bool unchanged = set_ ? *set_ == clip && !moved : clip.IsNone();
    if (!unchanged) {
        if (set_) painter_.restore();
        set_.reset(), mask_.reset();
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
    painter_.setTransform(toDest);
}

void ClipSetter::Paint(const std::function<void(QPainter&)>& paint) {
    if (!mask_) {
        paint(painter_);
        return;
    }
    ++passes_;
    const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
    work_ += DrawUnderMask(painter_, *mask_, device, [&](QPainter& painter, const QTransform& deviceToPainter) {
        painter.setTransform(transform_ * deviceToPainter);
        paint(painter);
    });
}

// Clips are set in the device's pixels, cut to the device.
void ClipSetter::SetOnPaths(const PlannedClip& clip, const QRect& device) {
    for (const PlacedArea& placed : clip.intersected) painter_.setClipPath(OnDevice(placed, device), Qt::IntersectClip);
}

QPainterPath ClipSetter::OnDevice(const PlacedArea& placed, const QRect& device, PointD shift) {
    const QtClips::AreaPath area = clips_.PathOf(placed.area);
    const QTransform toDevice = QTransform::fromTranslate(placed.offset.x, placed.offset.y) * transform_ *
                                QTransform::fromTranslate(shift.x, shift.y);
    return ToQPath(ShownPart(*area.path, toDevice, device), area.rule);
}

const ClipMask& ClipSetter::MaskOf(const PlacedArea& placed, const QRect& device) {
    const MaskPlace place = PlaceOf(placed, AffineOf(transform_));
    if (const auto slot = kept_.Find(place)) return keptMasks_[*slot];
    ClipMask& mask = Kept(keptMasks_, kept_.Keep(place));
    mask = ClipMask::OfArea(OnDevice({placed.area, {}}, device, ShiftOf(place)), device,
                            painter_.testRenderHint(QPainter::Antialiasing));
    work_ += mask.Work();
    ++rasterized_;
    return mask;
}

void ClipSetter::SetOnPixels(const Clip& clip, const QRect& device) {
    const PixelRun run = walk_.Next(clip);
    if (!run.fromHeld) region_.reset();
    if (!run.fromHeld && !run.region) meta_.reset();
    auto met = [&](const ClipMask& a, const std::optional<ClipMask>& b) {
        if (!b) return a;
        ClipMask both = a.Combined(ClipOp::And, *b);
        work_ += both.Work();
        return both;
    };
    const std::optional<MaskPlace> moved =
        run.region ? std::optional(PlaceOf(*run.region, AffineOf(transform_))) : std::nullopt;
    if (const auto slot = moved ? keptRegions_.Find(*moved) : std::nullopt) {
        region_ = keptRegionMasks_[*slot];
        work_ += region_->Work();
    } else {
        for (const PixelStep& step : run.steps) {
            if (DrawingStopped()) return;  // what is drawn under this clip is not drawn (draw_meter.h)
            if (!step.meta) {
                Combine(step.op, MaskOf(PlacedIn(run.region, step.area), device));
                continue;
            }
            meta_ = met(region_.value_or(ClipMask::Everywhere(device)), meta_);
            region_.reset();
        }
        if (moved && region_) Kept(keptRegionMasks_, keptRegions_.Keep(*moved)) = *region_;
    }
    mask_ = met(region_.value_or(ClipMask::Everywhere(device)), meta_);
    passes_ += size_t(run.Passes());
}

void ClipSetter::Combine(ClipOp op, const ClipMask& area) {
    region_ = region_ ? region_->Combined(op, area) : area;
    work_ += region_->Work();
}

}  // namespace platform::gfx
