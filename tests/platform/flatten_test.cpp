// Flattening curves into lines for drawing at a lower resolution: how near
// the lines stay to the curves, in pixels of the image drawn, and which
// points they keep.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/flatten.h"
#include "platform/gfx/image.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

// A flattened curve strays no farther than this from the curve, in pixels:
// what a rasterizer's own flattening allows.
constexpr double kMostStray = 0.5;

struct Cubic {
    PointD a, b, c, d;
    PointD At(double t) const {
        const double u = 1 - t, wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
        return {wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y};
    }
};

double DistanceToSegment(PointD p, PointD a, PointD b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far the curve strays from the polyline at most, both mapped by
// `toPixels`.
double Stray(const Cubic& curve, const std::vector<PointD>& polyline, const Affine& toPixels) {
    constexpr int kSamples = 1000;
    double most = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const PointD p = toPixels.Map(curve.At(double(i) / kSamples));
        double nearest = std::hypot(p.x - toPixels.Map(polyline[0]).x, p.y - toPixels.Map(polyline[0]).y);
        for (size_t k = 1; k < polyline.size(); ++k)
            nearest = std::min(nearest, DistanceToSegment(p, toPixels.Map(polyline[k - 1]), toPixels.Map(polyline[k])));
        most = std::max(most, nearest);
    }
    return most;
}

// Curves `r` units across: a quarter circle, an S and a loop whose
// controls cross.
std::vector<std::pair<std::string, Cubic>> CurvesOfSize(double r, PointD at = {}) {
    auto moved = [&](Cubic c) {
        for (PointD* p : {&c.a, &c.b, &c.c, &c.d}) *p = {p->x + at.x, p->y + at.y};
        return c;
    };
    return {{"quarter circle", moved({{r, 0}, {r, 0.55 * r}, {0.55 * r, r}, {0, r}})},
            {"S", moved({{0, 0}, {r, r}, {0, r}, {r, 2 * r}})},
            {"loop", moved({{0, 0}, {2 * r, r}, {-r, r}, {r, 0}})}};
}

}  // namespace

TEST(Flatten, ACurveFlattensWithinHalfAPixelOfItAndNoFinerThanThatNeeds) {
    // From a fraction of a pixel to 160 pixels across, in units of the
    // destination and in units a tenth of a pixel: the tolerance is the
    // destination's. A quarter pixel everywhere would be needlessly fine.
    constexpr int kEnoughPieces = 512;
    const Affine tenth{0.1, 0, 0, 0.1, 3, 7};
    double largest = 0;
    for (const Affine& toPixels : {Affine{}, tenth}) {
        const double unitsPerPixel = 1 / toPixels.m11;
        for (double pixels : {0.3, 1.0, 2.0, 5.0, 20.0, 50.0, 160.0}) {
            for (const auto& [name, curve] : CurvesOfSize(pixels * unitsPerPixel)) {
                Path path;
                path.MoveTo(curve.a);
                path.CubicTo(curve.b, curve.c, curve.d);
                const Path flat = Flattened(path, toPixels, kEnoughPieces);
                ASSERT_EQ(std::ranges::count(flat.Verbs(), Path::Verb::Cubic), 0);
                const double stray = Stray(curve, flat.Points(), toPixels);
                EXPECT_LE(stray, kMostStray) << name << ", " << pixels << " px, " << unitsPerPixel << " a pixel";
                largest = std::max(largest, stray);
            }
        }
    }
    EXPECT_GT(largest, kMostStray / 2) << "flattened finer than needed";
}

TEST(Flatten, KeepsPointsAThirdOfAPixelApartAndThinsOutPointsAFifthApart) {
    // A pen's path of short steps, in units a tenth of a pixel: steps a
    // third of a pixel long all stay, a fifth of a pixel some go; the path
    // still ends where it ended.
    const Affine tenth{0.1, 0, 0, 0.1, 0, 0};
    const struct {
        double stepPixels;
        bool allKept;
    } cases[] = {{1.0 / 3, true}, {0.5, true}, {0.2, false}, {0.1, false}};
    for (const auto& c : cases) {
        Path steps;
        steps.MoveTo({0, 0});
        for (int i = 1; i <= 20; ++i) steps.LineTo({(i % 2) * c.stepPixels * 10 * 0.6, i * c.stepPixels * 10 * 0.4});
        const Path flat = Flattened(steps, tenth, 16);
        EXPECT_EQ(flat.Points() == steps.Points(), c.allKept) << c.stepPixels << " px";
        EXPECT_EQ(flat.Points().back(), steps.Points().back()) << c.stepPixels << " px";
    }
}

namespace {

// A few loops under a pen a unit wide over thin triangles that put the
// picture past its budget, in a 100-unit frame; the loops lie inside it.
Picture LoopsOverTriangles() {
    const Image triangles = Image::FromBytes(hostile_glyphs::ThinTriangles(64, 1).bytes, "triangles");
    EXPECT_TRUE(triangles.HasContent()) << triangles.Error();
    Picture picture = triangles.HasContent() ? *triangles.GetPicture() : Picture{};
    constexpr double kSize = 5;
    Shape loops;
    for (int i = 0; i < 8; ++i) {
        const Cubic loop = CurvesOfSize(kSize, {20.0 + 7 * i, 10.0 + 9 * i}).back().second;
        loops.path.MoveTo(loop.a);
        loops.path.CubicTo(loop.b, loop.c, loop.d);
    }
    loops.stroke.emplace();
    loops.stroke->cosmetic = false;
    loops.stroke->width = 1;
    picture.shapes.push_back(std::move(loops));
    return picture;
}

// The figures of a path: the points from each Move on.
std::vector<std::vector<PointD>> Figures(const Path& path) {
    std::vector<std::vector<PointD>> figures;
    const PointD* p = path.Points().data();
    for (Path::Verb verb : path.Verbs()) {
        if (verb == Path::Verb::Move) figures.emplace_back();
        for (size_t k = 0; k < PointsPerSegment(verb); ++k) figures.back().push_back(*p++);
    }
    return figures;
}

}  // namespace

TEST(Flatten, APicturePastItsBudgetHasItsPensCurvesFlattenedWithinHalfAPixelOfTheImageDrawn) {
    // Loops under a pen wider than a pixel in a picture past its budget:
    // drawn into an image at a share of the resolution, their lines stay
    // within half a pixel of that image's curves.
    const Picture picture = LoopsOverTriangles();
    for (const RectF& dest : {RectF{0, 0, 400, 400}, RectF{0, 0, 1000, 1000}}) {
        ASSERT_FALSE(DrawsAsItIs(picture, dest)) << dest.width;
        const ReducedDrawing drawn = ReducedDrawingOf(picture, dest, dest);
        ASSERT_EQ(drawn.picture.shapes.size(), picture.shapes.size()) << dest.width;
        const Affine toImage = Scaled(picture.FrameTo(dest), drawn.resolution);
        const auto lines = Figures(drawn.picture.shapes.back().path), curves = Figures(picture.shapes.back().path);
        ASSERT_EQ(lines.size(), curves.size()) << dest.width;
        double largest = 0;
        for (size_t i = 0; i < curves.size(); ++i) {
            const Cubic curve{curves[i][0], curves[i][1], curves[i][2], curves[i][3]};
            largest = std::max(largest, Stray(curve, lines[i], toImage));
        }
        EXPECT_LE(largest, kMostStray) << dest.width << " at " << drawn.resolution;
        EXPECT_GT(largest, kMostStray / 2) << dest.width << " at " << drawn.resolution << ": finer than needed";
    }
}
