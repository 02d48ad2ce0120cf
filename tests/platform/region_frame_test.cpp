// The region frame (FrameRgn): its rectangles against a frame worked out
// point by point, and its work and rectangles counted for regions whose
// bands of rows cross many rectangles.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx/emf/region_frame.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"
#include "tests/support/framed_regions.h"

namespace emf = platform::gfx::emf;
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

bool InAny(const std::vector<RectD>& rects, PointD p) {
    for (const RectD& r : rects)
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return true;
    return false;
}

bool InRegion(const std::vector<emf::RectL>& rects, PointD p) {
    for (const emf::RectL& r : rects)
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return true;
    return false;
}

// Whether the middle of pixel (x, y) is in the frame: in the region, and a
// step across or up or down from it is not.
bool InFrame(const std::vector<emf::RectL>& rects, emf::SizeL size, int x, int y) {
    const PointD p{x + 0.5, y + 0.5};
    if (!InRegion(rects, p)) return false;
    for (PointD step : {PointD{double(size.cx), 0}, PointD{-double(size.cx), 0}, PointD{0, double(size.cy)},
                        PointD{0, -double(size.cy)}})
        if (!InRegion(rects, {p.x + step.x, p.y + step.y})) return true;
    return false;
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

}  // namespace

TEST(RegionFrame, InksThePixelsOfTheFrameOnceEach) {
    for (const auto& region : SmallRegions()) {
        const auto rects = RectsOf(emf::RegionFrame(region.rects, {double(region.frame.cx), double(region.frame.cy)}));
        int wrong = 0;
        for (int y = -1; y < 100; ++y)
            for (int x = -1; x < 100; ++x)
                wrong += InAny(rects, {x + 0.5, y + 0.5}) != InFrame(region.rects, region.frame, x, y);
        EXPECT_EQ(wrong, 0) << region.name;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const RectD &a = rects[i], &b = rects[j];
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                    << region.name << ": rectangles " << i << " and " << j << " overlap";
            }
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
        EXPECT_LE(rects.size(), emf::MostFrameRects(n)) << region.name;
        EXPECT_GT(work.gridCells, 0) << region.name;
        EXPECT_LE(work.steps, 2 * emf::MostFrameSteps(n)) << region.name;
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
