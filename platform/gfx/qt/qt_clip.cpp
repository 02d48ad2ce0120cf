#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>

#include <algorithm>

#include "platform/gfx/draw_meter.h"
#include "platform/gfx/clip/path_clip.h"
#include "platform/gfx/picture.h"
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

// An area within this many device sizes of the device on every side is
// handed to Qt uncut: the same area on any device, so that drawings of
// neighbouring parts of a picture meet exactly. One reaching farther is cut
// (Qt rasterizes a clip's edges for every row they cross, seen or not), a
// margin round the device that holds the pieces of curves the cut makes
// lines of (kCurveTolerance of the box cut to).
constexpr double kUncutReachInDevices = 4;
constexpr double kCutMarginPixels = 1;
constexpr double kCutMarginPerPixel = 1.0 / 1024;

// A box cut with its corners in the order they were.
Path ClampedBox(const Path& box, const RectD& to) {
    Path out;
    ForEachSegment(box, [&](Path::Verb verb, const PointD* p) {
        if (verb == Path::Verb::Close) return out.Close();
        const PointD at{std::clamp(p[0].x, to.left, to.right), std::clamp(p[0].y, to.top, to.bottom)};
        ReplaySegment(out, verb, &at);
    });
    return out;
}

// The box from its top right corner downwards: Qt sets it as a path.
Path Downwards(const RectD& box) {
    Path path;
    path.MoveTo({box.right, box.top});
    path.LineTo({box.right, box.bottom});
    path.LineTo({box.left, box.bottom});
    path.LineTo({box.left, box.top});
    path.Close();
    return path;
}

}  // namespace

Path ShownPart(const Path& area, const QTransform& toDest, const QRect& device, bool asRectangle) {
    const RectD on{double(device.left()), double(device.top()), double(device.right() + 1), double(device.bottom() + 1)};
    const double size = std::max(on.Width(), on.Height());
    const Path onDest = Mapped(area, AffineOf(toDest));
    const bool far = !PathInside(onDest, Grown(on, kUncutReachInDevices * size, kUncutReachInDevices * size));
    const double margin = kCutMarginPixels + kCutMarginPerPixel * size;
    const RectD shown = Grown(on, margin, margin);
    const Path cut = !far ? onDest : BoxOf(onDest) ? ClampedBox(onDest, shown) : ClipFill(onDest, shown);
    const std::optional<RectD> box = BoxOf(cut);
    return box && !(asRectangle && BoxOf(onDest)) ? Downwards(*box) : cut;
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
    if (area.kind != PlanArea::Kind::Joined) ++booleans_;
    const auto& kept = worked_[index] = {FromQPath(made), made.fillRule() == Qt::OddEvenFill ? FillRule::EvenOdd
                                                                                           : FillRule::NonZero};
    return {&kept.first, kept.second};
}

namespace {

// The area as a clip path on the device `toDevice` maps the picture onto
// (ShownPart), moved by `offset` and then, on the device, by `shift`.
QPainterPath OnDevice(QtClips& clips, const PlacedArea& placed, const QTransform& toDevice, const QRect& device,
                      bool asRectangle, PointD shift = {}) {
    const QtClips::AreaPath area = clips.PathOf(placed.area);
    const QTransform t = QTransform::fromTranslate(placed.offset.x, placed.offset.y) * toDevice *
                         QTransform::fromTranslate(shift.x, shift.y);
    return ToQPath(ShownPart(*area.path, t, device, asRectangle), area.rule);
}

}  // namespace

DeviceMasks::DeviceMasks(QtClips& clips, const QTransform& toDevice, const QRect& device, bool antialiased)
    : clips_(&clips), transform_(toDevice), toDevice_(AffineOf(toDevice)), device_(device), antialiased_(antialiased) {}

// Once the drawing stops (draw_meter.h) no mask is worked out: the walk
// goes on over empty ones, nothing is drawn under them, and the drawing is
// thrown away.
ClipMask DeviceMasks::OfArea(size_t area, PointD shift) {
    if (DrawingStopped()) return {};
    return ClipMask::OfArea(OnDevice(*clips_, {area, {}}, transform_, device_, true, shift), device_, antialiased_);
}

ClipMask DeviceMasks::Combined(ClipOp op, const ClipMask& a, const ClipMask& b) {
    if (DrawingStopped()) return {};
    return a.Combined(op, b);
}

ClipMask DeviceMasks::Copy(const ClipMask& mask) {
    if (DrawingStopped()) return {};
    return mask;
}

ClipSetter::~ClipSetter() {
    if (set_) painter_.restore();
}

void ClipSetter::DropPixels() {
    if (!pixels_) return;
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

// A pen thinner than a unit of the transform draws at least a unit wide.
InkBox InkOf(const QPainterPath& path, const QPen* pen) {
    InkBox ink{path.controlPointRect(), 0, kAntialiasPixels};
    if (!pen || pen->style() == Qt::NoPen) return ink;
    (pen->isCosmetic() ? ink.pixels : ink.reach) += PenReach(std::max(pen->widthF(), 1.0), pen->miterLimit());
    return ink;
}

void ClipSetter::Paint(const InkBox& ink, const std::function<void(QPainter&)>& paint) {
    if (!mask_) {
        paint(painter_);
        return;
    }
    const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
    QRect reach = device;
    if (ink.box) {
        const QRectF drawn = transform_.mapRect(ink.box->adjusted(-ink.reach, -ink.reach, ink.reach, ink.reach))
                                 .adjusted(-ink.pixels, -ink.pixels, ink.pixels, ink.pixels);
        // Far or undefined boxes reach the whole device.
        if (drawn.isValid() && drawn.intersects(device)) reach = drawn.intersected(device).toAlignedRect();
        else if (drawn.isValid()) return;
    }
    DrawUnderMask(painter_, *mask_, reach, [&](QPainter& painter, const QTransform& deviceToPainter) {
        painter.setTransform(transform_ * deviceToPainter);
        paint(painter);
    });
}

// Clips are set in the device's pixels. Qt sets a box as a clip rectangle
// while the clip before it is one (whole pixels, clip_mask.h), and any other
// area as a path; but it also takes a path that covers whole rows of the
// device alike for a rectangle, which would make what follows depend on the
// device. So a box is set as a rectangle only while every area set before
// it was.
void ClipSetter::SetOnPaths(const PlannedClip& clip, const QRect& device) {
    bool rectangles = true;
    for (const PlacedArea& placed : clip.intersected) {
        const QPainterPath path = OnDevice(clips_, placed, transform_, device, rectangles);
        rectangles = rectangles && SetAsClipRectangle(path, device);
        painter_.setClipPath(path, Qt::IntersectClip);
    }
}

}  // namespace platform::gfx
