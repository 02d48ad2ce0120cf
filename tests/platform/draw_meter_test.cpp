// The cap on one picture's drawing: the thread's CPU time against it, and a
// drawing stopped by a meter that says "spent" after a number of checks,
// on every route a picture is drawn by.

#include <gtest/gtest.h>

#include <time.h>

#include <QImage>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/cut_short_notes.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "tests/support/bitmap_fixtures.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/spent_meters.h"

using namespace platform;
using namespace platform::gfx;

namespace {

std::chrono::nanoseconds ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Four black squares in a row across the top of a 100-unit frame, each a
// fill of its own, 25 units apart; then what makes the picture take
// another route.
constexpr int kSquares = 4;
constexpr int32_t kApart = 25;
enum class Tail { None, Bitmap, CostlyZigzag };

std::vector<uint8_t> Squares(Tail tail) {
    namespace emf = platform::gfx::emf;
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int32_t i = 0, x = 8; i < kSquares; ++i, x += kApart) w.Polygon({{x, 10}, {x + 10, 10}, {x + 10, 20}, {x, 20}});
    if (tail == Tail::Bitmap) {
        // A bitmap keeps the picture as played.
        using namespace bitmap_fixtures;
        w.Add(Stretched(MakeDib({2, 2, {kBlack, kRed, kRed, kBlack}}, {}), 0, 90, 2, 2, emf::rop::kSrcCopy));
    }
    if (tail == Tail::CostlyZigzag) {
        // 16,000 edges down the bottom half: past the budget.
        std::vector<emf::PointL> zigzag;
        for (int32_t i = 0; i < 16000; ++i) zigzag.push_back({i * 100 / 16000, i % 2 ? 95 : 60});
        w.Polygon(std::move(zigzag));
    }
    return w.Finish();
}

constexpr int kSide = 400;
const RectF kDest{0, 0, kSide, kSide};

// The top half of the column band round square `i`.
bool BandsEqual(const QImage& a, const QImage& b, int i) {
    const int scale = kSide / 100, left = scale * (i * kApart), right = scale * ((i + 1) * kApart);
    for (int y = 0; y < kSide / 2; ++y)
        for (int x = left; x < right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool BandBlank(const QImage& image, int i) { return BandsEqual(image, Transparent(image.size()), i); }

// How many squares of `cut` are drawn as in `whole`, all before the others,
// which are blank; -1 when a square is neither.
int SquaresDrawn(const QImage& cut, const QImage& whole) {
    int drawn = 0;
    while (drawn < kSquares && BandsEqual(cut, whole, drawn)) ++drawn;
    for (int i = drawn; i < kSquares; ++i)
        if (!BandBlank(cut, i)) return -1;
    return drawn;
}

// Drawn anew (no reduced image kept) under a meter spent after `checks`.
QImage DrawnWithin(const Image& image, int checks, const RectF& dest = kDest) {
    ImageCacheOf(image).DropReduced();
    const ScopedMeterSource meter = MetersSpentAfter(checks);
    return ThroughSurface(image, {int(dest.width), int(dest.height)}, dest);
}

}  // namespace

TEST(DrawMeter, AThreadCpuMeterIsSpentOnlyOnceItsThreadHasTakenTheCap) {
    constexpr std::chrono::milliseconds kCap(5);
    const auto start = ThreadCpu();
    ThreadCpuMeter meter(kCap);
    ThreadCpuMeter later(std::chrono::hours(1));
    volatile double work = 0;
    while (!meter.Spent()) work = work + 1;
    EXPECT_GE(ThreadCpu() - start, kCap);
    EXPECT_TRUE(meter.Spent()) << "stays spent";
    EXPECT_FALSE(later.Spent());
}

TEST(DrawMeter, ADrawingPastItsCapStopsBetweenShapesKeepsWhatItDrewAndNamesItsFile) {
    // On each route, a meter spent after more and more checks: the drawing
    // stops before some square and draws none after it, having drawn those
    // before as the whole drawing does; every square is the first left out
    // at some count. A drawing stopped is named; one that is not is whole.
    const struct {
        const char* route;
        Tail tail;
        bool compact, asIs;
    } routes[] = {{"a compact picture as it is", Tail::None, true, true},
                  {"a played picture as it is", Tail::Bitmap, false, true},
                  {"a reduced drawing", Tail::CostlyZigzag, true, false}};
    constexpr int kMostChecks = 64;
    for (const auto& r : routes) {
        const Image image = Image::FromBytes(Squares(r.tail), std::string("squares, ") + r.route);
        ASSERT_TRUE(image.HasContent()) << r.route;
        ASSERT_EQ(image.GetCompactPicture() != nullptr, r.compact) << r.route;
        ASSERT_EQ(DrawsAsItIs(*image.GetPicture(), kDest), r.asIs) << r.route;
        const QImage whole = DrawnWithin(image, kMostChecks * 1000);
        for (int i = 0; i < kSquares; ++i) ASSERT_FALSE(BandBlank(whole, i)) << r.route << ": square " << i;
        std::set<int> seen;
        int checks = 0;
        for (;; ++checks) {
            ASSERT_LT(checks, kMostChecks) << r.route << ": never drawn whole";
            const CutShortNotes notes;
            const QImage cut = DrawnWithin(image, checks);
            const int drawn = SquaresDrawn(cut, whole);
            ASSERT_GE(drawn, 0) << r.route << " after " << checks << " checks";
            EXPECT_GE(drawn, seen.empty() ? 0 : *seen.rbegin()) << r.route << " after " << checks << " checks";
            seen.insert(drawn);
            if (notes.Sources().empty()) {
                EXPECT_EQ(cut, whole) << r.route << " after " << checks << " checks: not cut short";
                break;
            }
            EXPECT_EQ(notes.Sources(), std::vector<std::string>{image.Source()}) << r.route;
        }
        EXPECT_EQ(seen.size(), size_t(kSquares + 1)) << r.route << ": stopped before every square";
        EXPECT_EQ(*seen.begin(), 0) << r.route;
    }
}

TEST(DrawMeter, ALongStrokeOfAReducedDrawingStopsPartWay) {
    // One PolyBezier of 1,500 curves under a pen a fifth of the frame wide:
    // one shape, past the budget, drawn in runs.
    namespace emf = platform::gfx::emf;
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric, 20, {0, 0, 0}));
    std::vector<emf::PointL> curves;
    for (int32_t i = 0; i <= 3 * 1500; ++i) curves.push_back({i * 37 % 101, i * 53 % 97});
    w.PolyBezier(std::move(curves));
    const Image image = Image::FromBytes(w.Finish(), "one long stroke");
    ASSERT_FALSE(DrawsAsItIs(*image.GetPicture(), kDest));
    const QImage whole = DrawnWithin(image, 1'000'000);
    auto inked = [](const QImage& drawn, const QImage& within) {
        int n = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 0) continue;
                if (qAlpha(within.pixel(x, y)) == 0) return -1;
                ++n;
            }
        return n;
    };
    const int all = inked(whole, whole);
    int before = 0;
    bool partWay = false;
    for (int checks = 1; checks < 8; ++checks) {
        const CutShortNotes notes;
        const int cut = inked(DrawnWithin(image, checks), whole);
        ASSERT_GE(cut, before) << "within the whole drawing, and more after more checks: " << checks;
        partWay |= cut > 0 && cut < all;
        EXPECT_EQ(notes.Sources(), std::vector<std::string>{image.Source()}) << checks;
        before = cut;
    }
    EXPECT_TRUE(partWay);
}

TEST(DrawMeter, AReducedImageKeptFromADrawingCutShortNamesItsFileEachTimeItIsLaid) {
    const Image image = Image::FromBytes(Squares(Tail::CostlyZigzag), "squares kept cut short");
    const QImage cut = DrawnWithin(image, 1);
    const CutShortNotes notes;
    EXPECT_EQ(ThroughSurface(image, {kSide, kSide}, kDest), cut) << "the kept image laid";
    EXPECT_EQ(notes.Sources(), std::vector<std::string>{image.Source()});
}

TEST(DrawMeter, EachFileCutShortIsNamedOnceOnStandardError) {
    const Image first = Image::FromBytes(Squares(Tail::None), "first squares for standard error");
    const Image second = Image::FromBytes(Squares(Tail::None), "second squares for standard error");
    testing::internal::CaptureStderr();
    for (const Image* image : {&first, &second, &first}) DrawnWithin(*image, 1);
    DrawnWithin(second, 1, {0, 0, 200, 200});
    const std::string err = testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\n"), 2u) << err;
    EXPECT_EQ(count(": 1 glyph file took over 150 ms to draw and is drawn in part: first squares"), 1u) << err;
    EXPECT_EQ(count(": 1 glyph file took over 150 ms to draw and is drawn in part: second squares"), 1u) << err;
}

TEST(DrawMeter, AShapeWhoseClipWasLeftHalfSetIsNotDrawn) {
    // One fill under a box less a star, worked out on pixels in steps: cut
    // between them, the box alone would ink the star. The fill is drawn
    // whole or not at all, at every count of checks, as it is and reduced.
    const Image image = Image::FromBytes(hostile_clips::CombinedStar(501, emf::kRgnDiff).bytes, "star diff box");
    for (const float side : {48.0f, 160.0f}) {
        const RectF dest{0, 0, side, side};
        const QImage whole = DrawnWithin(image, 1000, dest);
        const QImage blank = Transparent(whole.size());
        ASSERT_NE(whole, blank) << side;
        for (int checks = 0; checks < 16; ++checks) {
            const QImage cut = DrawnWithin(image, checks, dest);
            EXPECT_TRUE(cut == whole || cut == blank) << side << " after " << checks << " checks";
        }
    }
}
