#pragma once
// The masks of placed clip areas a device keeps on the pixel route
// (clip_plan.h): an area set again at a place it was rasterized at is not
// rasterized again. A moved area is placed on a grid of kPlacesPerPixel
// places a pixel, so a chain that moves one area by less than that before
// every fill rasterizes it once for every place it reaches. The walk over a
// device's masks keeps these books (pixel_clip_walk.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/path.h"

namespace platform::gfx {

inline constexpr double kPlacesPerPixel = 4;
inline constexpr size_t kMostKeptMasks = 8;

// Where an area's mask is rasterized on a device: the area, and its move on
// the device in places of the grid.
struct MaskPlace {
    size_t area = 0;
    int64_t x = 0, y = 0;
    friend bool operator==(const MaskPlace&, const MaskPlace&) = default;
};
// The place of the placed area on a device `toDevice` maps the picture onto:
// its move mapped there, to the nearest place of the grid. An area not moved
// is placed where it is.
MaskPlace PlaceOf(const PlacedArea& placed, const Affine& toDevice);
// The move of a place on the device, in pixels.
PointD ShiftOf(const MaskPlace& place);

// The places whose masks are kept, at most kMostKeptMasks, each in a slot;
// past that the one used least recently gives its slot up.
class KeptMasks {
public:
    // The slot of the place, if kept; it is then the one used last.
    std::optional<size_t> Find(const MaskPlace& place);
    // A slot for the place, which is not kept.
    size_t Keep(const MaskPlace& place);

private:
    std::array<MaskPlace, kMostKeptMasks> places_;
    std::array<uint64_t, kMostKeptMasks> used_{};  // when each slot was last used
    size_t count_ = 0;
    uint64_t clock_ = 0;
};

// A step's area as a run sets it: moved by the run's region, if it has one.
inline PlacedArea PlacedIn(const std::optional<PlacedArea>& region, const PlacedArea& area) {
    return region ? PlacedArea{area.area, {area.offset.x + region->offset.x, area.offset.y + region->offset.y}} : area;
}

}  // namespace platform::gfx
