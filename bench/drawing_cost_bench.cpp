// Hostile glyphs drawn through the drawing surface beside their floors at
// the same destination: the slowest stand-in glyph at that size, and a plain
// filled square. Only the drawing is timed: the bitmap is made once, and a
// glyph's reduced image is drawn anew each time. Beside the time, the
// model's estimate of the drawing, so that the fit of its constants is on
// record.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/side_by_side.h"
#include "bench/standin_pens.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "tests/support/hostile_glyphs.h"

namespace {

using platform::gfx::Image;

struct Destination {
    int width, height;
};
const Destination kDestinations[] = {{160, 160},   {1000, 1000}, {8000, 8000}, {1000, 250},
                                     {250, 1000},  {8000, 2000}, {2000, 8000}};

Image ImageOf(const hostile_glyphs::Glyph& glyph) { return Image::FromBytes(glyph.bytes, glyph.name); }

// Each draw without the reduced image kept from the last one.
double DrawSeconds(const Image& image, platform::gfx::Surface& surface, const Destination& d) {
    platform::gfx::ImageCacheOf(image).DropReduced();
    return bench::SideBySide::Time([&] { image.Draw(surface, {0, 0, float(d.width), float(d.height)}); });
}

// The stand-in glyph that takes longest to draw at 1,000 pixels (each timed
// three times, the least kept).
const Image& SlowestStandIn() {
    static const Image slowest = [] {
        constexpr int kSide = 1000;
        auto bitmap = platform::gfx::Bitmap::Create(kSide, kSide);
        auto surface = bitmap->CreateSurface();
        Image worst;
        double worstSeconds = 0;
        for (const auto& file : bench::GlyphFiles()) {
            Image image(file);
            double least = 1e9;
            for (int i = 0; i < 3; ++i) least = std::min(least, DrawSeconds(image, *surface, {kSide, kSide}));
            if (least > worstSeconds) worstSeconds = least, worst = std::move(image);
        }
        return worst;
    }();
    return slowest;
}

// The hostile families, then the ordinary Bezier letter outline.
hostile_glyphs::Glyph GlyphAt(size_t index) {
    auto glyphs = hostile_glyphs::Hostile();
    glyphs.push_back(hostile_glyphs::BezierLetter());
    return glyphs.at(index);
}

void BM_HostileGlyph(benchmark::State& state) {
    const auto glyph = GlyphAt(size_t(state.range(0)));
    const Destination d = kDestinations[state.range(1)];
    const Image hostile = ImageOf(glyph), square = ImageOf(hostile_glyphs::FilledSquare());
    const Image& standIn = SlowestStandIn();
    auto bitmap = platform::gfx::Bitmap::Create(d.width, d.height);
    auto surface = bitmap->CreateSurface();
    double measured = 0, standInSeconds = 0, squareSeconds = 0;
    for (auto _ : state) {
        standInSeconds += DrawSeconds(standIn, *surface, d);
        squareSeconds += DrawSeconds(square, *surface, d);
        measured += DrawSeconds(hostile, *surface, d);
    }
    const double n = double(state.iterations());
    state.counters["standin_ratio"] = measured / standInSeconds;
    state.counters["square_ratio"] = measured / squareSeconds;
    state.counters["measured_ms"] = 1e3 * measured / n;
    state.counters["standin_ms"] = 1e3 * standInSeconds / n;
    state.counters["square_ms"] = 1e3 * squareSeconds / n;
    const double estimate =
        platform::gfx::EstimatedCells(*hostile.GetPicture(), {0, 0, float(d.width), float(d.height)});
    state.counters["estimate_Mcells"] = estimate / 1e6;
    state.counters["ns_per_cell"] = 1e9 * measured / n / estimate;
    state.SetLabel(glyph.name + " at " + std::to_string(d.width) + " x " + std::to_string(d.height));
}

void HostileGlyphArguments(benchmark::internal::Benchmark* b) {
    const long glyphs = long(hostile_glyphs::Hostile().size()) + 1;
    for (long g = 0; g < glyphs; ++g)
        for (long d = 0; d < long(std::size(kDestinations)); ++d) b->Args({g, d});
}
BENCHMARK(BM_HostileGlyph)->Apply(HostileGlyphArguments)->Unit(benchmark::kMillisecond)->MinTime(0.2);

}  // namespace
