// Hostile glyphs drawn through the drawing surface beside their floors at
// the same destination: the slowest stand-in glyph at that size, and a plain
// filled square. Only the drawing is timed: the bitmap is made once, and a
// glyph's reduced image is drawn anew each time. Beside the time, the
// model's estimate of the drawing, so that the fit of its constants is on
// record, and whether it was drawn coarser.
//
// Then ordinary letters drawn with pens, drawn exactly by a plain painter
// beside the slowest stand-in glyph, with whether the model draws them as
// they are: the charge for Qt's stroker is fitted on them. And every hostile
// glyph, and every file that clips much, end to end, as `kelvtool
// emf-render` takes it (read, decide, draw, encode the PNG), beside the
// three largest stand-in glyphs; and regions framed by FrameRgn end to end.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/side_by_side.h"
#include "bench/standin_pens.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/region_frame.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawing_estimate.h"
#include "tests/support/framed_regions.h"
#include "tests/support/hostile_clips.h"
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

// The costly clip families, those whose cost once escaped, then the
// ordinary files that clip much.
std::vector<hostile_glyphs::Glyph> ClipFamilies() {
    auto glyphs = hostile_clips::Costly();
    for (auto& escaped : hostile_clips::Escaped()) glyphs.push_back(std::move(escaped));
    for (auto& setAgain : hostile_clips::SetAgain()) glyphs.push_back(std::move(setAgain));
    for (auto& file : hostile_clips::Plausible()) glyphs.push_back(std::move(file.glyph));
    for (auto& converted : hostile_clips::PlausibleConverterOutput()) glyphs.push_back(std::move(converted));
    return glyphs;
}

// The hostile families, then the ordinary letters (the Bezier outline and
// the two drawn with pens), then the clip families.
std::vector<hostile_glyphs::Glyph> HostileAndOrdinary() {
    auto glyphs = hostile_glyphs::Hostile();
    for (auto ordinary : {hostile_glyphs::BezierLetter(), hostile_glyphs::OutlineWithAThinPen(),
                          hostile_glyphs::PenDrawnCentreLine()})
        glyphs.push_back(std::move(ordinary));
    for (auto& clips : ClipFamilies()) glyphs.push_back(std::move(clips));
    return glyphs;
}

hostile_glyphs::Glyph GlyphAt(size_t index) { return HostileAndOrdinary().at(index); }

void BM_HostileGlyph(benchmark::State& state) {
    const auto glyph = GlyphAt(size_t(state.range(0)));
    const Destination d = kDestinations[state.range(1)];
    const Image hostile = ImageOf(glyph), square = ImageOf(hostile_glyphs::FilledSquare());
    if (!hostile.HasContent()) return state.SkipWithError((glyph.name + " is refused: " + hostile.Error()).c_str());
    const Image& standIn = SlowestStandIn();
    auto bitmap = platform::gfx::Bitmap::Create(d.width, d.height);
    auto surface = bitmap->CreateSurface();
    double measured = 0, standInSeconds = 0, squareSeconds = 0;
    const platform::gfx::CoarserNotes coarser;
    for (auto _ : state) {
        standInSeconds += DrawSeconds(standIn, *surface, d);
        squareSeconds += DrawSeconds(square, *surface, d);
        measured += DrawSeconds(hostile, *surface, d);
    }
    // Whether it was drawn coarser than the destination's resolution.
    state.counters["coarser"] = coarser.Sources().empty() ? 0 : 1;
    const double n = double(state.iterations());
    state.counters["standin_ratio"] = measured / standInSeconds;
    state.counters["square_ratio"] = measured / squareSeconds;
    state.counters["measured_ms"] = 1e3 * measured / n;
    state.counters["standin_ms"] = 1e3 * standInSeconds / n;
    state.counters["square_ms"] = 1e3 * squareSeconds / n;
    const double estimate =
        EstimatedCells(*hostile.GetPicture(), {0, 0, float(d.width), float(d.height)});
    state.counters["estimate_Mcells"] = estimate / 1e6;
    state.counters["ns_per_cell"] = 1e9 * measured / n / estimate;
    state.SetLabel(glyph.name + " at " + std::to_string(d.width) + " x " + std::to_string(d.height));
}

void HostileGlyphArguments(benchmark::internal::Benchmark* b) {
    const long glyphs = long(HostileAndOrdinary().size());
    for (long g = 0; g < glyphs; ++g)
        for (long d = 0; d < long(std::size(kDestinations)); ++d) b->Args({g, d});
}
BENCHMARK(BM_HostileGlyph)->Apply(HostileGlyphArguments)->Unit(benchmark::kMillisecond)->MinTime(0.2);

// ---- ordinary letters drawn with pens -------------------------------------

using hostile_glyphs::PenStroke;

// The letters the charge is fitted on, and a held-out set between them that
// the tests check.
const int kFitCurves[] = {8, 16, 40, 100, 300};
const double kFitPenShares[] = {0.001, 0.003, 0.01, 0.03, 0.1, 0.25};
const int kHeldOutCurves[] = {12, 72, 200};
const double kHeldOutPenShares[] = {0.002, 0.02, 0.15};

struct Letter {
    PenStroke stroke;
    int curves;
    double penShare;
    bool heldOut;
};

std::vector<Letter> Letters() {
    std::vector<Letter> letters;
    auto add = [&](const auto& curves, const auto& shares, bool heldOut) {
        for (PenStroke stroke : {PenStroke::Outline, PenStroke::CentreLine})
            for (int n : curves)
                for (double share : shares) letters.push_back({stroke, n, share, heldOut});
    };
    add(kFitCurves, kFitPenShares, false);
    add(kHeldOutCurves, kHeldOutPenShares, true);
    return letters;
}

// A letter on screen up to a large export, square, squashed and stretched.
const Destination kLetterDestinations[] = {{48, 48},     {192, 48},   {12, 48},   {160, 160},  {640, 160},
                                           {40, 160},    {1000, 1000}, {4000, 1000}, {250, 1000}, {8000, 8000}};

// Every shape handed to one antialiasing painter on `d`, nothing decided.
double ExactSeconds(const Image& image, QImage& target, const Destination& d) {
    return bench::SideBySide::Time([&] {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        platform::gfx::QPainterCanvas canvas(painter);
        image.GetPicture()->Draw(canvas, {0, 0, float(d.width), float(d.height)});
    });
}

// The model's estimate of drawing the picture whole on `d`.
platform::gfx::DrawEstimate WholeEstimate(const platform::gfx::Picture& picture, const Destination& d) {
    using namespace platform::gfx;
    const Affine toDest = picture.FrameTo({0, 0, float(d.width), float(d.height)});
    return DrawModel::EstimateOf(DrawCost(picture, toDest, false), toDest, d.width, d.height, [&](double cells) {
        return BandWalkOf(picture, toDest, cells, d.height);
    });
}

// Each draw's least time of the iterations, beside the stand-in's: a draw
// that the machine's load held up counts no more than the quickest.
void BM_PenDrawnLetter(benchmark::State& state) {
    const Letter letter = Letters().at(size_t(state.range(0)));
    const Destination d = kLetterDestinations[state.range(1)];
    const auto glyph = hostile_glyphs::PenDrawnLetter(letter.stroke, letter.curves, letter.penShare);
    const Image image = ImageOf(glyph);
    const Image& standIn = SlowestStandIn();
    QImage target(d.width, d.height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    double exact = 1e9, standInSeconds = 1e9;
    for (auto _ : state) {
        standInSeconds = std::min(standInSeconds, ExactSeconds(standIn, target, d));
        exact = std::min(exact, ExactSeconds(image, target, d));
    }
    const auto& picture = *image.GetPicture();
    const platform::gfx::DrawEstimate whole = WholeEstimate(picture, d);
    state.counters["exact_ms"] = 1e3 * exact;
    state.counters["standin_ms"] = 1e3 * standInSeconds;
    state.counters["standin_ratio"] = exact / standInSeconds;
    state.counters["as_is"] = platform::gfx::DrawsAsItIs(picture, {0, 0, float(d.width), float(d.height)});
    state.counters["whole_Mcells"] = whole.Cells() / 1e6;
    state.counters["fixed_Mcells"] = whole.fixed / 1e6;
    state.counters["walk_Mcells"] = whole.walk / 1e6;
    state.counters["budget_Mcells"] = platform::gfx::DrawBudget(d.width, d.height) / 1e6;
    state.SetLabel(std::string(letter.heldOut ? "held out: " : "") + glyph.name + " at " + std::to_string(d.width) +
                   " x " + std::to_string(d.height));
}

void PenDrawnLetterArguments(benchmark::internal::Benchmark* b) {
    for (long letter = 0; letter < long(Letters().size()); ++letter)
        for (long d = 0; d < long(std::size(kLetterDestinations)); ++d) b->Args({letter, d});
}
BENCHMARK(BM_PenDrawnLetter)->Apply(PenDrawnLetterArguments)->Unit(benchmark::kMillisecond)->MinTime(0.1);

// ---- end to end --------------------------------------------------------------

std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The three largest stand-in glyph files' bytes.
const std::vector<std::vector<uint8_t>>& LargestStandIns() {
    static const auto largest = [] {
        auto files = bench::GlyphFiles();
        constexpr size_t kCount = 3;
        std::partial_sort(files.begin(), files.begin() + kCount, files.end(), [](const auto& a, const auto& b) {
            return std::filesystem::file_size(a) > std::filesystem::file_size(b);
        });
        std::vector<std::vector<uint8_t>> bytes;
        for (size_t i = 0; i < kCount; ++i) bytes.push_back(FileBytes(files[i]));
        return bytes;
    }();
    return largest;
}

// Read, decided and drawn on a new bitmap of `side` pixels, encoded as PNG;
// the least of five runs.
double EndToEndSeconds(const std::vector<uint8_t>& bytes, int side) {
    constexpr int kRuns = 5;
    double least = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        least = std::min(least, bench::SideBySide::Time([&] {
            const Image image = Image::FromBytes(bytes, "glyph");
            auto bitmap = platform::gfx::Bitmap::Create(side, side);
            image.Draw(*bitmap->CreateSurface(), {0, 0, float(side), float(side)});
            benchmark::DoNotOptimize(bitmap->EncodePng());
        }));
    }
    return least;
}

const int kEndToEndSides[] = {160, 1000};

// The hostile families, then the clip families.
std::vector<hostile_glyphs::Glyph> EndToEndGlyphs() {
    auto glyphs = hostile_glyphs::Hostile();
    for (auto& clips : ClipFamilies()) glyphs.push_back(std::move(clips));
    return glyphs;
}

void BM_EndToEnd(benchmark::State& state) {
    const auto glyph = EndToEndGlyphs().at(size_t(state.range(0)));
    const int side = kEndToEndSides[state.range(1)];
    double seconds = 0, slowestStandIn = 0;
    for (auto _ : state) {
        seconds = EndToEndSeconds(glyph.bytes, side);
        for (const auto& standIn : LargestStandIns())
            slowestStandIn = std::max(slowestStandIn, EndToEndSeconds(standIn, side));
    }
    state.counters["end_to_end_ms"] = 1e3 * seconds;
    state.counters["standin_ms"] = 1e3 * slowestStandIn;
    state.counters["standin_ratio"] = seconds / slowestStandIn;
    const bool refused = !ImageOf(glyph).HasContent();
    state.SetLabel(glyph.name + (refused ? " (refused)" : "") + " at " + std::to_string(side) + " x " +
                   std::to_string(side));
}

void EndToEndArguments(benchmark::internal::Benchmark* b) {
    for (long g = 0; g < long(EndToEndGlyphs().size()); ++g)
        for (long side = 0; side < long(std::size(kEndToEndSides)); ++side) b->Args({g, side});
}
BENCHMARK(BM_EndToEnd)->Apply(EndToEndArguments)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- region frames ------------------------------------------------------------

// Regions whose bands of rows cross many rectangles, each framed in one
// FrameRgn record or several: `records` of `region`. The last is the most
// exact frames a file may ask for: as many lattices as its rectangles allow
// whose frames take the budget of a few thousand rectangles each.
struct FramedFamily {
    framed_regions::Region region;
    int records;
};
std::vector<FramedFamily> FramedFamilies() {
    return {{framed_regions::StaggeredStrips(4090), 1}, {framed_regions::StaggeredStrips(510), 8},
            {framed_regions::OverlappingRects(2000), 1}, {framed_regions::CrossedBars(2000), 1},
            {framed_regions::CrossedBars(90), 45}};
}

// End to end as above, beside the three largest stand-in glyphs, with the
// rectangles and the sweep's steps of one record's frame.
void BM_FramedRegion(benchmark::State& state) {
    const FramedFamily family = FramedFamilies().at(size_t(state.range(0)));
    const int side = kEndToEndSides[state.range(1)];
    const auto bytes = framed_regions::FramedGlyph(family.region, family.records);
    double seconds = 0, slowestStandIn = 0;
    for (auto _ : state) {
        seconds = EndToEndSeconds(bytes, side);
        for (const auto& standIn : LargestStandIns())
            slowestStandIn = std::max(slowestStandIn, EndToEndSeconds(standIn, side));
    }
    platform::gfx::emf::FrameWork work;
    platform::gfx::emf::RegionFrame(family.region.rects,
                                    {double(family.region.frame.cx), double(family.region.frame.cy)}, &work);
    state.counters["end_to_end_ms"] = 1e3 * seconds;
    state.counters["standin_ratio"] = seconds / slowestStandIn;
    state.counters["frame_rects"] = double(work.rects);
    state.counters["frame_steps"] = double(work.steps);
    const std::string grid = work.gridCells ? " (on a grid of " + std::to_string(work.gridCells) + ")" : "";
    state.SetLabel(std::to_string(family.records) + " x " + family.region.name + grid + " at " + std::to_string(side) +
                   " x " + std::to_string(side));
}

void FramedRegionArguments(benchmark::internal::Benchmark* b) {
    for (long f = 0; f < long(FramedFamilies().size()); ++f)
        for (long side = 0; side < long(std::size(kEndToEndSides)); ++side) b->Args({f, side});
}
BENCHMARK(BM_FramedRegion)->Apply(FramedRegionArguments)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
