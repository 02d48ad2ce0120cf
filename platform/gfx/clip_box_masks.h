#pragma once
// The pixel route of a picture's clips as the drawing-cost model counts it:
// the walk the Qt back end draws by (pixel_clip_walk.h), run on masks that
// are boxes alone, counting what each step does on a device: the areas
// rasterized, the mask pixels written, and the patch each shape drawn under
// a mask copies and blends.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/clip_plan.h"

namespace platform::gfx {

// How far a drawing reaches round the box of its path: antialiasing colours
// a pixel round the edges, and a pen's miter joins reach half its miter
// limit in pen widths, its caps and round joins less.
inline constexpr double kAntialiasPixels = 2;
inline constexpr double kLeastReachInPenWidths = 3;
inline double PenReach(double width, double miterLimit) {
    return std::max(kLeastReachInPenWidths, miterLimit / 2) * std::max(width, 1.0);
}

// A shape drawn under a clip on pixels: where it may paint, in the
// picture's units, grown by `reach` there and by `pixels` on the device.
// Without a box (a bitmap), anywhere.
struct ShapeUnderMask {
    Clip clip;
    bool setsClip = true;  // the shape drawn before had another clip
    PixelRun run = {};     // the steps that set it, when it does
    std::optional<RectD> ink;
    double reach = 0;
    double pixels = 0;
    int draws = 1;  // a fill and a stroke may be drawn apart
};

// What the pixel route does on a device.
struct PixelClipWork {
    // Of the areas rasterized: their lines, and how far their edges travel
    // in the picture's units (each segment at most a given length).
    double segments = 0;
    PointD travel;
    // Mask pixels made, combined and copied, and blended under masks; of
    // those, the pixels of the patches drawn under masks.
    double maskPixels = 0;
    double patchPixels = 0;
    size_t passes = 0;
    size_t rasterized = 0;
};

// The shape as drawn under the clip, its clip set anew by `run` when
// `setsClip`.
ShapeUnderMask UnderMask(const Shape& shape, bool setsClip, PixelRun run);

// What rasterizing each of a plan's areas costs, worked out once for all
// the walks over the plan: the box of its control points in the picture's
// device space, its lines, and how far its edges travel (each segment
// counted at most `mostPerSegment`).
class ClipAreaCosts {
public:
    struct Area {
        RectD bounds;
        PointD travel;
        double segments = 0;
    };
    ClipAreaCosts(ClipPlan& plan, PointD mostPerSegment) : plan_(plan), most_(mostPerSegment) {}
    ClipPlan& Plan() { return plan_; }
    const Area& Of(size_t area);

private:
    ClipPlan& plan_;
    PointD most_;
    std::unordered_map<size_t, Area> areas_;
};

// The walk of the shapes' clips, in order, on a device `width` by `height`
// pixels that `toDevice` maps the picture onto.
PixelClipWork PixelClipWorkOn(ClipAreaCosts& areas, const std::vector<ShapeUnderMask>& shapes, const Affine& toDevice,
                              double width, double height);
// The same, its areas' costs worked out for this walk alone.
PixelClipWork PixelClipWorkOn(ClipPlan& plan, const std::vector<ShapeUnderMask>& shapes, const Affine& toDevice,
                              double width, double height, PointD mostPerSegment);

}  // namespace platform::gfx
