// Glyph layers drawn for jobs: what a plain painter draws, over the whole
// ink or a part of a target; stopped at the next check once the job is
// cancelled, from another thread or at any check; past the work bound,
// coarse and the same on every run; and the same pixels from several
// threads drawing the same images at once as from one.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/glyph_layer.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/bitmap_fixtures.h"
#include "tests/support/drawing_families.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/step_clock.h"

using namespace platform;
using namespace platform::gfx;

namespace {

using hostile_glyphs::Glyph;

Glyph CheckerboardBitmap() {
    using namespace bitmap_fixtures;
    return {"a checkerboard bitmap",
            Metafile({Stretched(MakeDib(Checkerboard(kRed, kBlue), {24}), 10, 20, 80, 60, emf::rop::kSrcCopy)})};
}

// One of each kind the drawing takes apart: compact pictures, clips on
// paths (areas intersected, and combined by a path boolean) and on pixels,
// strokes, bitmaps.
std::vector<Glyph> Families() {
    return {hostile_glyphs::BezierLetter(),
            hostile_glyphs::OutlineWithAThinPen(),
            hostile_glyphs::PenDrawnCentreLine(),
            drawing_families::SiblingsUnderEllipses(12),
            drawing_families::FillWithHoles(20),
            drawing_families::EllipseUnderStripes(12),
            hostile_clips::PiecesInSavedStates(40),
            hostile_clips::CombinedStar(11, emf::kRgnOr),
            hostile_clips::ClipMovedAmongPlaces(100, 10),
            hostile_clips::CombinedStar(301, emf::kRgnDiff),
            drawing_families::OpenStrokes(),
            drawing_families::RotatedStrokes(),
            CheckerboardBitmap(),
            hostile_clips::XorEllipseSteps(40, true)};
}

Image Loaded(const Glyph& glyph) {
    Image image = Image::FromBytes(glyph.bytes, glyph.name);
    EXPECT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
    return image;
}

// Hands each shape on moved by (-x, -y) on the canvas.
class MovedCanvas : public ShapeCanvas {
public:
    MovedCanvas(ShapeCanvas& on, QPoint by) : on_(on), by_(by) {}
    void DrawShape(const Shape& shape, const Affine& toCanvas) override {
        Affine moved = toCanvas;
        moved.dx -= by_.x(), moved.dy -= by_.y();
        on_.DrawShape(shape, moved);
    }

private:
    ShapeCanvas& on_;
    QPoint by_;
};

// What a plain painter draws over `area` of a target: the picture's shapes
// handed to one antialiasing painter on a transparent image of that size, as
// the picture gives them, nothing checked.
QImage PlainPainter(const Image& image, const QRect& area, const RectF& dest) {
    QImage target = Transparent(area.size());
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    MovedCanvas moved(canvas, area.topLeft());
    image.GetPicture()->Draw(moved, dest);
    return target;
}

bool Inked(const QImage& image, const QRect& outside) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!outside.contains(x, y) && qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// A destination `side` pixels square a little into a target with room round it.
struct Placed {
    RectF dest;
    QSize target;
};
Placed PlacedAt(float side, float offset) { return {{10 + offset, 12 + offset / 2, side, side}, QSize(int(side) + 24, int(side) + 24)}; }

GlyphLayer Exact(const Image& image, const RectF& dest, const QRect& area, WorkClock& clock, const CancelFlag& cancel = {}) {
    return DrawExactLayer(image, dest, area, {}, cancel, &clock);
}

// How many times the exact drawing of the image over `area` reads its clock:
// at its start and at each of its checks.
int ReadingsOf(const Image& image, const RectF& dest, const QRect& area) {
    StepClock clock = StillClock();
    EXPECT_EQ(Exact(image, dest, area, clock).kind, LayerKind::Exact);
    return clock.Readings();
}

}  // namespace

TEST(GlyphLayer, AnExactLayerHoldsWhatAPlainPainterDrawsThereOverTheWholeTargetItsInkOrAPart) {
    for (const Glyph& glyph : Families()) {
        const Image image = Loaded(glyph);
        for (const auto& [side, offset] : {std::pair{40.0f, 0.0f}, {40.0f, 0.37f}, {160.0f, 0.0f}, {160.0f, 0.37f},
                                           {640.0f, 0.37f}}) {
            SCOPED_TRACE(glyph.name + " at " + std::to_string(side) + " + " + std::to_string(offset));
            const auto [dest, size] = PlacedAt(side, offset);
            const QRect target(QPoint(), size);
            const QRect ink = InkAreaOn(image, dest, target);
            EXPECT_FALSE(Inked(PlainPainter(image, target, dest), ink)) << "ink outside the ink area";
            const QRect part(size.width() / 3, size.height() / 4, size.width() / 2, size.height() / 3);
            for (const QRect& area : {target, ink, part}) {
                StepClock clock = StillClock();
                const GlyphLayer layer = Exact(image, dest, area, clock);
                ASSERT_EQ(layer.kind, LayerKind::Exact);
                EXPECT_EQ(layer.place, QRectF(area));
                EXPECT_TRUE(layer.image == PlainPainter(image, area, dest)) << area.x() << ", " << area.y();
            }
        }
    }
}

TEST(GlyphLayer, ACancelledJobStopsAtItsNextCheckWhereverItIs) {
    // Cancelled as the drawing reads its clock at its start, at its first
    // checks, half way and at the one before its last: it reads it no more,
    // and gives nothing. Among the checks, those between the steps of a clip
    // worked out on pixels.
    for (const Glyph& glyph : {hostile_clips::CombinedStar(301, emf::kRgnDiff), drawing_families::OpenStrokes(),
                               hostile_clips::XorEllipseSteps(40, true)}) {
        const Image image = Loaded(glyph);
        const RectF dest{0, 0, 160, 160};
        const QRect area(0, 0, 160, 160);
        const int readings = ReadingsOf(image, dest, area);
        ASSERT_GT(readings, 4) << glyph.name;
        for (const int at : {1, 2, 3, readings / 2, readings - 1}) {
            CancelFlag cancel;
            StepClock clock(std::chrono::nanoseconds(0), [&](int n) {
                if (n == at) cancel.Cancel();
            });
            const GlyphLayer layer = Exact(image, dest, area, clock, cancel);
            EXPECT_EQ(layer.kind, LayerKind::Cancelled) << glyph.name << " at " << at;
            EXPECT_TRUE(layer.image.isNull()) << glyph.name << " at " << at;
            EXPECT_EQ(clock.Readings(), at) << glyph.name;
        }
    }
}

TEST(GlyphLayer, AJobCancelledFromAnotherThreadStopsAtItsNextCheck) {
    // The drawing waits at its second check for the other thread to cancel it.
    const Image image = Loaded(hostile_clips::CombinedStar(301, emf::kRgnDiff));
    CancelFlag cancel;
    std::atomic<bool> waiting = false;
    std::thread canceller([&] {
        while (!waiting) std::this_thread::yield();
        cancel.Cancel();
    });
    StepClock clock(std::chrono::nanoseconds(0), [&](int n) {
        if (n != 2) return;
        waiting = true;
        while (!cancel.Cancelled()) std::this_thread::yield();
    });
    const GlyphLayer layer = Exact(image, {0, 0, 160, 160}, QRect(0, 0, 160, 160), clock, cancel);
    canceller.join();
    EXPECT_EQ(layer.kind, LayerKind::Cancelled);
    EXPECT_EQ(clock.Readings(), 2);
}

TEST(GlyphLayer, ADrawingPastTheBoundEndsCoarseTheSameOnEveryRun) {
    for (const Glyph& glyph : {hostile_clips::CombinedStar(301, emf::kRgnDiff), drawing_families::OpenStrokes(),
                               hostile_clips::XorEllipseSteps(40, true)}) {
        const Image image = Loaded(glyph);
        const RectF dest{20, 30, 400, 400};
        const QRect area(0, 0, 300, 300);
        const int readings = ReadingsOf(image, dest, area);
        StepClock still = StillClock();
        const CoarseGlyph whole = DrawCoarseGlyph(image, {}, {}, &still);
        ASSERT_FALSE(whole.image.isNull()) << glyph.name;
        // Past the bound at the drawing's last check, half way, and at its
        // first, where its coarse drawing passes it too and is left blank.
        for (const int at : {readings, readings / 2, 2}) {
            SCOPED_TRACE(glyph.name + " past the bound at reading " + std::to_string(at));
            StepClock clock(StepPastTheBoundAt(at)), again(StepPastTheBoundAt(at));
            const GlyphLayer layer = Exact(image, dest, area, clock);
            ASSERT_EQ(layer.kind, LayerKind::Coarse);
            EXPECT_EQ(layer.image, Exact(image, dest, area, again).image);
            EXPECT_EQ(layer.place, CoarsePlace(image, whole, dest));
            const bool coarseWithin = still.Readings() < at;
            EXPECT_EQ(layer.image, coarseWithin ? whole.image : Transparent(whole.image.size()));
            StepClock tileClock(StepPastTheBoundAt(at));
            const GlyphLayer tile = DrawExactTile(image, dest, area, {}, {}, &tileClock);
            EXPECT_TRUE(tile.kind == LayerKind::Coarse && tile.image.isNull()) << "no coarse drawing of its own";
        }
        StepClock within(StepPastTheBoundAt(readings + 1));
        EXPECT_EQ(Exact(image, dest, area, within).kind, LayerKind::Exact) << glyph.name << ": just within the bound";
    }
}

TEST(GlyphLayer, ACoarseDrawingHoldsTheInkWholeAndLiesWhereTheExactOneDoes) {
    const Image image = Loaded(drawing_families::OpenStrokes());
    StepClock still = StillClock();
    const CoarseGlyph coarse = DrawCoarseGlyph(image, {}, {}, &still);
    EXPECT_LE(std::max(coarse.image.width(), coarse.image.height()), 48);
    const RectF dest{-40, 25, 500, 500};
    const QRect target(0, 0, 300, 300);
    const QRectF place = CoarsePlace(image, coarse, dest);
    EXPECT_TRUE(place.adjusted(-4, -4, 4, 4).contains(QRectF(InkAreaOn(image, dest, QRect(-1000, -1000, 3000, 3000)))));
    EXPECT_GT(CountPainted(coarse.image), coarse.image.width() * coarse.image.height() / 20);
    CancelFlag cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(DrawCoarseGlyph(image, {}, cancelled).image.isNull());
    EXPECT_EQ(DrawExactLayer(image, dest, target, {}, cancelled).kind, LayerKind::Cancelled);
}

TEST(GlyphLayer, SeveralThreadsDrawingTheSameImagesAtOnceDrawWhatOneDoes) {
    // Each image drawn at three places and sizes by one thread, on images of
    // its own; then, on images loaded anew, by four threads that take each
    // image together, each at another of the places first, and each
    // unfolding its picture between its drawings.
    const std::vector<Glyph> glyphs = Families();
    constexpr size_t kPlaces = 3, kThreads = 4;
    auto draw = [&](const Image& image, size_t i, size_t place) {
        const float side = std::array{40.0f, 161.5f, 500.0f}[place];
        StepClock still = StillClock();
        return DrawExactLayer(image, {3.25f * float(i), 7, side, side}, QRect(0, 0, int(side) / 2 + 20, int(side)), {},
                              {}, &still)
            .image;
    };
    std::vector<std::array<QImage, kPlaces>> expected(glyphs.size());
    std::vector<size_t> shapes;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Image alone = Loaded(glyphs[i]);
        for (size_t place = 0; place < kPlaces; ++place) expected[i][place] = draw(alone, i, place);
        shapes.push_back(alone.GetPicture()->shapes.size());
    }
    std::vector<Image> shared;
    for (const Glyph& glyph : glyphs) shared.push_back(Loaded(glyph));
    std::vector<std::vector<std::array<QImage, kPlaces>>> drawn(kThreads, expected);
    std::vector<std::vector<size_t>> unfolded(kThreads, std::vector<size_t>(glyphs.size()));
    std::barrier together(kThreads);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < glyphs.size(); ++i) {
                together.arrive_and_wait();
                for (size_t k = 0; k < kPlaces; ++k) {
                    const size_t place = (k + t) % kPlaces;
                    drawn[t][i][place] = draw(shared[i], i, place);
                    if (k == t % kPlaces) unfolded[t][i] = shared[i].GetPicture()->shapes.size();
                }
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t t = 0; t < kThreads; ++t) {
            EXPECT_EQ(unfolded[t][i], shapes[i]) << glyphs[i].name;
            for (size_t place = 0; place < kPlaces; ++place)
                EXPECT_TRUE(drawn[t][i][place] == expected[i][place])
                    << glyphs[i].name << " at place " << place << " on thread " << t;
        }
}
