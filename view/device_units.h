#pragma once
// Client-pixel values computed in single precision become integers by
// truncation toward zero; values past the integer range (a letter placed
// far away by a damaged file) stop at its ends.

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    if (value >= kLargest) return std::numeric_limits<int32_t>::max();
    if (value <= -kLargest) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
