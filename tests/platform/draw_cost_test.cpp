// The drawing-cost model: an upper bound of the edges Qt's stroker makes,
// one rule for dashes on any destination, and the decision to draw a
// picture whole or at a lower resolution on square, squashed and stretched
// destinations.

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/flatten.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_path.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;
namespace pen = emf::pen;

namespace platform::gfx {

// Reads the travel the model charges a picture's edges, which it keeps to itself.
class DrawModelProbe {
public:
    static PointD Travel(const DrawCost& cost) { return DrawModel::Travel(cost); }
};

}  // namespace platform::gfx

namespace {

Picture PictureOf(const std::vector<uint8_t>& bytes) {
    const Image image = Image::FromBytes(bytes, "test");
    EXPECT_TRUE(image.HasContent()) << image.Error();
    return image.HasContent() ? *image.GetPicture() : Picture{};
}

// A polyline in a 100 x 100 frame with the pen.
std::vector<uint8_t> Stroked(uint32_t style, uint32_t width, std::vector<uint32_t> dashes,
                             std::vector<emf::PointL> line) {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(pen::kGeometric | style, width, {0, 0, 0}, std::move(dashes)));
    w.Polyline(std::move(line));
    return w.Finish();
}

std::vector<emf::PointL> Zigzag(int points, int32_t across, int32_t down) {
    std::vector<emf::PointL> line;
    for (int i = 0; i < points; ++i) line.push_back({i % 2 ? 50 + across / 2 : 50 - across / 2, 10 + i * down / points});
    return line;
}

// How far the outline Qt strokes travels across and up and down, its curves
// flattened.
PointD QtOutlineTravel(const Shape& shape) {
    QPainterPathStroker stroker(ToQPen(*shape.stroke));
    const QPainterPath outline = stroker.createStroke(ToQPath(shape.path, FillRule::NonZero));
    PointD travel;
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            travel.x += std::abs(polygon[i].x() - polygon[i - 1].x());
            travel.y += std::abs(polygon[i].y() - polygon[i - 1].y());
        }
    }
    return travel;
}

// The share of the destination's resolution the picture is drawn at, all of
// it shown.
double ResolutionOn(const Picture& picture, const RectF& dest) {
    return DrawsAsItIs(picture, dest) ? 1 : ReducedDrawingOf(picture, dest, dest).resolution;
}

size_t Count(const Path& path, Path::Verb verb) { return size_t(std::ranges::count(path.Verbs(), verb)); }

}  // namespace

TEST(DrawCost, CountsNoLessThanTheOutlineQtStrokesOnBothAxes) {
    // Joins, caps and dashes each add a few pen widths across and up and
    // down; a pen along short level segments adds far more rows than its path.
    const struct {
        const char* name;
        uint32_t style, width;
        std::vector<uint32_t> dashes;
        std::vector<emf::PointL> line;
    } cases[] = {
        {"round joins along a steep zigzag", 0, 6, {}, Zigzag(200, 4, 80)},
        {"miters along a steep zigzag", pen::kJoinMiter, 6, {}, Zigzag(200, 4, 80)},
        {"miters along a level zigzag", pen::kJoinMiter, 6, {}, Zigzag(200, 80, 4)},
        {"bevels and square caps", pen::kJoinBevel | pen::kEndCapSquare, 20, {}, Zigzag(50, 60, 60)},
        {"a wide pen along one point repeated", 0, 50, {}, Zigzag(400, 1, 1)},
        {"a wide pen along unit steps", 0, 50, {}, Zigzag(400, 2, 100)},
        {"round-capped dashes", pen::kUserStyle, 2, {2, 6}, Zigzag(20, 80, 80)},
        {"square-capped dashes", pen::kUserStyle | pen::kEndCapSquare, 3, {3, 3}, Zigzag(20, 10, 80)},
    };
    for (const auto& c : cases) {
        const Picture picture = PictureOf(Stroked(c.style, c.width, c.dashes, c.line));
        ASSERT_EQ(picture.shapes.size(), 1u) << c.name;
        const PointD qt = QtOutlineTravel(picture.shapes[0]);
        const PointD travel = DrawModelProbe::Travel(DrawCost(picture));
        EXPECT_GE(travel.x, qt.x) << c.name;
        EXPECT_GE(travel.y, qt.y) << c.name;
    }
}

TEST(DrawCost, DashesAreCountedAsQtMakesThemOnAnyDestination) {
    // A pen that is not cosmetic is dashed in the picture's own units, so a
    // destination that squashes the frame changes nothing; Qt's stroker
    // makes one closed outline a dash.
    const Picture picture = PictureOf(Stroked(pen::kUserStyle | pen::kEndCapFlat, 1, {1, 1}, Zigzag(40, 2, 80)));
    ASSERT_EQ(picture.shapes.size(), 1u);
    const Shape& shape = picture.shapes[0];
    QPainterPathStroker stroker(ToQPen(*shape.stroke));
    const auto qtDashes = size_t(stroker.createStroke(ToQPath(shape.path, FillRule::NonZero)).toSubpathPolygons().size());
    for (const RectF& dest : {RectF{0, 0, 100, 100}, RectF{0, 0, 1000, 10}, RectF{0, 0, 10, 1000}}) {
        const size_t counted = DashesDrawn(shape.path, *shape.stroke, picture.FrameTo(dest));
        EXPECT_GE(counted, qtDashes) << dest.width << " x " << dest.height;
        EXPECT_LE(counted, qtDashes + 40) << dest.width << " x " << dest.height;  // a dash a figure at most
    }
}

TEST(DrawCost, OrdinaryGlyphsDrawWholeAndHostileOnesAtALowerResolutionWhateverTheirDestination) {
    struct Case {
        const char* name;
        hostile_glyphs::Glyph glyph;
        RectF dest;
        bool whole;
    };
    const auto hostile = hostile_glyphs::Hostile();
    const auto letter = hostile_glyphs::BezierLetter();
    const auto outline = hostile_glyphs::OutlineWithAThinPen(), centreLine = hostile_glyphs::PenDrawnCentreLine();
    auto named = [&](std::string_view prefix) {
        for (const auto& g : hostile)
            if (g.name.starts_with(prefix)) return g;
        ADD_FAILURE() << prefix;
        return hostile_glyphs::Glyph{};
    };
    const Case cases[] = {
        {"letter, 160 px", letter, {0, 0, 160, 160}, true},
        {"letter, 20,000 px", letter, {0, 0, 20000, 20000}, true},
        {"letter squashed", letter, {0, 0, 8000, 2000}, true},
        {"letter stretched", letter, {0, 0, 2000, 8000}, true},
        {"letter, 40,000 x 10,000 px", letter, {0, 0, 40000, 10000}, true},
        {"square, 40,000 px", hostile_glyphs::FilledSquare(), {0, 0, 40000, 40000}, true},
        {"tall zigzag into a square box", named("16,000-point zigzag"), {0, 0, 1024, 1024}, false},
        {"tall zigzag, 40 px", named("16,000-point zigzag"), {0, 0, 40, 40}, false},
        {"64 triangles, 1,000 px", named("64 thin"), {0, 0, 1000, 1000}, false},
        {"64 triangles squashed", named("64 thin"), {0, 0, 8000, 2000}, false},
        {"two-point figures, 160 px", named("5,461 two-point figures"), {0, 0, 160, 160}, false},
        {"two-point runs stretched", named("5,461 two-point runs"), {0, 0, 250, 1000}, false},
        {"one row, 1,000 px", named("a thin pen 16,000"), {0, 0, 1000, 1000}, false},
        {"thin-pen outline, 48 px", outline, {0, 0, 48, 48}, true},
        {"thin-pen outline, 160 px", outline, {0, 0, 160, 160}, true},
        {"thin-pen outline, 1,000 px", outline, {0, 0, 1000, 1000}, true},
        {"centre line, 48 px", centreLine, {0, 0, 48, 48}, true},
        {"centre line, 160 px", centreLine, {0, 0, 160, 160}, true},
        {"centre line, 1,000 px", centreLine, {0, 0, 1000, 1000}, true},
        {"small ellipses under a wide pen, 160 px", named("4,090 Ellipses 10 wide"), {0, 0, 160, 160}, false},
        {"small ellipses under a wide pen, 1,000 px", named("4,090 Ellipses 10 wide"), {0, 0, 1000, 1000}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrawsAsItIs(PictureOf(c.glyph.bytes), c.dest), c.whole) << c.name;
    }
}

TEST(DrawCost, TheLetterOutlineTravelsNearlyAsFarAsAnOrdinaryGlyphMay) {
    const Picture letter = PictureOf(hostile_glyphs::BezierLetter().bytes);
    const PointD travel = DrawModelProbe::Travel(DrawCost(letter));
    EXPECT_GT(travel.y, 0.85 * kOrdinaryTravel * letter.frame.Height());
    EXPECT_LE(travel.y, kOrdinaryTravel * letter.frame.Height());
}

TEST(DrawCost, LongEdgesThroughCrowdedRowsDrawCoarserThanTheSameEdgesInShortPieces) {
    // The same triangles cut into eight tiers: as many cells and more
    // figures, but each edge reaches into an eighth of the bands.
    const Picture whole = PictureOf(hostile_glyphs::ThinTriangles(64, 1).bytes);
    const Picture tiered = PictureOf(hostile_glyphs::ThinTriangles(64, 8).bytes);
    for (const RectF& dest : {RectF{0, 0, 2000, 8000}, RectF{0, 0, 8000, 8000}, RectF{0, 0, 8000, 2000}}) {
        const Affine toDest = whole.FrameTo(dest);
        ASSERT_GE(DrawModel::CellsOn(DrawCost(tiered), toDest), DrawModel::CellsOn(DrawCost(whole), toDest));
        EXPECT_LT(ResolutionOn(whole, dest), ResolutionOn(tiered, dest)) << dest.width << " x " << dest.height;
    }
}

namespace {

// `count` small closed figures of four cubics each (circles `size` units
// across, spread over a 100-unit frame) under a pen `width` wide, or a
// cosmetic one when `width` is 0.
Picture Circles(int count, double size, double width) {
    Picture picture{{0, 0, 100, 100}, {}};
    Shape shape;
    constexpr double kBulge = 0.55;  // of the radius: a cubic's control for a quarter circle
    for (int i = 0; i < count; ++i) {
        const PointD c{5.0 + (i * 7) % 90, 5.0 + (i * 13) % 90};
        const double r = size / 2, k = kBulge * r;
        shape.path.MoveTo({c.x + r, c.y});
        shape.path.CubicTo({c.x + r, c.y + k}, {c.x + k, c.y + r}, {c.x, c.y + r});
        shape.path.CubicTo({c.x - k, c.y + r}, {c.x - r, c.y + k}, {c.x - r, c.y});
        shape.path.CubicTo({c.x - r, c.y - k}, {c.x - k, c.y - r}, {c.x, c.y - r});
        shape.path.CubicTo({c.x + k, c.y - r}, {c.x + r, c.y - k}, {c.x + r, c.y});
        shape.path.Close();
    }
    shape.stroke.emplace();
    shape.stroke->cosmetic = width == 0;
    shape.stroke->width = width;
    picture.shapes.push_back(std::move(shape));
    return picture;
}

}  // namespace

TEST(DrawCost, CountsNoLessThanTheOutlineQtStrokesAlongCurves) {
    // Smooth runs of curves cost a pen's stroker far fewer widths than
    // corners do; tight curves under a pen far wider than they are, many.
    using hostile_glyphs::PenStroke;
    std::vector<hostile_glyphs::Glyph> glyphs = {hostile_glyphs::CurvesUnderAPen(64, 32000),
                                                 hostile_glyphs::PenDrawnCentreLine()};
    for (PenStroke stroke : {PenStroke::Outline, PenStroke::CentreLine})
        for (int curves : {8, 40, 300})
            for (double share : {0.001, 0.03, 0.25})
                glyphs.push_back(hostile_glyphs::PenDrawnLetter(stroke, curves, share));
    std::vector<std::pair<std::string, Picture>> pictures = {
        {"circles under a pen 4 times as wide", Circles(16, 10, 40)},
        {"circles under a pen half as wide", Circles(16, 10, 5)}};
    for (const auto& glyph : glyphs) pictures.push_back({glyph.name, PictureOf(glyph.bytes)});
    for (const auto& [name, picture] : pictures) {
        PointD qt;
        for (const Shape& shape : picture.shapes) {
            if (!shape.stroke) continue;
            const PointD travel = QtOutlineTravel(shape);
            qt = {qt.x + travel.x, qt.y + travel.y};
        }
        const PointD travel = DrawModelProbe::Travel(DrawCost(picture));
        EXPECT_GE(travel.x, qt.x) << name;
        EXPECT_GE(travel.y, qt.y) << name;
    }
}

TEST(DrawCost, APenAtMostAPixelWideCostsACosmeticPensAndAWiderOneItsStrokerWorkPerCurve) {
    // On a destination of the frame's own size (a pixel a unit): Qt draws a
    // pen up to a pixel wide with its cosmetic stroker, and offsets every
    // curve of a wider one, more work the wider the pen against the curve.
    const Affine toDest = Circles(1, 1, 0).FrameTo({0, 0, 100, 100});
    auto cells = [&](double size, double width) { return DrawModel::CellsOn(DrawCost(Circles(64, size, width)), toDest); };
    const double curves = 64 * 4;
    EXPECT_EQ(cells(4, 0.9), cells(4, 0)) << "as cosmetic";
    EXPECT_EQ(cells(4, 1), cells(4, 0)) << "as cosmetic";
    // A curve costs the stroker 64 cells, and 512 more for every width the
    // pen is against the curve's extent, up to 6 widths.
    const struct {
        double width, extent, cells;
    } charges[] = {
        {1.1, 4, 64 + 512 * 0.275},  // the circles' curves above
        {1, 40, 64 + 512 * 0.025},   // a pen narrow against the curve
        {1, 4, 64 + 512 * 0.25},
        {4, 4, 64 + 512},            // as wide as the curve
        {600, 10, 64 + 512 * 6},     // far wider: bounded
        {60000, 10, 64 + 512 * 6},
        {600, 0, 64 + 512 * 6},      // a curve of no extent
    };
    for (const auto& c : charges)
        EXPECT_DOUBLE_EQ(StrokerCellsOfCurve(c.width, c.extent), c.cells) << c.width << " against " << c.extent;
    EXPECT_GE(cells(4, 1.1) - cells(4, 0), curves * charges[0].cells);
}

TEST(DrawCost, PastTheBudgetTheResolutionIsTheLargestAtWhichTheDrawingAsDrawnMeetsIt) {
    // The wide-pen families, pens along tiny curves and dashed ones: the
    // estimate of the picture drawn at the chosen resolution (its pens'
    // curves flattened for it into lines, its dashes as drawn there) meets
    // the budget without falling far below it (the curves of a wide pen
    // flatten into fewer lines as the resolution falls, so it is not met
    // exactly; drawn at the full resolution, flattened, it may cost far
    // less), or at the floor passes it by no more than the budget. Fills
    // keep their curves.
    std::vector<hostile_glyphs::Glyph> glyphs;
    for (const auto& g : hostile_glyphs::Hostile())
        if (g.name.find("pen 32000") != std::string::npos || g.name.find("pen 600") != std::string::npos) glyphs.push_back(g);
    ASSERT_EQ(glyphs.size(), 5u);
    for (const auto& g : glyphs) {
        const Picture picture = PictureOf(g.bytes);
        for (const RectF& dest : {RectF{0, 0, 160, 160}, RectF{0, 0, 1000, 1000}}) {
            ASSERT_FALSE(DrawsAsItIs(picture, dest)) << g.name << " at " << dest.width;
            const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
            const double budget = DrawBudget(dest.width, dest.height), estimate = EstimatedCells(picture, dest);
            EXPECT_LE(estimate, AllowedCells(picture, dest)) << g.name << " at " << dest.width;
            if (drawn.resolution < 1) {
                EXPECT_GE(estimate, budget / 8) << g.name << " at " << dest.width;
            }
            for (const Shape& shape : drawn.picture.shapes)
                EXPECT_EQ(Count(shape.path, Path::Verb::Cubic), 0u) << g.name << " at " << dest.width;
        }
    }
    const RectF small{0, 0, 160, 160};
    Picture filledAndStroked = PictureOf(hostile_glyphs::BezierLetter().bytes);
    filledAndStroked.shapes[0].stroke.emplace();
    filledAndStroked.shapes[0].stroke->width = 3000;
    filledAndStroked.shapes[0].stroke->cosmetic = false;
    ASSERT_FALSE(DrawsAsItIs(filledAndStroked, small));
    const ReducedDrawing drawn = ReducedDrawingOf(filledAndStroked, small, small);
    ASSERT_EQ(drawn.picture.shapes.size(), 2u);
    EXPECT_EQ(drawn.picture.shapes[0].path.Points(), filledAndStroked.shapes[0].path.Points()) << "the fill keeps its curves";
    EXPECT_EQ(Count(drawn.picture.shapes[1].path, Path::Verb::Cubic), 0u);
}

TEST(Flatten, KeepsPointsAPixelApartEveryFigureAndTheFiguresAfterACloseOrOnlyCloses) {
    const Affine pixels;  // a unit a pixel
    auto flat = [&](const Path& path) { return Flattened(path, pixels, 16); };
    // Points more than kNearPixels apart are all kept.
    Path steps;
    steps.MoveTo({0, 0});
    for (int i = 1; i <= 8; ++i) steps.LineTo({i * (kNearPixels + 0.05), 0});
    EXPECT_EQ(flat(steps).Points(), steps.Points());
    // A line after a close starts from the closed figure's start, and is
    // kept however near it ends to the figure's last point.
    Path afterClose;
    afterClose.MoveTo({0, 0});
    afterClose.LineTo({10, 0});
    afterClose.LineTo({10, 10});
    afterClose.Close();
    afterClose.LineTo({10.1, 10});
    afterClose.LineTo({20, 20});
    EXPECT_EQ(flat(afterClose).Points(), afterClose.Points());
    // A closed figure within a fraction of a pixel keeps a point off its
    // start, so that a pen still draws it.
    Path dot;
    dot.MoveTo({5.1, 5});
    dot.CubicTo({5.1, 5.05}, {5.05, 5.1}, {5, 5.1});
    dot.CubicTo({4.95, 5.1}, {4.9, 5.05}, {4.9, 5});
    dot.CubicTo({4.9, 4.95}, {4.95, 4.9}, {5, 4.9});
    dot.CubicTo({5.05, 4.9}, {5.1, 4.95}, {5.1, 5});
    dot.Close();
    const Path flatDot = flat(dot);
    EXPECT_TRUE(std::ranges::any_of(flatDot.Points(), [](PointD p) { return std::hypot(p.x - 5.1, p.y - 5) > 0.1; }));
    // A path of closes alone has no points to read.
    Path closes;
    closes.Close();
    closes.Close();
    EXPECT_EQ(flat(closes).Points().size(), 0u);
    EXPECT_EQ(FlatSegments(closes, pixels, 16), 0);
}
