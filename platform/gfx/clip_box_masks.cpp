#include "platform/gfx/clip_box_masks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/clip_mask_cost.h"
#include "platform/gfx/path_clip.h"
#include "platform/gfx/pixel_clip_walk.h"

namespace platform::gfx {

namespace {

// The device's pixels, within what its box may hold.
Rect DeviceBox(double width, double height) {
    constexpr double kMost = std::numeric_limits<int32_t>::max();
    return {0, 0, int32_t(std::clamp(std::ceil(std::abs(width)), 0.0, kMost)),
            int32_t(std::clamp(std::ceil(std::abs(height)), 0.0, kMost))};
}

// The box a box maps onto.
constexpr RectD kNoBox{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

RectD Mapped(const RectD& box, const Affine& t) {
    RectD out = kNoBox;
    for (const PointD corner : {PointD{box.left, box.top}, PointD{box.right, box.top}, PointD{box.left, box.bottom},
                                PointD{box.right, box.bottom}})
        out = Including(out, t.Map(corner));
    return out;
}

// Whether the path is one figure of lines outlining a box from its top
// left corner rightwards (its last point back at its first, or closed), as
// a device sets such a path as a clip rectangle (qt/clip_mask.h).
bool IsBoxFromTopLeft(const Path& path) {
    const std::vector<PointD>& p = path.Points();
    const std::vector<Path::Verb>& verbs = path.Verbs();
    const bool back = p.size() == 5 && p[4].x == p[0].x && p[4].y == p[0].y;
    if (!(p.size() == 4 || back) || verbs.front() != Path::Verb::Move) return false;
    for (size_t i = 1; i < verbs.size(); ++i)
        if (verbs[i] != (i < p.size() ? Path::Verb::Line : Path::Verb::Close)) return false;
    return p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[1].y && p[2].y == p[3].y && p[0].x < p[2].x &&
           p[0].y < p[2].y;
}

// The device and a pixel round it, where the device cuts a clip area.
RectD ShownOf(const Rect& device) {
    constexpr double kPixel = 1;
    return Grown({double(device.left), double(device.top), double(device.right), double(device.bottom)}, kPixel, kPixel);
}

bool BoxInside(const RectD& box, const RectD& in) {
    return in.Contains({box.left, box.top}) && in.Contains({box.right, box.bottom});
}

// The path mapped onto the device, moved by `shift` there, and cut to the
// device and a pixel round it, as the device sets a clip area: through one
// transform that moves as the mapping's own move, so that each point, and
// so the cut, is the device's to the last bit.
Path OnDevice(const Path& path, const Affine& toDevice, PointD shift, const Rect& device) {
    const Affine moved{toDevice.m11, toDevice.m12, toDevice.m21, toDevice.m22, toDevice.dx + shift.x, toDevice.dy + shift.y};
    Path mapped;
    ForEachSegment(path, [&](Path::Verb verb, const PointD* p) {
        PointD at[3];
        for (size_t k = 0; k < PointsPerSegment(verb); ++k) at[k] = moved.Map(p[k]);
        ReplaySegment(mapped, verb, at);
    });
    const RectD shown = ShownOf(device);
    return PathInside(mapped, shown) ? mapped : ClipFill(mapped, shown);
}

// Masks that are their boxes, as the Qt back end's coverage masks bound
// them (clip_mask_cost.h), counting the pixels each step writes.
class BoxMasks {
public:
    struct Mask {
        Rect box;
        bool solid = false;
    };
    BoxMasks(ClipAreaCosts& areas, const Affine& toDevice, const Rect& device, PixelClipWork& work)
        : areas_(areas), toDevice_(toDevice), device_(device), work_(work) {}

    Mask OfArea(size_t area, PointD shift) {
        const ClipAreaCosts::Area& a = areas_.Of(area);
        work_.segments += a.segments;
        work_.travel = {work_.travel.x + a.travel.x, work_.travel.y + a.travel.y};
        const RectD mapped = Mapped(a.bounds, toDevice_);
        RectD onDevice{mapped.left + shift.x, mapped.top + shift.y, mapped.right + shift.x, mapped.bottom + shift.y};
        // A box kept upright and still one when cut to the device is a
        // solid mask, holding no pixels.
        const bool upright = toDevice_.m12 == 0 && toDevice_.m21 == 0 && toDevice_.m11 > 0 && toDevice_.m22 > 0;
        const PlanArea& planned = areas_.Plan().Area(area);
        // An area reaching past the device is cut to it first, and its mask
        // holds the box of what is left: none, where the area's points
        // reach the device but the area does not. Charged a pixel round
        // that box, within its points' box, for the rounding of the cut.
        const bool cut = !BoxInside(onDevice, ShownOf(device_));
        if (cut || (upright && planned.box)) {
            const Path shown = OnDevice(planned.path, toDevice_, shift, device_);
            if (upright && IsBoxFromTopLeft(shown))
                return SolidBox({shown.Points()[0].x, shown.Points()[0].y, shown.Points()[2].x, shown.Points()[2].y});
            if (cut) {
                constexpr double kRounding = 1;
                RectD left = kNoBox;
                for (const PointD p : shown.Points()) left = Including(left, p);
                onDevice = shown.Points().empty() ? kNoBox : Intersection(onDevice, Grown(left, kRounding, kRounding));
            }
        }
        const Mask mask{MaskBoxOf(onDevice, device_), false};
        work_.maskPixels += double(MaskPixels(mask.box));
        return mask;
    }
    Mask Combined(ClipOp op, const Mask& a, const Mask& b) {
        const Rect box = CombinedMaskBox(op, a.box, b.box);
        return Copy({box, !box.IsEmpty() && SolidWhenCombined(op, a.solid, a.box, b.solid, b.box, box)});
    }
    Mask Copy(const Mask& mask) {
        if (!mask.solid) work_.maskPixels += double(MaskPixels(mask.box));
        return mask;
    }
    Mask Everywhere() const { return {device_, true}; }
    const Affine& ToDevice() const { return toDevice_; }

    // The patch a shape drawn under the mask copies and blends.
    void DrawUnder(const Mask& mask, const ShapeUnderMask& shape) {
        Rect reach = device_;
        if (shape.ink) {
            const RectD drawn =
                Grown(Mapped(Grown(*shape.ink, shape.reach, shape.reach), toDevice_), shape.pixels, shape.pixels);
            reach = MaskBoxOf(drawn, device_);
        }
        if (mask.solid) return;
        const double patch = double(MaskPixels(CombinedMaskBox(ClipOp::And, reach, mask.box)));
        work_.maskPixels += patch, work_.patchPixels += patch;
    }

private:
    // A box set as a clip rectangle of whole pixels, its edges rounded to
    // the nearest, cut to the device; covering nothing, no solid mask.
    Mask SolidBox(const RectD& box) const {
        const auto nearest = [](double v, int32_t low, int32_t high) {
            return int32_t(std::floor(std::clamp(v, double(low), double(high)) + 0.5));
        };
        const Rect cut{nearest(box.left, device_.left, device_.right), nearest(box.top, device_.top, device_.bottom),
                       nearest(box.right, device_.left, device_.right),
                       nearest(box.bottom, device_.top, device_.bottom)};
        return cut.IsEmpty() ? Mask{} : Mask{cut, true};
    }

    ClipAreaCosts& areas_;
    Affine toDevice_;
    Rect device_;
    PixelClipWork& work_;
};

}  // namespace

ShapeUnderMask UnderMask(const Shape& shape, bool setsClip, PixelRun run) {
    ShapeUnderMask under{shape.clip, setsClip, std::move(run), std::nullopt, 0,
                         kAntialiasPixels, shape.fill && shape.stroke ? 2 : 1};
    if (shape.bitmap || shape.path.Points().empty()) return under;
    RectD box = kNoBox;
    for (const PointD p : shape.path.Points()) box = Including(box, p);
    under.ink = box;
    if (!shape.stroke) return under;
    const Stroke& s = *shape.stroke;
    (s.cosmetic ? under.pixels : under.reach) += PenReach(s.cosmetic ? 1.0 : s.width, s.miterLimit);
    return under;
}

const ClipAreaCosts::Area& ClipAreaCosts::Of(size_t index) {
    auto [at, added] = areas_.try_emplace(index);
    if (!added) return at->second;
    Area& area = at->second;
    area.bounds = kNoBox;
    area.segments = plan_.Area(index).segments;
    plan_.ForEachGivenArea({index, {}}, [&](const Path& given, PointD offset) {
        const PointD travel = RasterizedTravel(given, most_);
        area.travel = {area.travel.x + travel.x, area.travel.y + travel.y};
        for (const PointD p : given.Points()) area.bounds = Including(area.bounds, {p.x + offset.x, p.y + offset.y});
    });
    return area;
}

PixelClipWork PixelClipWorkOn(ClipPlan& plan, const std::vector<ShapeUnderMask>& shapes, const Affine& toDevice,
                              double width, double height, PointD mostPerSegment) {
    ClipAreaCosts areas(plan, mostPerSegment);
    return PixelClipWorkOn(areas, shapes, toDevice, width, height);
}

PixelClipWork PixelClipWorkOn(ClipAreaCosts& areas, const std::vector<ShapeUnderMask>& shapes, const Affine& toDevice,
                              double width, double height) {
    PixelClipWork work;
    BoxMasks masks(areas, toDevice, DeviceBox(width, height), work);
    PixelClipWalk<BoxMasks> walk(areas.Plan(), masks);
    const BoxMasks::Mask* mask = nullptr;
    for (const ShapeUnderMask& shape : shapes) {
        if (shape.setsClip) mask = &walk.Set(shape.run);
        if (!mask) continue;
        for (int i = 0; i < shape.draws; ++i) masks.DrawUnder(*mask, shape);
        work.passes += size_t(shape.draws);
    }
    work.passes += walk.Passes();
    work.rasterized = walk.Rasterized();
    return work;
}

}  // namespace platform::gfx
