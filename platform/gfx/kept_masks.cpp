/*
 * Decides which areas in a list need rasterizing. Areas whose area and device offset match, once
 * rounded to kPlacesPerPixel steps per pixel, share one mask, so only the first is rasterized.
 * KeptMasks keeps up to kMostKeptMasks places, replacing the least recently used. Lists longer
 * than kMostPlacesBooked rasterize every area.
 */
#include "platform/gfx/kept_masks.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx {

namespace {

// Far enough that no device sees the area, near enough to round exactly.
constexpr double kFarthestPlace = 1e15;

int64_t GridPlace(double pixels) {
    const double places = pixels * kPlacesPerPixel;
    // A non-finite value becomes 0, and clamping before llround keeps the result within int64.
    return std::isfinite(places) ? std::llround(std::clamp(places, -kFarthestPlace, kFarthestPlace)) : 0;
}

}  // namespace

// Only the linear part maps the offset; dx and dy are left out.
MaskPlace PlaceOf(const PlacedArea& placed, const Affine& toDevice) {
    const PointD o = placed.offset;
    return {placed.area, GridPlace(toDevice.m11 * o.x + toDevice.m21 * o.y),
            GridPlace(toDevice.m12 * o.x + toDevice.m22 * o.y)};
}

// Undoes the grid rounding, giving the shift in pixels.
PointD ShiftOf(const MaskPlace& place) {
    return {double(place.x) / kPlacesPerPixel, double(place.y) / kPlacesPerPixel};
}

std::optional<size_t> KeptMasks::Find(const MaskPlace& place) {
    const auto at = std::find(places_.begin(), places_.end(), place);
    if (at == places_.end()) return std::nullopt;
    const auto slot = size_t(at - places_.begin());
    // Bumping the clock marks the slot as most recently used.
    used_[slot] = ++clock_;
    return slot;
}

size_t KeptMasks::Keep(const MaskPlace& place) {
    size_t slot = places_.size();
    if (slot < kMostKeptMasks) {
        places_.push_back(place), used_.push_back(0);
    } else {
        // The smallest stamp is the slot least recently found or kept.
        slot = size_t(std::min_element(used_.begin(), used_.end()) - used_.begin());
        places_[slot] = place;
    }
    used_[slot] = ++clock_;
    return slot;
}

void ForEachRasterized(const std::vector<PlacedArea>& areas, const Affine& toDevice,
                       const std::function<void(size_t)>& rasterized) {
    const bool booked = areas.size() <= kMostPlacesBooked;
    KeptMasks kept;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (!booked) {
            rasterized(i);
            continue;
        }
        const MaskPlace place = PlaceOf(areas[i], toDevice);
        // A place not yet kept is recorded and rasterized. A repeat of a kept place is skipped.
        if (!kept.Find(place)) kept.Keep(place), rasterized(i);
    }
}

}  // namespace platform::gfx
