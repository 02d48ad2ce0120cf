// The drawing-cost model's charge beside what drawing costs: every drawing
// family of the tests and every stand-in glyph drawn through the raster
// surface at 160, 1,000 and 4,000 pixels, with the cells the model charges
// for what is drawn there (whole, or reduced to a share of the resolution)
// and the thread's CPU time of the drawing, the best of several runs (the
// machine is shared with other builds: CPU time, not wall time, and the
// least of the runs). A family whose time per charged cell is far past the
// stand-in glyphs' costs more than the model charges; one far below is
// charged more than it costs, and drawn coarser for nothing.
//
// The drawing is never stopped by its meter here, so that the whole of its
// cost is seen; the reduced image a glyph keeps is dropped before each run.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/standin_pens.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/drawing_families.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"

namespace {

using platform::gfx::Image;
using hostile_glyphs::Glyph;

const int kSides[] = {160, 1000, 4000};

class NeverSpent : public platform::gfx::DrawMeter {
public:
    bool Spent(double) override { return false; }
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// A surface `side` pixels square, made once for every drawing on it.
platform::gfx::Surface& SurfaceOf(int side) {
    struct Target {
        std::unique_ptr<platform::gfx::Bitmap> bitmap;
        std::unique_ptr<platform::gfx::Surface> surface;
    };
    static std::map<int, Target> targets;
    Target& target = targets[side];
    if (!target.surface) {
        target.bitmap = platform::gfx::Bitmap::Create(side, side);
        target.surface = target.bitmap->CreateSurface();
    }
    return *target.surface;
}

// The least thread CPU time of drawing the image on `side` pixels square
// over up to `runs` runs, fewer once they have taken kMostSeconds together.
double LeastDrawSeconds(const Image& image, int side, int runs = 5) {
    constexpr int kLeastRuns = 2;
    constexpr double kMostSeconds = 4;
    const platform::gfx::ScopedMeterSource unmetered([](double) { return std::make_unique<NeverSpent>(); });
    platform::gfx::Surface& surface = SurfaceOf(side);
    double least = 1e9, total = 0;
    for (int run = 0; run < runs && (run < kLeastRuns || total < kMostSeconds); ++run) {
        platform::gfx::ImageCacheOf(image).DropReduced();
        const double start = ThreadSeconds();
        image.Draw(surface, {0, 0, float(side), float(side)});
        const double seconds = ThreadSeconds() - start;
        least = std::min(least, seconds), total += seconds;
    }
    return least;
}

double ChargedCells(const Image& image, int side) {
    return EstimatedCells(*image.GetPicture(), {0, 0, float(side), float(side)});
}

// The stand-in glyphs' least CPU times and charged cells on `side` pixels,
// all of them together.
struct StandIns {
    double seconds = 0, cells = 0;
};
StandIns StandInsOn(int side) {
    constexpr int kRuns = 3;
    StandIns all;
    for (const auto& file : bench::GlyphFiles()) {
        const Image image(file);
        if (!image.HasContent()) continue;
        all.seconds += LeastDrawSeconds(image, side, kRuns);
        all.cells += ChargedCells(image, side);
    }
    return all;
}

// Their CPU time per charged cell, measured once a size.
double StandInSecondsPerCell(int side) {
    static std::map<int, double> perCell;
    if (const auto at = perCell.find(side); at != perCell.end()) return at->second;
    const StandIns all = StandInsOn(side);
    return perCell[side] = all.seconds / all.cells;
}

// The hostile families and the ordinary letters beside them, the clip
// families, the families ordinary files once drew in part and the strokes
// of tiny curves under wide pens.
std::vector<Glyph> Families() {
    auto glyphs = hostile_glyphs::Hostile();
    auto add = [&](std::vector<Glyph> more) {
        for (Glyph& g : more) glyphs.push_back(std::move(g));
    };
    add({hostile_glyphs::BezierLetter(), hostile_glyphs::OutlineWithAThinPen(), hostile_glyphs::PenDrawnCentreLine()});
    add(hostile_clips::Costly());
    add(hostile_clips::Escaped());
    add(hostile_clips::SetAgain());
    for (auto& file : hostile_clips::Plausible()) glyphs.push_back(std::move(file.glyph));
    add(hostile_clips::PlausibleConverterOutput());
    for (Glyph& g : drawing_families::Ordinary())
        if (std::none_of(glyphs.begin(), glyphs.end(), [&](const Glyph& had) { return had.name == g.name; }))
            glyphs.push_back(std::move(g));
    add(drawing_families::TinyCurveStrokes());
    return glyphs;
}

void Report(benchmark::State& state, const Image& image, int side, double seconds) {
    const double cells = ChargedCells(image, side), standIn = StandInSecondsPerCell(side);
    state.counters["charged_Mcells"] = cells / 1e6;
    state.counters["cpu_ms"] = 1e3 * seconds;
    state.counters["ns_per_cell"] = 1e9 * seconds / cells;
    state.counters["standin_ns_per_cell"] = 1e9 * standIn;
    state.counters["standin_ratio"] = seconds / cells / standIn;
    state.counters["whole"] = platform::gfx::DrawsAsItIs(*image.GetPicture(), {0, 0, float(side), float(side)});
}

void BM_ChargedFamily(benchmark::State& state) {
    const Glyph glyph = Families().at(size_t(state.range(0)));
    const int side = kSides[state.range(1)];
    const Image image = Image::FromBytes(glyph.bytes, glyph.name);
    if (!image.HasContent()) return state.SkipWithError((glyph.name + " is refused").c_str());
    double seconds = 0;
    for (auto _ : state) seconds = LeastDrawSeconds(image, side);
    Report(state, image, side, seconds);
    state.SetLabel(glyph.name + " at " + std::to_string(side));
}

void FamilyArguments(benchmark::internal::Benchmark* b) {
    for (long g = 0; g < long(Families().size()); ++g)
        for (long s = 0; s < long(std::size(kSides)); ++s) b->Args({g, s});
}
BENCHMARK(BM_ChargedFamily)->Apply(FamilyArguments)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stand-in glyphs together, as the ratio's reference.
void BM_ChargedStandIns(benchmark::State& state) {
    const int side = kSides[state.range(0)];
    StandIns all;
    for (auto _ : state) all = StandInsOn(side);
    state.counters["charged_Mcells"] = all.cells / 1e6;
    state.counters["cpu_ms"] = 1e3 * all.seconds;
    state.counters["ns_per_cell"] = 1e9 * all.seconds / all.cells;
    state.counters["glyphs"] = double(bench::GlyphFiles().size());
    state.SetLabel("stand-in glyphs at " + std::to_string(side));
}
BENCHMARK(BM_ChargedStandIns)->DenseRange(0, long(std::size(kSides)) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
