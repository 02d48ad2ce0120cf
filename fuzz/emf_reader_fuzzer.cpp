// Fuzz target of the metafile reader: any bytes are read, and whatever is
// accepted is played and drawn, without a crash or an out-of-bounds access.

#include <cstddef>
#include <cstdint>

#include "platform/gfx/emf/reader.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"

namespace {

// Counts what a picture would draw, so every shape is visited.
class CountingCanvas : public platform::gfx::ShapeCanvas {
public:
    void DrawShape(const platform::gfx::Shape& shape, const platform::gfx::Affine&) override {
        points += shape.path.Points().size();
    }
    size_t points = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = platform::gfx::Image::FromBytes({data, size}, "fuzz");
    if (const auto* picture = image.GetPicture()) {
        CountingCanvas canvas;
        picture->Draw(canvas, {0, 0, 64, 64});
    }
    return 0;
}
