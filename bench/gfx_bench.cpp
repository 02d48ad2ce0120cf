// Parsing and drawing glyph-sized metafiles: one glyph parsed, and drawn
// 1,000 times into a 1920 x 1080 bitmap.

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

}  // namespace
