#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>

#include "platform/gfx/clip_box_masks.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/path_clip.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

Affine AffineOf(const QTransform& t) { return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}; }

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

namespace {

// The area as a clip path on the device `toDevice` maps the picture onto,
// cut to the device, moved by `offset` and then, on the device, by `shift`.
QPainterPath OnDevice(QtClips& clips, const PlacedArea& placed, const QTransform& toDevice, const QRect& device,
                      PointD shift = {}) {
    const QtClips::AreaPath area = clips.PathOf(placed.area);
    const QTransform t = QTransform::fromTranslate(placed.offset.x, placed.offset.y) * toDevice *
                         QTransform::fromTranslate(shift.x, shift.y);
    return ToQPath(ShownPart(*area.path, t, device), area.rule);
}

}  // namespace

DeviceMasks::DeviceMasks(QtClips& clips, const QTransform& toDevice, const QRect& device, bool antialiased)
    : clips_(&clips), transform_(toDevice), toDevice_(AffineOf(toDevice)), device_(device), antialiased_(antialiased) {}

// Past the drawing's bound (draw_meter.h) no mask is worked out: the walk
// goes on over empty ones, nothing is drawn under them, and the drawing is thrown away.
ClipMask DeviceMasks::OfArea(size_t area, PointD shift) {
    if (DrawingStopped()) return {};
    ClipMask mask = ClipMask::OfArea(OnDevice(*clips_, {area, {}}, transform_, device_, shift), device_, antialiased_);
    Count(mask.Work());
    return mask;
}

ClipMask DeviceMasks::Combined(ClipOp op, const ClipMask& a, const ClipMask& b) {
    if (DrawingStopped()) return {};
    ClipMask both = a.Combined(op, b);
    Count(both.Work());
    return both;
}

ClipMask DeviceMasks::Copy(const ClipMask& mask) {
    if (DrawingStopped()) return {};
    Count(mask.Work());
    return mask;
}

void DeviceMasks::Count(int64_t maskPixels) {
    work_ += maskPixels;
    ChargeDrawing(kCellsPerMaskPixel * double(maskPixels));
}

ClipSetter::~ClipSetter() {
    if (set_) painter_.restore();
}

void ClipSetter::DropPixels() {
    if (!pixels_) return;
    passes_ += pixels_->walk.Passes(), work_ += pixels_->masks.Work();
    earlierRasterized_ += pixels_->walk.Rasterized();
    pixels_.reset();
}

void ClipSetter::Set(const Clip& clip, const QTransform& toDest) {
    if (toDest != transform_) {
        // What was worked out on the device held for the transform before.
        mask_ = nullptr;
        DropPixels();
        transform_ = toDest;
        scheduler_.Restart();
        if (set_) painter_.restore(), set_.reset();
    }
    const ScheduledClip step = scheduler_.Next(clip);
    if (step.sets) {
        routes_.push_back(step.route);
        if (set_) painter_.restore();
        set_.reset(), mask_ = nullptr;
        if (!clip.IsNone()) {
            set_ = clip;
            painter_.save();
            painter_.resetTransform();
            const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
            if (step.route == ScheduledClip::Route::OnPixels) {
                if (!pixels_) pixels_.emplace(clips_, transform_, device, painter_.testRenderHint(QPainter::Antialiasing));
                mask_ = &pixels_->walk.Set(step.run);
            } else {
                SetOnPaths(clips_.Plan().Of(clip), device);
            }
        }
    }
    painter_.setTransform(toDest);
}

InkBox InkOf(const QPainterPath& path, const QPen* pen) {
    InkBox ink{path.controlPointRect(), 0, kAntialiasPixels};
    if (!pen || pen->style() == Qt::NoPen) return ink;
    (pen->isCosmetic() ? ink.pixels : ink.reach) += PenReach(pen->widthF(), pen->miterLimit());
    return ink;
}

void ClipSetter::Paint(const InkBox& ink, const std::function<void(QPainter&)>& paint) {
    if (!mask_) {
        paint(painter_);
        return;
    }
    ++passes_;
    const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
    QRect reach = device;
    if (ink.box) {
        const QRectF drawn = transform_.mapRect(ink.box->adjusted(-ink.reach, -ink.reach, ink.reach, ink.reach))
                                 .adjusted(-ink.pixels, -ink.pixels, ink.pixels, ink.pixels);
        // Far or undefined boxes reach the whole device.
        if (drawn.isValid() && drawn.intersects(device)) reach = drawn.intersected(device).toAlignedRect();
        else if (drawn.isValid()) return;
    }
    const int64_t patch = DrawUnderMask(painter_, *mask_, reach, [&](QPainter& painter, const QTransform& deviceToPainter) {
        painter.setTransform(transform_ * deviceToPainter);
        paint(painter);
    });
    work_ += patch;
    ChargeDrawing(kCellsPerMaskPixel * kMaskPixelsPerPatchPixel * double(patch));
}

// Clips are set in the device's pixels, cut to the device.
void ClipSetter::SetOnPaths(const PlannedClip& clip, const QRect& device) {
    for (const PlacedArea& placed : clip.intersected)
        painter_.setClipPath(OnDevice(clips_, placed, transform_, device), Qt::IntersectClip);
}

}  // namespace platform::gfx
