/*
 * Checks the QImage-backed surface pixel by pixel. NotXorPen frames and bands of lines drawn twice
 * must restore a noisy image byte for byte, and a rectangle outline must leave out its right and
 * bottom edges. Pen widths 0 and 1 must match, and dotted gaps must follow the background mode. A
 * brush fills inside the outline, and DrawImage must equal the same picture drawn through a
 * QPainterCanvas on a plain painter.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A window's backing image with noisy content, so XOR mistakes show.
QImage NoisyCanvas(int w = 64, int h = 48) {
    // With a fixed seed, every call gives the same noise, and RGB32 keeps alpha at FF, so
    // comparisons see colour alone.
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
            // Only frames wider and taller than one pixel that start inside the image must visibly
            // change it. The zero-width, one-wide, reversed and off-image frames are checked only
            // for being restored.
            if (frame.Width() > 1 && frame.Height() > 1 && frame.left >= 0) {
                EXPECT_NE(image, before);
            }
            // NotXor is its own inverse, so the image returns exactly only if the second call
            // touches the same pixels, dot pattern phase included.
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
    // The viewport is 1.5 times the window, so band corners such as 3 fall between pixels (4.5).
    // Both passes must round them alike.
    s.SetViewportExt({150, 150});
    s.SelectPen({PenStyle::Dot, 0, {130, 130, 130}});
    s.SetROP2(RasterOp::NotXorPen);
    for (int pass = 0; pass < 2; ++pass) {
        // The second band has all four coordinates equal, so each of its lines has zero length.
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
    // Corners {2,3,12,8} outline columns 2 to 11 and rows 3 to 7, so the right and bottom values
    // are excluded.
    s.Rectangle({2, 3, 12, 8});
    EXPECT_EQ(image.pixel(2, 3), 0xFF000000u);
    EXPECT_EQ(image.pixel(11, 7), 0xFF000000u);
    EXPECT_EQ(image.pixel(12, 7), kWhite);
    EXPECT_EQ(image.pixel(11, 8), kWhite);
    EXPECT_EQ(image.pixel(5, 5), kWhite);  // hollow
    // The top and bottom rows give 2 × 10 pixels, and the two side columns add 3 inner rows each,
    // so there are 26 in all.
    EXPECT_EQ(CountNotWhite(image), 2 * 10 + 2 * 3);
}

TEST(QImageSurface, PenWidthsZeroAndOneDrawTheSamePixels) {
    QImage thin = WhiteCanvas(), one = WhiteCanvas();
    // The same dotted rectangle and sloped line are drawn with width 0 and width 1 on separate
    // images.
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
    // Pixel 2 falls on a dot and pixel 3 on a gap. In transparent mode the gap keeps the green
    // beneath.
    EXPECT_EQ(image.pixel(2, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(3, 0), 0xFF00FF00u);
    // Opaque mode fills the same gaps with the background colour, which is white here because none
    // was set.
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
    // The reversed corners become 5 to 9 each way: a black outline around a 3 × 3 red fill, 5 × 5
    // = 25 pixels.
    s.Rectangle({10, 10, 5, 5});  // normalised
    EXPECT_EQ(image.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(image.pixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(9, 9), 0xFF000000u);
    EXPECT_EQ(CountNotWhite(image), 25);
}

TEST(QImageSurface, APictureIsDrawnStraightOntoTheImageAsAPlainPainterDrawsIt) {
    // 64 thin triangles spanning the frame, all through its middle: however
    // costly, drawn whole and exactly, over what is below, by each quality.
    const Image image = Image::FromBytes(hostile_glyphs::Hostile().front().bytes, "triangles");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    constexpr int kSide = 240, kMargin = 20;
    const RectF dest{kMargin, kMargin + 0.5f, kSide - 2 * kMargin, kSide - 2 * kMargin};
    // These are the default quality and an aliased source-copy one. The reference painter gets the
    // same hint and composition mode.
    for (const RenderQuality quality : {RenderQuality{}, RenderQuality{.antialias = false, .sourceCopy = true}}) {
        // Premultiplied noise lies beneath, so any blending over existing pixels must match too.
        QImage plain = NoisyCanvas(kSide, kSide).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage drawn = plain;
        {
            QPainter painter(&plain);
            painter.setRenderHint(QPainter::Antialiasing, quality.antialias);
            if (quality.sourceCopy) painter.setCompositionMode(QPainter::CompositionMode_Source);
            QPainterCanvas canvas(painter);
            image.GetPicture()->Draw(canvas, dest);
        }
        // The surface draws onto its own copy of the noise. Equality means DrawImage renders no
        // differently from the plain painter path.
        QImageSurface(drawn, quality).DrawImage(image, dest);
        EXPECT_EQ(drawn, plain) << quality.antialias;
    }
}
