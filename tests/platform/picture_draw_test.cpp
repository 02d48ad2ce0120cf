// Drawing a played picture: shapes reaching far out of the frame reach the
// canvas cut down to the frame and a margin around it, and draw the same
// visible pixels as before.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawn_pixels.h"

using namespace platform;
using namespace platform::gfx;
namespace pen = emf::pen;

namespace {

constexpr int32_t kFar = 100'000'000;  // device units; the frame is 100 wide

using Points = std::vector<emf::PointL>;
using Drawing = std::function<void(emf::Writer&)>;

// Plays the drawing in a 100 x 100 frame of device units (one unit is
// 0.01 mm at 100 pixels per mm).
Image Play(const Drawing& draw) {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    draw(w);
    Image image = Image::FromBytes(w.Finish(), "test");
    EXPECT_TRUE(image.HasContent()) << image.Error();
    return image;
}

void SelectBlackFill(emf::Writer& w) {
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
}

void SelectPen(emf::Writer& w, uint32_t style, int32_t width) {
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.CreatePen(style, width, {0, 0, 255}));
}

Drawing FilledPolygon(Points points) {
    return [=](emf::Writer& w) {
        SelectBlackFill(w);
        w.Polygon(points);
    };
}

Drawing FilledPolygons(uint32_t fillMode, std::vector<Points> polygons) {
    return [=](emf::Writer& w) {
        SelectBlackFill(w);
        w.SetPolyFillMode(fillMode);
        w.PolyPolygon(polygons);
    };
}

// A closed path of Bezier curves from `start`, three points per curve.
Drawing FilledCurves(emf::PointL start, Points points) {
    return [=](emf::Writer& w) {
        SelectBlackFill(w);
        w.BeginPath();
        w.MoveTo(start);
        w.PolyBezierTo(points);
        w.CloseFigure();
        w.EndPath();
        w.FillPath();
    };
}

Drawing StrokedLines(uint32_t style, int32_t width, Points points) {
    return [=](emf::Writer& w) {
        SelectPen(w, style, width);
        w.Polyline(points);
    };
}

Drawing StrokedPolygon(uint32_t style, int32_t width, Points points) {
    return [=](emf::Writer& w) {
        SelectPen(w, style, width);
        w.Polygon(points);
    };
}

Drawing StrokedCurve(uint32_t style, int32_t width, Points points) {
    return [=](emf::Writer& w) {
        SelectPen(w, style, width);
        w.PolyBezier(points);
    };
}

// Every point a canvas is handed, in the canvas's space, and the pens.
class PointsCanvas : public ShapeCanvas {
public:
    void DrawShape(const Shape& shape, const Affine& toCanvas) override {
        ++shapes;
        paths.push_back(shape.path);
        for (const auto& p : shape.path.Points()) points.push_back(toCanvas.Map(p));
        if (shape.stroke) strokes.push_back(*shape.stroke), strokedPaths.push_back(shape.path);
    }
    int shapes = 0;
    std::vector<Path> paths, strokedPaths;
    std::vector<PointD> points;
    std::vector<Stroke> strokes;
};

}  // namespace

TEST(PictureDraw, HandsTheCanvasOnlyPointsNearTheDestination) {
    const std::pair<const char*, Drawing> cases[] = {
        {"polygon with a far vertex", FilledPolygon({{10, 10}, {90, 10}, {50, kFar}})},
        {"polygon with far diagonal vertices", FilledPolygon({{10, 10}, {90, 10}, {kFar, -kFar}, {-kFar, kFar}})},
        {"curves reaching far",
         FilledCurves({10, 10}, {{kFar, 10}, {10, kFar}, {90, 90}, {-kFar, -kFar}, {kFar, -kFar}, {10, 10}})},
        {"huge ellipse",
         [](auto& w) {
             SelectBlackFill(w);
             w.Ellipse({-kFar, -kFar, kFar, 50});
         }},
        {"cosmetic dashed line to far", StrokedLines(pen::kDash, 0, {{10, 10}, {kFar, kFar / 3}})},
        {"wide zigzag to far", StrokedLines(pen::kJoinMiter, 7, {{10, 10}, {50, kFar}, {90, 10}, {kFar, 50}})},
        {"pen far wider than the picture", StrokedLines(pen::kSolid, kFar, {{10, 50}, {90, 50}})},
        {"filled and stroked far polygon",
         [](auto& w) {
             w.SelectObject(emf::kStockBlackBrush);
             w.SelectObject(w.CreatePen(pen::kDashDot, 3, {255, 0, 0}));
             w.Polygon({{10, 10}, {90, 10}, {kFar, kFar}, {10, 90}});
         }},
    };
    constexpr float kSide = 64;
    constexpr double kReach = 20 * kSide;  // some destination sizes at most
    for (const auto& [name, draw] : cases) {
        const Image image = Play(draw);
        PointsCanvas canvas;
        image.GetPicture()->Draw(canvas, {0, 0, kSide, kSide});
        EXPECT_GT(canvas.shapes, 0) << name;
        for (const auto& p : canvas.points) {
            ASSERT_TRUE(p.x >= -kReach && p.x <= kSide + kReach && p.y >= -kReach && p.y <= kSide + kReach)
                << name << ": " << p.x << " " << p.y;
        }
    }
}

TEST(PictureDraw, HandsTheCanvasNoNonFiniteValue) {
    Shape notANumber;
    notANumber.path.MoveTo({10, 10});
    notANumber.path.LineTo({std::nan(""), 50});
    notANumber.fill = Fill{};
    Shape infinitePen;
    infinitePen.path.MoveTo({10, 10});
    infinitePen.path.LineTo({90, 90});
    infinitePen.stroke = Stroke{};
    infinitePen.stroke->width = HUGE_VAL;
    infinitePen.stroke->cosmetic = false;
    const Picture picture{{0, 0, 100, 100}, {notANumber, infinitePen}};
    PointsCanvas canvas;
    picture.Draw(canvas, {0, 0, 64, 64});
    EXPECT_EQ(canvas.shapes, 1);
    for (const auto& p : canvas.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    ASSERT_EQ(canvas.strokes.size(), 1u);
    EXPECT_TRUE(std::isfinite(canvas.strokes[0].width));
}

TEST(PictureDraw, DashesTooFineToShowDrawSolid) {
    // Every dash costs drawing time, so a pattern repeating within a pixel or
    // a small part of the pen's width would cost time without showing.
    struct Case {
        const char* name;
        uint32_t width;
        std::vector<uint32_t> styleEntries;
        float side;  // of the destination, in pixels
        bool dashed;
    };
    const Case cases[] = {
        {"stripes 2 units apart, 64 pixels a frame", 6, {1, 1}, 64, false},
        {"stripes 2 units apart, 640 pixels a frame", 6, {1, 1}, 640, true},
        {"a hundredth of a wide pen's width", 1000, {5, 5}, 640, false},
        {"a pen as wide as 32 bits go", 4'294'770'000u, {12, 65'287}, 64, false},
        {"dashes as long as the pen is wide", 20, {10, 10}, 64, true},
    };
    for (const auto& c : cases) {
        const Image image = Play([&](emf::Writer& w) {
            w.SelectObject(w.ExtCreatePen(pen::kGeometric | pen::kUserStyle | pen::kEndCapFlat, c.width, {0, 0, 0},
                                          c.styleEntries));
            w.Polyline({{10, 10}, {90, 10}, {50, 40}});
        });
        PointsCanvas canvas;
        image.GetPicture()->Draw(canvas, {0, 0, c.side, c.side});
        ASSERT_EQ(canvas.strokes.size(), 1u) << c.name;
        EXPECT_EQ(!canvas.strokes[0].dashes.empty(), c.dashed) << c.name;
    }
}

TEST(PictureDraw, FarVerticesDrawTheVisiblePixelsOfTheirNearPart) {
    // Frame and destination are both 100 x 100, so these edges, straight or
    // at 45 degrees, cover the same pixels whatever their length.
    struct Case {
        const char* name;
        Points far, near;
    };
    const Case cases[] = {
        {"bar down to far", {{20, 20}, {80, 20}, {80, kFar}, {20, kFar}}, {{20, 20}, {80, 20}, {80, 150}, {20, 150}}},
        {"bar out to the far left",
         {{80, 20}, {80, 60}, {-kFar, 60}, {-kFar, 20}},
         {{80, 20}, {80, 60}, {-50, 60}, {-50, 20}}},
        {"wedge to a far diagonal",
         {{20, 20}, {80, 20}, {80 + kFar, 20 + kFar}, {20, 20 + kFar}},
         {{20, 20}, {80, 20}, {230, 170}, {20, 170}}},
    };
    for (const auto& c : cases) {
        const QImage expected = ThroughSurface(Play(FilledPolygon(c.near)), {100, 100}, {0, 0, 100, 100});
        EXPECT_GT(CountPainted(expected), 1000) << c.name;
        EXPECT_EQ(ThroughSurface(Play(FilledPolygon(c.far)), {100, 100}, {0, 0, 100, 100}), expected) << c.name;
    }
}

TEST(PictureDraw, APenWiderThanThePictureCoversIt) {
    const Image image = Play(StrokedLines(pen::kSolid, kFar, {{10, 50}, {90, 50}}));
    EXPECT_EQ(CountPainted(ThroughSurface(image, {64, 64}, {0, 0, 64, 64})), 64 * 64);
}

TEST(PictureDraw, ShapesCrossingTheFrameEdgeDrawAsBeforeAroundIt) {
    // The frame drawn in the middle of a target five frames wide, so the
    // margin around it shows. Edges crossing the margin's border are straight
    // or at 45 degrees through whole pixels, and keep every pixel; curves cut
    // there are flattened in pieces, which moves their edge pixels a little.
    constexpr int kExact = 0, kCurveEdges = 16;  // largest difference of a colour or alpha value
    struct Case {
        const char* name;
        Drawing draw;
        int tolerance;
    };
    const Case cases[] = {
        {"cross of far arms",
         FilledPolygon({{40, -2000}, {60, -2000}, {60, 40}, {2000, 40}, {2000, 60}, {60, 60}, {60, 2000}, {40, 2000},
                        {40, 60}, {-2000, 60}, {-2000, 40}, {40, 40}}),
         kExact},
        {"diagonal bars crossing, alternate fill",
         FilledPolygons(emf::kFillAlternate, {{{0, 0}, {10, 0}, {1010, 1000}, {1000, 1000}},
                                              {{100, 0}, {-900, 1000}, {-880, 1000}, {120, 0}}}),
         kExact},
        {"bars crossing beyond the margin, winding fill",
         FilledPolygons(emf::kFillWinding, {{{-3000, 40}, {3000, 40}, {3000, 60}, {-3000, 60}},
                                            {{-3000, 45}, {3000, 45}, {3000, 55}, {-3000, 55}}}),
         kExact},
        {"wide mitred zigzag",
         StrokedLines(pen::kJoinMiter, 9, {{-1000, -1000}, {20, 20}, {50, -10}, {80, 20}, {1080, 1020}}), kExact},
        {"closed wide square starting inside",
         StrokedPolygon(pen::kJoinMiter, 11, {{30, 30}, {1030, 30}, {1030, 70}, {30, 70}}), kExact},
        {"cosmetic lines", StrokedLines(pen::kSolid, 0, {{-1000, 50}, {50, 50}, {50, -1000}, {1050, 0}}), kExact},
        {"flat-capped wide line", StrokedLines(pen::kEndCapFlat, 15, {{50, 50}, {50, 2000}}), kExact},
        {"filled curves",
         FilledCurves({50, 50}, {{3000, 0}, {0, 3000}, {10, 90}, {-2000, -2000}, {-3000, 4000}, {50, 50}}),
         kCurveEdges},
        {"wide curve", StrokedCurve(pen::kSolid, 9, {{50, 50}, {3000, 0}, {0, 3000}, {10, 90}}), kCurveEdges},
    };
    const QSize size(500, 500);
    const RectF dest{200, 200, 100, 100};
    for (const auto& c : cases) {
        const Image image = Play(c.draw);
        const QImage expected = ShapesOnPainter(image, size, dest);
        EXPECT_GT(CountPainted(expected), 500) << c.name;
        EXPECT_LE(LargestDifference(ThroughSurface(image, size, dest), expected), c.tolerance) << c.name;
    }
}

namespace {

// A line of `points` points back and forth across the frame, a unit up and
// down each time.
Points Zigzag(int points) {
    Points zigzag;
    for (int i = 0; i < points; ++i) zigzag.push_back({10 + (i % 2) * 80, 10 + (i % 2)});
    return zigzag;
}

}  // namespace

TEST(PictureDraw, TheDashesOfAPictureAreBoundedWhateverItsPens) {
    // A pattern longer than a pen may have, or more dashes than one drawing
    // builds, draws solid; a short pattern on a short path keeps its dashes.
    struct Case {
        const char* name;
        std::vector<uint32_t> styleEntries;
        Points line;
        int strokes;
        float side;
        bool allDashed;
    };
    const Points kAcross = {{10, 50}, {90, 50}};
    const Case cases[] = {
        {"2,000 dashes of one width along a long zigzag", std::vector<uint32_t>(2000, 1), Zigzag(2000), 1, 160, false},
        {"17 entries", std::vector<uint32_t>(17, 10), kAcross, 1, 160, false},
        {"16 entries", std::vector<uint32_t>(16, 10), kAcross, 1, 160, true},
        {"16 short entries along a long zigzag", std::vector<uint32_t>(16, 1), Zigzag(2000), 1, 16, false},
        {"many strokes of a few dashes each", {10, 10}, kAcross, 2000, 160, false},
        {"a few strokes of a few dashes each", {10, 10}, kAcross, 10, 160, true},
    };
    for (const auto& c : cases) {
        const Image image = Play([&](emf::Writer& w) {
            w.SelectObject(w.ExtCreatePen(pen::kGeometric | pen::kUserStyle | pen::kEndCapFlat, 1, {0, 0, 0},
                                          c.styleEntries));
            for (int i = 0; i < c.strokes; ++i) w.Polyline(c.line);
        });
        const Picture& picture = *image.GetPicture();
        const RectF dest{0, 0, c.side, c.side};
        PointsCanvas canvas;
        picture.Draw(canvas, dest);
        ASSERT_EQ(canvas.strokes.size(), size_t(c.strokes)) << c.name;
        size_t dashed = 0, dashes = 0;
        for (size_t i = 0; i < canvas.strokes.size(); ++i) {
            const Stroke& s = canvas.strokes[i];
            dashed += !s.dashes.empty();
            dashes += DashesDrawn(canvas.strokedPaths[i], s, picture.FrameTo(dest));
            EXPECT_LE(s.dashes.size(), kMaxDashEntries) << c.name;
        }
        EXPECT_LE(dashes, kMaxDashesDrawn) << c.name;
        EXPECT_EQ(dashed == size_t(c.strokes), c.allDashed) << c.name;
    }
}

namespace {

// `count` points scattered over the frame by a fixed generator.
Points Scattered(int count) {
    Points points;
    uint32_t state = 12345;
    auto next = [&state] { return int32_t((state = state * 1103515245u + 12345u) >> 16) % 101; };
    for (int i = 0; i < count; ++i) points.push_back({next(), next()});
    return points;
}

// `count` small closed curves in rows, as the dots and loops of a glyph.
Drawing SmallLoops(int count) {
    return [=](emf::Writer& w) {
        SelectBlackFill(w);
        w.BeginPath();
        for (int i = 0; i < count; ++i) {
            const int32_t x = 5 + (i % 9) * 10, y = 5 + (i / 9) * 10;
            w.MoveTo({x, y});
            w.PolyBezierTo({{x + 6, y}, {x + 6, y + 6}, {x, y + 6}, {x - 2, y + 6}, {x - 2, y}, {x, y}});
            w.CloseFigure();
        }
        w.EndPath();
        w.FillPath();
    };
}

// `count` points a unit apart round the middle of the frame.
Points Wiggle(int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.push_back({50 + i % 2, 50 + (i / 2) % 2});
    return points;
}

// `count` points back and forth across the frame, tens of units apart,
// going down it once.
Points LevelLines(int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.push_back({10 + (i * 37) % 81, 10 + i * 80 / count});
    return points;
}

// `count` points round the middle of the frame, joined by curves three
// points at a time.
Drawing Curls(int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.push_back({50 + (i * 7) % 41 - 20, 50 + (i * 11) % 37 - 18});
    return FilledCurves({50, 50}, points);
}

}  // namespace

TEST(PictureDraw, HandsOnEveryFigureAndCurveAsItIsWhateverItCosts) {
    // Drawing time is bounded where pixels are made (a drawing past the work
    // bound ends coarse), so a vector canvas,
    // as the metafile export, is handed every point and curve of any picture
    // at any size.
    struct Case {
        const char* name;
        Drawing draw;
        float side;
    };
    const Case cases[] = {
        {"16,384 scattered points, 1000 pixels", FilledPolygon(Scattered(16384)), 1000},
        {"64 scattered points, 8000 pixels", FilledPolygon(Scattered(64)), 8000},
        {"72 small loops, 20000 pixels", SmallLoops(72), 20000},
        {"a pen 100 wide along 16,384 points a unit apart, 160 pixels",
         StrokedLines(pen::kGeometric | pen::kJoinMiter, 100, Wiggle(16384)), 160},
        {"a cosmetic pen along 16,384 level lines, 1000 pixels", StrokedLines(pen::kSolid, 0, LevelLines(16384)),
         1000},
        {"3,000 curves, 40000 pixels", Curls(3000), 40000},
    };
    for (const auto& c : cases) {
        const Image image = Play(c.draw);
        const Picture& picture = *image.GetPicture();
        PointsCanvas canvas;
        picture.Draw(canvas, {0, 0, c.side, c.side});
        size_t points = 0, handed = 0;
        for (const Shape& shape : picture.shapes) points += shape.path.Points().size();
        for (const Path& path : canvas.paths) handed += path.Points().size();
        EXPECT_EQ(handed, points) << c.name;
        EXPECT_EQ(canvas.paths.size(), picture.shapes.size()) << c.name;
        for (size_t i = 0; i < std::min(canvas.paths.size(), picture.shapes.size()); ++i)
            EXPECT_EQ(canvas.paths[i].Verbs(), picture.shapes[i].path.Verbs()) << c.name << ", shape " << i;
    }
}
