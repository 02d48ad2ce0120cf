#include "export/image_export.h"

#include <cmath>
#include <string>

#include "export/placed_glyphs.h"
#include "glyphs/glyph_set.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/emf/writer_surface.h"
#include "platform/gfx/image.h"

namespace exporter {

namespace {

using platform::gfx::PlacedPicture;

constexpr char16_t kEmfDescription[] = u"Kelvasha3";
constexpr const char* kCancelled = "The export was cancelled.";

// Each glyph's picture and its box mapped from the export box onto the
// image, in drawing order; products are formed before their divisions, in
// single precision. Glyphs without a picture or a finite box are left out.
std::vector<PlacedPicture> PicturesOnImage(const std::vector<PlacedGlyph>& placed, const ExportBox& box, ImageSize size,
                                           const GlyphSet& glyphs) {
    const float spanX = box.Width();
    const float spanY = box.Height();
    std::vector<PlacedPicture> pictures;
    for (const PlacedGlyph& glyph : placed) {
        const platform::gfx::Image* image = glyphs.GetGlyphImage(glyph.key);
        if (!image) continue;
        const platform::RectF rect{(glyph.x - box.left) * size.width / spanX, (glyph.y - box.top) * size.height / spanY,
                                   glyph.width * size.width / spanX, glyph.height * size.height / spanY};
        if (std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.Right()) &&
            std::isfinite(rect.Bottom()))
            pictures.push_back({image, rect});
    }
    return pictures;
}

// The image size of the request, or the message why it has none.
ExportResult<ImageSize> SizeOf(const ImageRequest& request, ImageTarget target) {
    if (auto fault = BoxFault(request.box)) return ExportFailure(*fault);
    int reductions = 0;
    auto size = ExportImageSize(request.box.Width(), request.box.Height(), request.quality, target, &reductions);
    if (!size) return ExportFailure("The image for these letters would be too large to make.");
    if (reductions > kMostReductions)
        return ExportFailure("These letters lie too far apart to be drawn at a readable size in one image. "
                             "Export fewer of them, or move them closer together.");
    return target == ImageTarget::Emf ? *size : WithinPngPixels(*size);
}

}  // namespace

ExportedFile ExportPng(const WordList& words, const ImageRequest& request, ImageTarget target,
                       const GlyphSet& glyphs, const platform::gfx::DrawingControl& control) {
    const auto size = SizeOf(request, target);
    if (!size.ok()) return size.error();
    const ImageSize& image = *size;
    // Truncated toward zero; the limits keep both sides in range and the pixels bounded.
    const auto width = static_cast<int32_t>(image.width);
    const auto height = static_cast<int32_t>(image.height);
    auto bitmap = platform::gfx::Bitmap::Create(width, height);
    if (!bitmap)
        return ExportFailure("An image of " + std::to_string(width) + " by " + std::to_string(height) +
                             " pixels could not be made: there is not enough memory, or a side is under one pixel.");
    // Onto the whole pixels, so that the box's far edges fall inside the bitmap.
    const std::vector<PlacedPicture> pictures = PicturesOnImage(
        PlaceGlyphs(words, request.choice), request.box, ImageSize{float(width), float(height)}, glyphs);
    if (!bitmap->DrawGlyphs(pictures, {.antialias = true, .sourceCopy = false}, control))
        return ExportFailure(kCancelled);
    auto png = bitmap->EncodePng();
    if (!png) return ExportFailure("The image could not be encoded as PNG.");
    return std::move(*png);
}

ExportedFile ExportEmf(const WordList& words, const ImageRequest& request, const GlyphSet& glyphs) {
    const auto size = SizeOf(request, ImageTarget::Emf);
    if (!size.ok()) return size.error();
    platform::gfx::emf::WriterSetup setup;
    setup.description = kEmfDescription;
    platform::gfx::emf::Writer writer(setup);
    {
        platform::gfx::emf::WriterSurface surface(writer);
        surface.SetMapMode(platform::gfx::MapMode::Text);
        surface.SetBkMode(platform::gfx::BkMode::Transparent);
        for (const PlacedPicture& picture : PicturesOnImage(PlaceGlyphs(words, request.choice), request.box, *size, glyphs))
            surface.DrawImage(*picture.image, picture.dest);
    }
    return writer.Finish();
}

}  // namespace exporter
