#pragma once
// Metafiles for the drawing tests of the records beyond paths and polygons:
// each is made by the program's own writer on a 100 x 100 pixel frame in
// text mode (one logical unit a pixel), and its reference draws the same
// shape from polygons whose points are worked out here, apart from the player.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/gfx/emf/writer.h"

namespace figures {

namespace emf = platform::gfx::emf;

// The 100 x 100 pixel frame.
inline emf::WriterSetup FrameSetup() {
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    return setup;
}

// Text mode, black pen and brush selected.
inline void Begin(emf::Writer& w) {
    w.SetMapMode(emf::kMapText);
    w.SelectObject(emf::kStockBlackBrush);
    w.SelectObject(emf::kStockBlackPen);
}

// Points along the circle or ellipse round (cx, cy), from `from` degrees
// turning `sweep` degrees, counterclockwise on the screen when positive,
// one every half degree, all times `scale`.
inline std::vector<emf::PointL> ArcPoints(double cx, double cy, double rx, double ry, double from, double sweep,
                                          double scale = 1) {
    std::vector<emf::PointL> points;
    const int steps = int(std::abs(sweep) * 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + sweep * i / steps) * std::numbers::pi / 180;
        points.push_back({int32_t(std::lround((cx + rx * std::cos(a)) * scale)),
                          int32_t(std::lround((cy - ry * std::sin(a)) * scale))});
    }
    return points;
}

// The cubic from p0 through controls p1, p2 to p3, as points.
inline std::vector<emf::PointL> CubicPoints(emf::PointL p0, emf::PointL p1, emf::PointL p2, emf::PointL p3) {
    std::vector<emf::PointL> points;
    constexpr int kSteps = 64;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = double(i) / kSteps, u = 1 - t;
        auto at = [&](int32_t a, int32_t b, int32_t c, int32_t d) {
            return int32_t(std::lround(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d));
        };
        points.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
    }
    return points;
}

inline std::vector<emf::PointL> operator+(std::vector<emf::PointL> a, const std::vector<emf::PointL>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Drawing = std::function<void(emf::Writer&)>;

// The drawing on the frame, after Begin.
std::vector<uint8_t> FigureBytes(const Drawing& draw);

// A record family drawn, and the same shape drawn from polygons.
struct FigureCase {
    const char* name;
    Drawing records;
    Drawing polygons;
    // Of the pixels either inks, those both ink at least; strokes 6 pixels
    // wide lose more to antialiased edges than fills.
    double leastOverlap = 0.95;
};
// Every family, both arc directions, clips through saved states; the last
// draws a miter limit of 1 and a bevel.
const std::vector<FigureCase>& FigureCases();

// A 100 x 100 pixel picture drawn under clips of every kind: a black square
// 10..90 cut by a clip path of an ellipse, a red one under a saved
// exclusion and a region's xor, and a blue one under a meta region.
std::vector<uint8_t> ClippedSample();

}  // namespace figures
