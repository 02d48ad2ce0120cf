// The bound on one picture's drawing: counted work decides it, a drawing
// past it is drawn again whole and coarser (never in part), the clock only
// backs it up; and the share of work one paint of many glyphs takes.

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/glyph_bound.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawing_families.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/spent_meters.h"

using namespace platform;
using namespace platform::gfx;
using namespace std::chrono_literals;

namespace {

// Four black squares in a row across the top of a 100-unit frame, each a
// fill of its own, 25 units apart; then a zigzag of `zigzag` edges down the
// bottom half, which makes the picture cost what a test needs.
constexpr int kSquares = 4;
constexpr int32_t kApart = 25;

std::vector<uint8_t> Squares(int zigzag) {
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int32_t i = 0, x = 8; i < kSquares; ++i, x += kApart) w.Polygon({{x, 10}, {x + 10, 10}, {x + 10, 20}, {x, 20}});
    std::vector<emf::PointL> points;
    for (int32_t i = 0; i < zigzag; ++i) points.push_back({i * 100 / zigzag, i % 2 ? 95 : 60});
    if (zigzag > 2) w.Polygon(std::move(points));
    return w.Finish();
}

constexpr int kSide = 400;
const RectF kDest{0, 0, kSide, kSide};

// Whether the top half of the column band round square `i` holds ink.
bool SquareInked(const QImage& image, int i) {
    const int scale = kSide / 100;
    for (int y = 10 * scale; y < 20 * scale; ++y)
        for (int x = scale * (i * kApart + 8); x < scale * (i * kApart + 18); ++x)
            if (qAlpha(image.pixel(x, y)) == 0) return false;
    return true;
}

bool AllSquaresInked(const QImage& image) {
    for (int i = 0; i < kSquares; ++i)
        if (!SquareInked(image, i)) return false;
    return true;
}

// Drawn anew (no layer kept) on a transparent image of `dest`'s size.
QImage DrawnAnew(const Image& image, const RectF& dest = kDest) {
    ImageCacheOf(image).DropReduced();
    return ThroughSurface(image, {int(dest.width), int(dest.height)}, dest);
}

// A meter that never stops a drawing and adds up what each drawing was
// charged and how often it was checked.
struct Tally {
    std::vector<double> charged;
    int checks = 0;
};
class TallyMeter : public DrawMeter {
public:
    explicit TallyMeter(Tally& tally) : tally_(tally) { tally_.charged.push_back(0); }
    bool Spent(double charged) override {
        tally_.charged.back() = charged;
        ++tally_.checks;
        return false;
    }

private:
    Tally& tally_;
};
ScopedMeterSource TallyingInto(Tally& tally) {
    return ScopedMeterSource([&tally](double) { return std::make_unique<TallyMeter>(tally); });
}

// A zigzag count whose picture costs more than a glyph drawn straight on
// and no more than the budget at kDest, so that it is drawn whole in a layer.
int ZigzagDrawnWholeInALayer() {
    const double budget = GlyphBudget(kSide, kSide);
    for (int zigzag = 16; zigzag < 1 << 16; zigzag *= 2) {
        const Image image = Image::FromBytes(Squares(zigzag), "squares");
        const double cells = WholeDrawingCells(*image.GetPicture(), kDest);
        if (cells > kDirectShareOfBudget * budget && cells <= budget) return zigzag;
    }
    return 0;
}
constexpr int kCostlyZigzag = 16000;  // past the budget at kDest: reduced

}  // namespace

TEST(DrawMeter, ACountedMeterStopsPastItsBoundOrItsBackstopAndStaysStopped) {
    BusyClock busy(100ms);
    const ScopedDrawClock clock(busy);
    CountedMeter counted(1000, 1h);
    EXPECT_FALSE(counted.Spent(1000));
    EXPECT_TRUE(counted.Spent(1001));
    EXPECT_TRUE(counted.Spent(0)) << "stays spent";
    // Past the backstop on the clock, read every few checks.
    CountedMeter backstopped(HUGE_VAL, 1s);
    int checks = 0;
    while (!backstopped.Spent(0)) ASSERT_LT(++checks, 20 * CountedMeter::kChecksPerClockReading);
    EXPECT_GE(checks, 10 * CountedMeter::kChecksPerClockReading);
}

TEST(DrawMeter, ADrawingStoppedAtAnyCheckIsDrawnAgainWholeAndCoarserAndNamed) {
    // On each route a picture costly enough to be drawn in a layer takes, a
    // meter that stops at some check (as the backstop would, part way): the
    // drawing is thrown away and drawn again coarser, every square whole,
    // and its file is named as drawn coarser. Unstopped, it is not named.
    const int wholeZigzag = ZigzagDrawnWholeInALayer();
    ASSERT_GT(wholeZigzag, 0);
    const struct {
        const char* route;
        int zigzag;
    } routes[] = {{"whole in a layer", wholeZigzag}, {"reduced", kCostlyZigzag}};
    for (const auto& r : routes) {
        const Image image = Image::FromBytes(Squares(r.zigzag), std::string("squares, ") + r.route);
        Tally unstopped;
        {
            const auto tally = TallyingInto(unstopped);
            const CoarserNotes notes;
            ASSERT_TRUE(AllSquaresInked(DrawnAnew(image))) << r.route;
            EXPECT_EQ(notes.Sources().empty(), r.zigzag == wholeZigzag) << r.route;
        }
        ASSERT_GT(unstopped.checks, 4) << r.route;
        for (int checks = 0; checks < unstopped.checks; checks += 1 + checks / 4) {
            const CoarserNotes notes;
            const ScopedMeterSource stopped = MetersSpentAfter(checks);
            EXPECT_TRUE(AllSquaresInked(DrawnAnew(image))) << r.route << " stopped after " << checks << " checks";
            EXPECT_EQ(notes.Sources(), std::vector<std::string>{image.Source()}) << r.route << " after " << checks;
        }
    }
}

TEST(DrawMeter, ALayerKeptFromADrawingCoarserNamesItsFileEachTimeItIsLaid) {
    const Image image = Image::FromBytes(Squares(kCostlyZigzag), "squares kept coarser");
    const QImage drawn = DrawnAnew(image);
    const CoarserNotes notes;
    EXPECT_EQ(ThroughSurface(image, {kSide, kSide}, kDest), drawn) << "the kept layer laid";
    EXPECT_EQ(notes.Sources(), std::vector<std::string>{image.Source()});
}

TEST(DrawMeter, EachFileDrawnCoarserIsNamedOnceOnStandardError) {
    const Image first = Image::FromBytes(Squares(kCostlyZigzag), "first squares for standard error");
    const Image second = Image::FromBytes(Squares(kCostlyZigzag), "second squares for standard error");
    testing::internal::CaptureStderr();
    for (const Image* image : {&first, &second, &first}) DrawnAnew(*image);
    DrawnAnew(second, {0, 0, 200, 200});
    const std::string err = testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\n"), 2u) << err;
    const std::string said = ": 1 glyph file costs more to draw than a glyph may and is drawn coarser: ";
    EXPECT_EQ(count(said + "first squares"), 1u) << err;
    EXPECT_EQ(count(said + "second squares"), 1u) << err;
}

TEST(DrawMeter, TheSamePixelsUnderABusyClockAndAQuietOne) {
    // A clock that seems to run at a second for every thousand readings
    // would have stopped many of these under a cap of 150 ms; the count
    // decides, so they come out the same. Every family at 160 pixels, and
    // the files a busy machine once drew apart at 1,000 and 300 by 700.
    struct Family {
        hostile_glyphs::Glyph glyph;
        bool larger;
    };
    std::vector<Family> families;
    for (auto& g : hostile_glyphs::Hostile()) families.push_back({std::move(g), false});
    for (auto& g : hostile_clips::Costly()) families.push_back({std::move(g), false});
    for (auto& g : hostile_clips::Escaped()) families.push_back({std::move(g), false});
    for (auto& g : hostile_clips::SetAgain()) families.push_back({std::move(g), false});
    for (auto& f : hostile_clips::Plausible()) families.push_back({std::move(f.glyph), true});
    for (auto& g : hostile_clips::PlausibleConverterOutput()) families.push_back({std::move(g), true});
    families.push_back({{"squares", Squares(kCostlyZigzag)}, true});
    for (const auto& [g, larger] : families) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        if (!image.HasContent()) continue;
        std::vector<RectF> dests{{0, 0, 160, 160}};
        if (larger) dests.insert(dests.end(), {{0, 0, 1000, 1000}, {0, 0, 300, 700}});
        for (const RectF& dest : dests) {
            const QImage quiet = DrawnAnew(image, dest);
            BusyClock busy(1ms);
            const ScopedDrawClock clock(busy);
            EXPECT_TRUE(DrawnAnew(image, dest) == quiet) << g.name << " at " << dest.width << " x " << dest.height;
        }
    }
}

TEST(DrawMeter, ChecksComeBetweenTheStepsOfOneClipAndBetweenTheShapesCut) {
    // One fill under a box less a star worked out on pixels in many steps:
    // the drawing is checked between them, not only before the shape.
    const Image star = Image::FromBytes(hostile_clips::CombinedStar(501, emf::kRgnDiff).bytes, "star diff box");
    const Picture& picture = *star.GetPicture();
    Tally drawing;
    {
        const auto tally = TallyingInto(drawing);
        QImage target = Transparent({160, 160});
        QPainter painter(&target);
        QPainterCanvas canvas(painter);
        const MeteredDrawing metered(1e18);
        picture.Draw(canvas, {0, 0, 160, 160});
    }
    EXPECT_GT(drawing.checks, int(picture.shapes.size()) + 2) << "checks between the clip's steps";
    // The picture's own cutting is charged and checked shape by shape.
    const Image squares = Image::FromBytes(Squares(kCostlyZigzag), "squares cut");
    Tally cutting;
    double charged = 0;
    {
        const auto tally = TallyingInto(cutting);
        const MeteredDrawing metered(1e18);
        const Picture& whole = *squares.GetPicture();
        const Picture part = whole.PartIn({0, 0, 50, 50}, whole.FrameTo(kDest));
        EXPECT_FALSE(part.shapes.empty());
        charged = metered.Charged();
    }
    EXPECT_GE(cutting.checks, kSquares + 1);
    EXPECT_GE(charged, kCostlyZigzag) << "a cell or so for every segment cut";
}

TEST(DrawMeter, ALongStrokeIsCheckedBetweenItsRunsWholeOrReduced) {
    // One PolyBezier of 1,500 curves under a pen a fifth of the frame wide:
    // one shape, drawn in runs with a check between each, whether it is
    // drawn whole in a layer or reduced.
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric, 20, {0, 0, 0}));
    std::vector<emf::PointL> curves;
    for (int32_t i = 0; i <= 3 * 1500; ++i) curves.push_back({i * 37 % 101, i * 53 % 97});
    w.PolyBezier(std::move(curves));
    const Image image = Image::FromBytes(w.Finish(), "one long stroke");
    constexpr int kRuns = 1500 / 256;
    const double cells = WholeDrawingCells(*image.GetPicture(), kDest);
    for (const bool whole : {true, false}) {
        // Allowed twice what it costs, so that it is drawn whole in a layer,
        // or so little that it is held to the floor.
        const ScopedGlyphAllowance allowance(whole ? 2 * cells / DrawBudget(kSide, kSide) : 1e-6);
        ASSERT_EQ(DrawsAsItIs(*image.GetPicture(), kDest), whole);
        Tally tally;
        {
            const auto source = TallyingInto(tally);
            DrawnAnew(image);
        }
        EXPECT_GE(tally.checks, kRuns) << (whole ? "whole" : "reduced");
    }
}

TEST(DrawMeter, APaintOverSixCostlyGlyphsTakesItsShareAndLaterPaintsDrawThemAsTheyShouldBe) {
    // Six costly glyphs side by side, each past the budget, in paints of a
    // share that covers two of them: the first paint draws two as they
    // should be and the others at the floor, each later paint two more; the
    // last shows what a paint without a share shows. No paint is charged
    // more than its share and the one glyph that always goes.
    constexpr int kGlyphs = 6, kEach = 160;
    std::vector<Image> images;
    for (int i = 0; i < kGlyphs; ++i)
        images.push_back(Image::FromBytes(Squares(kCostlyZigzag), "costly " + std::to_string(i)));
    auto paint = [&](QImage& target) {
        for (int i = 0; i < kGlyphs; ++i) {
            QImageSurface surface(target);
            surface.DrawImage(images[size_t(i)], {float(i * kEach), 0, kEach, kEach});
        }
    };
    const double each = GlyphBudget(kEach, kEach), bound = GlyphBound(kEach, kEach);
    QImage unshared = Transparent({kGlyphs * kEach, kEach});
    paint(unshared);
    for (const Image& image : images) ImageCacheOf(image).DropReduced();
    QImage target;
    int paints = 0;
    for (bool left = true; left; ++paints) {
        ASSERT_LT(paints, kGlyphs) << "every paint draws two more as they should be";
        target = Transparent({kGlyphs * kEach, kEach});
        Tally tally;
        const auto source = TallyingInto(tally);
        const PaintShare share(2 * each);
        paint(target);
        double charged = 0;
        for (const double c : tally.charged) charged += c;
        EXPECT_LE(charged, 2 * each + bound) << "paint " << paints;
        EXPECT_LE(share.Taken(), 3 * each) << "paint " << paints;
        left = share.LeftToRefine();
    }
    EXPECT_EQ(paints, kGlyphs / 2);
    EXPECT_TRUE(target == unshared);
}

TEST(DrawMeter, OrdinaryFilesOnceDrawnInPartAreDrawnWholeFrom40To4000Pixels) {
    // The files a cap of time cut short at large sizes and on a busy
    // machine: open strokes under a round pen, strokes each under its own
    // rotation, a round clip moved among 10 places, siblings under a chain
    // of ellipse clips, converter pieces under one clip path. Each is drawn
    // whole, as every shape handed straight to a painter draws it (within a
    // level of a colour: a costly one is laid over from a layer), under a
    // busy clock. At 4,000 pixels a window of 1,000 round the middle is
    // compared. The fill under 20 holes is drawn whole up to 1,000 pixels;
    // at 4,000 it costs seconds, and is drawn coarser.
    BusyClock busy(1ms);
    const ScopedDrawClock clock(busy);
    constexpr int kWindow = 1000;
    for (const auto& g : drawing_families::Ordinary()) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(image.HasContent()) << g.name;
        for (const float side : {40.0f, 160.0f, 1000.0f, 4000.0f}) {
            const bool holes = g.name.find("holes") != std::string::npos;
            const RectF dest = side > kWindow ? RectF{(kWindow - side) / 2, (kWindow - side) / 2, side, side}
                                              : RectF{0, 0, side, side};
            const QSize size(int(std::min<float>(side, kWindow)), int(std::min<float>(side, kWindow)));
            if (holes && side > kWindow) {
                EXPECT_FALSE(DrawsAsItIs(*image.GetPicture(), dest)) << g.name << " at " << side;
                continue;
            }
            ASSERT_TRUE(DrawsAsItIs(*image.GetPicture(), dest)) << g.name << " at " << side;
            const CoarserNotes notes;
            ImageCacheOf(image).DropReduced();
            EXPECT_LE(LargestDifference(ThroughSurface(image, size, dest), ShapesOnPainter(image, size, dest)), 1)
                << g.name << " at " << side;
            EXPECT_TRUE(notes.Sources().empty()) << g.name << " at " << side;
        }
    }
}
