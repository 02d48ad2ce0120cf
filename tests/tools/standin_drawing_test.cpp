// Stand-in glyphs, an ordinary Bezier letter outline and letters drawn with
// pens draw through the raster surface exactly as a plain painter draws
// their shapes, from a letter on screen to the largest zooms and export
// sizes, on square, squashed and stretched destinations.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <string>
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

// Windows on two points of the glyph's outline, in shares of its frame, so
// that they hold edges.
std::vector<std::array<float, 2>> Probes(const Picture& picture) {
    const RectD frame = picture.frame;
    std::vector<std::array<float, 2>> probes;
    const auto& points = picture.shapes.front().path.Points();
    for (size_t i : {points.size() / 3, 2 * points.size() / 3})
        probes.push_back(
            {float((points[i].x - frame.left) / frame.Width()), float((points[i].y - frame.top) / frame.Height())});
    return probes;
}

// The glyph drawn `height` pixels high and `aspect` times its own shape
// wide, through the surface and by a plain painter, in windows on its
// outline: both are the same, and they hold ink.
void ExpectDrawnExactly(const Image& image, const std::string& name, float height, float aspect) {
    const RectD frame = image.GetPicture()->frame;
    const float width = height * float(frame.Width() / frame.Height()) * aspect;
    bool inked = false;
    for (const auto& probe : Probes(*image.GetPicture())) {
        const RectF dest = Around(width, height, probe[0], probe[1]);
        const QImage unbounded = ShapesOnPainter(image, kWindowSize, dest);
        EXPECT_EQ(ThroughSurface(image, kWindowSize, dest), unbounded)
            << name << " at " << dest.width << " x " << dest.height << ", " << probe[0] << "," << probe[1];
        inked = inked || unbounded != Transparent(kWindowSize);
    }
    EXPECT_TRUE(inked) << name << " at " << height << ", " << aspect << ": no ink compared";
}

}  // namespace

TEST(StandInDrawing, OrdinaryGlyphsDrawExactlyAsUnboundedAtEverySize) {
    // From a letter on screen (48 pixels high) for the centre line; the
    // others from 160, as at 48 the cached paths of a compact picture and a
    // plain painter already differ in a few edge pixels, drawn as they are.
    struct Glyph {
        const char* name;
        std::vector<uint8_t> bytes;
        float leastHeight = 160;
    };
    const Glyph glyphs[] = {
        {"aain_1", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(1))},
        {"egaf_kaf_6", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(194))},
        {"f10_symbol_5", standin_pen::ArtToMetafile(standin_pen::DrawGlyph(4237))},
        {"a Bezier letter outline", hostile_glyphs::BezierLetter().bytes},
        {"an outline stroked with a thin pen", hostile_glyphs::OutlineWithAThinPen().bytes},
        {"a centre line drawn with a round pen", hostile_glyphs::PenDrawnCentreLine().bytes, 48},
    };
    // Heights up to the exports' limits (a PNG side of 20,000 pixels, an EMF
    // side of 40,000), each with its glyph's own shape, squashed and
    // stretched four times.
    const float heights[] = {48, 160, 1000, 8000, 13001, 20000, 40000};
    const float aspects[] = {1, 4, 0.25f};
    for (const Glyph& g : glyphs) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(image.HasContent()) << g.name << ": " << image.Error();
        for (float height : heights)
            for (float aspect : aspects)
                if (height >= g.leastHeight) ExpectDrawnExactly(image, g.name, height, aspect);
    }
}

TEST(StandInDrawing, PenDrawnLettersThatQtDrawsQuicklyDrawExactly) {
    // Letters drawn with pens, held out from those the stroker's charge was
    // fitted on, at the heights at which Qt draws them exactly within about
    // 2.5 times the slowest stand-in glyph's time (drawing_cost_bench's
    // BM_PenDrawnLetter).
    using hostile_glyphs::PenStroke;
    struct Letter {
        PenStroke stroke;
        int curves;
        double penShare;
        std::vector<float> heights;
    };
    const Letter letters[] = {
        {PenStroke::Outline, 12, 0.002, {48, 160, 1000}},
        {PenStroke::Outline, 12, 0.02, {48, 160, 1000}},
        {PenStroke::Outline, 12, 0.15, {1000}},
        {PenStroke::CentreLine, 12, 0.002, {48, 160, 1000}},
        {PenStroke::CentreLine, 12, 0.02, {48, 160, 1000}},
        {PenStroke::CentreLine, 12, 0.15, {160, 1000}},
        {PenStroke::CentreLine, 72, 0.002, {48, 160, 1000}},
        {PenStroke::CentreLine, 72, 0.02, {48, 1000}},
        {PenStroke::CentreLine, 72, 0.15, {1000}},
        {PenStroke::CentreLine, 200, 0.002, {160, 1000}},
        {PenStroke::CentreLine, 200, 0.02, {1000}},
    };
    for (const Letter& letter : letters) {
        const auto glyph = hostile_glyphs::PenDrawnLetter(letter.stroke, letter.curves, letter.penShare);
        const Image image = Image::FromBytes(glyph.bytes, glyph.name);
        ASSERT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
        for (float height : letter.heights) ExpectDrawnExactly(image, glyph.name, height, 1);
    }
}
