// Fuzz targets of metafiles: any bytes are read, and whatever is accepted is
// played and drawn, without a crash or an out-of-bounds access. Built twice:
// emf_reader_fuzzer hands the shapes to a canvas that only counts them
// (and a bitmap's pixels);
// emf_draw_fuzzer (KELV_FUZZ_DRAW) draws the image into a small layer as a
// glyph's job draws it, so that the rasteriser's time is fuzzed too, on a
// fake clock that passes the work bound after kMostChecks checks: bounded
// per input.

#include <cstddef>
#include <cstdint>

#include "platform/gfx/emf/reader.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"
#ifdef KELV_FUZZ_DRAW
#include "platform/gfx/qt/glyph_layer.h"
#include "tests/support/step_clock.h"
#endif

namespace {

constexpr int kSide = 64;  // pixels, about a glyph's size on screen

#ifdef KELV_FUZZ_DRAW

constexpr int kMostChecks = 4096;

void Draw(const platform::gfx::Image& image) {
    StepClock clock(platform::gfx::kWorkBound / kMostChecks);
    platform::gfx::DrawExactLayer(image, {0, 0, float(kSide), float(kSide)}, QRect(0, 0, kSide, kSide), {}, {}, &clock);
}

#else

// Counts what a picture would draw, so every shape is visited.
class CountingCanvas : public platform::gfx::ShapeCanvas {
public:
    void DrawShape(const platform::gfx::Shape& shape, const platform::gfx::Affine&) override {
        points += shape.path.Points().size();
        if (shape.bitmap) pixels += shape.bitmap->pixels->argb.size();
    }
    size_t points = 0;
    size_t pixels = 0;
};

void Draw(const platform::gfx::Image& image) {
    CountingCanvas canvas;
    image.GetPicture()->Draw(canvas, {0, 0, float(kSide), float(kSide)});
}

#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = platform::gfx::Image::FromBytes({data, size}, "fuzz");
    if (image.HasContent()) Draw(image);
    return 0;
}
