#include <gtest/gtest.h>

#include <limits>

#include "document/float_to_int.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Every value that truncates into the range keeps its plain conversion, up
// to the largest float below 2^31; past the range the ends, for NaN 0.
TEST(TruncToInt, ExactInRangeSaturatedOutsideZeroForNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        int32_t expected;
    } floats[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {-0.5f, 0},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {-2147483648.0f, kMin},
        {2147483648.0f, kMax},
        {-2147483904.0f, kMin},
        {3e38f, kMax},
        {-3e38f, kMin},
        {inf, kMax},
        {-inf, kMin},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : floats) EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;
    const struct {
        double value;
        int32_t expected;
    } doubles[] = {
        {2147483647.9, kMax},
        {-2147483648.9, kMin},
        {2147483648.0, kMax},
        {-2147483649.0, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : doubles) EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;
}

}  // namespace
