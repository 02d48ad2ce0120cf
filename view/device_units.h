#pragma once
// Client-pixel values become 32-bit integers: those computed in single
// precision by truncation toward zero (TruncToInt), those computed in 64 bits
// as they are; values past the integer range (a letter placed far away by a
// damaged file) stop at its ends.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "document/float_to_int.h"

inline int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
