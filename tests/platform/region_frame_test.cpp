// The region frame (FrameRgn): its rectangles against a frame worked out
// point by point, and its work and rectangles counted for regions whose
// bands of rows cross many rectangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/gfx/emf/region_frame.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"
#include "tests/platform/frame_pixels.h"
#include "tests/support/framed_regions.h"

namespace emf = platform::gfx::emf;
using frame_pixels::Compare;
using frame_pixels::Differences;
using platform::gfx::PointD;
using platform::gfx::RectD;

namespace {

// The frame's rectangles, as the path outlines them, four points a box.
std::vector<RectD> RectsOf(const platform::gfx::Path& path) {
    std::vector<RectD> rects;
    const auto& p = path.Points();
    for (size_t i = 0; i + 3 < p.size(); i += 4) rects.push_back({p[i].x, p[i].y, p[i + 2].x, p[i + 2].y});
    return rects;
}

// Small regions drawn at random on a 24-unit square, framed 0 to 4 units.
std::vector<framed_regions::Region> SmallRegions() {
    std::vector<framed_regions::Region> regions{
        {"an L", {{10, 10, 40, 50}, {10, 50, 90, 90}}, {6, 4}}};
    uint32_t state = 7;
    const auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int32_t((state >> 8) % uint32_t(below));
    };
    for (int i = 0; i < 60; ++i) {
        framed_regions::Region r{"random " + std::to_string(i), {}, {next(5), next(5)}};
        for (int n = 1 + next(8); n > 0; --n) {
            const int32_t x = next(20), y = next(20);
            r.rects.push_back({x, y, x + 1 + next(10), y + 1 + next(10)});
        }
        regions.push_back(std::move(r));
    }
    return regions;
}

// A square block written as 64 strips side by side, framed 3 by 5: no
// strip covers a cell of a grid across it whole, though the block does.
framed_regions::Region StripsSideBySide() {
    constexpr int32_t kStrips = 64, kWidth = 4, kHeight = kStrips * kWidth;
    framed_regions::Region region{"64 strips side by side", {}, {3, 5}};
    for (int32_t i = 0; i < kStrips; ++i) region.rects.push_back({i * kWidth, 0, (i + 1) * kWidth, kHeight});
    return region;
}

// How far across and down a cell of a grid of `cells` over the region's
// box reaches, in whole pixels.
std::pair<int, int> CellReach(const framed_regions::Region& region, int cells) {
    emf::RectL box = region.rects.front();
    for (const emf::RectL& r : region.rects)
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    return {int(std::ceil(double(box.right - box.left) / cells)), int(std::ceil(double(box.bottom - box.top) / cells))};
}

}  // namespace

TEST(RegionFrame, InksThePixelsOfTheFrameOnceEach) {
    for (const auto& region : SmallRegions()) {
        const auto rects = RectsOf(emf::RegionFrame(region.rects, {double(region.frame.cx), double(region.frame.cy)}));
        const Differences d = Compare(rects, region);
        EXPECT_TRUE(d.missed == 0 && d.beyond == 0 && d.twice == 0 && d.outside == 0) << region.name << ": " << d;
    }
}

// Regions whose frames take a few thousand rectangles or fewer are framed
// exactly, however many rectangles they are written as.
TEST(RegionFrame, AFrameOfAFewThousandRectanglesIsExactHoweverTheRegionIsWritten) {
    const framed_regions::Region cases[] = {
        framed_regions::CrossedBars(20),
        framed_regions::Banded(framed_regions::CrossedBars(20)),
        framed_regions::CrossedBars(60),
        {"crossed bars framed 3 by 2", framed_regions::CrossedBars(40).rects, {3, 2}},
    };
    for (const auto& region : cases) {
        emf::FrameWork work;
        const auto path = emf::RegionFrame(region.rects, {double(region.frame.cx), double(region.frame.cy)}, &work);
        EXPECT_EQ(work.gridCells, 0) << region.name;
        const Differences d = Compare(RectsOf(path), region);
        EXPECT_TRUE(d.missed == 0 && d.beyond == 0 && d.twice == 0 && d.outside == 0) << region.name << ": " << d;
    }
}

// A frame of more pieces than its budget allows is worked out on a grid: it
// holds every pixel of the exact frame, and inks beyond it only within a
// cell of the grid. A budget of no steps sends small regions to a grid;
// their frames, some wider than a cell and few a whole number of cells,
// catch a step cut short to whole cells. The strips side by side catch a
// grid that frames the region's rectangles where they meet inside it.
TEST(RegionFrame, AGridFrameHoldsTheExactFrameAndReachesOnlyToItsGridLines) {
    struct Case {
        framed_regions::Region region;
        std::optional<emf::FrameBudget> budget;
    };
    std::vector<Case> cases{
        {framed_regions::CrossedBars(400), std::nullopt},
        {framed_regions::CrossedBars(20), emf::FrameBudget{.rects = 60}},
        {StripsSideBySide(), emf::FrameBudget{.rects = 200}},
    };
    for (auto& region : SmallRegions()) cases.push_back({std::move(region), emf::FrameBudget{.rects = 40}});
    for (const auto& [region, budget] : cases) {
        emf::FrameWork work;
        const PointD size{double(region.frame.cx), double(region.frame.cy)};
        const auto path = budget ? emf::RegionFrame(region.rects, size, *budget, &work)
                                 : emf::RegionFrame(region.rects, size, &work);
        ASSERT_GT(work.gridCells, 0) << region.name;
        const auto [reachX, reachY] = CellReach(region, work.gridCells);
        const Differences d = Compare(RectsOf(path), region, reachX, reachY);
        EXPECT_TRUE(d.missed == 0 && d.far == 0 && d.twice == 0 && d.outside == 0) << region.name << ": " << d;
    }
}

// A frame's rectangles and the sweep's steps grow with the region's
// rectangles, not with its bands times its runs.
TEST(RegionFrame, WorkAndRectanglesGrowWithTheRegionsRectangles) {
    const struct {
        framed_regions::Region region;
        size_t mostRectsPerRect;
    } cases[] = {
        {framed_regions::StaggeredStrips(400), 4},
        {framed_regions::StaggeredStrips(4090), 4},
        {framed_regions::OverlappingRects(500), 1},
        {framed_regions::OverlappingRects(2000), 1},
    };
    for (const auto& c : cases) {
        const size_t n = c.region.rects.size();
        emf::FrameWork work;
        const PointD size{double(c.region.frame.cx), double(c.region.frame.cy)};
        const auto path = emf::RegionFrame(c.region.rects, size, &work);
        const size_t rects = RectsOf(path).size();
        EXPECT_EQ(rects, work.rects) << c.region.name;
        EXPECT_LE(rects, c.mostRectsPerRect * n) << c.region.name;
        // Worked out exactly, within a share of log n steps for each rectangle.
        EXPECT_EQ(work.gridCells, 0) << c.region.name;
        EXPECT_LE(work.steps, emf::MostFrameSteps(n)) << c.region.name;
    }
}

// A region whose frame is a ring round each of its many holes is framed on
// a grid, within its bounds, in as many rectangles and twice the steps.
TEST(RegionFrame, AFrameOfManyPiecesIsWorkedOutOnAGrid) {
    for (int bars : {100, 400, 2000}) {
        const auto region = framed_regions::CrossedBars(bars);
        const size_t n = region.rects.size();
        emf::FrameWork work;
        const auto path = emf::RegionFrame(region.rects, {double(region.frame.cx), double(region.frame.cy)}, &work);
        const auto rects = RectsOf(path);
        const emf::FrameBudget budget = emf::FrameBudgetFor(n);
        EXPECT_LE(rects.size(), budget.rects) << region.name;
        EXPECT_GT(work.gridCells, 0) << region.name;
        EXPECT_LE(work.steps, 2 * budget.steps) << region.name;
        const emf::RectL& across = region.rects.front();  // the first bar spans the region's square
        for (const RectD& r : rects)
            EXPECT_TRUE(r.left >= across.left && r.right <= across.right && r.top >= across.left &&
                        r.bottom <= across.right)
                << region.name;
    }
}

// Frames played from a file: 8 records of 510 staggered strips, at most 4
// rectangles for each strip.
TEST(RegionFrame, APlayedFileFramesEachRecordByItsRectangles) {
    constexpr int kStrips = 510, kRecords = 8;
    const auto image = platform::gfx::Image::FromBytes(
        framed_regions::FramedGlyph(framed_regions::StaggeredStrips(kStrips), kRecords), "framed strips");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    size_t rects = 0;
    for (const auto& shape : image.GetPicture()->shapes) rects += RectsOf(shape.path).size();
    EXPECT_GT(rects, size_t{kRecords * kStrips});
    EXPECT_LE(rects, size_t{4 * kRecords * kStrips});
}
