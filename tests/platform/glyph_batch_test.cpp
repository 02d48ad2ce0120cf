// Glyphs drawn as a batch on the workers: the pixels of drawing them one
// after another, progress up to all, a coarse layer laid and named, the
// layers drawn ahead of the next one capped, and Cancel.

#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/jobs/glyph_batch.h"
#include "platform/gfx/jobs/worker_pool.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/inked_glyph.h"

using namespace platform;
using namespace platform::gfx;
namespace emf = platform::gfx::emf;

namespace {

constexpr RenderQuality kSmooth{.antialias = true, .sourceCopy = false};
constexpr QSize kTarget{240, 240};

Image Loaded(const hostile_glyphs::Glyph& glyph) { return Image::FromBytes(glyph.bytes, glyph.name); }

// A disc of one colour in a ring of another: two shapes that overlap.
Image Ring(Color fill, Color pen) {
    emf::Writer w = hostile_glyphs::FramedWriter(100, 100);
    w.SelectObject(w.CreatePen(emf::pen::kSolid, 12, pen));
    w.SelectObject(w.CreateSolidBrush(fill));
    w.Ellipse({10, 10, 90, 90});
    return Image::FromBytes(w.Finish(), "ring");
}

// Letters and coloured rings, 24 of them in a row at places that are not
// whole pixels: overlapping one another and the target's edges, or apart.
struct Glyphs {
    std::vector<Image> images;
    std::vector<PlacedPicture> placed;

    explicit Glyphs(bool apart) {
        images.push_back(Loaded(hostile_glyphs::BezierLetter()));
        images.push_back(Ring({200, 30, 30}, {20, 40, 220}));
        images.push_back(Loaded(hostile_glyphs::OutlineWithAThinPen()));
        images.push_back(Ring({240, 200, 20}, {10, 160, 60}));
        images.push_back(Loaded(hostile_glyphs::PenDrawnCentreLine()));
        const float step = apart ? 40.5f : 11.3f, side = apart ? 30.2f : 50.6f;
        for (int i = 0; i < 24; ++i) {
            const float x = apart ? 5.25f + step * float(i % 6) : -20.5f + step * float(i);
            const float y = apart ? 3.5f + 55 * float(i / 6) : -10.25f + 7.7f * float(i % 5);
            placed.push_back({&images[size_t(i) % images.size()], {x, y, side, side * 1.6f}});
        }
    }
};

QImage Filled(QColor colour, QSize size = kTarget) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage OneAfterAnother(QImage target, const std::vector<PlacedPicture>& placed) {
    QImageSurface surface(target, kSmooth);
    for (const PlacedPicture& glyph : placed) surface.DrawImage(*glyph.image, glyph.dest);
    return target;
}

// A glyph's layer is drawn on transparent pixels and laid over the target:
// where nothing lies below it that is exactly its drawing; over other ink,
// its edges round once more, by at most a level of 255.
TEST(GlyphBatch, LaysThePixelsOfDrawingTheGlyphsOneAfterAnother) {
    struct Case {
        const char* what;
        bool apart;
        QColor ground;
        int mostDifference;
    };
    const Case cases[] = {
        {"glyphs apart", true, Qt::transparent, 0},
        {"overlapping glyphs", false, Qt::transparent, 1},
        {"overlapping glyphs on white", false, Qt::white, 1},
    };
    for (const Case& c : cases) {
        const Glyphs glyphs(c.apart);
        QImage batch = Filled(c.ground);
        ASSERT_TRUE(DrawGlyphBatch(batch, glyphs.placed, kSmooth)) << c.what;
        EXPECT_LE(LargestDifference(batch, OneAfterAnother(Filled(c.ground), glyphs.placed)), c.mostDifference)
            << c.what;
    }
}

// The drawer of every layer but that of `coarse`, whose layer ends coarse.
LayerDrawer CoarseFor(const Image* coarse) {
    return [coarse](const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                    const CancelFlag& cancel) {
        if (&image != coarse) return DrawExactLayer(image, dest, area, quality, cancel);
        const CoarseGlyph drawn = DrawCoarseGlyph(image, quality, cancel);
        return GlyphLayer{LayerKind::Coarse, drawn.image, CoarsePlace(image, drawn, dest)};
    };
}

TEST(GlyphBatch, ReportsProgressUpToAllAndLaysAndNamesACoarseGlyph) {
    const Glyphs glyphs(false);
    const Image coarse = InkedGlyph();  // named "inked"
    std::vector<PlacedPicture> placed = glyphs.placed;
    placed.push_back({&coarse, {200, 80, 30, 30}});
    std::vector<std::pair<size_t, size_t>> reports;
    const DrawingControl control{.progress = [&](size_t done, size_t all) { reports.push_back({done, all}); }};
    const CoarserNotes notes;
    QImage target = Filled(Qt::transparent);
    ASSERT_TRUE(DrawGlyphBatch(target, placed, kSmooth, control, {.draw = CoarseFor(&coarse)}));

    EXPECT_EQ(notes.Sources(), std::vector<std::string>{"inked"});
    EXPECT_EQ(qAlpha(target.pixel(215, 95)), 255);  // inside the coarse glyph's place
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(placed.size(), placed.size()));
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_LE(reports[i - 1].first, reports[i].first);
}

// Draws the first glyph's layer only once the batch is cancelled (or
// after some seconds), the rest at once; counts the drawings begun.
struct FirstWaitsForCancel {
    const Image* first = nullptr;
    std::atomic<size_t> begun{0};

    LayerDrawer Drawer() {
        return [this](const Image& image, const RectF&, const QRect& area, RenderQuality, const CancelFlag& cancel) {
            ++begun;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (&image == first && !cancel.Cancelled() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return GlyphLayer{LayerKind::Exact, Filled(Qt::black).copy(0, 0, area.width(), area.height()),
                              QRectF(area)};
        };
    }
};

// Waits until every worker has finished the jobs it took before: each
// takes one that waits for all the others.
void DrainPool() {
    struct Gate {
        std::mutex mutex;
        std::condition_variable passed;
        unsigned waiting = WorkerPool::Shared().Threads();
    };
    const auto gate = std::make_shared<Gate>();
    for (unsigned i = 0; i < WorkerPool::Shared().Threads(); ++i)
        WorkerPool::Shared().Post([gate] {
            std::unique_lock lock(gate->mutex);
            if (--gate->waiting == 0) gate->passed.notify_all();
            gate->passed.wait(lock, [&] { return gate->waiting == 0; });
        });
    std::unique_lock lock(gate->mutex);
    gate->passed.wait(lock, [&] { return gate->waiting == 0; });
}

TEST(GlyphBatch, DrawsAheadOfTheNextLayerOnlyWithinItsCaps) {
    struct Case {
        const char* what;
        size_t glyphsAhead;
        double pixelsAhead;
        size_t drawn;  // while the first glyph is drawn
    };
    constexpr size_t kSteadyReports = 5, kMostReports = 250;
    constexpr RectF kDest{10, 10, 96, 96};
    const Image square = Loaded(hostile_glyphs::FilledSquare());
    const QRect layer = InkAreaOn(square, kDest, QRect(QPoint(), kTarget));
    const double kArea = double(layer.width()) * double(layer.height());  // of each glyph's layer
    const Case cases[] = {
        {"five glyphs", 5, kPixelsAhead, 5},
        {"three layers' pixels", 100, 3 * kArea, 3},
        {"fewer pixels than the next layer's", 100, kArea / 2, 1},
    };
    for (const Case& c : cases) {
        const Image first = Loaded(hostile_glyphs::FilledSquare());
        std::vector<PlacedPicture> placed(40, {&square, kDest});
        placed[0].image = &first;
        FirstWaitsForCancel drawer{&first};
        CancelFlag cancel;
        // Cancels once the drawings ahead have reached the cap and stayed
        // there for a few reports, or after some seconds of reports.
        size_t reports = 0, steady = 0, seen = 0;
        const auto report = [&](size_t, size_t) {
            steady = drawer.begun == seen ? steady + 1 : 0;
            seen = drawer.begun;
            if ((seen >= c.drawn && steady >= kSteadyReports) || ++reports == kMostReports) cancel.Cancel();
        };
        QImage target = Filled(Qt::transparent);
        EXPECT_FALSE(DrawGlyphBatch(target, placed, kSmooth, {.progress = report, .cancel = &cancel},
                                    {.draw = drawer.Drawer(), .glyphsAhead = c.glyphsAhead, .pixelsAhead = c.pixelsAhead}))
            << c.what;
        DrainPool();
        EXPECT_EQ(drawer.begun, c.drawn) << c.what;
        EXPECT_EQ(CountPainted(target), 0) << c.what;
    }
}

}  // namespace
