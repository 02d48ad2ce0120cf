// The image store a window's paint lays glyphs from: what a paint shows
// before a glyph's drawing lands and after, which jobs it cancels, what the
// store keeps, and that the thread that paints draws no picture.

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/image.h"
#include "platform/gfx/jobs/image_store.h"
#include "platform/gfx/jobs/store_paint.h"
#include "tests/support/blank_pixels.h"
#include "tests/support/disc_glyph.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/watched_drawers.h"

namespace {

using namespace platform::gfx;
using platform::RectF;

constexpr QSize kTarget{700, 500};

QImage White(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The grey levels by which the images differ, summed.
int64_t TotalDifference(const QImage& a, const QImage& b) {
    int64_t total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return total;
}

class Store : public ::testing::Test {
protected:
    void TearDown() override {
        store.reset();
        pool.WaitUntilIdle();
        EXPECT_FALSE(drawers.DrewOn(std::this_thread::get_id())) << "the thread that paints drew a picture";
    }

    // A paint of the disc at each destination (target pixels) on a white
    // target, as a window paints.
    QImage Paint(const std::vector<RectF>& dests, QSize size = kTarget) {
        QImage target = White(size);
        StorePaint paint(*store, target);
        for (const RectF& dest : dests) paint.PaintSurface().DrawImage(disc, dest);
        paint.Finish();
        return target;
    }
    // The disc drawn whole at each destination on a white target.
    QImage Exact(const std::vector<RectF>& dests, QSize size = kTarget) {
        QImage target = White(size);
        QPainter painter(&target);
        for (const RectF& dest : dests) {
            const GlyphLayer layer = DrawExactLayer(disc, dest, target.rect(), {}, CancelFlag());
            painter.drawImage(layer.place.topLeft(), layer.image);
        }
        return target;
    }
    // The disc's coarse drawing laid at `dest` on a white target.
    QImage Coarse(const RectF& dest) {
        QImage target = White(kTarget);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const CoarseGlyph coarse = DrawCoarseGlyph(disc, {}, CancelFlag());
        painter.drawImage(CoarsePlace(disc, coarse, dest), coarse.image);
        return target;
    }
    // Lets every drawing through and waits for them; where to paint again.
    QRegion Land() {
        drawers.LetThrough();
        return store->WaitForJobs();
    }

    WatchedDrawers drawers;
    // One worker: jobs run one after another, a glyph's coarse drawing before
    // its tiles, so that what has started tells what has landed.
    WorkerPool pool{1};
    std::unique_ptr<ImageStore> store = std::make_unique<ImageStore>(pool, drawers.Drawers());
    Image disc = DiscGlyph();
    // Offsets of a quarter and half a pixel, which the store keeps exactly.
    const RectF small{100.25f, 80.5f, 200, 200};
    const RectF large{50.25f, 30.5f, 300, 300};
};

// A disc of 1,300 pixels over the target is cut into tiles whose seams lie
// inside the target; moved by whole pixels within the same cells, it is
// laid from the same tiles.
TEST_F(Store, AGlyphEndsExactAsDrawnWholeAndAScrollLaysTheSameTiles) {
    const RectF big{-310.25f, -420.5f, 1300, 1300};
    Paint({big});
    Land();
    const CoarserNotes notes;
    EXPECT_EQ(LargestDifference(Paint({big}), Exact({big})), 0);
    EXPECT_TRUE(notes.Sources().empty()) << "an exact glyph is not named";
    const int drawn = drawers.exactStarted;
    EXPECT_GE(drawn, 4) << "tiles";
    const RectF scrolled{big.x + 200, big.y + 300, big.width, big.height};
    EXPECT_EQ(LargestDifference(Paint({scrolled}), Exact({scrolled})), 0);
    EXPECT_EQ(drawers.exactStarted.load(), drawn) << "no tile drawn again";
}

TEST_F(Store, UntilItsDrawingLandsAGlyphShowsItsCoarseDrawingOrItsLastScaledNeverBlank) {
    Paint({small});
    ASSERT_TRUE(drawers.WaitUntil([&] { return drawers.exactStarted == 1; }));
    store->TakeLanded();
    EXPECT_EQ(BlankWhereInked(Paint({small}), Exact({small})), 0) << "coarse";
    EXPECT_FALSE(Land().isEmpty());
    EXPECT_EQ(LargestDifference(Paint({small}), Exact({small})), 0);

    drawers.LetThrough(false);
    const QImage zoomed = Paint({large});
    EXPECT_EQ(BlankWhereInked(zoomed, Exact({large})), 0) << "the last drawing, scaled";
    EXPECT_LT(TotalDifference(zoomed, Exact({large})), TotalDifference(Coarse(large), Exact({large})) / 2)
        << "closer than the coarse drawing";
    EXPECT_TRUE(Land().contains(QRect(QPoint(60, 40), QPoint(340, 320)))) << "the glyph's box repainted";
    EXPECT_EQ(LargestDifference(Paint({large}), Exact({large})), 0);
}

// Zoomed out far, the large drawing would cost the paint more to read than
// the coarse one.
TEST_F(Store, ADrawingFarLargerThanTheGlyphsPlaceDoesNotStandInForIt) {
    const RectF big{-310.25f, -420.5f, 1300, 1300};
    Paint({big});
    Land();
    drawers.LetThrough(false);
    EXPECT_EQ(LargestDifference(Paint({small}), Coarse(small)), 0);
}

TEST_F(Store, AJobTheViewNoLongerNeedsIsCancelledAndStopsAtItsNextCheck) {
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a zoom", [&] { Paint({large}); }},
        {"a scroll that takes it out of view", [&] { Paint({{-400, 80, 200, 200}}); }},
        {"an edit that takes it away", [&] { Paint({}); }},
        {"the window closing", [&] { store.reset(); }},
    };
    for (const auto& change : changes) {
        store = std::make_unique<ImageStore>(pool, drawers.Drawers());
        const int started = drawers.exactStarted;
        const int stops = drawers.stops;
        Paint({small});
        ASSERT_TRUE(drawers.WaitUntil([&] { return drawers.exactStarted > started; })) << change.change;
        change.make();
        ASSERT_TRUE(drawers.WaitUntil([&] { return drawers.stops > stops; })) << change.change;
        EXPECT_EQ(drawers.Stopped().back().width, small.width) << change.change;
        store.reset();
        pool.WaitUntilIdle();
    }
}

// Tiles of 300 pixels square behind a target of 40: the budget is less
// than the tile shown.
TEST_F(Store, ShownTilesAreKeptPastTheBudgetAndOthersDropped) {
    const QSize tiny{40, 40};
    const RectF first{-100, -100, 300, 300}, second{-150, -150, 400, 400};
    Paint({first}, tiny);
    Land();
    EXPECT_EQ(LargestDifference(Paint({first}, tiny), Exact({first}, tiny)), 0);
    ASSERT_GT(store->KeptBytes(), store->Budget());
    const int drawn = drawers.exactStarted;
    EXPECT_EQ(LargestDifference(Paint({first}, tiny), Exact({first}, tiny)), 0);
    EXPECT_EQ(drawers.exactStarted.load(), drawn) << "nothing drawn again";

    drawers.LetThrough(false);
    const QImage standIn = Paint({second}, tiny);
    EXPECT_EQ(store->KeptTileCount(), 1u) << "the tile shown in the glyph's stead is kept";
    EXPECT_EQ(LargestDifference(Paint({second}, tiny), standIn), 0) << "and shown again";
    Land();
    EXPECT_EQ(LargestDifference(Paint({second}, tiny), Exact({second}, tiny)), 0);
    EXPECT_EQ(store->KeptTileCount(), 1u) << "the tile no longer shown is dropped";
}

// The results wait for the event loop of the thread that paints.
TEST_F(Store, ALandedJobRepaintsWhereTheLatestPaintShowedItsGlyph) {
    QRegion repainted;
    store->RepaintWhenLanded([&](const QRegion& landed) { repainted += landed; });
    Paint({small});
    drawers.LetThrough();
    pool.WaitUntilIdle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !repainted.isEmpty(); }));
    EXPECT_TRUE(repainted.contains(QRectF(small.x, small.y, small.width, small.height).toAlignedRect()));
    EXPECT_EQ(LargestDifference(Paint({small}), Exact({small})), 0);
}

// The disc zoomed over the target in tiles, the first of them past its work
// bound: the others are cancelled before they run to it, and none is asked
// for again, nor at a larger size.
TEST_F(Store, OnceATileOfAGlyphPassesItsWorkBoundTheGlyphIsLaidWholeFromItsCoarseDrawing) {
    const RectF big{-310.25f, -420.5f, 1300, 1300};
    drawers.PastBound();
    Paint({big});
    drawers.LetOneThrough();
    // The one worker takes the next tile once the first has landed.
    ASSERT_TRUE(drawers.WaitUntil([&] { return drawers.exactStarted == 2; }));
    EXPECT_FALSE(store->TakeLanded().isEmpty()) << "repainted to be named";
    Land();
    EXPECT_EQ(drawers.pastBoundEnded.load(), 1) << "no other tile ran to the bound";
    const int asked = drawers.exactStarted;
    EXPECT_GE(asked, 4) << "tiles";
    for (int paint = 0; paint < 2; ++paint) {
        const CoarserNotes notes;
        EXPECT_EQ(LargestDifference(Paint({big}), Coarse(big)), 0) << "the coarse drawing, whole";
        EXPECT_EQ(notes.Sources(), std::vector<std::string>{"disc.emf"});
    }
    EXPECT_EQ(drawers.exactStarted.load(), asked) << "no tile asked for again";
    const RectF larger{big.x - 100, big.y - 100, big.width + 200, big.height + 200};
    EXPECT_EQ(LargestDifference(Paint({larger}), Coarse(larger)), 0) << "a larger size is past the bound too";
    EXPECT_EQ(drawers.exactStarted.load(), asked) << "and not drawn";
    Paint({small});
    EXPECT_TRUE(drawers.WaitUntil([&] { return drawers.exactStarted > asked; })) << "a smaller size is tried again";
}

TEST_F(Store, AGlyphPastItsWorkBoundShowsItsCoarseDrawingAndIsNamedAtEveryPaintThatShowsIt) {
    drawers.PastBound();
    Paint({small});
    EXPECT_FALSE(Land().isEmpty()) << "repainted to be named, even when it landed while the paint waited";
    for (int paint = 0; paint < 2; ++paint) {
        const CoarserNotes notes;
        EXPECT_EQ(BlankWhereInked(Paint({small}), Exact({small})), 0);
        EXPECT_EQ(notes.Sources(), std::vector<std::string>{"disc.emf"});
    }
}

}  // namespace
