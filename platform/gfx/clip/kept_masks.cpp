/*
 * Places moved areas on a device's grid and keeps, in slots, the places whose masks are held, the
 * least recently used given up first.
 */
#include "platform/gfx/clip/kept_masks.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx {

namespace {

// Far enough that no device sees the area, near enough to round exactly.
constexpr double kFarthestPlace = 1e15;

int64_t GridPlace(double pixels) {
    const double places = pixels * kPlacesPerPixel;
    // Non-finite moves place at zero; finite ones are clamped first so llround stays in range,
    // e.g. 0.3 pixels times 4 is 1.2, place 1.
    return std::isfinite(places) ? std::llround(std::clamp(places, -kFarthestPlace, kFarthestPlace)) : 0;
}

}  // namespace

MaskPlace PlaceOf(const PlacedArea& placed, const Affine& toDevice) {
    const PointD o = placed.offset;
    return {placed.area, GridPlace(toDevice.m11 * o.x + toDevice.m21 * o.y),
            GridPlace(toDevice.m12 * o.x + toDevice.m22 * o.y)};
}

PointD ShiftOf(const MaskPlace& place) {
    return {double(place.x) / kPlacesPerPixel, double(place.y) / kPlacesPerPixel};
}

std::optional<size_t> KeptMasks::Find(const MaskPlace& place) {
    for (size_t slot = 0; slot < count_; ++slot) {
        if (places_[slot] != place) continue;
        used_[slot] = ++clock_;
        return slot;
    }
    return std::nullopt;
}

size_t KeptMasks::Keep(const MaskPlace& place) {
    // While slots remain the next one is filled; once all are full, the slot with the oldest use
    // stamp is reused.
    const size_t slot = count_ < kMostKeptMasks
                            ? count_++
                            : size_t(std::min_element(used_.begin(), used_.end()) - used_.begin());
    places_[slot] = place;
    used_[slot] = ++clock_;
    return slot;
}

}  // namespace platform::gfx
