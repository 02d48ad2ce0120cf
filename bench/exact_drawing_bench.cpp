// Glyph files drawn exactly, as a glyph's job draws them (DrawExactLayer),
// with the thread's CPU time of each drawing (the least of its runs: the
// machine is shared with other builds) and a hash of its pixels:
// - BM_Plausible: every plausible file of the tests (the families ordinary
//   files once drew in part or coarser, converter output, files that clip
//   and frame much, letters drawn with pens) at 40 to 4,000 pixels, drawn
//   twice: `same` is 1 when both drawings hash alike, `exact` when the
//   drawing landed exact;
// - BM_Hostile: every hostile family of the tests and of the metafile fuzz
//   seeds (hostile glyphs, clips at the file limits, costly and escaped
//   clips, clips set again at every fill, strokes of tiny curves under wide
//   pens, framed regions, tests/data/emf) at 160, 1,000 and 4,000 pixels,
//   drawn once: exact, or coarse past the work bound (`exact` 0).
// Run with --benchmark_filter to take one part at a time.

#include <benchmark/benchmark.h>

#include <time.h>

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/file_io.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/glyph_layer.h"
#include "tests/support/drawing_families.h"
#include "tests/support/framed_regions.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"

namespace {

using hostile_glyphs::Glyph;
using platform::gfx::Image;

const int kPlausibleSides[] = {40, 160, 1000, 2000, 3000, 4000};
const int kHostileSides[] = {160, 1000, 4000};
constexpr int kPlausibleRuns = 2;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// FNV-1a over the layer's kind, place and pixels.
uint64_t HashOf(const platform::gfx::GlyphLayer& layer) {
    constexpr uint64_t kBasis = 14695981039346656037ull, kPrime = 1099511628211ull;
    uint64_t hash = kBasis;
    auto add = [&](const uchar* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * kPrime;
    };
    const int kind = int(layer.kind);
    const double place[] = {layer.place.x(), layer.place.y(), layer.place.width(), layer.place.height()};
    add(reinterpret_cast<const uchar*>(&kind), sizeof kind);
    add(reinterpret_cast<const uchar*>(place), sizeof place);
    for (int y = 0; y < layer.image.height(); ++y)
        add(layer.image.constScanLine(y), size_t(layer.image.bytesPerLine()));
    return hash;
}

std::vector<Glyph> Plausible() {
    std::vector<Glyph> glyphs = drawing_families::Ordinary();
    for (Glyph& g : hostile_clips::PlausibleConverterOutput())
        if (std::none_of(glyphs.begin(), glyphs.end(), [&](const Glyph& had) { return had.name == g.name; }))
            glyphs.push_back(std::move(g));
    for (auto& file : hostile_clips::Plausible()) glyphs.push_back(std::move(file.glyph));
    using hostile_glyphs::PenStroke;
    glyphs.insert(glyphs.end(), {hostile_glyphs::BezierLetter(), hostile_glyphs::OutlineWithAThinPen(),
                                 hostile_glyphs::PenDrawnCentreLine(),
                                 hostile_glyphs::PenDrawnLetter(PenStroke::Outline, 72, 0.02),
                                 hostile_glyphs::PenDrawnLetter(PenStroke::CentreLine, 72, 0.15)});
    return glyphs;
}

std::vector<Glyph> FilesIn(const std::filesystem::path& folder) {
    std::vector<Glyph> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto bytes = platform::ReadWholeFile(entry.path(), platform::gfx::kMaxPictureFileBytes);
        if (bytes.ok()) files.push_back({entry.path().filename().string(), std::move(*bytes)});
    }
    std::sort(files.begin(), files.end(), [](const Glyph& a, const Glyph& b) { return a.name < b.name; });
    return files;
}

std::vector<Glyph> Hostile() {
    std::vector<Glyph> glyphs = hostile_glyphs::Hostile();
    auto add = [&](std::vector<Glyph> more) {
        for (Glyph& g : more) glyphs.push_back(std::move(g));
    };
    add(drawing_families::TinyCurveStrokes());
    add(hostile_clips::WithinLimits());
    add(hostile_clips::Costly());
    add(hostile_clips::Escaped());
    add(hostile_clips::SetAgain());
    using namespace framed_regions;
    for (const auto& [region, records] : std::vector<std::pair<Region, int>>{{StaggeredStrips(4090), 1},
                                                                            {OverlappingRects(2000), 1},
                                                                            {CrossedBars(2000), 1},
                                                                            {StaggeredStrips(510), 8},
                                                                            {CrossedBars(90), 45}})
        glyphs.push_back({"FrameRgn of " + region.name + " in " + std::to_string(records) + " records",
                          FramedGlyph(region, records)});
    for (const char* folder : {"good", "bad"}) add(FilesIn(std::filesystem::path(KELV_TEST_DATA_DIR) / "emf" / folder));
    return glyphs;
}

// Draws the glyph exactly over its ink on `side` pixels square, once each
// iteration: the least CPU time, whether it landed exact, and whether every
// run gave the same pixels.
void Draw(benchmark::State& state, const Glyph& glyph, int side) {
    const Image image = Image::FromBytes(glyph.bytes, glyph.name);
    if (!image.HasContent()) return state.SkipWithError(("refused: " + image.Error()).c_str());
    const platform::RectF dest{0, 0, float(side), float(side)};
    const QRect area = platform::gfx::InkAreaOn(image, dest, QRect(0, 0, side, side));
    double least = 1e9;
    std::vector<uint64_t> hashes;
    platform::gfx::LayerKind kind = platform::gfx::LayerKind::Cancelled;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const platform::gfx::GlyphLayer layer = platform::gfx::DrawExactLayer(image, dest, area, {}, {});
        least = std::min(least, ThreadSeconds() - start);
        kind = layer.kind;
        hashes.push_back(HashOf(layer));
    }
    state.counters["cpu_ms"] = 1e3 * least;
    state.counters["exact"] = kind == platform::gfx::LayerKind::Exact;
    state.counters["same"] = std::all_of(hashes.begin(), hashes.end(), [&](uint64_t h) { return h == hashes[0]; });
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(hashes.front()));
    state.SetLabel(glyph.name + " " + hash);
}

void Register(const char* name, const std::vector<Glyph>& glyphs, const int* sides, size_t sideCount, int runs) {
    for (size_t g = 0; g < glyphs.size(); ++g)
        for (size_t s = 0; s < sideCount; ++s) {
            const int side = sides[s];
            benchmark::RegisterBenchmark((std::string(name) + "/" + std::to_string(g) + "/" + std::to_string(side)).c_str(),
                                         [glyph = glyphs[g], side](benchmark::State& state) {
                                             Draw(state, glyph, side);
                                         })
                ->Iterations(runs)
                ->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register("BM_Plausible", Plausible(), kPlausibleSides, std::size(kPlausibleSides), kPlausibleRuns);
    Register("BM_Hostile", Hostile(), kHostileSides, std::size(kHostileSides), 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
