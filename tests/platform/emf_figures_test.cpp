// The records beyond paths and polygons (arcs, chords, pies, rounded
// rectangles, PolyDraw, scaled extents, regions, clipping, miter limits)
// drawn beside the same shape made of polygons: the pixels they ink agree.

#include <gtest/gtest.h>

#include <functional>

#include "platform/gfx/emf/reader.h"
#include "tests/platform/emf_figures.h"
#include "tests/platform/pixel_checks.h"

using namespace platform::gfx;
using namespace figures;

namespace {

constexpr int kFigureSide = 200;  // pixels, twice the frame

std::unique_ptr<Bitmap> Drawn(const Drawing& draw) {
    const Image image = Image::FromBytes(FigureBytes(draw), "figure");
    EXPECT_TRUE(image.HasContent()) << image.Error();
    return Render(image, kFigureSide, kFigureSide);
}

// The pixels both ink over the pixels either inks; 1 when neither inks any.
double Overlap(const Bitmap& a, const Bitmap& b) {
    int both = 0, either = 0;
    for (int y = 0; y < kFigureSide; ++y)
        for (int x = 0; x < kFigureSide; ++x) {
            both += Inked(a, x, y) && Inked(b, x, y);
            either += Inked(a, x, y) || Inked(b, x, y);
        }
    return either ? double(both) / either : 1;
}

int InkedCount(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < kFigureSide; ++y)
        for (int x = 0; x < kFigureSide; ++x) n += Inked(b, x, y);
    return n;
}

}  // namespace

TEST(EmfFigures, EachRecordDrawsAsTheSameShapeMadeOfPolygons) {
    for (const FigureCase& c : FigureCases()) {
        const auto records = Drawn(c.records), polygons = Drawn(c.polygons);
        EXPECT_GT(InkedCount(*polygons), kFigureSide * kFigureSide / 50) << c.name;
        EXPECT_GE(Overlap(*records, *polygons), c.leastOverlap) << c.name;
    }
}

TEST(EmfFigures, ArcDirectionsDrawOppositeHalves) {
    const auto ccw = Drawn(FigureCases()[3].records), cw = Drawn(FigureCases()[4].records);
    EXPECT_LT(Overlap(*ccw, *cw), 0.05);
}

TEST(EmfFigures, TheDefaultMiterLimitReachesFartherThanABevel) {
    const auto mitred = Drawn([](emf::Writer& w) {
        w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kJoinMiter | emf::pen::kEndCapFlat, 10, {}));
        w.Polyline({{10, 90}, {50, 20}, {90, 90}});
    });
    const auto bevelled = Drawn(FigureCases().back().polygons);
    EXPECT_GT(InkedCount(*mitred), InkedCount(*bevelled) + 20);
}
