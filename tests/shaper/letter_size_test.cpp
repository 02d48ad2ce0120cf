#include <gtest/gtest.h>

#include "shaper/letter_size.h"

using namespace shaper;

namespace {

class Selector : public LetterSizeSelector {
public:
    explicit Selector(int index) : m_index(index) {}
    int SelectedIndex() const override { return m_index; }

private:
    int m_index;
};

float ScaleAfterReading(int index, float scale) {
    Selector selector(index);
    ReadLetterSize(&selector, scale);
    return scale;
}

struct LetterSizeCase {
    int index;
    float before;
    float after;
};

TEST(LetterSize, TakesTheSelectedEntryUnlessTheScaleIsWithinTolerance) {
    const LetterSizeCase cases[] = {
        {2, 0.04f, 0.04f},     // "25" while the view holds 0.04
        {4, 0.04f, 0.05f},     // "35"
        {8, 0.12f, 0.12f},     // "+60" never lowers a larger scale
        {8, 0.07f, 0.09f},
        {0, 0.05f, 0.01f},
        {3, 0.043f, 0.043f},   // a resized letter's scale survives
        {-1, 0.05f, 0.01f},    // nothing selected reads as the first entry
        {9, 0.05f, 0.01f},
        // Neighbouring entries: only three pairs differ by more than 0.01 in single precision.
        {1, 0.01f, 0.01f}, {0, 0.02f, 0.02f},
        {2, 0.02f, 0.02f}, {1, 0.03f, 0.03f},
        {3, 0.03f, 0.03f}, {2, 0.04f, 0.04f},
        {4, 0.04f, 0.05f}, {3, 0.05f, 0.04f},
        {5, 0.05f, 0.05f}, {4, 0.06f, 0.06f},
        {6, 0.06f, 0.07f}, {5, 0.07f, 0.06f},
        {7, 0.07f, 0.07f}, {6, 0.08f, 0.08f},
        {8, 0.08f, 0.09f}, {7, 0.09f, 0.08f},
        // Two entries apart always changes.
        {5, 0.04f, 0.06f}, {0, 0.03f, 0.01f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleAfterReading(c.index, c.before), c.after) << "index " << c.index << " from " << c.before;
}

TEST(LetterSize, WithoutASelectorTheScaleStays) {
    float scale = 0.043f;
    ReadLetterSize(nullptr, scale);
    EXPECT_EQ(scale, 0.043f);
}

// Each entry's bound is the single-precision value of its decimal.
TEST(LetterSize, AScaleShowsTheEntryOfTheLargestBoundNotAboveIt) {
    const struct {
        float scale;
        int item;
    } cases[] = {{0.0f, 0},   {0.0199999f, 0}, {0.02f, 1}, {0.0299999975f, 1}, {0.03f, 2}, {0.045f, 3},
                 {0.05f, 4},  {0.0899999f, 7}, {0.09f, 8}, {0.12f, 8},          {-1.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(LetterSizeItem(c.scale), c.item) << c.scale;
    for (int item = 0; item < kLetterSizeEntries; ++item) EXPECT_EQ(LetterSizeItem(LetterSizeScale(item)), item);
}

}  // namespace
