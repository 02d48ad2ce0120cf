#include "tests/support/hostile_glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/gfx/emf/writer.h"

namespace hostile_glyphs {

platform::gfx::emf::Writer FramedWriter(int32_t width, int32_t height) {
    platform::gfx::emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = platform::gfx::emf::RectL{0, 0, width, height};
    return platform::gfx::emf::Writer(setup);
}

namespace {

namespace emf = platform::gfx::emf;
namespace pen = emf::pen;
using Points = std::vector<emf::PointL>;

constexpr int32_t kSide = 100;

Glyph Filled(std::string name, const std::vector<Points>& figures) {
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.PolyPolygon(figures);
    return {std::move(name), w.Finish()};
}

}  // namespace

Glyph ThinTriangles(int count, int tiers) {
    std::vector<Points> figures;
    for (int i = 0; i < count; ++i) {
        const int32_t x = i * kSide / count;
        for (int t = 0; t < tiers; ++t) {
            // The tier's slice of the triangle, from its top edge down.
            auto at = [&](int k) { return int32_t(x + int64_t(kSide - 2 * x) * k / tiers); };
            const int32_t top = kSide * t / tiers, bottom = kSide * (t + 1) / tiers;
            figures.push_back({{at(t), top}, {at(t + 1), bottom}, {at(t) + 1, top}});
        }
    }
    const std::string name = std::to_string(count) + " thin triangles";
    return Filled(tiers == 1 ? name : name + " in " + std::to_string(tiers) + " tiers", figures);
}

namespace {

constexpr int kTwoPointFigures = 5461;

std::vector<Points> TwoPointLines() {
    std::vector<Points> lines;
    for (int i = 0; i < kTwoPointFigures; ++i) {
        const int32_t x = i % (kSide + 1);
        lines.push_back({{x, 0}, {kSide - x, kSide}});
    }
    return lines;
}

Glyph TwoPointRuns() {
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.CreatePen(pen::kSolid, 50, {0, 0, 0}));
    emf::PolyPolyline runs;
    for (const Points& line : TwoPointLines()) {
        runs.counts.push_back(uint32_t(line.size()));
        runs.points.insert(runs.points.end(), line.begin(), line.end());
    }
    w.Add(std::move(runs));
    return {"5,461 two-point runs, pen 50", w.Finish()};
}

Glyph Stroked(std::string name, int32_t width, int32_t height, uint32_t penIndex(emf::Writer&), const Points& line) {
    emf::Writer w = FramedWriter(width, height);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(penIndex(w));
    w.Polyline(line);
    return {std::move(name), w.Finish(), double(width) / height};
}

constexpr int kLinePoints = 16000;

Glyph TallZigzag() {
    constexpr int32_t kHeight = 102'400;
    Points line;
    for (int i = 0; i < kLinePoints; ++i) line.push_back({i % 2 ? 90 : 10, int32_t(int64_t(i) * kHeight / kLinePoints)});
    return Stroked("16,000-point zigzag, pen 2, frame 100 x 102,400", kSide, kHeight,
                   [](emf::Writer& w) { return w.CreatePen(pen::kSolid, 2, {0, 0, 0}); }, line);
}

Glyph OneRowBackAndForth() {
    Points line;
    for (int i = 0; i < kLinePoints; ++i) line.push_back({i % 2 ? kSide : 0, 50 + (i / 2) % 2});
    return Stroked("a thin pen 16,000 times along one row", kSide, kSide,
                   [](emf::Writer&) { return emf::kStockBlackPen; }, line);
}

Glyph DashedZigzag() {
    Points line;
    for (int i = 0; i < kLinePoints; ++i) line.push_back({i % 2 ? 95 : 5, 5 + i * 90 / kLinePoints});
    return Stroked("a dashed pen 1 wide along a 16,000-point zigzag", kSide, kSide,
                   [](emf::Writer& w) {
                       return w.ExtCreatePen(pen::kGeometric | pen::kUserStyle, 1, {0, 0, 0}, {1, 1});
                   },
                   line);
}

// A pen 32,000 units wide (3.2 frames, under the 4-frame cap) in a frame
// 10,000 units square, along curves whose control points swing through the
// margin of two frames around it: the stroker offsets every curve by far
// more than its size.
constexpr int32_t kWideFrame = 10'000;
constexpr uint32_t kWidePen = 32'000;
constexpr int kWideRecords = 4090;
constexpr int kCubicsInOneRun = 5461;

// A point of the margin's span, -2 to 3 frames on each axis, from a counter
// that walks it without repeating soon (an LCG).
emf::PointL Swing(uint32_t& state) {
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return int32_t((state >> 8) % (5 * kWideFrame)) - 2 * kWideFrame;
    };
    const int32_t x = next();
    return {x, next()};
}

template <typename Draw>
Glyph WidePen(std::string name, uint32_t width, Draw draw) {
    emf::Writer w = FramedWriter(kWideFrame, kWideFrame);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(pen::kGeometric, width, {0, 0, 0}));
    draw(w);
    return {std::move(name), w.Finish()};
}

}  // namespace

Glyph CurvesUnderAPen(int records, uint32_t penWidth) {
    return WidePen(std::to_string(records) + " one-curve PolyBeziers, pen " + std::to_string(penWidth), penWidth,
                   [records](emf::Writer& w) {
                       uint32_t state = 1;
                       for (int i = 0; i < records; ++i)
                           w.PolyBezier({Swing(state), Swing(state), Swing(state), Swing(state)});
                   });
}

namespace {

Glyph WidePenEllipses() {
    return WidePen("4,090 Ellipses, pen 32000", kWidePen, [](emf::Writer& w) {
        uint32_t state = 2;
        for (int i = 0; i < kWideRecords; ++i) {
            const emf::PointL a = Swing(state), b = Swing(state);
            w.Ellipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
    });
}

Glyph WidePenCurveRun() {
    return WidePen("one PolyBezier of 5,461 curves, pen 32000", kWidePen, [](emf::Writer& w) {
        uint32_t state = 3;
        Points points;
        for (int i = 0; i < 1 + 3 * kCubicsInOneRun; ++i) points.push_back(Swing(state));
        w.PolyBezier(points);
    });
}

// Ellipses 10 units wide swinging through the margin under a pen 600
// wide: drawn coarsely, each shrinks below a pixel.
Glyph SmallEllipsesUnderAPen() {
    constexpr int32_t kWidth = 10;
    return WidePen("4,090 Ellipses 10 wide, pen 600", 600, [](emf::Writer& w) {
        uint32_t state = 4;
        for (int i = 0; i < kWideRecords; ++i) {
            const emf::PointL a = Swing(state);
            w.Ellipse({a.x, a.y, a.x + kWidth, a.y + kWidth});
        }
    });
}

Glyph DashedWidePenEllipses() {
    emf::Writer w = FramedWriter(kWideFrame, kWideFrame);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(pen::kGeometric | pen::kUserStyle, kWidePen, {0, 0, 0}, {kWidePen, kWidePen}));
    uint32_t state = 5;
    for (int i = 0; i < kWideRecords; ++i) {
        const emf::PointL a = Swing(state), b = Swing(state);
        w.Ellipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return {"4,090 Ellipses, dashed pen 32000", w.Finish()};
}

// One filled figure of curves from point to point of the frame, their
// controls anywhere in the 32-bit range.
Glyph FarControlCurves() {
    uint32_t state = 6;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    auto inFrame = [&] { return emf::PointL{int32_t(next() % (kSide + 1)), int32_t(next() % (kSide + 1))}; };
    auto far = [&] { return emf::PointL{int32_t(next()), int32_t(next())}; };
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.BeginPath();
    w.MoveTo(inFrame());
    Points curves;
    for (int i = 0; i < kCubicsInOneRun; ++i) {
        curves.push_back(far());
        curves.push_back(far());
        curves.push_back(inFrame());
    }
    w.PolyBezierTo(curves);
    w.CloseFigure();
    w.EndPath();
    w.FillPath();
    return {"5,461 filled curves, controls in the 32-bit range", w.Finish()};
}

// Ellipses a unit across under a pen a unit wide, scattered over twice the
// frame's width and height round its middle: dots covering a fifth of it.
Glyph TinyEllipsesUnderAThinPen() {
    constexpr int kEllipses = 2500;
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(pen::kGeometric, 1, {0, 0, 0}));
    uint32_t state = 7;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return int32_t((state >> 8) % (2 * kSide)) - kSide / 2;
    };
    for (int i = 0; i < kEllipses; ++i) {
        const int32_t x = next(), y = next();
        w.Ellipse({x, y, x + 1, y + 1});
    }
    return {"2,500 Ellipses 1 wide, pen 1", w.Finish()};
}

}  // namespace

std::vector<Glyph> Hostile() {
    return {ThinTriangles(64, 1),
            ThinTriangles(512, 1),
            Filled("5,461 two-point figures", TwoPointLines()),
            TwoPointRuns(),
            TallZigzag(),
            OneRowBackAndForth(),
            DashedZigzag(),
            CurvesUnderAPen(kWideRecords, kWidePen),
            WidePenEllipses(),
            WidePenCurveRun(),
            SmallEllipsesUnderAPen(),
            DashedWidePenEllipses(),
            FarControlCurves(),
            TinyEllipsesUnderAThinPen()};
}

Glyph FilledSquare() { return Filled("a filled square", {{{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}}); }

Glyph BezierLetter() {
    // A closed stroke of 72 curves swinging between the frame's top and
    // bottom and back, each control polygon a frame high on the way down and
    // up: about 62 frame heights of travel, curves throughout.
    constexpr int kSwings = 72;
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.SetPolyFillMode(2);  // winding
    w.BeginPath();
    w.MoveTo({5, 5});
    Points curve;
    for (int i = 0; i < kSwings; ++i) {
        const double t = double(i + 1) / kSwings;
        const int32_t x = int32_t(5 + 90 * (0.5 - 0.5 * std::cos(M_PI * t))), top = 5 + (i % 7), bottom = 95 - (i % 5);
        const bool down = i % 2 == 0;
        curve.push_back({x - 3, down ? top + 20 : bottom - 20});
        curve.push_back({x + 2, down ? bottom - 10 : top + 10});
        curve.push_back({x, down ? bottom : top});
    }
    w.PolyBezierTo(curve);
    w.CloseFigure();
    w.EndPath();
    w.FillPath();
    return {"a Bezier letter outline", w.Finish()};
}

namespace {

// The ordinary pen-drawn letters are drawn on a frame `side` units square
// in the proportions of a 100-unit one.
struct LetterFrame {
    int32_t side;
    double Scale() const { return side / double(kSide); }
    emf::PointL At(double x, double y) const {
        return {int32_t(std::lround(Scale() * x)), int32_t(std::lround(Scale() * y))};
    }
};

// A closed outline of `curves` cubics round the frame's middle, its radius
// swinging between 30 and 45 units: the shape of a letter's bowl.
Points Bowl(const LetterFrame& frame, int curves) {
    Points points;
    const double step = 2 * M_PI / curves;
    auto at = [&](double angle, double radius) {
        return frame.At(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    };
    for (int i = 0; i < curves; ++i) {
        const double a = i * step, radius = i % 2 ? 30 : 45;
        points.push_back(at(a + step / 3, radius));
        points.push_back(at(a + 2 * step / 3, radius));
        points.push_back(at(a + step, i % 2 ? 45 : 30));
    }
    return points;
}

Glyph Outline(std::string name, const LetterFrame& frame, int curves, uint32_t penWidth) {
    emf::Writer w = FramedWriter(frame.side, frame.side);
    w.SelectObject(w.CreatePen(pen::kSolid, penWidth, {0, 0, 0}));
    w.SelectObject(emf::kStockBlackBrush);
    w.SetPolyFillMode(2);  // winding
    w.BeginPath();
    w.MoveTo(frame.At(95, 50));
    w.PolyBezierTo(Bowl(frame, curves));
    w.CloseFigure();
    w.EndPath();
    w.StrokeAndFillPath();
    return {std::move(name), w.Finish()};
}

// A stroke of `curves` cubics swinging left and right down the frame and a
// half times, as a pen draws a letter's spine: each cubic follows the
// swing, its controls a third of the way along its tangents.
Glyph CentreLine(std::string name, const LetterFrame& frame, int curves, uint32_t penWidth) {
    auto at = [](double t) { return std::pair{50 + 35 * std::sin(3 * M_PI * t), 12 + 76 * t}; };
    auto slope = [](double t) { return std::pair{35 * 3 * M_PI * std::cos(3 * M_PI * t), 76.0}; };
    Points line{frame.At(at(0).first, at(0).second)};
    const double dt = 1.0 / curves;
    for (int i = 0; i < curves; ++i) {
        const double t0 = i * dt, t1 = t0 + dt;
        line.push_back(frame.At(at(t0).first + slope(t0).first * dt / 3, at(t0).second + slope(t0).second * dt / 3));
        line.push_back(frame.At(at(t1).first - slope(t1).first * dt / 3, at(t1).second - slope(t1).second * dt / 3));
        line.push_back(frame.At(at(t1).first, at(t1).second));
    }
    emf::Writer w = FramedWriter(frame.side, frame.side);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(pen::kGeometric, penWidth, {0, 0, 0}));
    w.PolyBezier(line);
    return {std::move(name), w.Finish()};
}

constexpr int kPenCurves = 40;
constexpr LetterFrame kPlainFrame{kSide};
// Large enough that a pen a thousandth of its height is a whole unit wide.
constexpr LetterFrame kFineFrame{1000};

}  // namespace

Glyph OutlineWithAThinPen() {
    return Outline("an outline of 40 cubics, filled and stroked with a 1-unit pen", kPlainFrame, kPenCurves, 1);
}

Glyph OutlineUnderAPen(int curves, uint32_t penWidth) {
    return Outline("an outline of " + std::to_string(curves) + " cubics, filled and stroked with a " +
                       std::to_string(penWidth) + "-unit pen",
                   kPlainFrame, curves, penWidth);
}

Glyph PenDrawnCentreLine() {
    return CentreLine("a centre line of 40 cubics under a round pen 23 wide", kPlainFrame, kPenCurves, 23);
}

Glyph PenDrawnLetter(PenStroke stroke, int curves, double penShare) {
    const auto penWidth = uint32_t(std::max(1L, std::lround(penShare * kFineFrame.side)));
    char pen[64];
    std::snprintf(pen, sizeof pen, " under a pen %.3g%% of its height", 100.0 * penWidth / kFineFrame.side);
    const std::string count = std::to_string(curves) + " cubics";
    return stroke == PenStroke::Outline ? Outline("an outline of " + count + pen, kFineFrame, curves, penWidth)
                                        : CentreLine("a centre line of " + count + pen, kFineFrame, curves, penWidth);
}

}  // namespace hostile_glyphs
