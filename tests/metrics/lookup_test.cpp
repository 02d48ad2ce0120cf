// The lookup: empty slots and keys outside the table, shared rows, scale 0.

#include <gtest/gtest.h>

#include "metrics/glyph_metrics.h"
#include "metrics/glyph_table.h"
#include "tests/metrics/shared_rows.h"

namespace {

// A default-constructed record. Every key without a row, and every lookup at scale 0, must return
// it.
const GlyphMetrics kZero;

// The nine letter-size scales of the application, as single-precision values.
const float kLetterScales[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};

TEST(GlyphMetricsLookup, KeysWithoutARowGiveZeros) {
    // The int limits are written as -2147483647 - 1 and 2147483647 because 2147483648 is not an
    // int literal. 85, 152 and 155, and the keys just outside each filled range, probe the gaps.
    for (int key : {0, -1, -2147483647 - 1, 2147483647, 85, 152, 155, 1751, 2999, 4334, 5554, 5556})
        EXPECT_EQ(GetGlyphMetrics(key, 0.04f), kZero) << key;
}

TEST(GlyphMetricsLookup, ExactlyTheStatedKeysHaveRows) {
    int rows = 0;
    for (int key = 1; key <= kGlyphKeySlots; ++key) {
        // The filled keys are 1 to 1750 less three gaps (1747), 3000 to 4333 (1334) and 5555, so
        // 1747 + 1334 + 1 = 3082 rows.
        const bool expected = (key <= 1750 && key != 85 && key != 152 && key != 155) ||
                              (key >= 3000 && key <= 4333) || key == 5555;
        EXPECT_EQ(FindGlyphRow(key) != nullptr, expected) << key;
        rows += FindGlyphRow(key) != nullptr;
    }
    EXPECT_EQ(rows, 3082);
}

TEST(GlyphMetricsLookup, ScaleZeroGivesZeroFields) {
    for (int key : {1, 51, 319, 1348, 3001, 5555}) EXPECT_EQ(GetGlyphMetrics(key, 0.0f), kZero) << key;
}

TEST(GlyphMetricsLookup, LineBreaksOfBothPensAgreeAtEveryScale) {
    // Negative and large scales are included, so the two keys must agree beyond the letter scales
    // too.
    for (float scale : {0.0f, 0.01f, 0.04f, 0.09f, 1.0f, 1.5f, 123.25f, -2.0f})
        EXPECT_EQ(GetGlyphMetrics(4329, scale), GetGlyphMetrics(5555, scale)) << scale;
}


TEST(GlyphMetricsLookup, KeysSharingARowGiveEqualRecordsAtTheLetterScales) {
    EXPECT_EQ(kSharedRows.size(), 106u);
    // Each key of a group is compared with the group's first key at all nine letter scales.
    for (const auto& group : kSharedRows)
        for (float scale : kLetterScales)
            for (int key : group)
                EXPECT_EQ(GetGlyphMetrics(key, scale), GetGlyphMetrics(group[0], scale))
                    << "keys " << group[0] << " and " << key << " at " << scale;
}

}  // namespace
