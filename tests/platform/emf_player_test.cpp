/*
 * Plays metafiles, made by the writer or taken from the samples, into pictures and checks the
 * shapes as text. Play reads the Finish bytes, plays them, and turns each shape into Dump's line
 * of fill, stroke and every path point. Outline instead gives each segment's verb and its end
 * point rounded to a millionth. The tests cover mapping through window, viewport and world
 * transform, pen widths, brushes the player leaves undrawn, where arc and PolyDraw records leave
 * figures, and PolyDraw runs cut short.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/base/decimal.h"
#include "platform/gfx/emf/not_drawn.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/poly_draw.h"
#include "platform/gfx/emf/reader.h"
#include "tests/platform/emf_samples.h"

namespace emf = platform::gfx::emf;
using platform::gfx::Picture;
using platform::gfx::Shape;

namespace {

std::string Num(double v) { return platform::ShortestDecimal(v); }

// "fill 0 0 0 evenodd stroke 1 2 3 w=0 | M 0 0 L 10 0 C ... Z"
std::string Dump(const Shape& s) {
    // Fill shows colour and rule, stroke only its width or cosmetic, and neither appears when
    // absent. Each verb then takes its points, 3 for a cubic, none for a close and 1 otherwise,
    // with i walking the point list in step with the verbs: M, L, C, Z uses 1 + 1 + 3 points.
    std::string out;
    if (s.fill)
        out += "fill " + std::to_string(s.fill->color.r) + " " + std::to_string(s.fill->color.g) + " " +
               std::to_string(s.fill->color.b) + (s.fill->rule == platform::gfx::FillRule::EvenOdd ? " evenodd " : " nonzero ");
    if (s.stroke) out += "stroke w=" + (s.stroke->cosmetic ? std::string("cosmetic") : Num(s.stroke->width)) + " ";
    out += "|";
    size_t i = 0;
    const auto& pts = s.path.Points();
    for (auto verb : s.path.Verbs()) {
        const int n = verb == platform::gfx::Path::Verb::Cubic ? 3 : verb == platform::gfx::Path::Verb::Close ? 0 : 1;
        out += verb == platform::gfx::Path::Verb::Move    ? " M"
               : verb == platform::gfx::Path::Verb::Line  ? " L"
               : verb == platform::gfx::Path::Verb::Cubic ? " C"
                                                          : " Z";
        for (int k = 0; k < n; ++k, ++i) out += " " + Num(pts[i].x) + " " + Num(pts[i].y);
    }
    return out;
}

// "M 0 0 L 10 0 C 0 10 Z": the path's verbs, each with the point it ends
// at, to a millionth.
std::string Outline(const platform::gfx::Path& path) {
    // ForEachSegment hands each verb a pointer to its points, and only p[n - 1] is printed, so a
    // cubic shows its end and not its controls. Rounding to a millionth lets end points computed
    // along arcs compare as plain numbers such as 50.
    std::string out;
    platform::gfx::ForEachSegment(path, [&](platform::gfx::Path::Verb verb, const platform::gfx::PointD* p) {
        using Verb = platform::gfx::Path::Verb;
        out += out.empty() ? "" : " ";
        out += verb == Verb::Move ? "M" : verb == Verb::Line ? "L" : verb == Verb::Cubic ? "C" : "Z";
        const size_t n = platform::gfx::PointsPerSegment(verb);
        if (n == 0) return;
        const auto rounded = [](double v) { return Num(std::round(v * 1e6) / 1e6); };
        out += " " + rounded(p[n - 1].x) + " " + rounded(p[n - 1].y);
    });
    return out;
}

std::vector<std::string> Play(emf::Writer& w) {
    // A read failure is reported with its message and gives an empty list, which then fails the
    // caller's comparison too; a player that returns no picture also gives an empty list.
    const auto read = emf::Read(w.Finish());
    std::vector<std::string> out;
    if (!read.ok()) {
        ADD_FAILURE() << read.error().message;
        return out;
    }
    auto picture = emf::PlayToPicture(*read);
    if (picture)
        for (const auto& s : picture->shapes) out.push_back(Dump(s));
    return out;
}

}  // namespace

TEST(EmfPlayer, FillsAPathOfLinesAndCurvesWithTheSelectedBrush) {
    emf::Writer w;
    // The null pen keeps stroke out of the dump, and winding mode shows as nonzero; the second
    // figure is left open, so only the first ends in Z.
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(w.CreateSolidBrush({1, 2, 3}));
    w.SetPolyFillMode(emf::kFillWinding);
    w.BeginPath();
    w.MoveTo({0, 0});
    w.LineTo({10, 0});
    w.PolyBezierTo({{10, 5}, {5, 10}, {0, 10}});
    w.CloseFigure();
    w.MoveTo({20, 20});
    w.PolylineTo({{30, 20}, {30, 30}});
    w.EndPath();
    w.FillPath();
    EXPECT_EQ(Play(w), (std::vector<std::string>{
                           "fill 1 2 3 nonzero | M 0 0 L 10 0 C 10 5 5 10 0 10 Z M 20 20 L 30 20 L 30 30"}));
}

TEST(EmfPlayer, MapsThroughWindowViewportAndWorldTransform) {
    emf::Writer w;
    w.SelectObject(emf::kStockNullPen);
    w.SetMapMode(emf::kMapAnisotropic);
    // With window origin (100, 0) and extents 1000 against 100 and -100, (x, y) maps to ((x - 100)
    // / 10 + 5, 5 - y / 10), so (200, 100) lands at (15, -5).
    w.SetWindowOrg({100, 0});
    w.SetWindowExt({1000, 1000});
    w.SetViewportOrg({5, 5});
    w.SetViewportExt({100, -100});
    w.Polygon({{100, 0}, {200, 100}, {100, 100}});
    w.SaveDC();
    // The shift comes before the doubling, so (100, 0) goes to (150, 0), then (300, 0), then
    // through the mapping to (25, 5). RestoreDC brings back the earlier transform, so the third
    // polygon matches the first.
    w.SetWorldTransform({2, 0, 0, 2, 0, 0});
    w.ModifyWorldTransform({1, 0, 0, 1, 50, 0}, emf::ModifyMode::LeftMultiply);  // shift, then double
    w.Polygon({{100, 0}, {200, 100}, {100, 100}});
    w.RestoreDC(-1);
    w.Polygon({{100, 0}, {200, 100}, {100, 100}});
    // No brush or fill mode is selected, so these expect a white even-odd fill from the defaults.
    EXPECT_EQ(Play(w), (std::vector<std::string>{
                           "fill 255 255 255 evenodd | M 5 5 L 15 -5 L 5 -5 Z",
                           "fill 255 255 255 evenodd | M 25 5 L 45 -15 L 25 -15 Z",
                           "fill 255 255 255 evenodd | M 5 5 L 15 -5 L 5 -5 Z",
                       }));
}

TEST(EmfPlayer, PensScaleWithTheMappingUnlessCosmeticAndNullObjectsPaintNothing) {
    emf::Writer w;
    // Window 10 against viewport 40 scales by 4, so the pen of width 3 strokes 12 wide and the
    // unit lines end at 4; the stock black pen prints as cosmetic and is not scaled.
    w.SetMapMode(emf::kMapAnisotropic);
    w.SetWindowExt({10, 10});
    w.SetViewportExt({40, 40});
    w.SelectObject(emf::kStockNullBrush);
    const uint32_t wide = w.CreatePen(emf::pen::kSolid, 3, {0, 0, 0});
    w.SelectObject(wide);
    w.Polyline({{0, 0}, {1, 0}});
    w.SelectObject(emf::kStockBlackPen);
    w.Rectangle({0, 0, 1, 1});
    w.SelectObject(emf::kStockNullPen);
    w.Ellipse({0, 0, 2, 2});  // neither fill nor stroke: nothing
    // The pen deleted while selected stays in effect, so the last polyline still strokes 12 wide;
    // with the null pen and null brush the ellipse gives no shape at all.
    w.SelectObject(wide);      // after deleting, selecting the index does nothing
    w.DeleteObject(wide);
    w.SelectObject(wide);
    w.Polyline({{0, 0}, {0, 1}});
    EXPECT_EQ(Play(w), (std::vector<std::string>{
                           "stroke w=12 | M 0 0 L 4 0",
                           "stroke w=cosmetic | M 0 0 L 4 0 L 4 4 L 0 4 Z",
                           "stroke w=12 | M 0 0 L 0 4",
                       }));
}

TEST(EmfPlayer, AHatchedBrushPaintsNothingAndIsToldAsNotDrawn) {
    constexpr uint32_t kHatchCross = 3;
    emf::Writer w;
    w.SelectObject(emf::kStockNullPen);
    const uint32_t hatched = w.CreateSolidBrush({0, 0, 0});
    // Overwrites the solid brush's index with a hatched brush. With the null pen, its polygon and
    // rectangle add no shape, and only the later solid brush's triangle appears.
    const emf::CreateBrushIndirect hatch{hatched, emf::kBrushHatched, 0x000000FF, kHatchCross};
    w.Add(hatch);  // in the slot the solid brush had
    w.SelectObject(hatched);
    w.Polygon({{0, 0}, {10, 0}, {0, 10}});
    w.Rectangle({0, 0, 10, 10});
    w.SelectObject(w.CreateSolidBrush({1, 2, 3}));
    w.Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(Play(w), (std::vector<std::string>{"fill 1 2 3 evenodd | M 0 0 L 10 0 L 0 10 Z"}));
    // The same record with kBrushSolid gives null even though its hatch field is still set.
    EXPECT_STREQ(emf::NotDrawnReason(hatch), "hatched brushes are not drawn");
    EXPECT_EQ(emf::NotDrawnReason(emf::CreateBrushIndirect{hatched, emf::kBrushSolid, 0, kHatchCross}), nullptr);
}

TEST(EmfPlayer, PolyPolygonsAndEllipsesFillAndStrokeInOneShape) {
    emf::Writer w;
    w.SelectObject(emf::kStockBlackBrush);
    // Both rings of the PolyPolygon go into one shape as two closed figures, filled and stroked
    // together. The ellipse is checked only to its first 48 characters: its start at (4, 1), the
    // right end of its middle line, and the first cubic's first coordinate.
    w.PolyPolygon({{{0, 0}, {4, 0}, {4, 4}}, {{1, 1}, {2, 1}, {2, 2}}});
    w.Ellipse({0, 0, 4, 2});
    const auto shapes = Play(w);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], "fill 0 0 0 evenodd stroke w=cosmetic | M 0 0 L 4 0 L 4 4 Z M 1 1 L 2 1 L 2 2 Z");
    EXPECT_EQ(shapes[1].substr(0, 48), "fill 0 0 0 evenodd stroke w=cosmetic | M 4 1 C 4");
}

TEST(EmfPlayer, ExtendedPensKeepTheirCapsJoinsAndDashes) {
    const auto read = emf::Read(samples::ExtendedPens());
    ASSERT_TRUE(read.ok());
    const auto picture = emf::PlayToPicture(*read);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->shapes.size(), 2u);
    const auto& geometric = picture->shapes[0].stroke;
    ASSERT_TRUE(geometric);
    EXPECT_FALSE(geometric->cosmetic);
    EXPECT_EQ(geometric->width, 6);
    EXPECT_EQ(geometric->cap, platform::gfx::LineCap::Flat);
    EXPECT_EQ(geometric->join, platform::gfx::LineJoin::Miter);
    EXPECT_EQ(geometric->dashes, (platform::gfx::DashPattern{2, 1}));  // the style's 12 and 6 in pen widths
    const auto& outline = picture->shapes[1];
    EXPECT_FALSE(outline.fill);
    ASSERT_TRUE(outline.stroke);
    // A cosmetic pen's dash lengths stay as written, not divided by a width.
    EXPECT_TRUE(outline.stroke->cosmetic);
    EXPECT_EQ(outline.stroke->dashes, (platform::gfx::DashPattern{18, 6}));
}

TEST(EmfPlayer, FrameComesFromTheHeaderInDeviceUnits) {
    const auto read = emf::Read(samples::Squares());
    ASSERT_TRUE(read.ok());
    // The sample's frame comes out 100 by 100 device units. A header whose frame is empty and
    // whose bounds have right and bottom before left and top gives no frame.
    const auto frame = emf::FrameInDevice(read->header);
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->Width(), 100, 0.01);
    EXPECT_NEAR(frame->Height(), 100, 0.01);
    emf::Header noFrame;
    noFrame.frame = {0, 0, 0, 0};
    noFrame.bounds = {0, 0, -1, -1};
    EXPECT_FALSE(emf::FrameInDevice(noFrame));
}

TEST(EmfPlayer, FiguresStartAndEndWhereTheirRecordsSay) {
    using namespace emf::polydraw;
    // Each case lists the outlines of the picture's shapes in order. A drawing made outside a path
    // becomes its own shape, so ArcTo and the LineTo after it give two outlines, the second
    // starting where the arc ended.
    const struct {
        const char* name;
        std::function<void(emf::Writer&)> draw;
        std::vector<std::string> outlines;
    } cases[] = {
        {"RoundRect: corners 40 wide and 20 high, straight edges between",
         [](emf::Writer& w) { w.Add(emf::RoundRect{{10, 20, 90, 80}, {40, 20}}); },
         {"M 90 30 C 70 20 L 30 20 C 10 30 L 10 70 C 30 80 L 70 80 C 90 70 Z"}},
        {"ArcTo leaves the current position at the arc's end",
         [](emf::Writer& w) {
             // From (50, 50), ArcTo draws a line to the arc's start (90, 50) and a
             // counterclockwise quarter ending at (50, 10), where the LineTo then starts.
             w.MoveTo({50, 50});
             w.Add(emf::ArcTo{{10, 10, 90, 90}, {90, 50}, {50, 10}});
             w.LineTo({50, 90});
         },
         {"M 50 50 L 90 50 C 50 10", "M 50 10 L 50 90"}},
        {"AngleArc leaves the current position at the arc's end",
         [](emf::Writer& w) {
             w.MoveTo({50, 50});
             // Centre (50, 50), radius 40, from 0 turning 90 gives the same line and quarter as
             // the ArcTo case.
             w.Add(emf::AngleArc{{50, 50}, 40, 0, 90});
             w.LineTo({50, 90});
         },
         {"M 50 50 L 90 50 C 50 10", "M 50 10 L 50 90"}},
        {"PolyDraw in a path goes on with the open figure",
         [](emf::Writer& w) {
             // Without a close, the PolyDraw's LineTo extends the open figure to (90, 90), and
             // CloseFigure then ends that single figure with Z.
             w.BeginPath(), w.MoveTo({10, 10}), w.LineTo({90, 10});
             w.Add(emf::PolyDraw{{}, {{90, 90}}, {kLineTo}});
             w.CloseFigure(), w.EndPath(), w.FillPath();
         },
         {"M 10 10 L 90 10 L 90 90 Z"}},
        {"PolyDraw in a path after a close starts a figure at the current position",
         [](emf::Writer& w) {
             // After the close, the PolyDraw starts a new figure at (90, 10), the last point
             // drawn, and the stroke keeps both figures in one shape.
             w.BeginPath(), w.MoveTo({10, 10}), w.LineTo({90, 10}), w.CloseFigure();
             w.Add(emf::PolyDraw{{}, {{90, 90}}, {kLineTo}});
             w.EndPath(), w.StrokePath();
         },
         {"M 10 10 L 90 10 Z M 90 10 L 90 90"}},
    };
    for (const auto& c : cases) {
        emf::Writer w;
        c.draw(w);
        const auto read = emf::Read(w.Finish());
        ASSERT_TRUE(read.ok()) << c.name;
        const auto picture = emf::PlayToPicture(*read);
        ASSERT_TRUE(picture) << c.name;
        std::vector<std::string> outlines;
        for (const Shape& shape : picture->shapes) outlines.push_back(Outline(shape.path));
        EXPECT_EQ(outlines, c.outlines) << c.name;
    }
}

TEST(EmfPlayer, PolyDrawRefusesBezierRunsCutShort) {
    // Each run cut short by one point. The bytes past the points' and kinds'
    // ends would complete it, so that reading past them would show.
    using namespace emf::polydraw;
    const struct {
        const char* name;
        std::vector<uint8_t> kinds;
    } cases[] = {
        {"one Bezier point of three", {kLineTo, kBezierTo, kBezierTo, kBezierTo}},
        {"two of three", {kLineTo, kLineTo, kBezierTo, kBezierTo, kBezierTo}},
        {"a whole run, then two of three", {kBezierTo, kBezierTo, kBezierTo, kBezierTo, kBezierTo, kBezierTo}},
    };
    for (const auto& c : cases) {
        // Each case drops its last kind and point, leaving a run one point short; PolyDrawPath
        // must then give an empty path, and playing the record must add no shape.
        std::vector<uint8_t> kinds = c.kinds;
        std::vector<emf::PointL> points(kinds.size(), emf::PointL{5, 5});
        kinds.pop_back(), points.pop_back();
        const emf::PolyDrawFigures figures = emf::PolyDrawPath(points, kinds, {1, 1}, false);
        EXPECT_TRUE(figures.path.Empty()) << c.name;
        emf::Writer w;
        w.Add(emf::PolyDraw{{}, points, kinds});
        EXPECT_TRUE(Play(w).empty()) << c.name;
    }
}
