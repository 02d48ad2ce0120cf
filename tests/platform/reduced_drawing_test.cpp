// Pictures past their drawing budget: the resolution they are drawn at, and
// what the lines drawn there cost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/image.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

Picture PictureOf(const hostile_glyphs::Glyph& glyph) {
    const Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
    return image.HasContent() ? *image.GetPicture() : Picture{};
}

}  // namespace

TEST(ReducedDrawing, EveryHostileFamilyIsDrawnAtTheResolutionThatMeetsItsBudgetAndWhatItDrawsThereMeetsItToo) {
    // The resolution is the largest at which the drawing meets the budget:
    // within a step of the search, the estimate there is near the budget,
    // but where the cost jumps as the resolution falls (a wide pen's curves
    // flattening into fewer lines, a pen becoming narrower than a pixel of
    // the image), so that a share above it would pass the budget by far.
    // Never below the floor: where the drawing passes the budget there, it
    // passes it by no more than the budget. The lines drawn, counted as
    // lines, cost what the estimate says. A drawing at the full resolution,
    // its pens' curves flattened, may cost far less.
    const struct {
        std::string family;
        double leastShareOfBudget;
    } jumps[] = {{"4090 one-curve PolyBeziers", 1.0 / 8}, {"one PolyBezier of 5,461 curves", 1.0 / 8},
                 {"2,500 Ellipses 1 wide", 1.0 / 4}};
    constexpr double kNearTheBudget = 0.9;
    for (const auto& g : hostile_glyphs::Hostile()) {
        const Picture picture = PictureOf(g);
        double least = kNearTheBudget;
        for (const auto& j : jumps)
            if (g.name.starts_with(j.family)) least = j.leastShareOfBudget;
        for (const RectF& dest : {RectF{0, 0, 160, 160}, RectF{0, 0, 1000, 1000}}) {
            ASSERT_FALSE(DrawsAsItIs(picture, dest)) << g.name << " at " << dest.width;
            const double budget = DrawBudget(dest.width, dest.height), estimate = EstimatedCells(picture, dest);
            const double allowed = AllowedCells(picture, dest);
            EXPECT_LE(estimate, allowed) << g.name << " at " << dest.width;
            const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
            if (drawn.resolution < 1) {
                EXPECT_GE(estimate, least * budget) << g.name << " at " << dest.width;
            }
            EXPECT_GE(drawn.resolution, LeastResolution(dest.width, dest.height)) << g.name << " at " << dest.width;
            EXPECT_LE(CellsOfDrawing(drawn, picture.FrameTo(dest), dest, false), allowed) << g.name << " at " << dest.width;
        }
    }
}

TEST(ReducedDrawing, APictureWhoseFiguresAlonePassTheBudgetIsDrawnAtTheShareWhereTheRestAddsTheBudget) {
    // 300,000 specks, each a figure of three segments: at any resolution
    // they cost more than the budget, so a coarser drawing saves nothing
    // past the share at which their edges cost about the budget.
    Picture specks{{0, 0, 100, 100}, {}};
    Shape shape;
    shape.fill.emplace();
    for (int i = 0; i < 300000; ++i) {
        const PointD at{double(i * 7 % 997) / 10, double(i * 13 % 991) / 10};
        shape.path.MoveTo(at);
        shape.path.LineTo({at.x + 0.5, at.y});
        shape.path.LineTo({at.x, at.y + 0.5});
        shape.path.Close();
    }
    specks.shapes.push_back(std::move(shape));
    const RectF dest{0, 0, 48, 48};  // a letter on screen: the specks alone pass its budget
    ASSERT_FALSE(DrawsAsItIs(specks, dest));
    EXPECT_GT(ReducedDrawingOf(specks, dest, dest).resolution, 1.0 / 64);
}

TEST(ReducedDrawing, DashesPastThoseADrawingDrawsCostWhatTheSolidPenDrawnInsteadCosts) {
    // Two zigzags under one dashed pen, about 4,000 dashes each: a drawing
    // draws at most kMaxDashesDrawn dashes, the second zigzag solid.
    Picture dashed{{0, 0, 100, 100}, {}};
    Shape zigzag;
    zigzag.path.MoveTo({10, 10});
    for (int i = 1; i <= 100; ++i) zigzag.path.LineTo({i % 2 ? 90.0 : 10.0, 10 + 0.8 * i});
    zigzag.stroke.emplace();
    zigzag.stroke->cosmetic = false;
    zigzag.stroke->width = 1;
    zigzag.stroke->dashes = {1, 1};
    dashed.shapes = {zigzag, zigzag};
    Picture solidAfter = dashed;
    solidAfter.shapes[1].stroke->dashes.clear();
    const Affine toDest = dashed.FrameTo({0, 0, 1000, 1000});
    const size_t dashes = DashesDrawn(zigzag.path, *zigzag.stroke, toDest);
    ASSERT_GT(dashes, kMaxDashesDrawn / 2);
    ASSERT_LE(dashes, kMaxDashesDrawn);
    EXPECT_EQ(DrawModel::CellsOn(DrawCost(dashed, toDest, false), toDest),
              DrawModel::CellsOn(DrawCost(solidAfter, toDest, false), toDest));
}
