// The plan of a picture's clips: areas cut once for all the ink, moves that
// shift what is placed, chains grown by their last step, booleans bounded
// by the product of their segments, both routes drawing alike; and a plan
// shared between threads, which never grows.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/clip/kept_masks.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "tests/platform/drawn_pictures.h"

using namespace platform::gfx;

namespace {

constexpr int kSide = 100;  // pixels, a picture unit each
const RectD kFrame{0, 0, 100, 100};
const RectD kEverywhere{-1000, -1000, 1100, 1100};

Clip Then(const Clip& clip, ClipOp op, Path area, FillRule rule = FillRule::NonZero) {
    return clip.Combined(op, std::move(area), rule, kEverywhere);
}

Path Polygon(const std::vector<PointD>& points) {
    Path path;
    path.MoveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i]);
    path.Close();
    return path;
}

// A polygon of `points` zigzagging across the frame, down it when `down`:
// two of them cross nearly every segment of one with every one of the other.
Path Zigzag(int points, bool down) {
    std::vector<PointD> at;
    for (int i = 0; i < points; ++i) {
        const double along = 100.0 * i / (points - 1), across = i % 2 ? 95 : 5;
        at.push_back(down ? PointD{across, along} : PointD{along, across});
    }
    return Polygon(at);
}

Path Diamond(PointD c, double r) { return Polygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}); }

// The frame filled black under each clip in turn.
Picture FillsUnder(const std::vector<Clip>& clips) {
    Picture picture{kFrame, {}};
    for (const Clip& clip : clips) picture.shapes.push_back({BoxPath(kFrame), Fill{}, std::nullopt, clip});
    return picture;
}

// The picture drawn on kSide pixels square by the back end, through a plan
// of its own clips.
QImage Drawn(const Picture& picture) { return DrawnThroughItsClipPlan(picture, kSide); }

bool Inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 127; }

// More areas than a clip on paths intersects, each holding the frame but not
// the drawn region round it (not a box, cut there): the clip goes on on pixels.
Clip OnPixels(Clip clip) {
    for (size_t i = 0; i <= kMostIntersectedAreas; ++i) clip = Then(clip, ClipOp::And, Diamond({50, 50}, 300 + i));
    return clip;
}

}  // namespace

TEST(ClipPlan, AMoveShiftsTheAreasPlacedAndMakesNoNewOne) {
    constexpr int kMoves = 50;
    const Clip star = Then({}, ClipOp::And, Zigzag(16, false), FillRule::EvenOdd);
    std::vector<Clip> clips{star};
    for (int k = 1; k <= kMoves; ++k) clips.push_back(clips.back().Moved({1, 0.5}));
    ClipPlan plan(clips, kFrame);
    for (int k = 0; k <= kMoves; ++k) {
        const PlannedClip& planned = plan.Of(clips[size_t(k)]);
        ASSERT_EQ(planned.intersected.size(), 1u) << k;
        EXPECT_EQ(planned.intersected[0].area, 0u) << k;
        EXPECT_EQ(planned.intersected[0].offset.x, k) << k;
        EXPECT_EQ(planned.intersected[0].offset.y, 0.5 * k) << k;
    }
    EXPECT_EQ(plan.AreaCount(), 1u);

    // Drawn, each fill lands where its own moves put the clip.
    const Clip box = Then({}, ClipOp::And, BoxPath({10, 0, 20, 100}));
    const QImage image = Drawn(FillsUnder({box.Moved({30, 0}), box.Moved({30, 0}).Moved({30, 0})}));
    for (int x : {45, 75}) EXPECT_TRUE(Inked(image, x, 50)) << x;
    for (int x : {15, 55, 85}) EXPECT_FALSE(Inked(image, x, 50)) << x;
}

TEST(ClipPlan, AMoveAfterAMetaStepLeavesTheMetaRegionWhereItIs) {
    // The meta region x < 60; the clipping region 40 < x < 100 moved 30 to
    // the left: 10 < x < 60 is left.
    const Clip meta = Then({}, ClipOp::And, BoxPath({0, 0, 60, 100})).WithMeta();
    const Clip onPaths = Then(meta, ClipOp::And, BoxPath({40, 0, 100, 100})).Moved({-30, 0});
    const Clip onPixels = OnPixels(Then(meta, ClipOp::And, BoxPath({40, 0, 100, 100}))).Moved({-30, 0});
    for (const Clip& clip : {onPaths, onPixels}) {
        const QImage image = Drawn(FillsUnder({clip}));
        for (int x : {15, 45, 55}) EXPECT_TRUE(Inked(image, x, 50)) << x;
        for (int x : {5, 65}) EXPECT_FALSE(Inked(image, x, 50)) << x;
    }
    ClipPlan plan({onPaths, onPixels}, FillsUnder({}).InkReach());
    EXPECT_FALSE(plan.Of(onPaths).onPixels);
    EXPECT_TRUE(plan.Of(onPixels).onPixels);

    // A second meta region meets the first: y < 60 as well.
    const Clip twice = OnPixels(Then(meta, ClipOp::And, BoxPath({0, 0, 100, 60})).WithMeta());
    const QImage image = Drawn(FillsUnder({twice}));
    EXPECT_TRUE(Inked(image, 20, 20));
    EXPECT_FALSE(Inked(image, 20, 80));
    EXPECT_FALSE(Inked(image, 80, 20));
}

TEST(ClipPlan, AnAreaIsCutOnceToHoldWhatItsMovesBringIn) {
    // A box far to the left of the frame, and a triangle, moved into it.
    const Clip far = Then({}, ClipOp::And, BoxPath({-5000, 0, -4950, 100})).Moved({5000, 0});
    const Clip triangle = Then({}, ClipOp::And, Polygon({{-5000, 0}, {-4900, 0}, {-4900, 100}})).Moved({5000, 0});
    for (const Clip& clip : {far, triangle, OnPixels(far)}) {
        const QImage image = Drawn(FillsUnder({clip}));
        EXPECT_TRUE(Inked(image, 40, 20));
        EXPECT_FALSE(Inked(image, 70, 80));
    }
}

TEST(ClipPlan, OnlyABoxAlongTheAxesIntersectsAsOneBox) {
    const Clip box = Then({}, ClipOp::And, BoxPath({0, 0, 60, 100}));
    const struct {
        const char* what;
        Path area;
        size_t intersected;
    } cases[] = {
        {"a box", BoxPath({20, 0, 100, 100}), 1},
        {"a diamond", Diamond({50, 50}, 50), 2},
        {"a parallelogram, two sides along a row", Polygon({{20, 0}, {100, 0}, {80, 100}, {0, 100}}), 2},
        {"a box turned a little", Polygon({{20, 0}, {100, 0.5}, {100, 100}, {20, 100}}), 2},
    };
    for (const auto& c : cases) {
        const Clip both = Then(box, ClipOp::And, c.area);
        ClipPlan plan({both}, FillsUnder({}).InkReach());
        EXPECT_EQ(plan.Of(both).intersected.size(), c.intersected) << c.what;
    }
    // The diamond's corner beyond the box's is not drawn.
    const QImage image = Drawn(FillsUnder({Then(box, ClipOp::And, Diamond({50, 50}, 50))}));
    EXPECT_TRUE(Inked(image, 50, 50));
    EXPECT_FALSE(Inked(image, 20, 80));
    EXPECT_FALSE(Inked(image, 70, 50));
}

TEST(ClipPlan, APathBooleanIsBoundedByTheProductOfItsSegments) {
    const Path triangle = Polygon({{0, 0}, {100, 10}, {10, 100}});
    const Clip box = Then({}, ClipOp::And, BoxPath({20, 20, 80, 80}));
    // Xor'd by parity one after another, past the lines an area combined may have.
    Clip xors = Then({}, ClipOp::And, Zigzag(126, false), FillRule::EvenOdd);
    for (int i = 1; i * 126 <= kMostCombinedLines; ++i) xors = Then(xors, ClipOp::Xor, Zigzag(126, i % 2), FillRule::EvenOdd);
    const struct {
        const char* what;
        Clip clip;
        bool onPixels;
        size_t booleans;
    } cases[] = {
        {"two zigzags of 126 points or'd", Then(Then({}, ClipOp::And, Zigzag(126, false)), ClipOp::Or, Zigzag(126, true)),
         true, 0},
        {"filled by parity, xor'd", Then(Then({}, ClipOp::And, Zigzag(126, false), FillRule::EvenOdd), ClipOp::Xor,
                                        Zigzag(126, true), FillRule::EvenOdd),
         false, 0},
        {"filled by parity, xor'd again and again", xors, true, 0},
        {"filled by winding, xor'd", Then(Then({}, ClipOp::And, Zigzag(126, false)), ClipOp::Xor, Zigzag(126, true)),
         true, 0},
        {"a triangle or'd with a box", Then(box, ClipOp::Or, triangle), false, 1},
        {"a triangle by winding xor'd with a box", Then(box, ClipOp::Xor, triangle), false, 1},
        {"a triangle taken from a box", Then(box, ClipOp::Diff, triangle), false, 1},
    };
    for (const auto& c : cases) {
        const Picture picture = FillsUnder({c.clip});
        QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
        EXPECT_EQ(clips.Plan().Of(c.clip).onPixels, c.onPixels) << c.what;
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            QPainterCanvas canvas(painter, clips);
            picture.Draw(canvas, {0, 0, kSide, kSide});
        }
        EXPECT_EQ(clips.PathBooleans(), c.booleans) << c.what;
    }
}

TEST(ClipPlan, AChainOnPixelsGrowsByItsLastStep) {
    constexpr size_t kSteps = 40;
    const Clip start = Then({}, ClipOp::And, Zigzag(126, false));
    std::vector<Clip> clips{start};
    for (size_t i = 1; i < kSteps; ++i) clips.push_back(Then(clips.back(), i % 2 ? ClipOp::Xor : ClipOp::Or, Zigzag(126, true)));
    clips.push_back(clips.back().Moved({3, 0}));
    clips.push_back(Then(clips.back(), ClipOp::Diff, Diamond({50, 50}, 20)));
    ClipPlan plan(clips, FillsUnder({}).InkReach());
    PixelWalk walk(plan);
    EXPECT_FALSE(plan.Of(start).onPixels);
    // The second clip starts on pixels with two steps, each later one goes
    // on from it by its last.
    for (size_t i = 1; i < kSteps; ++i) {
        ASSERT_TRUE(plan.Of(clips[i]).onPixels) << i;
        const PixelRun run = walk.Next(clips[i]);
        EXPECT_EQ(run.steps.size(), i == 1 ? 2u : 1u) << i;
        EXPECT_EQ(run.fromHeld, i > 1) << i;
    }
    // The move works the chain out again from its start, once; the step
    // after it goes on from there.
    EXPECT_EQ(walk.Next(clips[kSteps]).steps.size(), kSteps);
    EXPECT_EQ(walk.Next(clips[kSteps + 1]).steps.size(), 1u);
}

TEST(ClipPlan, AClipHoldingEverythingKeepsAllTheInk) {
    // The drawn region reaches two frames past the frame: a square cap and
    // a bitmap reach beyond it.
    const Clip everything = Then({}, ClipOp::And, BoxPath({-1e6, -1e6, 1e6, 1e6}));
    Path line;
    line.MoveTo({50, 50}), line.LineTo({290, 50});
    Stroke squareCap;
    squareCap.width = 60, squareCap.cosmetic = false, squareCap.cap = LineCap::Square;
    auto pixels = std::make_shared<BitmapPixels>(BitmapPixels{2, 2, std::vector<uint32_t>(4, 0xFF000000u)});
    const PlacedBitmap bitmap{pixels, {100, 0, 0, 100, 280, 0}};
    const Shape shapes[] = {{line, std::nullopt, squareCap}, {{}, {}, {}, {}, std::make_shared<PlacedBitmap>(bitmap)}};
    for (const Shape& shape : shapes) {
        Shape clipped = shape;
        clipped.clip = everything;
        // A destination a fifth of the device: what lies past the frame shows.
        auto draw = [](const Shape& s) {
            QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const Picture picture{{0, 0, 100, 100}, {s}};
            QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
            QPainter painter(&image);
            QPainterCanvas canvas(painter, clips);
            picture.Draw(canvas, {0, 0, 20, 20});
            return image;
        };
        const QImage plain = draw(shape), underClip = draw(clipped);
        EXPECT_TRUE(Inked(plain, 62, 10));
        EXPECT_EQ(plain, underClip);
    }
}

TEST(ClipPlan, AClipIsSetAgainWhenTheTransformChanges) {
    const Clip left = Then({}, ClipOp::And, BoxPath({0, 0, 40, 100}));
    for (const Clip& clip : {left, OnPixels(left)}) {
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QtClips clips(std::make_shared<ClipPlan>(std::vector<Clip>{clip}, FillsUnder({}).InkReach()));
        {
            QPainter painter(&image);
            ClipSetter setter(painter, clips);
            setter.Set(clip, QTransform::fromScale(0.5, 1));
            setter.Set(clip, QTransform::fromScale(2, 1));
            setter.Paint({}, [](QPainter& on) { on.fillRect(QRectF(0, 0, 100, 100), Qt::black); });
        }
        EXPECT_TRUE(Inked(image, 70, 50));
        EXPECT_FALSE(Inked(image, 90, 50));
    }
}

TEST(ClipPlan, BothRoutesDrawAClipAlikeAndMeetWithoutASeam) {
    const Clip clip = Then(Then({}, ClipOp::And, BoxPath({10, 10, 90, 90})), ClipOp::Or,
                           Polygon({{0, 0}, {100, 13}, {23, 100}}));
    const Clip onPixels = OnPixels(clip);
    const QImage paths = Drawn(FillsUnder({clip})), pixels = Drawn(FillsUnder({onPixels}));
    int most = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) most = std::max(most, std::abs(qAlpha(paths.pixel(x, y)) - qAlpha(pixels.pixel(x, y))));
    EXPECT_LE(most, 2);

    // The left half under the clip on paths, the right under it on pixels.
    Picture halves{kFrame,
                   {{BoxPath({0, 0, 50, 100}), Fill{}, std::nullopt, clip},
                    {BoxPath({50, 0, 100, 100}), Fill{}, std::nullopt, onPixels}}};
    const QImage met = Drawn(halves);
    for (int y = 20; y < 80; ++y)
        for (int x : {49, 50}) EXPECT_EQ(qAlpha(met.pixel(x, y)), 255) << x << ", " << y;
}

TEST(ClipPlan, AMovedAreaOnPixelsIsPlacedToAQuarterPixel) {
    // A disc whose edges cross pixels at every slant, moved on and off the
    // placing grid: on pixels it is where the clip on paths is, to within
    // rounding on the grid and an eighth of a pixel on each axis off it (a
    // pixel an edge crosses aslant changes by up to a quarter).
    Path disc;
    constexpr int kPoints = 64;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * std::numbers::pi * i / kPoints;
        const PointD p{50 + 31 * std::cos(a), 50 + 27 * std::sin(a)};
        i ? disc.LineTo(p) : disc.MoveTo(p);
    }
    disc.Close();
    const Clip clip = Then({}, ClipOp::And, disc);
    const struct {
        PointD by;
        int most;  // levels
    } cases[] = {{{0.25, -0.5}, 2}, {{3.75, 2}, 2}, {{0.13, 0}, 2 + 255 / 4}, {{-0.37, 0.62}, 2 + 255 / 4}};
    for (const auto& c : cases) {
        const Clip moved = clip.Moved(c.by);
        const QImage paths = Drawn(FillsUnder({moved})), pixels = Drawn(FillsUnder({OnPixels(moved)}));
        int most = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                most = std::max(most, std::abs(qAlpha(paths.pixel(x, y)) - qAlpha(pixels.pixel(x, y))));
        EXPECT_LE(most, c.most) << c.by.x << ", " << c.by.y;
    }
}

TEST(ClipPlan, AClipMovedBeforeEveryFillGoesOnPixelsAndRasterizesEachPlaceOnce) {
    // A zigzag of 400 lines moved a twentieth of a pixel before each of 200
    // fills: on paths every move would set its 400 lines again.
    constexpr int kFills = 200;
    std::vector<Clip> clips{Then({}, ClipOp::And, Zigzag(400, false))};
    for (int i = 1; i < kFills; ++i) clips.push_back(clips.back().Moved({0.05, 0}));
    const Picture picture = FillsUnder(clips);
    ClipPlan plan(ClipsOf(picture.shapes), picture.InkReach());
    EXPECT_FALSE(plan.Of(clips[1]).onPixels);
    EXPECT_TRUE(plan.Of(clips.back()).onPixels);

    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    QtClips qtClips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
    QPainter painter(&image);
    ClipSetter setter(painter, qtClips);
    for (const Shape& shape : picture.shapes) {
        setter.Set(shape.clip, {});
        setter.Paint({}, [](QPainter&) {});
    }
    // The moves reach ten pixels: 41 places of a quarter pixel at most.
    EXPECT_GT(setter.MasksRasterized(), 0u);
    EXPECT_LE(setter.MasksRasterized(), 41u);
    // All but the first few clips, which the plan keeps on paths.
    const auto onPixels = std::count_if(clips.begin(), clips.end(), [&](const Clip& c) { return plan.Of(c).onPixels; });
    EXPECT_GE(size_t(onPixels), size_t(kFills - kMostSetLines / 400 - 1));
}

TEST(ClipPlan, MovedClipsDrawWhereTheirMovesPutThemOnBothRoutes) {
    // Each clip sequence drawn through the plan, on paths and on pixels,
    // against the same areas placed where the moves put them, never moved.
    // Moves are whole pixels, so that both routes place areas exactly.
    const Path box = BoxPath({10, 10, 40, 90}), farBox = BoxPath({1000, 10, 1030, 90});
    const Path triangle = Polygon({{60, 20}, {95, 50}, {60, 80}});
    auto moved = [](const Path& path, PointD by) {
        Path out;
        ForEachSegment(path, [&](Path::Verb verb, const PointD* p) {
            PointD at[3];
            for (size_t k = 0; k < PointsPerSegment(verb); ++k) at[k] = {p[k].x + by.x, p[k].y + by.y};
            ReplaySegment(out, verb, at);
        });
        return out;
    };
    const Clip meta = Then({}, ClipOp::And, BoxPath({0, 0, 60, 100})).WithMeta();
    const struct {
        const char* what;
        std::function<std::vector<Clip>(const std::function<Clip(Clip)>&)> clips;  // given a route
        std::vector<Clip> exact;
    } cases[] = {
        {"several moves",
         [&](auto route) {
             const Clip a = route(Then({}, ClipOp::And, box)).Moved({30, 0});
             return std::vector<Clip>{a, a.Moved({-12, 5}), a.Moved({-12, 5}).Moved({7, -3})};
         },
         {Then({}, ClipOp::And, moved(box, {30, 0})), Then({}, ClipOp::And, moved(box, {18, 5})),
          Then({}, ClipOp::And, moved(box, {25, 2}))}},
        {"negative moves",
         [&](auto route) { return std::vector<Clip>{route(Then({}, ClipOp::And, triangle)).Moved({-20, -10}).Moved({-5, 0})}; },
         {Then({}, ClipOp::And, moved(triangle, {-25, -10}))}},
        {"moved in from far, and out again",
         [&](auto route) {
             // On pixels by a meta region that holds the frame, which the moves leave.
             const Clip in = Then(route({}).WithMeta(), ClipOp::And, farBox).Moved({-1000, 0});
             return std::vector<Clip>{in, in.Moved({1000, 0})};
         },
         {Then({}, ClipOp::And, moved(farBox, {-1000, 0})), Then({}, ClipOp::And, farBox)}},
        {"under a meta region, which stays",
         [&](auto route) {
             const Clip a = route(Then(meta, ClipOp::And, BoxPath({40, 0, 100, 100}))).Moved({-30, 0});
             return std::vector<Clip>{a, a.Moved({10, 0}), a.Moved({10, 0}).Moved({-5, 0})};
         },
         {Then(meta, ClipOp::And, BoxPath({10, 0, 70, 100})), Then(meta, ClipOp::And, BoxPath({20, 0, 80, 100})),
          Then(meta, ClipOp::And, BoxPath({15, 0, 75, 100}))}},
        {"two boxes made one, each moved",
         [&](auto route) {
             const Clip first = Then({}, ClipOp::And, box).Moved({20, 0});
             return std::vector<Clip>{route(Then(first, ClipOp::And, BoxPath({0, 30, 100, 60}))).Moved({5, 10})};
         },
         {Then(Then({}, ClipOp::And, moved(box, {25, 10})), ClipOp::And, BoxPath({5, 40, 105, 70}))}},
    };
    const auto none = [](Clip clip) { return clip; };
    const auto pixels = [](Clip clip) { return OnPixels(std::move(clip)); };
    for (const auto& c : cases) {
        const QImage exact = Drawn(FillsUnder(c.exact));
        for (const bool onPixels : {false, true}) {
            const std::vector<Clip> clips = onPixels ? c.clips(pixels) : c.clips(none);
            ClipPlan plan(clips, FillsUnder({}).InkReach());
            EXPECT_EQ(plan.Of(clips.back()).onPixels, onPixels) << c.what;
            const QImage image = Drawn(FillsUnder(clips));
            int most = 0;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    most = std::max(most, std::abs(qAlpha(image.pixel(x, y)) - qAlpha(exact.pixel(x, y))));
            EXPECT_LE(most, 2) << c.what << (onPixels ? " on pixels" : " on paths");
        }
    }
}

TEST(ClipPlanDeathTest, ASharedPlanHoldsEveryAreaOfItsClipsAndNeverGrows) {
    // A chain on pixels: its areas are planned with it, though only the
    // walk over the device reads them.
    const Clip chain = OnPixels(Then({}, ClipOp::And, Diamond({50, 50}, 30)));
    ClipPlan plan({chain}, kFrame);
    const size_t areas = plan.AreaCount();
    plan.Share();
    for (const ClipLink& link : chain.LinksSince([](const void*) { return false; }).links) {
        if (link.kind == ClipLink::Kind::Combine) {
            EXPECT_LT(plan.GivenAreaOf(link), areas);
        }
    }
    EXPECT_TRUE(plan.Of(chain).onPixels);
    EXPECT_EQ(plan.AreaCount(), areas);
    // Asked for a clip it was not made for, it would grow while other
    // threads read it.
    const Clip other = Then(chain, ClipOp::Or, Diamond({20, 20}, 5));
    EXPECT_DEATH(plan.Of(other), "not made for");
}
