// Stand-in glyphs and an ordinary Bezier letter outline draw through the
// raster surface exactly as a plain painter draws their shapes, at the
// largest zooms and export sizes, on square, squashed and stretched
// destinations: the drawing budget never touches an ordinary glyph.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawn_pixels.h"
#include "tests/support/hostile_glyphs.h"
#include "tools/standin_pen/art_files.h"
#include "tools/standin_pen/glyph_art.h"

using namespace platform;
using namespace platform::gfx;

namespace {

constexpr int kWindow = 160;  // the pixels compared, round the destination's middle
const QSize kWindowSize(kWindow, kWindow);

// A destination `width` by `height` pixels whose point at (u, v), in shares
// of its size, lies at the window's middle.
RectF Around(float width, float height, float u, float v) {
    return {kWindow / 2.0f - u * width, kWindow / 2.0f - v * height, width, height};
}

}  // namespace

TEST(StandInDrawing, OrdinaryGlyphsDrawExactlyAsUnboundedAtEverySize) {
    struct Glyph {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Glyph glyphs[] = {
        {"aain_1", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(1))},
        {"egaf_kaf_6", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(194))},
        {"f10_symbol_5", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(4237))},
        {"a Bezier letter outline", hostile_glyphs::BezierLetter().bytes},
        {"an outline stroked with a thin pen", hostile_glyphs::OutlineWithAThinPen().bytes},
    };
    // Heights from a letter on screen up to the exports' limits (a PNG side of
    // 20,000 pixels, an EMF side of 40,000), each with its glyph's own shape, squashed and
    // stretched four times.
    const float heights[] = {160, 1000, 8000, 13001, 20000, 40000};
    const float aspects[] = {1, 4, 0.25f};
    for (const Glyph& g : glyphs) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(image.HasContent()) << g.name << ": " << image.Error();
        const RectD frame = image.GetPicture()->frame;
        const float own = float(frame.Width() / frame.Height());
        // Windows on two points of its outline, so that they hold edges.
        std::vector<std::array<float, 2>> probes;
        const auto& points = image.GetPicture()->shapes.front().path.Points();
        for (size_t i : {points.size() / 3, 2 * points.size() / 3})
            probes.push_back({float((points[i].x - frame.left) / frame.Width()),
                              float((points[i].y - frame.top) / frame.Height())});
        for (float height : heights) {
            for (float aspect : aspects) {
                bool inked = false;
                for (const auto& probe : probes) {
                    const RectF dest = Around(height * own * aspect, height, probe[0], probe[1]);
                    const QImage unbounded = ShapesOnPainter(image, kWindowSize, dest);
                    EXPECT_EQ(ThroughSurface(image, kWindowSize, dest), unbounded)
                        << g.name << " at " << dest.width << " x " << dest.height << ", " << probe[0] << ","
                        << probe[1];
                    inked = inked || unbounded != Transparent(kWindowSize);
                }
                EXPECT_TRUE(inked) << g.name << " at " << height << ", " << aspect << ": no ink compared";
            }
        }
    }
}
