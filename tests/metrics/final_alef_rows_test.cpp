// The final alef rows that go with our own glyph images take after the ones
// written out in full (pen 01's ealef_haa and ealef_la, pen 10's f10_ealef_01
// and f10_ealef_la): the letter before joins the alef at the foot of its
// stem, and pen 01's stem stands at least as tall as ealef_haa's.

#include <gtest/gtest.h>

#include <span>

#include "metrics/glyph_metrics.h"

namespace {

constexpr int kPen01FinalAlefs[] = {116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131};
constexpr int kPen10FinalAlefs[] = {3191, 3192, 3193, 3194, 3195, 3196, 3197, 3198, 3199};
// The lowest share of the box's height at which a row written in full has its
// exit point (f10_ealef_01: 318.36 of 362.834).
constexpr float kFootShare = 0.85f;
constexpr float kEalefHaaHeight = 521.575f;

TEST(FinalAlefRows, TheLetterBeforeJoinsAtTheFootOfTheStem) {
    for (std::span<const int> keys : {std::span<const int>(kPen01FinalAlefs), std::span<const int>(kPen10FinalAlefs)})
        for (int key : keys) {
            const GlyphMetrics m = GetGlyphMetrics(key, 1);
            EXPECT_GE(m.exitY, kFootShare * m.boxHeight) << key;
        }
}

TEST(FinalAlefRows, Pen01StemsStandAtLeastAsTallAsEalefHaa) {
    for (int key : kPen01FinalAlefs) EXPECT_GE(GetGlyphMetrics(key, 1).boxHeight, kEalefHaaHeight) << key;
}

}  // namespace
