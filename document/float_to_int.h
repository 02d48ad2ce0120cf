#pragma once
// Float values (units, positions, client pixels) become 32-bit integers by
// truncation toward zero, exactly as a plain conversion for every value that
// truncates into the integer range. A plain conversion of any other value is
// undefined; here values past the range (a scale or a position from a
// damaged file) stop at its ends, and a value that is not a number gives 0.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

template <std::floating_point Value>
int32_t TruncToInt(Value value) {
    // 2^31 is exact in float and double; every value strictly between its
    // negation and it truncates into the range.
    constexpr Value kTwoTo31 = 2147483648.0;
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo31) return std::numeric_limits<int32_t>::max();
    if (value <= -kTwoTo31) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
