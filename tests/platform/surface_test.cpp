/*
 * Tests a recording surface's mapping from logical to device points, the pixel rules of line and
 * outline rasterisation, and the text log the surface keeps of its calls. Line reports each pixel
 * the rasteriser visits, with its on or off flag, into a list that can be compared as a whole.
 * Each Line call starts a fresh PenPhase, so every line begins at the start of its pen pattern.
 * The last two tests check that SetROP2 returns the previous mode, that LineTo moves the current
 * point, and that RestoreDC brings back what SaveDC saved.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/gfx/image.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/recording_surface.h"

using namespace platform;
using namespace platform::gfx;

namespace {

// One reported pixel; the defaulted equality lets whole vectors of pixels be compared in one
// EXPECT_EQ.
struct Pixel {
    int32_t x, y;
    bool on;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// The default clip keeps x and y from -100 to 99, since the right and bottom edges are exclusive;
// that gives the 200 pixels expected across the clip below.
std::vector<Pixel> Line(Point a, Point b, PenStyle style = PenStyle::Solid, Rect clip = {-100, -100, 100, 100}) {
    std::vector<Pixel> out;
    PenPhase phase(style);
    RasterLine(a, b, clip, phase, [&out](int32_t x, int32_t y, bool on) { out.push_back({x, y, on}); });
    return out;
}

}  // namespace

TEST(Mapping, AnisotropicZoomWithOriginRoundTrips) {
    RecordingSurface s;
    s.SetMapMode(MapMode::Anisotropic);
    s.SetWindowExt({1400, 800});
    s.SetViewportExt({2800, 1600});
    s.SetViewportOrg({-100, 214});
    // Extents 1400x800 to 2800x1600 scale both axes by 2, so (10, 20) becomes (20, 40), and the
    // origin moves it to (-80, 254).
    EXPECT_EQ(s.LPtoDP({10, 20}), (Point{-80, 254}));
    EXPECT_EQ(s.DPtoLP({-80, 254}), (Point{10, 20}));
    // (-79, 255) maps back to (21 / 2, 41 / 2) = (10.5, 20.5), which rounds to (11, 21).
    EXPECT_EQ(s.DPtoLP({-79, 255}), (Point{11, 21}));  // halves round away from zero
    s.SetWindowExt({0, 5});                            // refused
    // The refused extent left the scale at 2, so the earlier result still holds.
    EXPECT_EQ(s.LPtoDP({10, 20}), (Point{-80, 254}));
    s.SetMapMode(MapMode::Text);  // text mode ignores and resets extents
    // Only the viewport origin survives the mode change: (10 - 100, 20 + 214).
    EXPECT_EQ(s.LPtoDP({10, 20}), (Point{-90, 234}));
}

TEST(Mapping, FloatRectanglesMapWithoutRounding) {
    // The 1250/1000 extents scale by 1.25, and {5, 0} shifts x after scaling: 10.5 becomes 13.125
    // + 5 = 18.125 and 3.25 becomes 4.0625, with no rounding to whole pixels.
    Mapping m{MapMode::Anisotropic, {0, 0}, {5, 0}, {1000, 1000}, {1250, 1250}};
    const PointF p = m.LogicalToDevice(PointF{10.5f, 3.25f});
    EXPECT_FLOAT_EQ(p.x, 18.125f);
    EXPECT_FLOAT_EQ(p.y, 4.0625f);
}

TEST(PixelRules, LinesLeaveOutTheirEndPixel) {
    // The end point (3, 0) is not drawn, in either direction along either axis.
    EXPECT_EQ(Line({0, 0}, {3, 0}), (std::vector<Pixel>{{0, 0, true}, {1, 0, true}, {2, 0, true}}));
    EXPECT_EQ(Line({0, 0}, {0, -2}), (std::vector<Pixel>{{0, 0, true}, {0, -1, true}}));
    EXPECT_EQ(Line({0, 0}, {2, 2}), (std::vector<Pixel>{{0, 0, true}, {1, 1, true}}));
    EXPECT_TRUE(Line({5, 5}, {5, 5}).empty());
    // x is the major axis, so one pixel is drawn for each of the four x steps before the end.
    EXPECT_EQ(Line({0, 0}, {4, 1}).size(), 4u);
}

TEST(PixelRules, DottedPensRunThreeOnThreeOffAcrossTheClip) {
    const auto full = Line({0, 0}, {8, 0}, PenStyle::Dot);
    std::vector<bool> on;
    for (const auto& p : full) on.push_back(p.on);
    // Pixels 0 to 2 are on, 3 to 5 off, and 6 and 7 on again.
    EXPECT_EQ(on, (std::vector<bool>{true, true, true, false, false, false, true, true}));
    // Clipping hides pixels without shifting the dots of the visible ones.
    const auto clipped = Line({0, 0}, {8, 0}, PenStyle::Dot, {4, 0, 7, 1});
    // The clip keeps x 4 to 6 on row 0, and those pixels carry the same flags as in the unclipped
    // run.
    EXPECT_EQ(clipped, (std::vector<Pixel>{{4, 0, false}, {5, 0, false}, {6, 0, true}}));
    const auto backwards = Line({8, 0}, {0, 0}, PenStyle::Dot, {4, 0, 7, 1});
    // The pattern counts from the start point 8, so pixels 8, 7 and 6 are on and 5, 4 and 3 are
    // off; the clip shows 6, 5 and 4 in drawing order.
    EXPECT_EQ(backwards, (std::vector<Pixel>{{6, 0, true}, {5, 0, false}, {4, 0, false}}));
}

TEST(PixelRules, HugeLinesOutsideTheClipCostNothing) {
    // Row 5000 lies outside the clip, so nothing is reported despite a span of about 2^32 pixels.
    EXPECT_TRUE(Line({INT32_MIN, 5000}, {INT32_MAX, 5000}).empty());
    EXPECT_EQ(Line({INT32_MIN, 0}, {INT32_MAX, 0}).size(), 200u);
}

TEST(PixelRules, RectangleOutlineCoversEachBorderPixelOnce) {
    // These include one-pixel-wide and one-pixel-high rectangles and a 2x2 one, where the sides
    // share pixels.
    for (Rect r : {Rect{0, 0, 10, 10}, Rect{2, 3, 3, 9}, Rect{2, 3, 9, 4}, Rect{0, 0, 2, 2}}) {
        // A multiset, so a pixel reported twice shows up as a mismatch.
        std::multiset<std::pair<int, int>> seen;
        PenPhase phase;
        RasterOutline(r, {-100, -100, 100, 100}, phase, [&](int32_t x, int32_t y, bool) { seen.insert({x, y}); });
        std::multiset<std::pair<int, int>> expected;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) expected.insert({x, y});
        EXPECT_EQ(seen, expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
    PenPhase phase;
    int count = 0;
    // A rectangle of zero width draws nothing.
    RasterOutline({5, 5, 5, 9}, {-100, -100, 100, 100}, phase, [&](int32_t, int32_t, bool) { ++count; });
    EXPECT_EQ(count, 0);
}

TEST(RecordingSurface, WritesEveryCallAsText) {
    RecordingSurface s;
    s.SetMapMode(MapMode::Anisotropic);
    s.SetWindowExt({1400, 800});
    s.SetViewportExt({2800, 1600});
    s.SelectPen({PenStyle::Dot, 0, {255, 0, 0}});
    s.SelectHollowBrush();
    // SetROP2 returns the mode it replaces, which starts as CopyPen.
    const RasterOp old = s.SetROP2(RasterOp::NotXorPen);
    s.Rectangle({20, 40, 220, 140});
    s.MoveTo({0, 0});
    s.LineTo({1400, 0});
    s.DrawImage(Image(), {1.5f, 2, 30, 40.25f});
    EXPECT_EQ(old, RasterOp::CopyPen);
    // Each call is logged with its arguments as given, without mapping; float rectangles print
    // without trailing zeros.
    EXPECT_EQ(s.Text(),
              "SetMapMode Anisotropic\n"
              "SetWindowExt 1400 800\n"
              "SetViewportExt 2800 1600\n"
              "SelectPen Dot 0 255 0 0\n"
              "SelectHollowBrush\n"
              "SetROP2 NotXorPen\n"
              "Rectangle 20 40 220 140\n"
              "MoveTo 0 0\n"
              "LineTo 1400 0\n"
              "DrawImage <no content> 1.5 2 30 40.25\n");
    // LineTo leaves the current point at its end.
    EXPECT_EQ(s.State().current, (Point{1400, 0}));
}

TEST(RecordingSurface, SaveAndRestoreBringBackPenModesAndMapping) {
    RecordingSurface s;
    s.SaveDC();
    s.SetMapMode(MapMode::Anisotropic);
    s.SetViewportExt({2, 2});
    s.SelectPen({PenStyle::Dot, 1, {1, 2, 3}});
    s.SetROP2(RasterOp::NotXorPen);
    s.SetBkMode(BkMode::Transparent);
    s.RestoreDC();
    // RestoreDC brings back the default mapping, pen, raster op and background mode that were in
    // force at SaveDC.
    EXPECT_EQ(s.State().mapping, Mapping{});
    EXPECT_EQ(s.State().pen, Pen{});
    EXPECT_EQ(s.State().rop, RasterOp::CopyPen);
    EXPECT_EQ(s.State().bkMode, BkMode::Opaque);
}
