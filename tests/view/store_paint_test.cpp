// The canvas painted as its window paints it, through the image store, with
// glyphs as costly as the test makes them: the thread that paints draws no
// glyph, a zoom shows the glyphs' last drawings scaled until their exact
// ones land, and a paint ends as a plain paint of the same view. The
// letters are discs that overlap, under selection boxes and a guide line.

#include <QImage>

#include <memory>
#include <thread>

#include "platform/gfx/jobs/image_store.h"
#include "platform/gfx/jobs/store_paint.h"
#include "platform/gfx/jobs/store_surface.h"
#include "tests/support/blank_pixels.h"
#include "tests/support/disc_glyph.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/watched_drawers.h"
#include "tests/view/view_fixture.h"

namespace {

using platform::gfx::ImageStore;
using platform::gfx::QImageSurface;
using platform::gfx::StorePaint;
using platform::gfx::StoreSurface;

// A window that paints as the program's does: into one image, its client
// surfaces inside a paint taking their turn among the paint's calls. A
// plain paint draws every glyph on the painting thread instead.
class StoreWindow : public FakeWindow {
public:
    std::unique_ptr<platform::gfx::Surface> GetClientDC() override {
        if (paint) return paint->ClientSurface();
        return std::make_unique<QImageSurface>(image);
    }
    QImage image{1000, 700, QImage::Format_RGB32};
    StorePaint* paint = nullptr;
};

class StorePainted : public ViewTest {
protected:
    void SetUp() override {
        services.images.emplace_back(kDisc, DiscGlyph());
        services.firstLaunchSize = {1000, 700};
        pixels.client = {1000, 700};
        view = std::make_unique<CMyView>(document, services);
        view->AttachWindow(&pixels);
        pixels.view = view.get();
        view->OnInitialUpdate();
        for (float y : {120.0f, 160.0f}) {
            Words().push_back(Piece(5, kDisc));
            for (auto& letter : Words().back()->m_letters) {
                letter->m_x *= 0.8f;
                letter->m_y = y;
            }
        }
        SelectStored(*view, 0);
        AddGuides({120});
        for (int paint = 0; paint < 3; ++paint) PlainPaint();
    }
    void TearDown() override {
        store.reset();
        EXPECT_FALSE(drawers.DrewOn(std::this_thread::get_id())) << "the thread that paints drew a glyph";
    }

    QImage Paint() {
        pixels.image.fill(Qt::white);
        StorePaint paint(*store, pixels.image);
        pixels.paint = &paint;
        view->OnPaint(paint.PaintSurface());
        pixels.paint = nullptr;
        paint.Finish();
        return pixels.image;
    }
    QImage PlainPaint() {
        pixels.image.fill(Qt::white);
        QImageSurface surface(pixels.image);
        view->OnPaint(surface);
        return pixels.image;
    }
    QRegion Land() {
        drawers.LetThrough();
        return store->WaitForJobs();
    }

    static constexpr int kDisc = 7;
    WatchedDrawers drawers;
    platform::gfx::WorkerPool pool{4};
    std::unique_ptr<ImageStore> store = std::make_unique<ImageStore>(pool, drawers.Drawers());
    StoreWindow pixels;
};

// Glyphs held until let through cost the paint only its wait; selection
// boxes and guide lines drawn after them still come over them.
TEST_F(StorePainted, ThePaintLaysImagesOnlyAndEndsAsAPlainPaintOfTheView) {
    Paint();
    EXPECT_GT(drawers.exactStarted.load(), 0);
    EXPECT_FALSE(Land().isEmpty());
    const QImage laid = Paint();
    EXPECT_EQ(LargestDifference(laid, PlainPaint()), 0);
}

TEST_F(StorePainted, AZoomShowsTheLastDrawingsScaledUntilTheExactOnesLand) {
    Paint();
    Land();
    drawers.LetThrough(false);
    view->ZoomIn(1.25f, platform::Point{300, 200});
    const QImage scaled = Paint();
    const QImage exact = PlainPaint();
    EXPECT_EQ(BlankWhereInked(scaled, exact), 0);
    EXPECT_GT(LargestDifference(scaled, exact), 1) << "not yet exact";
    EXPECT_FALSE(Land().isEmpty());
    // To a level: a destination kept in double precision rounds an edge
    // pixel here and there apart from the float one of a plain paint.
    EXPECT_LE(LargestDifference(Paint(), exact), 1);
}

}  // namespace
