// The reduced image a glyph keeps past its drawing budget is laid down again
// only where it was drawn: a glyph scrolled or grown by a pixel, or drawn
// by a surface of another quality, is drawn anew.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gfx/draw_cost.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

const QSize kWindow(160, 160);

QImage Drawn(const Image& image, const RectF& dest, RenderQuality quality) {
    QImage target = Transparent(kWindow);
    QImageSurface surface(target, quality);
    surface.DrawImage(image, dest);
    return target;
}

}  // namespace

TEST(KeptReducedImage, IsLaidDownOnlyWhereAndHowItWasDrawn) {
    // Thin triangles on a destination far larger than the window, past
    // their budget: the part shown is the window, whatever the scroll.
    const Image image = Image::FromBytes(hostile_glyphs::ThinTriangles(64, 1).bytes, "triangles");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    const RectF first{-1000, -1000, 4000, 4000};
    ASSERT_FALSE(DrawsAsItIs(*image.GetPicture(), first));
    const RenderQuality smooth{.antialias = true}, plain{.antialias = false};
    const struct {
        const char* name;
        RectF dest;
        RenderQuality quality;
    } elsewhere[] = {
        {"scrolled a pixel across", {-1001, -1000, 4000, 4000}, smooth},
        {"scrolled a pixel down", {-1000, -999, 4000, 4000}, smooth},
        {"a quarter pixel over", {-1000.25f, -1000, 4000, 4000}, smooth},
        {"a pixel wider", {-1000, -1000, 4001, 4000}, smooth},
        {"drawn without smoothing", first, plain},
        {"drawn copying its pixels", first, {.antialias = true, .sourceCopy = true}},
    };
    const ImageCache& cache = ImageCacheOf(image);
    for (const auto& e : elsewhere) {
        cache.DropReduced();
        Drawn(image, first, smooth);
        const QImage afterFirst = Drawn(image, e.dest, e.quality);
        cache.DropReduced();
        const QImage fresh = Drawn(image, e.dest, e.quality);
        ASSERT_GT(CountPainted(fresh), 0) << e.name;
        EXPECT_EQ(afterFirst, fresh) << e.name;
    }
}
