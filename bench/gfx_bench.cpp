// Parsing and drawing glyph-sized metafiles: one glyph parsed, and drawn
// 1,000 times into a 1920 x 1080 bitmap; a metafile of triangles reaching
// far beyond its frame drawn into a glyph-sized bitmap.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"

namespace {

namespace emf = platform::gfx::emf;

// A glyph-like outline: a closed figure of 24 Bezier segments around a
// wobbly ring, with a hole, filled black in anisotropic units.
std::vector<uint8_t> GlyphMetafile() {
    emf::Writer w;
    w.SetMapMode(emf::kMapAnisotropic);
    w.SetWindowExt({10000, 10000});
    w.SetViewportExt({400, 400});
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(w.CreateSolidBrush({0, 0, 0}));
    w.BeginPath();
    for (double radius : {4500.0, 2500.0}) {
        constexpr int kSegments = 24;
        auto at = [radius](double t) {
            const double r = radius * (1 + 0.1 * std::sin(5 * t));
            return emf::PointL{int32_t(5000 + r * std::cos(t)), int32_t(5000 + r * std::sin(t))};
        };
        w.MoveTo(at(0));
        std::vector<emf::PointL> curve;
        for (int i = 0; i < kSegments; ++i) {
            const double t0 = 2 * M_PI * i / kSegments, step = 2 * M_PI / kSegments;
            curve.push_back(at(t0 + step / 3));
            curve.push_back(at(t0 + 2 * step / 3));
            curve.push_back(at(t0 + step));
        }
        w.PolyBezierTo(curve);
        w.CloseFigure();
    }
    w.EndPath();
    w.FillPath();
    return w.Finish();
}

void BM_ParseGlyph(benchmark::State& state) {
    const auto bytes = GlyphMetafile();
    for (auto _ : state) {
        auto image = platform::gfx::Image::FromBytes(bytes, "glyph");
        benchmark::DoNotOptimize(image.HasContent());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseGlyph);

void BM_DrawGlyph1000TimesFullHd(benchmark::State& state) {
    const auto image = platform::gfx::Image::FromBytes(GlyphMetafile(), "glyph");
    auto bitmap = platform::gfx::Bitmap::Create(1920, 1080);
    auto surface = bitmap->CreateSurface();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const float x = float((i * 37) % 1880), y = float((i * 53) % 1040);
            image.Draw(*surface, {x, y, 40, 40});
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_DrawGlyph1000TimesFullHd)->Unit(benchmark::kMillisecond);

// Twenty filled triangles, each with a vertex 130,000 frames below the frame:
// as far as a painter still fills, slowly, when nothing cuts it off.
std::vector<uint8_t> FarTrianglesMetafile() {
    constexpr int32_t kFarBelow = 13'000'000;
    constexpr int kTriangles = 20;
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};  // one device unit per 0.01 mm
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int i = 0; i < kTriangles; ++i) w.Polygon({{10, 10 + i}, {90, 10 + i}, {50, kFarBelow}});
    return w.Finish();
}

void BM_DrawFarTrianglesGlyphSized(benchmark::State& state) {
    const auto image = platform::gfx::Image::FromBytes(FarTrianglesMetafile(), "far triangles");
    auto bitmap = platform::gfx::Bitmap::Create(64, 64);
    auto surface = bitmap->CreateSurface();
    for (auto _ : state) image.Draw(*surface, {0, 0, 64, 64});
}
BENCHMARK(BM_DrawFarTrianglesGlyphSized)->Unit(benchmark::kMillisecond);

}  // namespace
