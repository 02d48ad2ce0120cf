// The lookup: empty slots and keys outside the table, shared rows, scale 0.

#include <gtest/gtest.h>

#include <vector>

#include "metrics/glyph_metrics.h"
#include "metrics/glyph_table.h"

namespace {

const GlyphMetrics kZero;

// The nine letter-size scales of the application, as single-precision values.
const float kLetterScales[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};

TEST(GlyphMetricsLookup, KeysWithoutARowGiveZeros) {
    for (int key : {0, -1, -2147483647 - 1, 2147483647, 85, 152, 155, 1751, 2999, 4334, 5554, 5556})
        EXPECT_EQ(GetGlyphMetrics(key, 0.04f), kZero) << key;
}

TEST(GlyphMetricsLookup, ExactlyTheStatedKeysHaveRows) {
    int rows = 0;
    for (int key = 1; key <= kGlyphKeySlots; ++key) {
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
    for (float scale : {0.0f, 0.01f, 0.04f, 0.09f, 1.0f, 1.5f, 123.25f, -2.0f})
        EXPECT_EQ(GetGlyphMetrics(4329, scale), GetGlyphMetrics(5555, scale)) << scale;
}

// Rows that serve more than one key.
const std::vector<std::vector<int>> kSharedRows = {
    {61, 63}, {70, 72}, {88, 89}, {122, 124}, {177, 183}, {178, 184}, {179, 185}, {180, 186}, {181, 187},
    {182, 188}, {217, 223}, {218, 224}, {220, 226}, {221, 227}, {264, 267}, {582, 778}, {591, 787},
    {614, 810}, {618, 814}, {628, 824}, {774, 775}, {865, 867}, {1185, 1220}, {1287, 1452}, {1288, 1453},
    {1289, 1454}, {1290, 1455}, {1291, 1456}, {1292, 1457}, {1560, 1596}, {1645, 1646}, {3093, 3100},
    {3353, 3363}, {3354, 3364, 3370}, {3361, 3371}, {3388, 3405}, {3478, 3480}, {3555, 3577},
    {3558, 3561, 3574, 3580}, {3585, 3591, 3625}, {3589, 3623}, {3633, 3656}, {3710, 3719}, {3738, 3766},
    {3776, 3794}, {3781, 3813}, {3788, 3807}, {3789, 3810}, {3791, 3809}, {3838, 4045}, {3840, 3996, 4047},
    {3850, 3863}, {3860, 3873}, {3862, 3875}, {3887, 3903}, {3890, 3918}, {3892, 3920}, {3932, 3948},
    {3935, 3963}, {3937, 3965}, {3945, 3961}, {3974, 4000}, {3982, 4010}, {3983, 4011}, {3984, 4004},
    {3986, 4002}, {3993, 4044}, {3995, 4046}, {3998, 4021}, {4008, 4058}, {4022, 4051}, {4035, 4054},
    {4036, 4055}, {4066, 4086}, {4068, 4092}, {4069, 4093}, {4079, 4091}, {4108, 4129}, {4109, 4146},
    {4110, 4147}, {4111, 4148}, {4112, 4149}, {4119, 4140}, {4125, 4135}, {4128, 4138}, {4162, 4173, 4176},
    {4165, 4181}, {4191, 4215}, {4193, 4221}, {4195, 4223}, {4230, 4263}, {4231, 4242}, {4233, 4280, 4289},
    {4235, 4272}, {4248, 4254}, {4249, 4255}, {4251, 4257}, {4253, 4259}, {4277, 4278}, {4281, 4290},
    {4282, 4291}, {4283, 4292}, {4284, 4293}, {4287, 4296}, {4288, 4297}, {4329, 5555},
};

TEST(GlyphMetricsLookup, KeysSharingARowGiveEqualRecordsAtTheLetterScales) {
    EXPECT_EQ(kSharedRows.size(), 106u);
    for (const auto& group : kSharedRows)
        for (float scale : kLetterScales)
            for (int key : group)
                EXPECT_EQ(GetGlyphMetrics(key, scale), GetGlyphMetrics(group[0], scale))
                    << "keys " << group[0] << " and " << key << " at " << scale;
}

}  // namespace
