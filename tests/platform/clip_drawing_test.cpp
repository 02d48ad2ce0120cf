// Clips drawn as their files describe: areas cut to the ink the picture may
// draw and set cut to the device, large combinations worked out on the
// device's pixels, and ordinary files that clip and frame much.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/emf/records.h"
#include "platform/gfx/clip/path_clip.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/qt/qt_path.h"
#include "tests/platform/pixel_checks.h"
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

// The picture's shapes filled black through the clip setter on the device,
// each painting its own box.
void DrawThroughTheSetter(const Picture& picture, QImage& device) {
    QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
    const Affine toDevice = picture.FrameTo({0, 0, float(device.width()), float(device.height())});
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    ClipSetter setter(painter, clips);
    for (const Shape& shape : picture.shapes) {
        setter.Set(shape.clip, ToQTransform(toDevice));
        const QPainterPath path = ToQPath(shape.path, FillRule::NonZero);
        setter.Paint(InkOf(path, nullptr), [&](QPainter& on) { on.fillPath(path, Qt::black); });
    }
}

}  // namespace

TEST(ClipDrawing, AClipReachingFarPastTheFrameIsCutToTheInkReachAndSetCutToTheDevice) {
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
        // handed no more than the device and four device sizes round it.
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
        constexpr double kRound = 4 * kSide + 2;
        EXPECT_TRUE(QRectF(-kRound, -kRound, kSide + 2 * kRound, kSide + 2 * kRound).contains(spy.bounds))
            << reach << ": " << spy.bounds.left() << ", " << spy.bounds.right();
    }
}

TEST(ClipDrawing, LargeCombinationsAreWorkedOutOnPixelsAsTheirStepsSay) {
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
        ClipPlan plan(ClipsOf(picture.shapes), picture.InkReach());
        EXPECT_EQ(plan.Of(clip).onPixels, onPixels) << glyph.name;

        const Affine toDest = picture.FrameTo({0, 0, kSide, kSide});
        QImage device(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        device.fill(Qt::transparent);
        DrawThroughTheSetter(picture, device);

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

TEST(ClipDrawing, FilesThatClipAndFrameMuchDrawTheShapesTheyDescribe) {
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
