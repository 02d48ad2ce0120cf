// Glyphs drawn in a drawer process: the same pixels as drawn in this
// process; a drawing stuck in one long Qt call stopped at the bound, coarse;
// a cancelled one ended within its grace; a glyph file read again only
// while it holds the bytes loaded; a drawer that dies leaves its
// drawing coarse and the next drawing gets a new one; and without a drawer
// program, or with one of another build, the jobs draw here. The images a
// drawer keeps stay within their budget.

#include <gtest/gtest.h>

#include <signal.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/drawer/drawer_jobs.h"
#include "platform/gfx/drawer/drawer_process.h"
#include "platform/gfx/drawer/kept_images.h"
#include "platform/gfx/emf/records.h"
#include "platform/gfx/image.h"
#include "tests/support/drawing_families.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/temp_dir.h"

using namespace platform;
using namespace platform::gfx;
using namespace platform::gfx::drawer;

namespace {

using namespace std::chrono_literals;

// A drawing longer than any test waits, most of it inside one Qt call: a
// stroke of 5,461 curves under a pen 32,000 units wide.
Image StuckInOneCall() {
    // Looks the glyph up by exact name; if the name is absent, the test fails and an empty `Image`
    // comes back.
    for (const hostile_glyphs::Glyph& glyph : hostile_glyphs::Hostile())
        if (glyph.name == "one PolyBezier of 5,461 curves, pen 32000") return Image::FromBytes(glyph.bytes, glyph.name);
    ADD_FAILURE() << "no such hostile glyph";
    return {};
}

Image Loaded(const hostile_glyphs::Glyph& glyph) {
    // Returns the image even when it has no content, after recording the failure.
    Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << glyph.name;
    return image;
}

// The fractional origin checks placement off whole pixels. `kWhole`, 168 px, covers the
// destination's far edge at 3.5 + 160 = 163.5, and `kPart` lies inside it.
constexpr RectF kDest{3.5f, 2.25f, 160, 160};
const QRect kWhole(0, 0, 168, 168);
const QRect kPart(40, 60, 70, 50);

// Stops the drawing a drawer runs after a moment, from another thread.
template <typename Act>
std::jthread After(std::chrono::milliseconds wait, Act act) {
    // The lambda copies `act`, whose own captures are references. A `std::jthread` joins when
    // destroyed, and each caller declares it after the objects those references name, so the
    // thread ends before they do.
    return std::jthread([=] {
        std::this_thread::sleep_for(wait);
        act();
    });
}

TEST(DrawerProcess, DrawsThePixelsOfThisProcess) {
    DrawerProcess drawer(BuiltDrawer());
    for (const hostile_glyphs::Glyph& glyph :
         {hostile_glyphs::BezierLetter(), hostile_glyphs::PenDrawnCentreLine(), drawing_families::FillWithHoles(20),
          drawing_families::EllipseUnderStripes(12), hostile_clips::CombinedStar(11, emf::kRgnOr),
          drawing_families::RotatedStrokes()}) {
        const Image image = Loaded(glyph);
        // Every glyph is compared under both qualities and over both areas: exact tiles, their
        // placement and pixels, then the coarse drawing.
        for (const RenderQuality quality : {RenderQuality{}, RenderQuality{false, true}})
            for (const QRect& area : {kWhole, kPart}) {
                const GlyphLayer here = DrawExactTile(image, kDest, area, quality, {});
                const std::optional<GlyphLayer> there = drawer.Tile(image, kDest, area, quality, {});
                // With no tile back, the drawer's start error is shown.
                ASSERT_TRUE(there) << drawer.StartError();
                EXPECT_EQ(there->kind, LayerKind::Exact) << glyph.name;
                EXPECT_EQ(there->place, here.place) << glyph.name;
                EXPECT_TRUE(there->image == here.image) << glyph.name << " over " << area.width() << " px";
            }
        const CoarseGlyph here = DrawCoarseGlyph(image, {}, {});
        const std::optional<CoarseGlyph> there = drawer.Coarse(image, {}, {});
        ASSERT_TRUE(there);
        EXPECT_TRUE(there->image == here.image) << glyph.name << ", coarse";
        EXPECT_EQ(there->ink.right, here.ink.right);
    }
}

TEST(DrawerProcess, StopsADrawingStuckInOneCallAtTheBoundAndStartsAnotherDrawerAfter) {
    DrawerProcess drawer(BuiltDrawer());
    // A work bound of 200 ms, far shorter than the stuck drawing takes.
    const DrawerLimits quick{.work = 200ms};
    const Image stuck = StuckInOneCall();
    const std::optional<GlyphLayer> layer = drawer.Tile(stuck, kDest, kWhole, {}, {}, quick);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->kind, LayerKind::Coarse);
    EXPECT_TRUE(layer->image.isNull());
    EXPECT_EQ(drawer.Pid(), 0) << "the drawer is killed";

    // The drawer was killed, so this call runs with a bound of 1 ms and must come back blank, as
    // `BlankCoarseGlyph` gives.
    const std::optional<CoarseGlyph> coarse = drawer.Coarse(stuck, {}, {}, DrawerLimits{.work = 1ms});
    ASSERT_TRUE(coarse);
    EXPECT_TRUE(coarse->image == BlankCoarseGlyph(stuck).image) << "a coarse drawing past the bound is blank";

    const Image square = Loaded(hostile_glyphs::FilledSquare());
    // With the same short bound, a plain square drawn exactly shows that a new drawer was started.
    const std::optional<GlyphLayer> next = drawer.Tile(square, kDest, kWhole, {}, {}, quick);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->kind, LayerKind::Exact);
    EXPECT_TRUE(next->image == DrawExactTile(square, kDest, kWhole, {}, {}).image);
}

TEST(DrawerProcess, ACancelledDrawingEndsWithinItsGrace) {
    DrawerProcess drawer(BuiltDrawer());
    const Image stuck = StuckInOneCall();
    CancelFlag cancel;
    const std::jthread canceller = After(300ms, [&] { cancel.Cancel(); });
    // Without the cancel, this would draw whole, for seconds.
    const std::optional<GlyphLayer> layer = drawer.Tile(stuck, kDest, kWhole, {}, cancel, DrawerLimits{.work = 1h});
    ASSERT_TRUE(layer);
    // A cancel is reported apart from a drawing stopped at the bound, and yields no image.
    EXPECT_EQ(layer->kind, LayerKind::Cancelled);
    EXPECT_TRUE(layer->image.isNull());
}

TEST(DrawerProcess, ADrawerThatDiesLeavesItsDrawingPastTheBound) {
    DrawerProcess drawer(BuiltDrawer());
    const Image square = Loaded(hostile_glyphs::FilledSquare());
    // The first tile starts a drawer, so its pid can be read and killed below.
    ASSERT_TRUE(drawer.Tile(square, kDest, kWhole, {}, {}));
    const pid_t first = drawer.Pid();
    ASSERT_NE(first, 0);
    const Image stuck = StuckInOneCall();
    // The drawer is killed in the middle of the stuck drawing; with an hour's bound, only its
    // death ends the call, and that drawing comes back coarse.
    const std::jthread killer = After(300ms, [&] { kill(first, SIGKILL); });
    const std::optional<GlyphLayer> layer = drawer.Tile(stuck, kDest, kWhole, {}, {}, DrawerLimits{.work = 1h});
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->kind, LayerKind::Coarse);

    const std::optional<GlyphLayer> next = drawer.Tile(square, kDest, kPart, {}, {});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->kind, LayerKind::Exact);
    // The next tile is drawn exactly by a drawer with another pid.
    EXPECT_NE(drawer.Pid(), first);
}

TEST(DrawerProcess, ReadsAGlyphFileAgainOnlyWhileItHoldsTheBytesLoaded) {
    const TempDir folder;
    const std::filesystem::path file = folder / "letter.emf";
    WriteBytes(file, hostile_glyphs::BezierLetter().bytes);
    const Image letter(file);
    DrawerProcess drawer(BuiltDrawer());
    const std::optional<GlyphLayer> drawn = drawer.Tile(letter, kDest, kPart, {}, {});
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->image == DrawExactTile(letter, kDest, kPart, {}, {}).image);

    // The file now holds the square's bytes, while `letter` was made from it when it held the
    // letter.
    WriteBytes(file, hostile_glyphs::FilledSquare().bytes);
    DrawerProcess another(BuiltDrawer());
    // A new drawer that would read the changed file gives no tile rather than the square's pixels.
    // Its pid, still set, shows that the drawer is alive, so the empty result is not a failure to
    // start.
    EXPECT_FALSE(another.Tile(letter, kDest, kPart, {}, {})) << "the square is not drawn for the letter";
    EXPECT_NE(another.Pid(), 0);
    DrawerJobs jobs;
    testing::internal::CaptureStderr();
    // Drawn in this process, with nothing said on standard error, the tile matches the letter
    // drawn before: `letter` still holds the letter's bytes.
    const GlyphLayer here = jobs.Tile(letter, kDest, kPart, {}, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(here.image == drawn->image) << "drawn here";
}

TEST(KeptImages, KeepTheLatestUsedWithinTheirBudgetAndTheLatestWhatever) {
    const Image square = Loaded(hostile_glyphs::FilledSquare());
    const size_t size = square.ContentSize();
    // The budget holds two images of the square's size.
    KeptImages kept(2 * size);
    kept.Keep(1, square);
    kept.Keep(2, square);
    // This lookup makes 1 the most recently used, so keeping 3 must drop 2.
    ASSERT_TRUE(kept.Find(1)) << "used last, so kept";
    kept.Keep(3, square);
    EXPECT_TRUE(kept.Find(1));
    EXPECT_FALSE(kept.Find(2)) << "used longest ago";
    EXPECT_TRUE(kept.Find(3));

    // Half an image's budget still keeps the latest one.
    KeptImages small(size / 2);
    small.Keep(4, square);
    EXPECT_TRUE(small.Find(4)) << "the latest, past the budget";
}

TEST(DrawerJobs, WithoutTheDrawerTheJobsDrawHereAndSaySoOnce) {
    const Image letter = Loaded(hostile_glyphs::BezierLetter());
    const struct {
        const char* program;
        const char* said;
    } cases[] = {{"/nonexistent/kelv-glyph-drawer", "/nonexistent/kelv-glyph-drawer: No such file"},
                 {"/bin/true", "/bin/true: not the drawer of this program's build"}};
    for (const auto& c : cases) {
        DrawerJobs jobs(c.program);
        testing::internal::CaptureStderr();
        const GlyphLayer layer = jobs.Tile(letter, kDest, kPart, {}, {});
        const CoarseGlyph coarse = jobs.Coarse(letter, {}, {});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(layer.kind, LayerKind::Exact);
        EXPECT_TRUE(layer.image == DrawExactTile(letter, kDest, kPart, {}, {}).image);
        EXPECT_TRUE(coarse.image == DrawCoarseGlyph(letter, {}, {}).image);
        EXPECT_NE(said.find(std::string("cannot start the glyph drawer (") + c.said), std::string::npos) << said;
        // A single line on standard error covers both the tile and the coarse drawing, so each
        // `DrawerJobs` reports the failure once.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
