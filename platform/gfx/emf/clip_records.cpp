/*
 * Turns clipping records into new Clip values. Each box or region becomes a Path in device units
 * and is combined with the current clip by CombinedByMode, which maps the region modes onto ClipOp
 * and treats copy as a reset followed by an intersection. OffsetClipRgn moves the clip by the
 * mapped step. A non-finite area or offset leaves the clip as it was.
 */
#include "platform/gfx/emf/clip_records.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx::emf {

namespace {

// The logical box's outline in device units.
Path DeviceBox(const RectL& box, const Affine& toDevice) {
    // Each corner is mapped on its own, so a rotating transform gives a parallelogram rather than
    // an axis-aligned box.
    Path path;
    path.MoveTo(toDevice.Map({double(box.left), double(box.top)}));
    path.LineTo(toDevice.Map({double(box.right), double(box.top)}));
    path.LineTo(toDevice.Map({double(box.right), double(box.bottom)}));
    path.LineTo(toDevice.Map({double(box.left), double(box.bottom)}));
    path.Close();
    return path;
}

}  // namespace

Clip CombinedByMode(const Clip& clip, uint32_t mode, Path area, FillRule rule, const RectD& everywhere) {
    // A path with any non-finite coordinate is dropped, and the clip is returned unchanged.
    if (!area.AllFinite()) return clip;
    switch (mode) {
    case kRgnAnd: return clip.Combined(ClipOp::And, std::move(area), rule, everywhere);
    case kRgnOr: return clip.Combined(ClipOp::Or, std::move(area), rule, everywhere);
    case kRgnXor: return clip.Combined(ClipOp::Xor, std::move(area), rule, everywhere);
    case kRgnDiff: return clip.Combined(ClipOp::Diff, std::move(area), rule, everywhere);
    // Copy replaces the clip: it is reset, then intersected with the area.
    case kRgnCopy: return clip.Reset().Combined(ClipOp::And, std::move(area), rule, everywhere);
    default: return clip;
    }
}

Clip ClipAfter(const Clip& clip, const IntersectClipRect& r, const ClipContext& context) {
    return CombinedByMode(clip, kRgnAnd, DeviceBox(r.box, context.toDevice), FillRule::NonZero, context.everywhere);
}

Clip ClipAfter(const Clip& clip, const ExcludeClipRect& r, const ClipContext& context) {
    return CombinedByMode(clip, kRgnDiff, DeviceBox(r.box, context.toDevice), FillRule::NonZero, context.everywhere);
}

Clip ClipAfter(const Clip& clip, const ExtSelectClipRgn& r, const ClipContext& context) {
    // Without region data only the copy mode has an effect, which resets the clip; every other
    // mode leaves it unchanged.
    if (!r.hasRegion) return r.mode == kRgnCopy ? clip.Reset() : clip;
    return CombinedByMode(clip, r.mode, RegionPath(r.rects), FillRule::NonZero, context.everywhere);
}

// The offset is in logical units, as far on the device as the mapping
// takes a step of that size.
Clip ClipAfter(const Clip& clip, const OffsetClipRgn& r, const ClipContext& context) {
    const Affine& t = context.toDevice;
    // The step is mapped by the linear part alone, because a displacement takes no translation.
    // For example, a mapping that scales x by 2 and shifts by 100 turns an offset of (3, 0) into
    // (6, 0).
    const PointD by{t.m11 * r.point.x + t.m21 * r.point.y, t.m12 * r.point.x + t.m22 * r.point.y};
    return std::isfinite(by.x) && std::isfinite(by.y) ? clip.Moved(by) : clip;
}

Path RegionPath(const std::vector<RectL>& rects, PointD offset) {
    Path path;
    for (const RectL& r : rects) {
        // min and max put each rectangle's corners in order, so every figure turns the same way,
        // whichever corners the record gives.
        const double left = std::min(r.left, r.right) + offset.x, right = std::max(r.left, r.right) + offset.x;
        const double top = std::min(r.top, r.bottom) + offset.y, bottom = std::max(r.top, r.bottom) + offset.y;
        path.Append(BoxPath({left, top, right, bottom}));
    }
    return path;
}

}  // namespace platform::gfx::emf
