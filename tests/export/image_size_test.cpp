/*
 * Checks the export size arithmetic without drawing: how the quality picks a factor per target,
 * how an oversized image is divided by 1.6 in steps until it fits its target's limit, how the
 * steps are counted, how PNG sizes are held to a pixel bound, and which box sides give no size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "export/image_size.h"

using exporter::ImageTarget;

// Qualities fall into bands of 100, with zero and negatives in the lowest. Up to 1100 the PNG
// factor is three fifths of the EMF one in each band, and above 1100 both are 1, the box's own
// size.
TEST(ImageSize, TheQualityPicksTheFactor) {
    const struct {
        int quality;
        float emf, png;
    } cases[] = {
        {-5, 20, 12},   {0, 20, 12},    {100, 20, 12},  {101, 30, 18},  {200, 30, 18},  {201, 40, 24},
        {300, 40, 24},  {301, 50, 30},  {400, 50, 30},  {401, 70, 42},  {500, 70, 42},  {501, 90, 54},
        {600, 90, 54},  {601, 110, 66}, {700, 110, 66}, {701, 125, 75}, {800, 125, 75}, {801, 150, 90},
        {1100, 150, 90}, {1101, 1, 1},  {1000000, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exporter::SizeFactor(c.quality, ImageTarget::Emf), c.emf) << c.quality;
        EXPECT_EQ(exporter::SizeFactor(c.quality, ImageTarget::SelectionPng), c.png) << c.quality;
        EXPECT_EQ(exporter::SizeFactor(c.quality, ImageTarget::CompositionPng), c.png) << c.quality;
    }
}

// Both sides take the same divisor, so the ratio holds: 1000 by 300 at factor 30 is 30000 by 9000,
// divided once by 1.6 for the composition PNG (18750 by 5625) and twice for the selection PNG
// (11718.75 by 3515.625).
TEST(ImageSize, SidesShrinkTogetherUntilWithinTheTargetsLimit) {
    const struct {
        float boxWidth, boxHeight;
        ImageTarget target;
        float width, height;
    } cases[] = {
        {200, 100, ImageTarget::SelectionPng, 6000, 3000},
        {200, 100, ImageTarget::CompositionPng, 6000, 3000},
        {200, 100, ImageTarget::Emf, 10000, 5000},
        {1000, 300, ImageTarget::SelectionPng, 11718.75f, 3515.625f},
        {1000, 300, ImageTarget::CompositionPng, 18750, 5625},
        {1000, 300, ImageTarget::Emf, 31250, 9375},
        {1400, 800, ImageTarget::SelectionPng, 10253.90625f, 5859.375f},
        {1400, 800, ImageTarget::CompositionPng, 16406.25f, 9375},
        {1400, 800, ImageTarget::Emf, 27343.75f, 15625},
    };
    constexpr int kDefaultQuality = 400;
    for (const auto& c : cases) {
        const auto size = exporter::ExportImageSize(c.boxWidth, c.boxHeight, kDefaultQuality, c.target);
        ASSERT_TRUE(size) << c.boxWidth;
        EXPECT_EQ(*size, (exporter::ImageSize{c.width, c.height})) << c.boxWidth << " " << int(c.target);
    }
}

// 200 times 30 is 6000 and needs no step. 1.6 to the tenth is about 109.95, so the last two sides
// end just under and just over 20000 after ten steps. reductions starts at -1 so a value that was
// never written shows.
TEST(ImageSize, ReductionsAreCounted) {
    const struct {
        float boxSide;
        int reductions;
    } cases[] = {{200, 0}, {1000, 1}, {20000.0f * 109.9f / 30, 10}, {20000.0f * 110.1f / 30, 11}};
    for (const auto& c : cases) {
        int reductions = -1;
        ASSERT_TRUE(exporter::ExportImageSize(c.boxSide, 10, 400, ImageTarget::CompositionPng, &reductions));
        EXPECT_EQ(reductions, c.reductions) << c.boxSide;
    }
}

// Sides are floored because the bitmap is cut to whole pixels. A size already within the bound
// comes back unchanged, and a larger one is brought to just under it with its ratio kept.
TEST(ImageSize, PngImagesHoldAtMostTheirPixelBoundWithTheirSidesInProportion) {
    const exporter::ImageSize cases[] = {
        {6000, 3000}, {11718.75f, 3515.625f}, {16406.25f, 9375}, {20000, 20000}, {20000, 0.5f}, {11585, 11585},
    };
    for (const auto& size : cases) {
        const auto bounded = exporter::WithinPngPixels(size);
        const double pixels = std::floor(bounded.width) * std::floor(bounded.height);
        EXPECT_LE(pixels, exporter::kMostPngPixels) << size.width << " by " << size.height;
        if (double(size.width) * size.height <= exporter::kMostPngPixels) {
            EXPECT_EQ(bounded, size);
            continue;
        }
        EXPECT_GT(pixels, 0.999 * exporter::kMostPngPixels) << size.width;  // no smaller than it must be
        EXPECT_NEAR(bounded.width / bounded.height, size.width / size.height, 1e-4) << size.width;
    }
}

// A width of at most 15000 but above 15000 / 1.6 means the steps stop at the first one that fits,
// however many are needed. 3e38 times the EMF factor 50 passes float's largest finite value, about
// 3.4e38.
TEST(ImageSize, HugeBoxesEndWithinTheLimitAndUnusableOnesHaveNoSize) {
    // Ten passes would leave this far above the limit.
    const auto huge = exporter::ExportImageSize(1e30f, 1e20f, 400, ImageTarget::SelectionPng);
    ASSERT_TRUE(huge);
    EXPECT_LE(huge->width, 15000);
    EXPECT_GT(huge->width, 15000 / 1.6f);
    const float inf = std::numeric_limits<float>::infinity();
    for (float side : {0.0f, -10.0f, inf, std::numeric_limits<float>::quiet_NaN(), 3e38f})
        EXPECT_FALSE(exporter::ExportImageSize(side, 10, 400, ImageTarget::Emf)) << side;
}
