#include "platform/gfx/qt/qt_clip.h"

#include <QPainter>
#include <QPolygon>

#include <optional>

#include "platform/gfx/path_clip.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

QPainterPath CombinedPaths(const QPainterPath& region, ClipOp op, const QPainterPath& area) {
    switch (op) {
    case ClipOp::And: return region.intersected(area);
    case ClipOp::Or: return region.united(area);
    case ClipOp::Xor: return region.subtracted(area).united(area.subtracted(region));
    case ClipOp::Diff: return region.subtracted(area);
    }
    return region;
}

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
QRegion PixelsOf(const QPainterPath& area) {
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

const ClipAreas::Area& ClipAreas::CutArea(const ClipStep& step) {
    auto [at, added] = areas_.try_emplace(step.KeyOf());
    if (!added) return at->second;
    // Cut where the shapes are, before the moves after the step.
    const RectD box = Moved(region_, {-step.offset.x, -step.offset.y});
    const Path cut = PathInside(*step.area, box) ? *step.area : ClipFill(*step.area, box);
    at->second.cut = Mapped(cut, {1, 0, 0, 1, step.offset.x, step.offset.y});
    at->second.path = ToQPath(at->second.cut, step.rule);
    return at->second;
}

std::optional<QPainterPath> ClipAreas::Combined(const QPainterPath& a, ClipOp op, const QPainterPath& b) {
    if (a.elementCount() + b.elementCount() > kMostCombinedElements) return std::nullopt;
    ++combinations_;
    combinedElements_ += size_t(a.elementCount() + b.elementCount());
    return CombinedPaths(a, op, b);
}

ClipAreas::UpTo ClipAreas::Then(const UpTo& before, const ClipStep& step) {
    UpTo upTo = before;
    if (before.onPixels) return upTo;
    if (step.kind == ClipStep::Kind::Meta) {
        auto meta = std::make_shared<std::vector<std::shared_ptr<const Intersected>>>();
        if (before.meta) *meta = *before.meta;
        if (before.region) meta->push_back(before.region);
        upTo.meta = std::move(meta);
        upTo.region = nullptr;
        return upTo;
    }
    const Area& area = CutArea(step);
    const std::optional<RectD> box = BoxOf(area.cut);
    const bool oneBox = before.region && before.region->box && !before.region->next;
    if (step.op == ClipOp::And && box && oneBox) {
        // Boxes intersected stay one box, set at once.
        const RectD both = Intersection(*before.region->box, *box);
        upTo.region = std::make_shared<const Intersected>(Intersected{ToQPath(BoxPath(both), step.rule), nullptr, both});
        return upTo;
    }
    if (step.op == ClipOp::And || !before.region) {
        upTo.region = std::make_shared<const Intersected>(
            Intersected{area.path, before.region, before.region ? std::nullopt : box});
        return upTo;
    }
    // Other combinations take the clipping region as one path.
    std::optional<QPainterPath> whole = before.region->path;
    for (auto at = before.region->next; at && whole; at = at->next) whole = Combined(*whole, ClipOp::And, at->path);
    if (whole) whole = Combined(*whole, step.op, area.path);
    if (!whole) return {nullptr, nullptr, true};
    upTo.region = std::make_shared<const Intersected>(Intersected{*whole, nullptr, std::nullopt});
    return upTo;
}

ClipAreas::Worked ClipAreas::Of(const Clip& clip) {
    const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return worked_.contains(s.KeyOf()); });
    UpTo upTo = since.known ? worked_.at(since.known->KeyOf()) : UpTo{};
    if (!since.steps.empty()) kept_.push_back(clip);
    for (const ClipStep& step : since.steps) worked_[step.KeyOf()] = upTo = Then(upTo, step);
    Worked worked;
    worked.onPixels = upTo.onPixels;
    if (upTo.meta) worked.lists = *upTo.meta;
    if (upTo.region) worked.lists.push_back(upTo.region);
    return worked;
}

QRegion ClipRows::RowsOf(const ClipStep& step) {
    const QRegion rows = PixelsOf(ToQPath(ShownPart(areas_.AreaOf(step), toDest_, device_), step.rule));
    rects_ += size_t(rows.rectCount());
    return rows;
}

QRegion ClipRows::Of(const Clip& clip) {
    const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return worked_.contains(s.KeyOf()); });
    UpTo upTo = since.known ? worked_.at(since.known->KeyOf()) : UpTo{};
    const QRegion everywhere(device_);
    for (const ClipStep& step : since.steps) {
        if (step.kind == ClipStep::Kind::Meta) {
            const QRegion region = upTo.region.value_or(everywhere);
            upTo.meta = upTo.meta ? upTo.meta->intersected(region) : region;
            upTo.region.reset();
        } else {
            const QRegion area = RowsOf(step);
            upTo.region = upTo.region ? CombinedRows(*upTo.region, step.op, area) : area;
        }
        rects_ += size_t(upTo.region ? upTo.region->rectCount() : 0) + size_t(upTo.meta ? upTo.meta->rectCount() : 0);
        worked_[step.KeyOf()] = upTo;
    }
    const QRegion region = upTo.region.value_or(everywhere);
    return upTo.meta ? upTo.meta->intersected(region) : region;
}

ClipSetter::~ClipSetter() {
    if (set_) painter_.restore();
}

void ClipSetter::Set(const Clip& clip, const QTransform& toDest) {
    const bool unchanged = set_ ? *set_ == clip && toDest == transform_ : clip.IsNone();
    if (!unchanged) {
        if (set_) painter_.restore();
        set_.reset();
        if (!clip.IsNone()) SetOnDevice(clip, toDest);
    }
    painter_.setTransform(toDest);
}

// Clips are set in the device's pixels, cut to the device.
void ClipSetter::SetOnDevice(const Clip& clip, const QTransform& toDest) {
    set_ = clip;
    transform_ = toDest;
    painter_.save();
    painter_.resetTransform();
    const ClipAreas::Worked worked = areas_.Of(clip);
    const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
    if (shownFor_ != toDest) shown_.clear(), rows_.reset(), shownFor_ = toDest;
    if (!worked.onPixels) {
        for (const auto& list : worked.lists)
            for (auto at = list; at; at = at->next) painter_.setClipPath(ShownPath(*at, device), Qt::IntersectClip);
        return;
    }
    if (!rows_) rows_.emplace(areas_, toDest, device);
    painter_.setClipRegion(rows_->Of(clip), Qt::IntersectClip);
}

const QPainterPath& ClipSetter::ShownPath(const ClipAreas::Intersected& path, const QRect& device) {
    auto [at, added] = shown_.try_emplace(&path);
    if (added) {
        at->second = ToQPath(ShownPart(FromQPath(path.path), shownFor_, device), FillRule::NonZero);
        at->second.setFillRule(path.path.fillRule());
    }
    return at->second;
}

}  // namespace platform::gfx
