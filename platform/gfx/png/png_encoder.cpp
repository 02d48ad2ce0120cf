#include "platform/gfx/png/png_encoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <limits>
#include <new>

namespace platform::gfx::png {

namespace {

constexpr size_t kBytesPerPixel = 4;
// Of libdeflate's levels that are fastest on the exports' mostly
// transparent pages, 6 makes the smallest files, smaller than Qt's writer
// made them (bench/png_export_bench).
constexpr int kDeflateLevel = 6;
constexpr uint32_t kOpaque = 255;
// A channel times this over alpha, shifted down 16 bits, is the channel times 255 over alpha.
constexpr uint32_t kUnpremultiplyScale = 0x00FF00FF;
constexpr uint32_t kHalf = 0x8000;

uint8_t Unpremultiplied(uint32_t channel, uint32_t inverseAlpha) {
    return static_cast<uint8_t>((channel * inverseAlpha + kHalf) >> 16);
}

using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

}  // namespace

Scanlines::Scanlines(uint32_t width, uint32_t height, std::unique_ptr<PageBuffer> bytes)
    : width_(width), height_(height), bytes_(std::move(bytes)) {}

size_t Scanlines::RowBytes() const { return 1 + kBytesPerPixel * width_; }

std::optional<Scanlines> Scanlines::Allocate(uint32_t width, uint32_t height) {
    const size_t rowBytes = 1 + kBytesPerPixel * size_t{width};
    if (height > std::numeric_limits<size_t>::max() / rowBytes) return std::nullopt;
    // The pages come zeroed, so every row's filter type is already 0, none:
    // the pixels as they are, which compress best of the filters on mostly
    // transparent pages (README, "The PNG export's encoder").
    auto bytes = PageBuffer::Allocate(rowBytes * height);
    if (!bytes) return std::nullopt;
    return Scanlines(width, height, std::move(bytes));
}

std::span<uint8_t> Scanlines::Pixels(uint32_t y) { return {bytes_->Data() + RowBytes() * y + 1, RowBytes() - 1}; }

void Unpremultiply(std::span<const uint32_t> argb, std::span<uint8_t> rgba) {
    uint8_t* out = rgba.data();
    for (const uint32_t pixel : argb.first(std::min(argb.size(), rgba.size() / kBytesPerPixel))) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == kOpaque) {
            // Most of a page: clear or solid ink, nothing to divide.
            const uint32_t kept = alpha == 0 ? 0 : pixel;
            out[0] = uint8_t(kept >> 16), out[1] = uint8_t(kept >> 8), out[2] = uint8_t(kept), out[3] = uint8_t(alpha);
        } else {
            const uint32_t inverse = kUnpremultiplyScale / alpha;
            out[0] = Unpremultiplied((pixel >> 16) & 0xFF, inverse);
            out[1] = Unpremultiplied((pixel >> 8) & 0xFF, inverse);
            out[2] = Unpremultiplied(pixel & 0xFF, inverse);
            out[3] = uint8_t(alpha);
        }
        out += kBytesPerPixel;
    }
}

std::optional<std::vector<uint8_t>> Encode(const Scanlines& rows, std::optional<PixelsPerMeter> resolution) {
    const Compressor compressor(libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    if (!compressor) return std::nullopt;
    const std::span<const uint8_t> raw = rows.Bytes();
    // The pages of the bound that the stream leaves untouched cost no memory.
    const auto stream = PageBuffer::Allocate(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    if (!stream) return std::nullopt;
    const size_t length =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), stream->Data(), stream->Size());
    if (length == 0) return std::nullopt;
    try {
        return AssembleFile({rows.Width(), rows.Height(), resolution}, {stream->Data(), length});
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace platform::gfx::png
