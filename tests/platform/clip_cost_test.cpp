// Clips at bounded cost: areas cut to the drawn region, combinations worked
// out once and as paths only while small, on the destination's pixels past
// that, and ordinary files that clip and frame much drawn as they describe.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <map>
#include <memory>
#include <vector>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/clip_plan.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/records.h"
#include "platform/gfx/kept_masks.h"
#include "platform/gfx/path_clip.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/qt/qt_path.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/hostile_clips.h"

using namespace platform::gfx;
namespace emf = platform::gfx::emf;

namespace {

constexpr int kSide = 160;  // pixels

Image Loaded(const hostile_clips::Glyph& glyph) {
    Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
    return image;
}

// The clip of the picture's last shape.
const Clip& LastClip(const Picture& picture) { return picture.shapes.back().clip; }

// Whether the point lies in the clip, each area asked on its own: what the
// clip should hold, worked out apart from the canvases.
bool Holds(const Clip& clip, PointD p) {
    bool meta = true, region = true;
    for (const ClipStep& step : clip.Steps()) {
        if (step.kind == ClipStep::Kind::Meta) {
            meta = meta && region, region = true;
            continue;
        }
        const bool in = ToQPath(*step.area, step.rule).contains(QPointF(p.x - step.offset.x, p.y - step.offset.y));
        switch (step.op) {
        case ClipOp::And: region = region && in; break;
        case ClipOp::Or: region = region || in; break;
        case ClipOp::Xor: region = region != in; break;
        case ClipOp::Diff: region = region && !in; break;
        }
    }
    return meta && region;
}

// The picture's shapes filled through the clip setter on the device, each
// painting its own box, beside what the model charges for their clips on
// that device: what the drawing did, and what was charged.
struct DrawnAndCharged {
    size_t passes = 0;
    size_t rasterized = 0;
    int64_t pixels = 0;
    double crossedPairs = 0;
    ClipSetting charged;
    PixelClipWork chargedOnPixels;
};
DrawnAndCharged DrawThroughTheSetter(const Picture& picture, QtClips& clips, QImage& device) {
    DrawnAndCharged drawn;
    const Affine toDevice = picture.FrameTo({0, 0, float(device.width()), float(device.height())});
    {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        ClipSetter setter(painter, clips);
        for (const Shape& shape : picture.shapes) {
            setter.Set(shape.clip, ToQTransform(toDevice));
            const QPainterPath path = ToQPath(shape.path, FillRule::NonZero);
            setter.Paint(InkOf(path, nullptr), [&](QPainter& on) { on.fillPath(path, Qt::black); });
        }
        drawn.passes = setter.PixelPasses();
        drawn.rasterized = setter.MasksRasterized();
        drawn.pixels = setter.PixelWork();
    }
    drawn.crossedPairs = clips.CrossedPairs();
    ClipPlan model(ClipsOf(picture.shapes), picture.InkReach());
    const RectD region = picture.DrawnRegion();
    const PointD most{std::abs(region.Width()), std::abs(region.Height())};
    drawn.charged = ClipSettingOf(picture.shapes, model, most);
    drawn.chargedOnPixels =
        PixelClipWorkOn(model, drawn.charged.underMasks, toDevice, device.width(), device.height(), most);
    return drawn;
}

// The model charges the drawing's own walk: the same passes and masks
// rasterized, and no fewer mask pixels than were worked.
void ExpectChargedAsDrawn(const DrawnAndCharged& drawn, const std::string& name) {
    EXPECT_EQ(drawn.passes, drawn.chargedOnPixels.passes) << name;
    EXPECT_EQ(drawn.rasterized, drawn.chargedOnPixels.rasterized) << name;
    EXPECT_LE(double(drawn.pixels), drawn.chargedOnPixels.maskPixels) << name;
    EXPECT_LE(drawn.crossedPairs, drawn.charged.crossedPairs) << name;
}

}  // namespace

TEST(ClipCost, AClipReachingFarPastTheFrameIsCutToTheInkReachAndSetCutToTheDevice) {
    for (int32_t reach : {1000, 1000000}) {
        const Image image = Loaded(hostile_clips::FarReachingClip(reach));
        const Picture& picture = *image.GetPicture();
        QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
        size_t segments = 0;
        for (const ClipLink& link : LastClip(picture).LinksSince([](const void*) { return false; }).links) {
            if (link.kind != ClipLink::Kind::Combine) continue;
            const Path& cut = clips.Plan().Area(clips.Plan().GivenAreaOf(link)).path;
            EXPECT_TRUE(PathInside(cut, picture.InkReach())) << reach;
            segments += cut.Verbs().size();
        }
        // 20 triangles, a few cuts each, whatever the reach.
        EXPECT_LE(segments, 20u * 10) << reach;

        // Qt rasterizes a clip's edges over every row they cross: it is
        // handed no more than the device and a pixel round it.
        QImage device(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&device);
        struct ClipBounds : ShapeCanvas {
            QPainter& painter;
            QPainterCanvas canvas;
            QRectF bounds;
            ClipBounds(QPainter& p, QtClips& c) : painter(p), canvas(p, c) {}
            void DrawShape(const Shape& shape, const Affine& t) override {
                canvas.DrawShape(shape, t);
                if (painter.hasClipping()) bounds |= painter.transform().mapRect(painter.clipBoundingRect());
            }
        } spy(painter, clips);
        picture.Draw(spy, {0, 0, kSide, kSide});
        EXPECT_FALSE(spy.bounds.isEmpty()) << reach;
        EXPECT_TRUE(QRectF(-1, -1, kSide + 2, kSide + 2).contains(spy.bounds)) << reach << ": " << spy.bounds.left()
                                                                               << ", " << spy.bounds.right();
    }
}

TEST(ClipCost, EachAreaIsRasterizedAsOftenAsTheClipsSetHoldIt) {
    const RectD everywhere{-1000, -1000, 1000, 1000};
    auto area = [&](const Clip& clip, const Path& path) {
        return clip.Combined(ClipOp::And, path, FillRule::NonZero, everywhere);
    };
    Path triangle;
    triangle.MoveTo({0, 0}), triangle.LineTo({90, 5}), triangle.LineTo({5, 90}), triangle.Close();
    const Path outer = BoxPath({1, 1, 50, 50}), inner = BoxPath({2, 2, 40, 40});
    const Clip none, box = area({}, outer), boxes = area(box, inner), tri = area({}, triangle);
    const Clip triThenBox = area(tri, outer), metaThenBox = area(tri.WithMeta(), inner);
    // Each area is named by its first point's x.
    const struct {
        const char* what;
        std::vector<Clip> clips;  // of the shapes, in order
        std::map<double, double> times;
    } cases[] = {
        {"one clip over three shapes", {box, box, box}, {{1, 1}}},
        {"set again after a shape without", {box, none, box}, {{1, 2}}},
        {"a box intersected replaces the one before", {box, boxes, boxes}, {{1, 1}, {2, 1}}},
        {"a box intersected with another area keeps it", {tri, triThenBox}, {{0, 2}, {1, 1}}},
        {"the meta region's areas with every clip after", {metaThenBox, tri, metaThenBox}, {{0, 3}, {2, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<Shape> shapes;
        for (const Clip& clip : c.clips) shapes.push_back({BoxPath({0, 0, 10, 10}), Fill{}, std::nullopt, clip});
        std::map<double, double> times;
        ClipPlan plan(ClipsOf(shapes), everywhere);
        ForEachClipAreaSet(shapes, plan, [&](const Path& path, PointD, double n) { times[path.Points().front().x] += n; });
        EXPECT_EQ(times, c.times) << c.what;
    }
}

TEST(ClipCost, TheBandWalkCountsTheClipsEdges) {
    const Image image = Loaded(hostile_clips::FarReachingClip(1000000));
    Picture unclipped = *image.GetPicture();
    for (Shape& shape : unclipped.shapes) shape.clip = {};
    const Affine toDest = unclipped.FrameTo({0, 0, 1000, 1000});
    constexpr double kCells = 1e6, kRows = 1000;
    // 40 long edges across every row of the drawn region, against a square's few.
    EXPECT_GT(BandWalkOf(*image.GetPicture(), toDest, kCells, kRows).walk,
              500 * BandWalkOf(unclipped, toDest, kCells, kRows).walk);
}

TEST(ClipCost, LargeCombinationsAreWorkedOutOnPixelsAsTheModelCounts) {
    const struct {
        hostile_clips::Glyph glyph;
        bool onPixels;
        bool pixelsChecked;  // against each area asked on its own
    } cases[] = {{hostile_clips::CombinedStar(301, emf::kRgnOr), true, false},
                 {hostile_clips::CombinedStar(301, emf::kRgnDiff), true, true},
                 {hostile_clips::XorEllipseSteps(40), false, true}};
    for (const auto& [glyph, onPixels, pixelsChecked] : cases) {
        const Image image = Loaded(glyph);
        const Picture& picture = *image.GetPicture();
        const Clip& clip = LastClip(picture);
        QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
        EXPECT_EQ(clips.Plan().Of(clip).onPixels, onPixels) << glyph.name;

        const Affine toDest = picture.FrameTo({0, 0, kSide, kSide});
        QImage device(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        device.fill(Qt::transparent);
        ExpectChargedAsDrawn(DrawThroughTheSetter(picture, clips, device), glyph.name);

        if (!pixelsChecked) continue;
        // Rounded to whole pixels, edges may move by one: every pixel whose
        // neighbours the clip holds alike is as the clip holds it.
        std::vector<std::vector<bool>> held(kSide, std::vector<bool>(kSide));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                held[y][x] = Holds(clip, {(x + 0.5 - toDest.dx) / toDest.m11, (y + 0.5 - toDest.dy) / toDest.m22});
        int wrong = 0, inside = 0;
        for (int y = 1; y + 1 < kSide; ++y)
            for (int x = 1; x + 1 < kSide; ++x) {
                bool alike = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) alike = alike && held[y + dy][x + dx] == held[y][x];
                if (!alike) continue;
                ++inside;
                wrong += (qAlpha(device.pixel(x, y)) > 127) != held[y][x];
            }
        EXPECT_LE(wrong, inside / 100) << glyph.name;
        EXPECT_GT(inside, kSide * kSide / 4) << glyph.name;
    }
}

TEST(ClipCost, APicturesClipsAreCombinedOnceForAllItsDraws) {
    // Not kept compact: its bitmap.
    const Image image = Loaded(hostile_clips::XorEllipseSteps(4, true));
    ASSERT_EQ(image.GetCompactPicture(), nullptr);
    const QtClips& clips = ImageCacheOf(image).Clips(*image.GetPicture());
    Render(image, kSide, kSide);
    const size_t once = clips.AreasWorkedOut();
    EXPECT_GT(once, 0u);
    for (int side : {kSide, kSide / 2, kSide * 2}) Render(image, side, side);
    EXPECT_EQ(clips.AreasWorkedOut(), once);
}

TEST(ClipCost, FilesThatClipAndFrameMuchDrawTheShapesTheyDescribe) {
    for (const auto& drawn : hostile_clips::Plausible()) {
        const Image image = Loaded(drawn.glyph);
        const Image shapes = Image::FromBytes(drawn.shapes, "shapes");
        ASSERT_TRUE(image.HasContent() && shapes.HasContent()) << drawn.glyph.name;
        const auto a = Render(image, drawn.side, drawn.side), b = Render(shapes, drawn.side, drawn.side);
        int differing = 0;
        for (int y = 0; y < drawn.side; ++y)
            for (int x = 0; x < drawn.side; ++x) differing += a->PixelArgb(x, y) != b->PixelArgb(x, y);
        EXPECT_EQ(differing, 0) << drawn.glyph.name;
        EXPECT_GT(CountOpaque(*b), drawn.side * drawn.side / 10) << drawn.glyph.name;
    }
}

TEST(ClipCost, FilesWhoseClipsOnceEscapedTheBudgetDrawWithinItAsCharged) {
    // Drawn through the clip setter on a small device, the drawing does what
    // the model charges (ExpectChargedAsDrawn); at the sizes a letter is
    // drawn at, the drawing as the surface takes it (whole or reduced) is
    // estimated within the budget, or drawn at the floor. Among them, files
    // that set a costly area again before every fill.
    constexpr int kSmall = 16;
    const auto pastTheBudgetByItsLines = [](const std::string& name) {
        return name.ends_with("5,457 far-reaching cubics");
    };
    std::vector<hostile_clips::Glyph> glyphs = hostile_clips::Escaped();
    for (auto& glyph : hostile_clips::SetAgain()) glyphs.push_back(std::move(glyph));
    for (const auto& glyph : glyphs) {
        const Image image = Loaded(glyph);
        if (!image.HasContent()) continue;
        const Picture& picture = *image.GetPicture();
        QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
        QImage device(kSmall, kSmall, QImage::Format_ARGB32_Premultiplied);
        device.fill(Qt::transparent);
        ExpectChargedAsDrawn(DrawThroughTheSetter(picture, clips, device), glyph.name);
        if (pastTheBudgetByItsLines(glyph.name)) continue;
        for (const platform::RectF& dest : {platform::RectF{0, 0, 160, 160}, platform::RectF{0, 0, 1000, 1000}})
            EXPECT_LE(EstimatedCells(picture, dest), AllowedCells(picture, dest))
                << glyph.name << " at " << dest.width;
    }
}

TEST(ClipCost, PlausibleConverterOutputDrawsAsItIs) {
    // Pieces in saved states under one clip path, a clip moved among a few
    // places, one clip over thousands of fills: charged as the fast drawings
    // they are, they draw exactly at the sizes a letter is drawn at.
    for (const auto& glyph : hostile_clips::PlausibleConverterOutput()) {
        const Image image = Loaded(glyph);
        ASSERT_TRUE(image.HasContent()) << glyph.name;
        for (const platform::RectF& dest : {platform::RectF{0, 0, 160, 160}, platform::RectF{0, 0, 1000, 1000}})
            EXPECT_TRUE(DrawsAsItIs(*image.GetPicture(), dest)) << glyph.name << " at " << dest.width;
    }
}
