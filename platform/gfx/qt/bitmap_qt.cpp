/*
 * Implements Bitmap on Qt. Create takes zeroed pages from PageBuffer and wraps them in a
 * premultiplied ARGB32 QImage that draws straight into that memory, so Pixels keeps the buffer
 * alongside the image. Surfaces paint into that QImage. EncodePng unpremultiplies each row into
 * the encoder's scanlines and passes them to png::Encode with the image's resolution. SavePng
 * writes those bytes with WriteFileAtomically.
 */
#include <QImage>
#include <algorithm>
#include <limits>

#include "platform/base/file_io.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/png/page_buffer.h"
#include "platform/gfx/png/png_encoder.h"
#include "platform/gfx/qt/bitmap_pixels.h"
#include "platform/gfx/qt/qimage_surface.h"

namespace platform::gfx {

namespace {

constexpr size_t kBytesPerPixel = 4;

// The image's resolution, written when it has one, as Qt's own writer did.
std::optional<png::PixelsPerMeter> ResolutionOf(const QImage& image) {
    // Qt reports an unset resolution as 0 or less. pHYs is left out only when neither axis has
    // one; an axis without one is written as 0.
    if (image.dotsPerMeterX() <= 0 && image.dotsPerMeterY() <= 0) return std::nullopt;
    return png::PixelsPerMeter{uint32_t(std::max(0, image.dotsPerMeterX())), uint32_t(std::max(0, image.dotsPerMeterY()))};
}

}  // namespace

Bitmap::Bitmap(std::unique_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}
Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::Create(int32_t width, int32_t height) {
    // Non-positive sizes are refused before any cast to size_t could turn them into huge counts.
    if (width <= 0 || height <= 0) return nullptr;
    const size_t rowBytes = kBytesPerPixel * size_t(width);
    // Checks that height * rowBytes fits in size_t by dividing, so the check itself cannot wrap.
    if (size_t(height) > std::numeric_limits<size_t>::max() / rowBytes) return nullptr;
    auto pixels = std::make_unique<Pixels>();
    pixels->memory = PageBuffer::Allocate(rowBytes * size_t(height));
    if (!pixels->memory) return nullptr;
    // The stride is exactly 4 bytes a pixel, with no padding. If Qt refuses the image, returning
    // here frees the pages with `pixels`.
    pixels->image = QImage(pixels->memory->Data(), width, height, qsizetype(rowBytes), QImage::Format_ARGB32_Premultiplied);
    if (pixels->image.isNull()) return nullptr;
    return std::unique_ptr<Bitmap>(new Bitmap(std::move(pixels)));
}

int32_t Bitmap::Width() const { return pixels_->image.width(); }
int32_t Bitmap::Height() const { return pixels_->image.height(); }

std::unique_ptr<Surface> Bitmap::CreateSurface(RenderQuality quality) {
    return std::make_unique<QImageSurface>(pixels_->image, quality);
}

uint32_t Bitmap::PixelArgb(int32_t x, int32_t y) const { return pixels_->image.pixel(x, y); }

std::optional<std::vector<uint8_t>> Bitmap::EncodePng() const {
    const QImage& image = pixels_->image;
    auto rows = png::Scanlines::Allocate(uint32_t(image.width()), uint32_t(image.height()));
    if (!rows) return std::nullopt;
    // Each row is read as 32-bit words, the layout of Format_ARGB32_Premultiplied, and
    // unpremultiplied into its scanline, because PNG stores straight alpha.
    for (int y = 0; y < image.height(); ++y)
        png::Unpremultiply({reinterpret_cast<const uint32_t*>(image.constScanLine(y)), size_t(image.width())},
                           rows->Pixels(uint32_t(y)));
    return png::Encode(*rows, ResolutionOf(image));
}

std::optional<std::string> Bitmap::SavePng(const std::filesystem::path& path) const {
    auto png = EncodePng();
    // A string result is a failure message; on success WriteFileAtomically's result is passed on
    // unchanged.
    if (!png) return "the image could not be encoded as PNG";
    return WriteFileAtomically(path, *png);
}

}  // namespace platform::gfx
