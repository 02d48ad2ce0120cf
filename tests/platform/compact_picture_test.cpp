// Compact pictures: which pictures are kept compact, that they unfold to the
// picture they came from, and that an image draws through the Qt surface's
// cached paths exactly as its played picture draws with a painter of its own.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/platform/emf_samples.h"
#include "tests/support/drawn_pixels.h"

using namespace platform;
using namespace platform::gfx;
namespace emf = platform::gfx::emf;

namespace {

// The 100 x 100 pixel frame of samples::Squares(), in text mode.
emf::WriterSetup HundredPixelFrame() {
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    return setup;
}

// A 100 x 100 frame in text mode: a wide solid pen (reaching beyond its
// path) and a cosmetic one stroke lines that end near the frame's edges.
std::vector<uint8_t> SolidStrokes() {
    emf::Writer w(HundredPixelFrame());
    w.SelectObject(w.CreatePen(emf::pen::kSolid, 12, {0, 0, 200}));
    w.Polyline({{5, 95}, {50, 5}, {95, 95}});
    w.SelectObject(emf::kStockBlackPen);
    w.Polyline({{0, 50}, {100, 50}});
    return w.Finish();
}

// A hair-thin pen back and forth across the frame 100 times.
std::vector<uint8_t> CrowdedStrokes() {
    emf::Writer w(HundredPixelFrame());
    w.SelectObject(emf::kStockBlackPen);
    std::vector<emf::PointL> points;
    for (int32_t i = 0; i < 100; ++i) points.push_back({(i * 37) % 101, i});
    w.Polyline(points);
    return w.Finish();
}

// A triangle with a vertex far below its frame.
std::vector<uint8_t> FarTriangle() {
    emf::Writer w(HundredPixelFrame());
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.Polygon({{10, 10}, {90, 10}, {50, 1'000'000}});
    return w.Finish();
}

Shape Filled(std::initializer_list<PointD> points) {
    Shape shape{{}, Fill{{1, 2, 3}, FillRule::NonZero}, std::nullopt};
    bool first = true;
    for (PointD p : points) {
        first ? shape.path.MoveTo(p) : shape.path.LineTo(p);
        first = false;
    }
    shape.path.Close();
    return shape;
}

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The image as a painter of its own draws its played picture into `dest`.
void DrawPlayed(QImage& target, const Image& image, const RectF& dest) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    image.GetPicture()->Draw(canvas, dest);
}

}  // namespace

TEST(CompactPicture, OnlyPicturesDrawnAsTheyAreAreKeptCompact) {
    const RectD frame{0, 0, 100, 100};
    Shape dashed = Filled({{10, 10}, {90, 10}, {50, 90}});
    dashed.stroke = Stroke{{0, 0, 0}, 2, false, LineCap::Flat, LineJoin::Miter, {3, 3}};
    Shape tooWide = Filled({{10, 10}, {90, 10}, {50, 90}});
    tooWide.stroke = Stroke{{0, 0, 0}, 1000, false, LineCap::Flat, LineJoin::Miter, {}};
    Shape solid = tooWide;
    solid.stroke->width = 4;
    const struct {
        const char* name;
        std::vector<Shape> shapes;
        bool compact;
    } cases[] = {
        {"no shapes", {}, true},
        {"fills within the margin", {Filled({{-150, -150}, {250, 0}, {0, 250}}), Filled({{1, 1}, {2, 2}})}, true},
        {"a solid stroke", {solid}, true},
        {"a point beyond the margin", {Filled({{0, 0}, {100, 0}, {50, 301}})}, false},
        {"a point that is not finite", {Filled({{0, 0}, {100, 0}, {50, NAN}})}, false},
        {"a dashed stroke", {dashed}, false},
        {"a stroke wider than the picture allows", {tooWide}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompactPicture::From(Picture{frame, c.shapes}).has_value(), c.compact) << c.name;
}

TEST(CompactPicture, UnfoldsToThePictureItCameFrom) {
    Picture picture{{0, 0, 100, 100}, {}};
    Shape curves{{}, std::nullopt, Stroke{{4, 5, 6}, 3, false, LineCap::Round, LineJoin::Bevel, {}}};
    curves.path.MoveTo({10, 10});
    curves.path.CubicTo({20, 0}, {30, 0}, {40, 10});
    curves.path.CubicTo({50, 20}, {60, 20}, {70, 10});
    curves.path.LineTo({70, 50});
    curves.path.Close();
    curves.path.MoveTo({5, 5});
    curves.path.MoveTo({6, 6});
    curves.path.LineTo({7, 7});
    picture.shapes.push_back(curves);
    picture.shapes.push_back(Filled({{1.5, 2.25}, {90, 10}, {50, 90}, {-3, 40}}));
    Shape endsWithAMove{{}, std::nullopt, curves.stroke};
    endsWithAMove.path.MoveTo({20, 20});
    endsWithAMove.path.LineTo({30, 30});
    endsWithAMove.path.MoveTo({40, 40});
    picture.shapes.push_back(endsWithAMove);
    picture.shapes.push_back(Filled({{60, 60}, {80, 60}, {70, 80}}));
    picture.shapes.push_back(Shape{});
    const auto compact = CompactPicture::From(picture);
    ASSERT_TRUE(compact.has_value());
    const Picture unfolded = compact->ToPicture();
    EXPECT_EQ(unfolded.frame, picture.frame);
    ASSERT_EQ(unfolded.shapes.size(), picture.shapes.size());
    for (size_t i = 0; i < picture.shapes.size(); ++i) {
        EXPECT_EQ(unfolded.shapes[i].path.Verbs(), picture.shapes[i].path.Verbs()) << i;
        EXPECT_EQ(unfolded.shapes[i].path.Points(), picture.shapes[i].path.Points()) << i;
        EXPECT_EQ(unfolded.shapes[i].fill, picture.shapes[i].fill) << i;
        EXPECT_EQ(unfolded.shapes[i].stroke, picture.shapes[i].stroke) << i;
    }
    // One verb for each run: move, 2 cubics, line, close, 2 moves, line; a
    // shape's runs are its own, though the one before ends with a move.
    EXPECT_EQ(compact->runs.size(), 6u + 3u + 3u + 3u);
}

TEST(CompactPicture, ImagesDrawThroughTheSurfaceAsTheirPlayedPicturesDraw) {
    // A picture costly enough to be drawn into a layer of its own is laid
    // over the image, which may round a colour value by one.
    constexpr int kExact = 0, kLayered = 1;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool compact;
        int tolerance;
    } pictures[] = {
        {"squares", samples::Squares(), true, kExact},
        {"solid strokes", SolidStrokes(), true, kExact},
        {"dashed pens", samples::ExtendedPens(), false, kExact},
        {"far triangle", FarTriangle(), false, kExact},
        {"crowded strokes", CrowdedStrokes(), true, kLayered},
    };
    // Inside, across each edge, beyond each edge, stretched and mirrored.
    const RectF destinations[] = {{10, 10, 40, 40},   {-20, 5, 40, 40},  {45, 30, 40, 40}, {5, -25, 40, 40},
                                  {20, 40, 40, 40},   {-45, 5, 40, 40},  {64, 5, 40, 40},  {5, 62, 40, 40},
                                  {0, 0, 64, 20},     {50, 50, -40, -30}};
    for (const auto& p : pictures) {
        const Image image = Image::FromBytes(p.bytes, p.name);
        ASSERT_TRUE(image.HasContent()) << p.name;
        EXPECT_EQ(image.GetCompactPicture() != nullptr, p.compact) << p.name;
        QImage expected = White(64, 60), drawn = White(64, 60);
        {
            QImageSurface surface(drawn);
            surface.SelectPen({PenStyle::Solid, 0, {255, 0, 0}});
            for (const RectF& dest : destinations) {
                image.Draw(surface, dest);
                DrawPlayed(expected, image, dest);
                // Pixels set between pictures land among them, in order.
                surface.MoveTo({0, int32_t(dest.y) & 63});
                surface.LineTo({63, int32_t(dest.y) & 63});
                for (int x = 0; x < 63; ++x) expected.setPixel(x, int(dest.y) & 63, qRgb(255, 0, 0));
            }
        }
        EXPECT_LE(LargestDifference(drawn, expected), p.tolerance) << p.name;
    }
}

TEST(CompactPicture, PicturesWhollyOutsideTheImageAreNotDrawn) {
    const Image image = Image::FromBytes(samples::Squares(), "squares");
    QImage drawn = White(64, 60);
    const QImage blank = drawn;
    QImageSurface surface(drawn);
    // The squares' ink spans 10..90 of the 100-wide frame: each of these ends
    // more than two pixels beyond an edge.
    for (const RectF& dest : {RectF{-100, 0, 100, 100}, RectF{-95, 0, 100, 100}, RectF{60, 0, 100, 100},
                              RectF{0, 100, 40, 40}, RectF{0, -1000, 40, 40}})
        image.Draw(surface, dest);
    EXPECT_EQ(drawn, blank);
    image.Draw(surface, {0, 0, 40, 40});
    EXPECT_NE(drawn, blank);
}

TEST(CompactPicture, ACopyOfTheImageTakenBetweenPicturesKeepsItsPixels) {
    const Image image = Image::FromBytes(samples::Squares(), "squares");
    QImage drawn = White(64, 60);
    QImageSurface surface(drawn);
    image.Draw(surface, {0, 0, 30, 30});
    const QImage copy = drawn;
    const QImage expected = copy.copy();
    image.Draw(surface, {30, 30, 30, 30});
    EXPECT_EQ(copy, expected);
    EXPECT_NE(drawn, expected);
}

TEST(CompactPicture, AShapeEndingWithAMoveLeavesTheNextShapeWhole) {
    // A black square 20..80 drawn after a stroke that ends with a move;
    // what the stroke inks lies within the square.
    using namespace emf::polydraw;
    const struct {
        const char* name;
        emf::Record stroke;
    } cases[] = {
        {"PolyDraw of a line and a move", emf::PolyDraw{{}, {{40, 40}, {50, 50}}, {kLineTo, kMoveTo}}},
        {"Polyline of one point", emf::Polyline{{}, {{50, 50}}}},
    };
    for (const auto& c : cases) {
        emf::Writer w(HundredPixelFrame());
        w.SelectObject(emf::kStockBlackPen);
        w.SelectObject(emf::kStockBlackBrush);
        w.MoveTo({30, 30});
        w.Add(c.stroke);
        w.SelectObject(emf::kStockNullPen);
        w.Polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
        const Image image = Image::FromBytes(w.Finish(), c.name);
        ASSERT_NE(image.GetCompactPicture(), nullptr) << c.name;
        QImage drawn = White(100, 100);
        {
            QImageSurface surface(drawn);
            image.Draw(surface, {0, 0, 100, 100});
        }
        int inSquare = 0, outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inked = drawn.pixel(x, y) != qRgb(255, 255, 255);
                (x >= 20 && x < 80 && y >= 20 && y < 80 ? inSquare : outside) += inked;
            }
        EXPECT_EQ(inSquare, 60 * 60) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
    }
}
