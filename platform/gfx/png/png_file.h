#pragma once
// The chunks of a PNG file of 8-bit RGBA pixels: the signature, the header,
// the resolution when one is given, the compressed rows in IDAT chunks and
// the end.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::gfx::png {

struct PixelsPerMeter {
    uint32_t x = 0, y = 0;
};

struct Header {
    uint32_t width = 0, height = 0;
    std::optional<PixelsPerMeter> resolution;  // written as pHYs when given
};

// The file whose image data is `zlibStream`: the filtered rows compressed as
// one zlib stream.
std::vector<uint8_t> AssembleFile(const Header& header, std::span<const uint8_t> zlibStream);

}  // namespace platform::gfx::png
