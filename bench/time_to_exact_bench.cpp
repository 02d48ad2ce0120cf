// Time to exact: a page of 300 stand-in letters asked of the window's image
// store at a zoom it has not drawn, until every tile has landed, with 1 to 8
// workers. The coarse drawings are made before, as they are by the time a
// person zooms.
//
// within_wait: the share of zooms whose glyphs all landed within the
// paint's wait (StorePaint::kPaintWait), so that the paint showed them exact.
//
// The second argument says where the jobs draw: 1 in drawer processes, as
// the program draws them (each worker's drawer started before the timing),
// 0 in this process.

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/standin_pens.h"
#include "glyphs/glyph_catalogue.h"
#include "glyphs/glyph_name_table.h"
#include "platform/gfx/drawer/drawer_jobs.h"
#include "platform/gfx/jobs/image_store.h"
#include "platform/gfx/jobs/store_paint.h"

namespace {

using platform::gfx::ImageStore;
using platform::gfx::StorePaint;
using platform::gfx::WorkerPool;
using Clock = std::chrono::steady_clock;

constexpr int kLetters = 300;
constexpr int kColumns = 20;
constexpr QSize kWindow{1400, 900};
// A letter's box at scale 1, and the scales the zooms go through: a wheel
// step each, the page filling the window.
constexpr float kLetterWidth = 52, kLetterHeight = 44;
constexpr double kFirstScale = 1.2, kWheelStep = 1.04;
constexpr int kStepsBeforeReturning = 8;

struct PlacedLetter {
    const platform::gfx::Image* image;
    float x, y;
};

const GlyphCatalogue& Pen01() {
    static const auto catalogue = [] {
        auto c = std::make_unique<GlyphCatalogue>();
        c->LoadPen01Glyphs(bench::Pen01Folder());
        c->GlyphImageCount();  // every load stored
        return c;
    }();
    return *catalogue;
}

std::vector<PlacedLetter> Page() {
    std::vector<PlacedLetter> letters;
    for (int i = 0; i < kLetters; ++i) {
        const int key = kPen01FirstKey + (i * 7) % kPen01GlyphCount;
        letters.push_back({Pen01().GetGlyphImage(key), float(i % kColumns) * kLetterWidth * 0.85f,
                           float(i / kColumns) * kLetterHeight * 0.85f});
    }
    return letters;
}

// Asks for every letter at `scale` as a paint does, cancelling what the
// last asked; the paint does not wait.
void AskAt(ImageStore& store, const std::vector<PlacedLetter>& page, double scale) {
    store.BeginPaint(kWindow);
    for (const PlacedLetter& letter : page)
        store.Ask(*letter.image, QRectF(letter.x * scale, letter.y * scale, kLetterWidth * scale, kLetterHeight * scale),
                  {});
    store.Settle(Clock::now());
    store.EndPaint();
}

void BM_TimeToExact(benchmark::State& state) {
    platform::gfx::SetJobDrawing(state.range(1) ? std::make_shared<platform::gfx::drawer::DrawerJobs>() : nullptr);
    WorkerPool pool(unsigned(state.range(0)));
    ImageStore store(pool);
    const std::vector<PlacedLetter> page = Page();
    AskAt(store, page, kFirstScale / kWheelStep);
    store.WaitForJobs();
    double scale = kFirstScale;
    int step = 0;
    int64_t withinWait = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        AskAt(store, page, scale);
        store.WaitForJobs();
        const auto took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        withinWait += took <= StorePaint::kPaintWait;
        // Zooms in by wheel steps, then back past the first scale by
        // another factor, so that no scale comes again.
        scale = ++step % kStepsBeforeReturning ? scale * kWheelStep : kFirstScale * (1 + 0.001 * step);
    }
    state.counters["within_wait"] = benchmark::Counter(double(withinWait), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimeToExact)
    ->ArgsProduct({{1, 2, 4, 7, 8}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
