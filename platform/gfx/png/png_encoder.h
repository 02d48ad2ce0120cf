#pragma once
// A PNG encoder for 8-bit RGBA images: the rows, unfiltered, compressed as
// one zlib stream by libdeflate, in the chunks png_file.h writes. Measured
// against libspng, zlib's levels and Qt's writer in bench/png_export_bench.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/png/page_buffer.h"
#include "platform/gfx/png/png_file.h"

namespace platform::gfx::png {

// The rows as the file stores them before compression: each row's filter
// type (none) followed by its pixels, 4 bytes each in the order red, green,
// blue, alpha, not premultiplied.
class Scanlines {
public:
    // Nothing when the memory cannot be had.
    static std::optional<Scanlines> Allocate(uint32_t width, uint32_t height);

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    // Row y's pixels, for the caller to fill.
    std::span<uint8_t> Pixels(uint32_t y);
    // Every row with its filter type byte, as compressed.
    std::span<const uint8_t> Bytes() const { return {bytes_->Data(), bytes_->Size()}; }

private:
    Scanlines(uint32_t width, uint32_t height, std::unique_ptr<PageBuffer> bytes);
    size_t RowBytes() const;

    uint32_t width_ = 0, height_ = 0;
    std::unique_ptr<PageBuffer> bytes_;
};

// Writes 32-bit premultiplied pixels (0xAARRGGBB) as the file's: red,
// green, blue and alpha bytes, unpremultiplied with the rounding that
// premultiplying again undoes. `rgba` holds 4 bytes for each pixel.
void Unpremultiply(std::span<const uint32_t> argb, std::span<uint8_t> rgba);

// The PNG file of the rows, with `resolution` when given; nothing when the
// memory for it cannot be had.
std::optional<std::vector<uint8_t>> Encode(const Scanlines& rows, std::optional<PixelsPerMeter> resolution);

}  // namespace platform::gfx::png
