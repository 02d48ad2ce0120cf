// The bitmap's glyphs drawn as a batch on the workers (glyph_batch.h).

#include "platform/gfx/bitmap.h"
#include "platform/gfx/jobs/glyph_batch.h"
#include "platform/gfx/qt/bitmap_pixels.h"

namespace platform::gfx {

bool Bitmap::DrawGlyphs(std::span<const PlacedPicture> glyphs, RenderQuality quality, const DrawingControl& control) {
    return DrawGlyphBatch(pixels_->image, glyphs, quality, control);
}

}  // namespace platform::gfx
