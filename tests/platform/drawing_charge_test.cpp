// The model's charge as the drawing's own: strokes whose pens are far wider
// than their curves charged past the budget where Qt's work on them passes
// any ordinary glyph's, the families of ordinary files charged within it,
// a shape's own charge within the whole picture's, a long stroke under a
// mask a patch a run, and clips set as the one schedule says.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

#include <string>
#include <vector>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/clip_schedule.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/qt/qt_path.h"
#include "platform/gfx/stroke_runs.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/drawing_families.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;
using hostile_glyphs::Glyph;

namespace {

Picture PictureOf(const Glyph& glyph) {
    const Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
    return image.HasContent() ? *image.GetPicture() : Picture{};
}

RectF Square(float side) { return {0, 0, side, side}; }

// The sum of the charges of the picture's shapes, one by one, drawn
// through `toDest` onto `width` by `height` pixels.
double ShapeChargesOn(const Picture& picture, const Affine& toDest, double width, double height) {
    StrokesAsDrawn strokes(picture, toDest);
    double cells = 0;
    for (const Shape& shape : picture.shapes) {
        const bool drawn = !shape.bitmap && shape.path.AllFinite();
        const std::optional<DrawnStroke> stroke =
            drawn && shape.stroke ? std::optional(strokes.Next(shape.path, *shape.stroke)) : std::nullopt;
        cells += CellsOfShapeOn(picture, shape, stroke ? &*stroke : nullptr, toDest, width, height);
    }
    return cells;
}

}  // namespace

TEST(DrawCharge, StrokesOfCurvesFarNarrowerThanTheirPensDrawCoarserWithinTheBudget) {
    // Qt offsets and flattens every curve of them in the picture's units:
    // seconds at 4,000 pixels, drawn whole.
    for (const Glyph& glyph : drawing_families::TinyCurveStrokes()) {
        const Picture picture = PictureOf(glyph);
        for (const float side : {1000.f, 4000.f}) {
            const RectF dest = Square(side);
            ASSERT_FALSE(DrawsAsItIs(picture, dest)) << glyph.name << " at " << side;
            EXPECT_LE(EstimatedCells(picture, dest), AllowedCells(picture, dest)) << glyph.name << " at " << side;
            const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
            EXPECT_LT(drawn.resolution, 1) << glyph.name << " at " << side;
            for (const Shape& shape : drawn.picture.shapes) {
                if (!shape.stroke) continue;
                EXPECT_EQ(std::ranges::count(shape.path.Verbs(), Path::Verb::Cubic), 0) << glyph.name;
            }
        }
    }
}

TEST(DrawCharge, OrdinaryFamiliesAreChargedWithinTheBudgetWhereTheyCostAnOrdinaryGlyph) {
    // Each costs about what the model charges it (drawing_charge_bench,
    // README): all draw whole, but the fill under 20 holes at 4,000 pixels,
    // where its 20 masks of the whole image take about 2 s.
    const auto families = drawing_families::Ordinary();
    ASSERT_EQ(families.size(), 6u);
    for (const Glyph& glyph : families) {
        const Picture picture = PictureOf(glyph);
        const bool holes = glyph.name.find("holes") != std::string::npos;
        for (const float side : {40.f, 160.f, 1000.f, 4000.f})
            EXPECT_EQ(DrawsAsItIs(picture, Square(side)), !(holes && side > 1000)) << glyph.name << " at " << side;
    }
}

TEST(DrawCharge, AShapesChargesAddUpToNoMoreThanTheEstimateOfTheWholePicture) {
    std::vector<Glyph> glyphs = drawing_families::Ordinary();
    for (Glyph& g : drawing_families::TinyCurveStrokes()) glyphs.push_back(std::move(g));
    for (Glyph g : {hostile_glyphs::PenDrawnCentreLine(), hostile_glyphs::OutlineWithAThinPen(),
                    hostile_glyphs::BezierLetter(), hostile_glyphs::CurvesUnderAPen(64, 32000)})
        glyphs.push_back(std::move(g));
    for (const Glyph& glyph : glyphs) {
        const Picture picture = PictureOf(glyph);
        for (const float side : {160.f, 1000.f}) {
            const RectF dest = Square(side);
            const Affine toDest = picture.FrameTo(dest);
            const double whole = DrawModel::EstimateOf(DrawCost(picture, toDest, false), toDest, side, side,
                                                       [&](double cells) { return BandWalkOf(picture, toDest, cells, side); })
                                     .Cells();
            const double charges = ShapeChargesOn(picture, toDest, side, side);
            EXPECT_GT(charges, 0) << glyph.name << " at " << side;
            EXPECT_LE(charges, whole) << glyph.name << " at " << side;
            if (DrawsAsItIs(picture, dest)) continue;
            // Drawn reduced: the flattened part at its share of the resolution.
            const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
            const Affine toImage = Scaled(toDest, drawn.resolution);
            const double reduced = side * drawn.resolution;
            EXPECT_LE(ShapeChargesOn(drawn.picture, toImage, reduced, reduced), CellsOfDrawing(drawn, toDest, dest, true))
                << glyph.name << " at " << side << ", reduced";
        }
    }
}

namespace {

// A zigzag of `points` points under a 2-unit pen, under a clip of 20
// ExcludeClipRect holes, which is worked out on pixels.
Glyph ZigzagUnderHoles(int points) {
    namespace emf = platform::gfx::emf;
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    for (int i = 0; i < 20; ++i) w.Add(emf::ExcludeClipRect{{5 + i * 37 % 85, 5 + i * 53 % 85, 13 + i * 37 % 85, 11 + i * 53 % 85}});
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric, 2, {0, 0, 0}));
    std::vector<emf::PointL> line;
    for (int i = 0; i < points; ++i) line.push_back({i % 2 ? 90 : 10, 5 + i * 90 / points});
    w.Polyline(line);
    return {"a zigzag under holes", w.Finish()};
}

}  // namespace

TEST(DrawCharge, ALongStrokeUnderAMaskIsChargedAPatchForEveryRun) {
    const Picture picture = PictureOf(ZigzagUnderHoles(1000));
    ASSERT_EQ(picture.shapes.size(), 1u);
    const Shape& stroke = picture.shapes[0];
    ASSERT_TRUE(picture.ClipPlanOf().Of(stroke.clip).onPixels);
    const RectD region = picture.DrawnRegion();
    const ClipSetting setting = ClipSettingOf(picture.shapes, picture.ClipPlanOf(), {region.Width(), region.Height()});
    const size_t runs = StrokeRuns(stroke.path, kSegmentsPerStrokeRun, true).size();
    ASSERT_EQ(runs, 4u);
    // Drawn whole, as one outline where the pen is under a pixel, or in runs.
    EXPECT_EQ(setting.underMasks.size(), 1 + runs);
}

namespace {

// Hands the shapes Draw draws to a clip setter, each filled or stroked
// under its clip.
class SetterCanvas : public ShapeCanvas {
public:
    SetterCanvas(QPainter& painter, QtClips& clips) : setter_(painter, clips) {}
    void DrawShape(const Shape& shape, const Affine& toCanvas) override {
        setter_.Set(shape.clip, ToQTransform(toCanvas));
        const QPainterPath path = ToQPath(shape.path, FillRule::NonZero);
        setter_.Paint(InkOf(path, nullptr), [&](QPainter& on) { on.fillPath(path, Qt::black); });
    }
    const ClipSetter& Setter() const { return setter_; }

private:
    ClipSetter setter_;
};

}  // namespace

TEST(ClipSchedule, TheSetterSetsTheClipsTheScheduleTheModelReadsSays) {
    std::vector<Glyph> glyphs = drawing_families::Ordinary();
    for (Glyph g : {hostile_clips::MovedStar(21, 40, 3, true), hostile_clips::DeepSavedClips(16),
                    hostile_clips::IntersectedEllipses(30), hostile_clips::MetaBoxes(20)})
        glyphs.push_back(std::move(g));
    for (const Glyph& glyph : glyphs) {
        const Picture picture = PictureOf(glyph);
        std::vector<ScheduledClip::Route> scheduled;
        for (const auto& step : ClipScheduleOf(picture.shapes, picture.ClipPlanOf()))
            if (step && step->sets) scheduled.push_back(step->route);
        QImage device(160, 160, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&device);
        QtClips clips(picture.SharedClipPlan());
        SetterCanvas canvas(painter, clips);
        picture.Draw(canvas, Square(160));
        EXPECT_EQ(canvas.Setter().RoutesSet(), scheduled) << glyph.name;
    }
}
