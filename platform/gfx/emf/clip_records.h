#pragma once
// What the clipping records and the region records make of a device
// context's clip and of regions: areas in device units, combined by the
// format's region modes. Regions are rectangles in device units, right and
// bottom edges excluded.

#include <vector>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

// What the clipping records read besides the clip itself.
struct ClipContext {
    Affine toDevice;     // logical to device units
    RectD everywhere;    // a box holding whatever the picture draws
};

// The clip combined with an area by a region mode (kRgnAnd .. kRgnCopy); an
// unknown mode leaves the clip as it is.
Clip CombinedByMode(const Clip& clip, uint32_t mode, Path area, FillRule rule, const RectD& everywhere);

Clip ClipAfter(const Clip& clip, const IntersectClipRect& r, const ClipContext& context);
Clip ClipAfter(const Clip& clip, const ExcludeClipRect& r, const ClipContext& context);
Clip ClipAfter(const Clip& clip, const ExtSelectClipRgn& r, const ClipContext& context);
Clip ClipAfter(const Clip& clip, const OffsetClipRgn& r, const ClipContext& context);

// The region's rectangles as figures, all turning one way, so that either
// fill rule fills their union.
Path RegionPath(const std::vector<RectL>& rects, PointD offset = {});

}  // namespace platform::gfx::emf
