#pragma once
// Coordinates as the metafile's 32-bit fields: values past the range (a far
// point, a huge transform) stop at its ends, and one that is not a number
// gives 0, where a plain conversion would be undefined.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform::gfx::emf {

inline int32_t Saturated(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

}  // namespace platform::gfx::emf
