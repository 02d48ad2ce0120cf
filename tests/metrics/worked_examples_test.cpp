// Records the lookup gives for stated glyph keys and scales, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "metrics/glyph_metrics.h"

namespace {

enum Field { kBoxWidth, kBoxHeight, kEntryDx, kEntryDy, kExitX, kExitY };

// Copies the six fields into an array in enumerator order and indexes it, so Field and this list
// must be reordered together.
float FieldOf(const GlyphMetrics& m, Field f) {
    const float fields[] = {m.boxWidth, m.boxHeight, m.entryDx, m.entryDy, m.exitX, m.exitY};
    return fields[f];
}

// expected is a double only so that it can be written with all its digits; each entry must still
// be exactly a float, which the test checks before comparing.
struct Example {
    int key;
    Field field;
    float scale;     // the glyph scale, a single-precision value
    double expected; // the single-precision result, written exactly
};

// Full records are listed field by field.
const Example kExamples[] = {
    {1, kBoxWidth, 0.04f, 35.040000915527344},
    {1, kExitY, 0.04f, 44.12799835205078},
    {51, kBoxHeight, 0.01f, 10.535709381103516},
    {1, kBoxWidth, 1.0f, 876},
    {1, kBoxHeight, 1.0f, 1103},
    {1, kEntryDx, 1.0f, -876},
    {1, kEntryDy, 1.0f, -603},
    {1, kExitX, 1.0f, -0.5},
    {1, kExitY, 1.0f, 1103.199951171875},
    {1, kExitY, 0.03f, 33.09599685668945},
    {112, kEntryDy, 0.04f, -23.99359893798828},
    {319, kBoxWidth, 0.04f, 12.39684009552002},
    {319, kBoxHeight, 0.04f, 13.455080032348633},
    {319, kEntryDx, 0.04f, -0.41599997878074646},
    {319, kEntryDy, 0.04f, -10.310400009155273},
    {319, kExitX, 0.04f, 11.843440055847168},
    {319, kExitY, 0.04f, 5.2079997062683105},
    {319, kExitY, 1.0f, 130.1999969482422},
    {323, kExitY, 1.0f, 130.60000610351562},
    {479, kExitY, 0.05f, 2.059999942779541},
    {582, kBoxWidth, 0.04f, 33.864559173583984},
    {582, kBoxHeight, 0.04f, 55.9370002746582},
    {582, kEntryDx, 0.04f, 0},
    {582, kEntryDy, 0.04f, -52.441200256347656},
    {582, kExitX, 0.04f, 8.40880012512207},
    {582, kExitY, 0.04f, 48.93239974975586},
    {667, kExitY, 1.0f, 11.399999618530273},
    {692, kExitY, 1.0f, 11.399999618530273},
    {735, kBoxHeight, 0.04f, 14.664559364318848},
    {1734, kExitY, 0.04f, 4.327999591827393},
    {1017, kExitY, 0.04f, 0.00800000037997961},
    {1124, kBoxWidth, 0.04f, 14.211023330688477},
    {1124, kBoxHeight, 0.04f, 16.932279586791992},
    {1124, kEntryDx, 0.04f, 0},
    {1124, kEntryDy, 0.04f, -13.769599914550781},
    {1124, kExitX, 0.04f, 14.191023826599121},
    {1124, kExitY, 0.04f, 0.00800000037997961},
    {5555, kBoxWidth, 0.04f, 29},
    {5555, kBoxHeight, 0.04f, 52},
    {5555, kEntryDx, 0.04f, 0},
    {5555, kEntryDy, 0.04f, 0},
    {5555, kExitX, 0.04f, -0.019999999552965164},
    {5555, kExitY, 0.04f, 0.00800000037997961},
    {1732, kBoxWidth, 0.04f, 5.119999885559082},
    {1732, kBoxHeight, 0.04f, 6.039999961853027},
    {1732, kExitX, 0.04f, 9.09999942779541},
    {1732, kExitY, 0.04f, 0.00800000037997961},
    {3186, kBoxHeight, 0.04f, 31.596799850463867},
    {3184, kEntryDy, 1.0f, -589.3699951171875},
    {3184, kEntryDy, 0.04f, -23.574798583984375},
    {3001, kExitY, 0.04f, 0.00800000037997961},
    {4329, kBoxWidth, 0.04f, 29},
    {4329, kExitX, 0.04f, -0.019999999552965164},
    {3351, kBoxWidth, 0.04f, 10.28028f},
    {3351, kBoxHeight, 0.04f, 11.489759f},
    {3351, kEntryDx, 0.04f, 0},
    {3351, kEntryDy, 0.04f, -9.6608f},
    {3351, kExitX, 0.04f, 10.24232f},
    {3351, kExitY, 0.04f, 7.7296f},
    {3406, kExitY, 0.04f, 1.6080000400543213},
    {3627, kExitY, 0.04f, 0.008f},
    {3661, kExitY, 0.04f, 0.008f},
    {3488, kExitX, 1.0f, 255.818f},
    {3771, kBoxHeight, 1.0f, 260.787f},
    {3771, kEntryDy, 1.0f, -214.24f},
    {3772, kBoxWidth, 0.04f, 11.640944f},
    {3772, kBoxHeight, 0.04f, 11.4896f},
    {3772, kEntryDx, 0.04f, 0},
    {3772, kEntryDy, 0.04f, -9.708799f},
    {3772, kExitX, 0.04f, 11.620944f},
    {3772, kExitY, 0.04f, 0.008f},
    {4260, kBoxWidth, 0.04f, 13.719999f},
    {4260, kBoxHeight, 0.04f, 10.4f},
    {4260, kEntryDx, 0.04f, -13.719999f},
    {4260, kEntryDy, 0.04f, -10.4f},
    {4260, kExitX, 0.04f, -0.02f},
    {4260, kExitY, 0.04f, 0.008f},
    {4276, kBoxWidth, 0.04f, 2.24f},
    {4276, kBoxHeight, 0.04f, 15.719999f},
    {4276, kEntryDx, 0.04f, 0},
    {4276, kEntryDy, 0.04f, 0},
    {4276, kExitX, 0.04f, 6.22f},
    {4276, kExitY, 0.04f, 0.008f},
    {4304, kExitX, 0.04f, 0.04f * 107.5f},
};

// Walks kExamples in order; the ASSERT stops at the first entry whose expected value is not a
// float, since the bit comparison after it would then mean nothing.
TEST(GlyphMetricsExamples, EveryStatedRecordIsReproducedBitForBit) {
    for (const auto& e : kExamples) {
        const float got = FieldOf(GetGlyphMetrics(e.key, e.scale), e.field);
        const float want = float(e.expected);
        // Rounding the expected double to float and back must leave it unchanged, so a mistyped
        // digit fails here instead of being rounded into a value that happens to pass.
        ASSERT_EQ(double(want), e.expected) << "expected value is not a single-precision value";
        // Bit patterns, not values, are compared, so +0 and -0 differ: key 582's entryDx of 0 must
        // come out as positive zero.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
            << "key " << e.key << " field " << e.field << " scale " << e.scale << ": " << got << " != " << want;
    }
}

// Runs of keys stated to give one value each.
struct RunExample {
    std::vector<int> keys;
    Field field;
    float scale;
    double expected;
};

// Both ends are included, so KeyRange(667, 692) holds 26 keys; a first greater than last gives an
// empty run.
std::vector<int> KeyRange(int first, int last) {
    std::vector<int> keys;
    for (int key = first; key <= last; ++key) keys.push_back(key);
    return keys;
}

// Each run names one field, scale and value that every listed key must produce; a braced list
// picks keys one by one where the run is not contiguous.
const RunExample kRunExamples[] = {
    {KeyRange(667, 692), kExitY, 1.0f, 11.399999618530273},                                 // every mh2 drawing
    {{1017, 1018, 1021, 1025, 1036, 1038, 1039}, kExitY, 0.04f, 0.00800000037997961},    // the seen rows of exitY 0.2
    {KeyRange(3627, 3661), kExitY, 0.04f, 0.00800000037997961},                            // the pen-10 medial mim rows
};

// Compares values, not bit patterns; every expected value in the runs is nonzero, so equality
// already pins the float.
TEST(GlyphMetricsExamples, EveryKeyOfAStatedRunGivesItsValue) {
    for (const auto& run : kRunExamples)
        for (int key : run.keys)
            EXPECT_EQ(double(FieldOf(GetGlyphMetrics(key, run.scale), run.field)), run.expected) << "key " << key;
}

// Where a double constant has no exact single-precision form, multiplying its
// single-precision rounding would give a different record.
TEST(GlyphMetricsExamples, DoubleConstantsAreMultipliedUnrounded) {
    // Each value below is the float reached by rounding the constant to single precision before
    // multiplying, and the lookup must not give it: key 51 at 0.01 must give 10.535709381103516,
    // one unit in the last place below this.
    EXPECT_NE(GetGlyphMetrics(51, 0.01f).boxHeight, 10.535710334777832f);
    EXPECT_NE(GetGlyphMetrics(479, 0.05f).exitY, 2.06000018119812f);
    EXPECT_NE(GetGlyphMetrics(1124, 0.04f).boxWidth, 14.211024284362793f);
    EXPECT_NE(GetGlyphMetrics(3186, 0.04f).boxHeight, 31.596797943115234f);
    EXPECT_NE(GetGlyphMetrics(3772, 0.04f).boxHeight, 11.489599f);
}

}  // namespace
