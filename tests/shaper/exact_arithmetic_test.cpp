// Layout numbers must come out bit for bit: no a * b + c may be fused into
// one rounding, neither in the shaper's code nor in the tests.

#include <gtest/gtest.h>

#include "shaper/pen01_marks.h"

using namespace shaper;

namespace {

TEST(ExactArithmetic, ProductsAndSumsRoundSeparately) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11; fused, the
    // 2^-24 would survive the subtraction.
    volatile float a = 1.0f + 0x1p-12f;
    volatile float c = -(1.0f + 0x1p-11f);
    float product = a * a;
    EXPECT_EQ(a * a + c, 0.0f);
    EXPECT_EQ(product + c, 0.0f);

    volatile double ad = 1.0 + 0x1p-30;
    volatile double cd = -(1.0 + 0x1p-29);
    EXPECT_EQ(ad * ad + cd, 0.0);
}

TEST(ExactArithmetic, MarkFormulasRoundTheProductBeforeTheSum) {
    // y − mh × 2.2 with y equal to the rounded product gives exactly 0.
    const MarkFormula formula{false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false};
    volatile float markHeight = 1.1f;
    volatile float rounded = markHeight * 2.2f;
    EXPECT_EQ(EvaluateMarkFormula(formula, rounded, 0.0f, markHeight), 0.0f);
}

}  // namespace
