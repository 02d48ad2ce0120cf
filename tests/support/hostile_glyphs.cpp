#include "tests/support/hostile_glyphs.h"

#include <cmath>

#include "platform/gfx/emf/writer.h"

namespace hostile_glyphs {

namespace {

namespace emf = platform::gfx::emf;
namespace pen = emf::pen;
using Points = std::vector<emf::PointL>;

constexpr int32_t kSide = 100;

// A writer whose device units are 0.01 mm, framed 0..width by 0..height.
emf::Writer FramedWriter(int32_t width, int32_t height) {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, width, height};
    return emf::Writer(setup);
}

Glyph Filled(std::string name, const std::vector<Points>& figures) {
    emf::Writer w = FramedWriter(kSide, kSide);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.PolyPolygon(figures);
    return {std::move(name), w.Finish()};
}

Glyph ThinTriangles(int count) {
    std::vector<Points> figures;
    for (int i = 0; i < count; ++i) {
        const int32_t x = i * kSide / count;
        figures.push_back({{x, 0}, {kSide - x, kSide}, {x + 1, 0}});
    }
    return Filled(std::to_string(count) + " thin triangles", figures);
}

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

}  // namespace

std::vector<Glyph> Hostile() {
    return {ThinTriangles(64),
            ThinTriangles(512),
            Filled("5,461 two-point figures", TwoPointLines()),
            TwoPointRuns(),
            TallZigzag(),
            OneRowBackAndForth(),
            DashedZigzag()};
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

}  // namespace hostile_glyphs
