#pragma once
// Clips set on a painter as a picture's clip plan sets them (clip_plan.h,
// Qt back end): on paths, each area intersected set on the painter cut to
// the device, an area combined worked out once by a path boolean; on
// pixels, the steps the plan's pixel walk takes applied to coverage masks
// of the device (clip_mask.h), each a pass over its pixels with a check of
// the drawing between them (draw_meter.h), and shapes drawn under the mask.

#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/clip/clip_schedule.h"
#include "platform/gfx/clip/kept_masks.h"
#include "platform/gfx/clip/pixel_clip_walk.h"
#include "platform/gfx/qt/clip_mask.h"

class QPainter;

namespace platform::gfx {

// A picture's clip plan and its areas as worked out for Qt, each once for
// all the clips of one drawing: the plan is shared, the areas worked out
// are the drawing's own.
class QtClips {
public:
    explicit QtClips(std::shared_ptr<ClipPlan> plan) : plan_(std::move(plan)) {}
    QtClips(const QtClips&) = delete;
    QtClips& operator=(const QtClips&) = delete;

    ClipPlan& Plan() { return *plan_; }
    // The plan's area as a path in the picture's device space, and its rule.
    struct AreaPath {
        const Path* path;
        FillRule rule;
    };
    AreaPath PathOf(size_t area);
    // The path booleans done so far.
    size_t PathBooleans() const { return booleans_; }

private:
    QPainterPath QPathOf(const PlacedArea& placed);
    std::shared_ptr<ClipPlan> plan_;
    std::unordered_map<size_t, std::pair<Path, FillRule>> worked_;  // areas made by booleans
    size_t booleans_ = 0;
};

// The area as `toDest` maps it onto a device, cut to the device and a
// margin round it where it reaches far past the device (Qt rasterizes a
// clip's edges for every row they cross, seen or not), whole otherwise. A
// box stays in the order of its corners where `asRectangle` (Qt may set it
// as a clip rectangle, clip_mask.h); else it, and the box a cut leaves of
// another area, goes from its top right corner downwards, which Qt sets as a
// path.
Path ShownPart(const Path& area, const QTransform& toDest, const QRect& device, bool asRectangle);

// How far antialiasing colours pixels round a shape's edges.
inline constexpr double kAntialiasPixels = 2;

// Where a shape may paint: a box in the coordinates of the transform it is
// drawn through, grown by `reach` there and by `pixels` on the device (a
// cosmetic pen, antialiasing). Without a box, anywhere on the device.
struct InkBox {
    std::optional<QRectF> box;
    double reach = 0;
    double pixels = 0;
};
// The ink of a path filled and stroked with `pen` (none: filled only).
InkBox InkOf(const QPainterPath& path, const QPen* pen);

// The masks of clips worked out on a device's pixels (pixel_clip_walk.h),
// on coverage masks of the painter's device.
class DeviceMasks {
public:
    using Mask = ClipMask;
    DeviceMasks(QtClips& clips, const QTransform& toDevice, const QRect& device, bool antialiased);

    Mask OfArea(size_t area, PointD shift);
    Mask Combined(ClipOp op, const Mask& a, const Mask& b);
    Mask Copy(const Mask& mask);
    Mask Everywhere() const { return ClipMask::Everywhere(device_); }
    const Affine& ToDevice() const { return toDevice_; }

private:
    QtClips* clips_;
    QTransform transform_;
    Affine toDevice_;
    QRect device_;
    bool antialiased_;
};

// Sets a clip on the painter, over whatever clip the painter had, only when
// it or the transform differs from what was set last, and lifts it when
// done; what is drawn under it is drawn through Paint. What it sets, and
// how, is the clip schedule's (clip_schedule.h).
class ClipSetter {
public:
    ClipSetter(QPainter& painter, QtClips& clips) : painter_(painter), clips_(clips), scheduler_(clips.Plan()) {}
    ~ClipSetter();
    ClipSetter(const ClipSetter&) = delete;
    ClipSetter& operator=(const ClipSetter&) = delete;

    // Clips to the clip (none: no clip) mapped by `toDest`, and leaves the
    // painter's transform `toDest`.
    void Set(const Clip& clip, const QTransform& toDest);
    // Calls paint(painter) to paint under the clip set, the painter's
    // transform that clip's (or one that follows it onto a part of the
    // device). `ink` bounds where it paints: under a mask only that patch of
    // the device is copied and blended.
    void Paint(const InkBox& ink, const std::function<void(QPainter&)>& paint);
    // The areas' masks rasterized so far (kept_masks.h).
    size_t MasksRasterized() const { return earlierRasterized_ + (pixels_ ? pixels_->walk.Rasterized() : 0); }

private:
    // The masks on this device and transform, and the walk over them.
    struct OnPixels {
        OnPixels(QtClips& clips, const QTransform& toDevice, const QRect& device, bool antialiased)
            : masks(clips, toDevice, device, antialiased), walk(clips.Plan(), masks) {}
        DeviceMasks masks;
        PixelClipWalk<DeviceMasks> walk;
    };
    void SetOnPaths(const PlannedClip& clip, const QRect& device);
    // Forgets what the pixel route held for the transform before.
    void DropPixels();
    QPainter& painter_;
    QtClips& clips_;
    std::optional<OnPixels> pixels_;
    const ClipMask* mask_ = nullptr;  // the clip set, on pixels
    std::optional<Clip> set_;
    ClipScheduler scheduler_;
    QTransform transform_;
    // The masks rasterized on transforms before this one.
    size_t earlierRasterized_ = 0;
};

}  // namespace platform::gfx
