// Reduced drawings as the raster surface makes them: never coarser than the
// floor, and inking nothing where the exact drawing inks nothing, beyond
// the blur of their own pixels.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/spent_meters.h"

using namespace platform;
using namespace platform::gfx;

namespace {

// The floor on a part shown `side` pixels square: an image an eighth as
// wide and high, or 32 pixels where that is coarser.
double FloorSide(int side) { return std::min(side / 8.0, 32.0); }

// The reduced image kept from drawing the image over the whole of a
// transparent image `side` pixels square.
const QImage* ReducedImageOf(const Image& image, int side) {
    const ReducedPlace place{float(side), float(side), 0, 0, QSize(side, side), true, false};
    const KeptReduced* kept = ImageCacheOf(image).Reduced(place);
    return kept ? &kept->image : nullptr;
}

// A clip ellipse filling the frame, and the frame filled 2,000 times under
// it, nothing moved.
hostile_glyphs::Glyph EllipseClipUnderManyFills() {
    namespace emf = platform::gfx::emf;
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.BeginPath();
    w.Ellipse({0, 0, 100, 100});
    w.EndPath();
    w.Add(emf::SelectClipPath{emf::kRgnCopy});
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int i = 0; i < 2000; ++i) w.Rectangle({0, 0, 100, 100});
    return {"one ellipse clip and 2,000 fills", w.Finish()};
}

// Pixels of `drawn` inked (any alpha) farther than `reach` pixels across or
// down from every pixel `exact` inks.
int InkedBeyond(const QImage& drawn, const QImage& exact, int reach) {
    const int w = exact.width(), h = exact.height();
    // Inked pixels of `exact` above and left of each pixel, summed.
    std::vector<int> sums(size_t(w + 1) * size_t(h + 1), 0);
    auto at = [&](int x, int y) -> int& { return sums[size_t(y) * size_t(w + 1) + size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (qAlpha(exact.pixel(x, y)) != 0);
    int beyond = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 0) continue;
            const int x0 = std::max(0, x - reach), x1 = std::min(w, x + reach + 1);
            const int y0 = std::max(0, y - reach), y1 = std::min(h, y + reach + 1);
            beyond += at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
        }
    return beyond;
}

}  // namespace

TEST(ReducedFloor, TheFloorIsTakenFromTheShorterSide) {
    // A long thin destination keeps 32 pixels, or an eighth, across its
    // shorter side: taken from the longer, a strip 40 pixels high would be
    // drawn into a fraction of one.
    const struct {
        double width, height, least;
    } cases[] = {{160, 160, 1.0 / 8}, {1000, 1000, 32.0 / 1000}, {4000, 40, 1.0 / 8},
                 {40, 4000, 1.0 / 8}, {4000, 1000, 32.0 / 1000}, {300, 700, 32.0 / 300}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeastResolution(c.width, c.height), c.least) << c.width << " x " << c.height;
}

TEST(ReducedFloor, NoPictureIsDrawnCoarserThanTheFloor) {
    // Every hostile and clip family past its budget, its drawing stopped at
    // once: the image it would be drawn into is kept all the same.
    std::vector<hostile_glyphs::Glyph> glyphs = hostile_glyphs::Hostile();
    for (auto& g : hostile_clips::Costly()) glyphs.push_back(std::move(g));
    for (auto& g : hostile_clips::Escaped()) glyphs.push_back(std::move(g));
    glyphs.push_back(EllipseClipUnderManyFills());
    const ScopedMeterSource stopped = MetersSpentAfter(0);
    int reduced = 0;
    for (const auto& g : glyphs) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        if (!image.HasContent()) continue;
        for (const int side : {160, 1000}) {
            if (DrawsAsItIs(*image.GetPicture(), {0, 0, float(side), float(side)})) continue;
            ++reduced;
            ThroughSurface(image, {side, side}, {0, 0, float(side), float(side)});
            const QImage* kept = ReducedImageOf(image, side);
            ASSERT_TRUE(kept) << g.name << " at " << side;
            EXPECT_GE(kept->width(), FloorSide(side)) << g.name << " at " << side;
            EXPECT_GE(kept->height(), FloorSide(side)) << g.name << " at " << side;
        }
    }
    EXPECT_GT(reduced, 40);
}

TEST(ReducedFloor, AReducedDrawingInksNothingWhereTheExactDrawingDoesNotBeyondTheBlurOfItsPixels) {
    // Drawn into an image of a pixel or two, the ellipse's clip inked the
    // whole frame, corners included. A pixel of the reduced image blurs
    // over its neighbours when scaled up, and its antialiased edge over its
    // own width: two of its pixels round the exact ink, at the floor 16 of
    // the destination's at 160 pixels and 63 at 1,000.
    // Exact drawings of many fills under a clip take seconds at 1,000 pixels.
    const struct {
        hostile_glyphs::Glyph glyph;
        std::vector<int> sides;
    } drawings[] = {
        {EllipseClipUnderManyFills(), {160}},
        {hostile_clips::FarReachingClip(1'000'000), {160, 1000}},
        {hostile_clips::CombinedStar(501, emf::kRgnXor), {160}},
        {hostile_clips::XorEllipseSteps(140), {160}},
        {hostile_glyphs::ThinTriangles(64, 1), {160, 1000}},
    };
    for (const auto& [g, sides] : drawings) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(image.HasContent()) << g.name;
        for (const int side : sides) {
            const RectF dest{0, 0, float(side), float(side)};
            ASSERT_FALSE(DrawsAsItIs(*image.GetPicture(), dest)) << g.name << " at " << side;
            ImageCacheOf(image).DropReduced();
            const QImage drawn = ThroughSurface(image, {side, side}, dest);
            const int blur = int(std::ceil(2 * side / FloorSide(side)));
            EXPECT_EQ(InkedBeyond(drawn, ShapesOnPainter(image, {side, side}, dest), blur), 0)
                << g.name << " at " << side;
        }
    }
}
