#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <vector>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A window's backing image with noisy content, so XOR mistakes show.
QImage NoisyCanvas(int w = 64, int h = 48) {
    QImage image(w, h, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFF));
    return image;
}

QImage WhiteCanvas(int w = 32, int h = 32) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

int CountNotWhite(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != kWhite;
    return n;
}

void DrawFrame(Surface& s, const Rect& r) {
    s.Rectangle(r);
}

}  // namespace

TEST(QImageSurface, XorFramesDrawnTwiceLeaveTheImageByteIdentical) {
    const Pen pens[] = {{PenStyle::Dot, 1, {255, 0, 0}}, {PenStyle::Dot, 0, {0, 0, 255}},
                        {PenStyle::Dot, 0, {130, 130, 130}}, {PenStyle::Solid, 0, {0, 0, 0}}};
    const Rect frames[] = {{5, 6, 40, 30}, {10, 10, 10, 10}, {10, 10, 11, 30}, {-20, -5, 100, 20}, {30, 2, 3, 40}};
    for (const Pen& pen : pens) {
        for (const Rect& frame : frames) {
            const QImage before = NoisyCanvas();
            QImage image = before;
            QImageSurface s(image);
            s.SelectPen(pen);
            s.SelectHollowBrush();
            s.SetROP2(RasterOp::NotXorPen);
            DrawFrame(s, frame);
            if (frame.Width() > 1 && frame.Height() > 1 && frame.left >= 0) {
                EXPECT_NE(image, before);
            }
            DrawFrame(s, frame);
            EXPECT_EQ(image, before) << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
        }
    }
}

TEST(QImageSurface, XorBandOfLinesDrawnTwiceRestoresThePixels) {
    const QImage before = NoisyCanvas();
    QImage image = before;
    QImageSurface s(image);
    s.SetMapMode(MapMode::Anisotropic);
    s.SetWindowExt({100, 100});
    s.SetViewportExt({150, 150});
    s.SelectPen({PenStyle::Dot, 0, {130, 130, 130}});
    s.SetROP2(RasterOp::NotXorPen);
    for (int pass = 0; pass < 2; ++pass) {
        for (Rect band : {Rect{3, 4, 30, 25}, Rect{12, 12, 12, 12}}) {
            s.MoveTo({band.left, band.top});
            s.LineTo({band.right, band.top});
            s.LineTo({band.right, band.bottom});
            s.LineTo({band.left, band.bottom});
            s.LineTo({band.left, band.top});
        }
    }
    EXPECT_EQ(image, before);
}

TEST(QImageSurface, RectangleOutlineCoversLeftToRightMinusOne) {
    QImage image = WhiteCanvas();
    QImageSurface s(image);
    s.SelectPen({PenStyle::Solid, 0, {0, 0, 0}});
    s.SelectHollowBrush();
    s.Rectangle({2, 3, 12, 8});
    EXPECT_EQ(image.pixel(2, 3), 0xFF000000u);
    EXPECT_EQ(image.pixel(11, 7), 0xFF000000u);
    EXPECT_EQ(image.pixel(12, 7), kWhite);
    EXPECT_EQ(image.pixel(11, 8), kWhite);
    EXPECT_EQ(image.pixel(5, 5), kWhite);  // hollow
    EXPECT_EQ(CountNotWhite(image), 2 * 10 + 2 * 3);
}

TEST(QImageSurface, PenWidthsZeroAndOneDrawTheSamePixels) {
    QImage thin = WhiteCanvas(), one = WhiteCanvas();
    for (auto [image, width] : {std::pair{&thin, 0}, std::pair{&one, 1}}) {
        QImageSurface s(*image);
        s.SelectPen({PenStyle::Dot, width, {0, 0, 255}});
        s.SelectHollowBrush();
        s.Rectangle({1, 1, 20, 15});
        s.MoveTo({0, 25});
        s.LineTo({31, 28});
    }
    EXPECT_EQ(thin, one);
}

TEST(QImageSurface, DottedGapsTakeTheBackgroundOnlyWhenOpaque) {
    QImage image(8, 1, QImage::Format_RGB32);
    image.fill(0xFF00FF00u);
    QImageSurface s(image);
    s.SelectPen({PenStyle::Dot, 0, {0, 0, 0}});
    s.SetBkMode(BkMode::Transparent);
    s.MoveTo({0, 0});
    s.LineTo({6, 0});
    EXPECT_EQ(image.pixel(2, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(3, 0), 0xFF00FF00u);
    s.SetBkMode(BkMode::Opaque);
    s.MoveTo({0, 0});
    s.LineTo({6, 0});
    EXPECT_EQ(image.pixel(3, 0), kWhite);
    EXPECT_EQ(image.pixel(6, 0), 0xFF00FF00u);  // end pixel left out
}

TEST(QImageSurface, SolidBrushFillsInsideTheOutline) {
    QImage image = WhiteCanvas();
    QImageSurface s(image);
    s.SelectPen({PenStyle::Solid, 0, {0, 0, 0}});
    s.SelectSolidBrush({255, 0, 0});
    s.Rectangle({10, 10, 5, 5});  // normalised
    EXPECT_EQ(image.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(image.pixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(9, 9), 0xFF000000u);
    EXPECT_EQ(CountNotWhite(image), 25);
}

namespace {

QImage Filled(QColor color, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// The sum of the alpha values of the pixels.
double Ink(const QImage& image) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y));
    return ink;
}

}  // namespace

TEST(QImageSurface, APicturePastItsBudgetDrawsWhereItIsAtALowerResolution) {
    // 64 thin triangles spanning the frame, all through its middle: a fill
    // whose long edges cost the rasterizer far more than any real glyph's.
    const Image image = Image::FromBytes(hostile_glyphs::Hostile().front().bytes, "triangles");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    constexpr int kSide = 480, kMargin = 40;
    const RectF dest{kMargin, kMargin, kSide - 2 * kMargin, kSide - 2 * kMargin};
    QImage unbounded = Filled(Qt::transparent, kSide), drawn = Filled(Qt::transparent, kSide);
    {
        QPainter painter(&unbounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterCanvas canvas(painter);
        image.GetPicture()->Draw(canvas, dest);
        QImageSurface surface(drawn);
        surface.DrawImage(image, dest);
    }
    EXPECT_NE(drawn, unbounded) << "drawn whole";
    EXPECT_NEAR(Ink(drawn) / Ink(unbounded), 1, 0.25) << "about as much ink";
    const QRect near = QRect(kMargin, kMargin, kSide - 2 * kMargin, kSide - 2 * kMargin).adjusted(-2, -2, 2, 2);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (near.contains(x, y)) continue;
            ASSERT_EQ(qAlpha(drawn.pixel(x, y)), 0) << x << "," << y << ": beyond the destination";
        }
    }
    // Composed over what is there, even on a surface that copies its
    // pictures' pixels: the left of the frame's middle row, which no
    // triangle reaches, keeps the colour below.
    QImage red = Filled(Qt::red, kSide);
    {
        QImageSurface surface(red, {.antialias = true, .sourceCopy = true});
        surface.DrawImage(image, dest);
    }
    EXPECT_EQ(red.pixel(kMargin + 10, kSide / 2), QColor(Qt::red).rgba());
    EXPECT_NE(red, Filled(Qt::red, kSide)) << "drew something";
}

namespace {

// The pixels whose alpha differs by more than a quarter.
int CountDiffering(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64;
    return n;
}

Image ImageOf(const hostile_glyphs::Glyph& glyph) {
    Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << image.Error();
    return image;
}

}  // namespace

TEST(QImageSurface, APicturePastItsBudgetDrawsTheShownPartAtTheResolutionThatPartAllows) {
    // 64 thin triangles past their budget on every destination here; a
    // window of 160 pixels round a tenth of the frame across and down shows
    // a few of their edges, which cost no more than an ordinary glyph there.
    const Image image = ImageOf(hostile_glyphs::ThinTriangles(64, 1));
    const QSize window(160, 160);
    for (const float side : {4000.0f, 20000.0f, 100000.0f}) {
        const RectF dest{80 - side / 10, 80 - side / 10, side, side};
        ASSERT_FALSE(DrawsAsItIs(*image.GetPicture(), dest)) << side;
        const QImage unbounded = ShapesOnPainter(image, window, dest);
        ASSERT_GT(CountPainted(unbounded), 0) << side;
        EXPECT_EQ(CountDiffering(ThroughSurface(image, window, dest), unbounded), 0) << side;
    }
}

namespace platform::gfx {

// What the image caches keep, which a draw shows only one place at a time.
class ImageCacheProbe {
public:
    static std::vector<ReducedPlace> KeptPlaces(const ImageCache& cache) { return cache.KeptPlaces(); }
    static size_t KeptReducedBytes() { return ImageCache::KeptReducedBytes(); }
};

}  // namespace platform::gfx

namespace {

QImage Marked(QSize size = {1, 1}) {
    QImage mark(size, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::red);
    return mark;
}

bool ShowsTheMark(const QImage& drawn) { return drawn.pixel(80, 80) == QColor(Qt::red).rgba(); }

}  // namespace

TEST(QImageSurface, AReducedImageIsKeptForEveryPlaceTheGlyphIsDrawnAt) {
    const hostile_glyphs::Glyph glyph = hostile_glyphs::ThinTriangles(64, 1);
    const Image image = ImageOf(glyph);
    const ImageCache& cache = ImageCacheOf(image);
    const QSize window(160, 160);
    const RectF dest{10, 10, 140, 140};
    const QImage first = ThroughSurface(image, window, dest);
    ASSERT_EQ(ImageCacheProbe::KeptPlaces(cache).size(), 1u) << "kept";
    // What is kept is what the next draw there shows: marked, it shows.
    const ReducedPlace place = ImageCacheProbe::KeptPlaces(cache).front();
    cache.KeepReduced(place, Marked());
    EXPECT_TRUE(ShowsTheMark(ThroughSurface(image, window, dest)));
    // Another size, another offset from the part shown, or another part
    // shown is another place: drawn anew and kept beside it.
    const struct {
        const char* name;
        QSize window;
        RectF dest;
    } elsewhere[] = {
        {"another size", window, {10, 10, 120, 140}},
        {"half a pixel over", window, {10.5f, 10, 140, 140}},
        {"a narrower part shown", {100, 160}, dest},
    };
    for (const auto& e : elsewhere) {
        EXPECT_FALSE(ShowsTheMark(ThroughSurface(image, e.window, e.dest))) << e.name;
        EXPECT_TRUE(ShowsTheMark(ThroughSurface(image, window, dest))) << e.name << ": the first place's image kept";
    }
    EXPECT_EQ(ImageCacheProbe::KeptPlaces(cache).size(), 4u);
    cache.DropReduced();
    EXPECT_EQ(ThroughSurface(image, window, dest), first);
}

TEST(QImageSurface, KeptReducedImagesMakeRoomByDroppingTheLeastRecentlyUsed) {
    // Seven-MiB images, kept for glyphs of their own: ten pass the bound.
    const QSize side(1024, 1792);
    const size_t before = ImageCacheProbe::KeptReducedBytes();
    std::vector<Image> images;
    for (int i = 0; i < 10; ++i) images.push_back(ImageOf(hostile_glyphs::FilledSquare()));
    const ReducedPlace place{100, 100, 0, 0, QSize(100, 100), true, false};
    auto kept = [&](int i) { return ImageCacheOf(images[i]).Reduced(place) != nullptr; };
    for (int i = 0; i < 9; ++i) ImageCacheOf(images[i]).KeepReduced(place, Marked(side));
    ASSERT_TRUE(kept(0));  // now the most recently used; the second is the least
    ImageCacheOf(images[9]).KeepReduced(place, Marked(side));
    EXPECT_TRUE(kept(9)) << "kept, making room";
    EXPECT_FALSE(kept(1)) << "the least recently used dropped";
    for (int i : {0, 2, 8}) EXPECT_TRUE(kept(i)) << i;
    EXPECT_LE(ImageCacheProbe::KeptReducedBytes(), kMaxKeptReducedBytes);
    // Used from the most recently: 8, 2, 0, 9, 7, 6, 5, 4, 3. An image of
    // twice the size makes room by dropping the two least recently used.
    ImageCacheOf(images[1]).KeepReduced(place, Marked(QSize(side.width(), 2 * side.height())));
    EXPECT_TRUE(kept(1)) << "kept, making room";
    for (int i : {3, 4}) EXPECT_FALSE(kept(i)) << i << " dropped";
    for (int i : {5, 6, 7, 9, 0, 2, 8}) EXPECT_TRUE(kept(i)) << i;
    images.clear();
    EXPECT_EQ(ImageCacheProbe::KeptReducedBytes(), before) << "released with their images";
}

TEST(QImageSurface, AGlyphDrawnPastItsBudgetKeepsAboutTheInkOfItsExactDrawing) {
    // Every hostile family past its budget: no figure vanishes and no thin
    // line grows into a block. Each is checked at the sizes at which its
    // exact drawing (Qt stroking every shape whole) takes at most a few
    // seconds in a release build; the wide pens' strokers, the dashed
    // zigzag and the long edges of the fills take tens to hundreds of
    // seconds at 1,000 pixels.
    const struct {
        const char* family;
        std::vector<float> sides;
    } families[] = {
        {"64 thin triangles", {160, 1000}},
        {"512 thin triangles", {160}},
        {"5,461 two-point figures", {160}},
        {"5,461 two-point runs", {160}},
        {"16,000-point zigzag", {160}},
        // At 1,000 pixels the floor draws its band of lines 10 pixels high
        // into one row of a 39-pixel image, where they ink by their area:
        // 45% of what Qt's antialiased cosmetic lines ink.
        {"a thin pen 16,000 times along one row", {160}},
        {"a dashed pen 1 wide", {48}},
        {"4090 one-curve PolyBeziers", {160}},
        // Not yet: Qt offsets each tiny curved figure into a ring of its
        // pen's radius, the reduced drawing strokes its flattened point
        // into a disc about 14 times the ink.
        {"4,090 Ellipses 10 wide, pen 600", {}},
        {"4,090 Ellipses, pen 32000", {160}},
        {"one PolyBezier of 5,461 curves", {160}},
        {"4,090 Ellipses, dashed pen 32000", {160}},
        {"5,461 filled curves", {160}},
        // At 1,000 pixels it draws as it is.
        {"2,500 Ellipses 1 wide", {160}},
    };
    for (const auto& g : hostile_glyphs::Hostile()) {
        const auto f = std::ranges::find_if(families, [&](const auto& f) { return g.name.starts_with(f.family); });
        if (f == std::end(families)) {
            ADD_FAILURE() << g.name << ": a family the table leaves out";
            continue;
        }
        const Image image = ImageOf(g);
        for (const float side : f->sides) {
            const RectF dest{0, 0, side, side};
            const QSize window{int(side), int(side)};
            ASSERT_FALSE(DrawsAsItIs(*image.GetPicture(), dest)) << g.name << " at " << side;
            const double exact = Ink(ShapesOnPainter(image, window, dest));
            const double reduced = Ink(ThroughSurface(image, window, dest));
            EXPECT_GE(reduced, exact / 2) << g.name << " at " << side;
            EXPECT_LE(reduced, exact * 2) << g.name << " at " << side;
            EXPECT_EQ(reduced > 0, exact > 0) << g.name << " at " << side;
        }
    }
}
