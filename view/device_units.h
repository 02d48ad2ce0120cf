#pragma once
// Client-pixel values become 32-bit integers: those computed in single
// precision by truncation toward zero, those computed in 64 bits as they
// are; values past the integer range (a letter placed far away by a damaged
// file) stop at its ends.

#include <algorithm>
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

inline int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
