// The books a device keeps of the masks of clip areas
// set on pixels: places on a quarter-pixel grid, the least recently used
// given up past the most kept.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/gfx/clip/kept_masks.h"

using namespace platform::gfx;

TEST(KeptMasks, AMoveIsPlacedOnTheDevicesQuarterPixelGrid) {
    const struct {
        PointD offset;
        Affine toDevice;
        int64_t x, y;
    } cases[] = {
        {{0, 0}, {}, 0, 0},
        {{0.1, 0.2}, {}, 0, 1},           // 0.4 and 0.8 of a place
        {{0.1, 0.2}, {2, 0, 0, 2, 7, 9}, 1, 2},  // scaled; the transform's own move is no move
        {{1, 0}, {0, 1, -1, 0, 0, 0}, 0, 4},      // turned a quarter
        {{-2e9, 2e9}, {1e6, 0, 0, 1e6, 0, 0}, -1'000'000'000'000'000, 1'000'000'000'000'000},
        {{std::numeric_limits<double>::quiet_NaN(), 1}, {}, 0, 0},  // no number: no move
    };
    for (const auto& c : cases) {
        const MaskPlace place = PlaceOf({3, c.offset}, c.toDevice);
        EXPECT_EQ(place, (MaskPlace{3, c.x, c.y})) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_EQ(ShiftOf({0, 5, -2}).x, 1.25);
}

TEST(KeptMasks, AnAreaIsRasterizedOnceAPlaceWhileKept) {
    // Each area set in turn: those whose place the books do not keep are
    // rasterized, and kept.
    auto rasterized = [](const std::vector<PlacedArea>& areas) {
        KeptMasks kept;
        std::vector<size_t> which;
        for (size_t i = 0; i < areas.size(); ++i)
            if (const MaskPlace place = PlaceOf(areas[i], {}); !kept.Find(place)) kept.Keep(place), which.push_back(i);
        return which;
    };
    // Set again at its place, or moved within a place, an area is not
    // rasterized; another area, or the same one elsewhere, is.
    EXPECT_EQ(rasterized({{0, {}}, {0, {0.1, 0}}, {1, {}}, {0, {0.3, 0}}, {0, {}}}), (std::vector<size_t>{0, 2, 3}));

    // One more than the most kept: the least recently used gives its slot up.
    std::vector<PlacedArea> areas;
    for (size_t a = 0; a <= kMostKeptMasks; ++a) areas.push_back({a, {}});
    const size_t given = areas.size();
    areas.push_back({0, {}});  // given up for the last: rasterized again, and area 1 given up
    areas.push_back({2, {}});  // kept
    areas.push_back({1, {}});
    std::vector<size_t> expected;
    for (size_t i = 0; i <= given; ++i) expected.push_back(i);
    expected.push_back(given + 2);
    EXPECT_EQ(rasterized(areas), expected);
}
