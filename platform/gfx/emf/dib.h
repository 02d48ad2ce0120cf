#pragma once
// The device-independent bitmaps of bitmap records. A bitmap is checked
// whole before any pixel is read: its header's size, dimensions, planes,
// depth and compression, its colour masks and colour table against the
// info block that holds them, and the rows its dimensions need against its
// bits. Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits decode; those
// compressed (RLE, JPEG, PNG) or with palette indexes for colours are well
// formed but not drawn.

#include <array>
#include <cstdint>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx::emf {

// Compression values of the bitmap header.
namespace dib {
inline constexpr uint32_t kRgb = 0;
inline constexpr uint32_t kRle8 = 1;
inline constexpr uint32_t kRle4 = 2;
inline constexpr uint32_t kBitfields = 3;
inline constexpr uint32_t kJpeg = 4;
inline constexpr uint32_t kPng = 5;
inline constexpr uint32_t kInfoHeaderSize = 40;  // the header every decoded bitmap starts with
}  // namespace dib

// What the checks found: enough to decode the pixels without looking again.
struct DibLayout {
    int32_t width = 0, height = 0;  // both positive
    bool topDown = false;           // rows stored from the top (a negative height)
    uint16_t bitCount = 0;
    uint32_t compression = dib::kRgb;
    std::array<uint32_t, 3> masks{};  // red, green, blue of 16- and 32-bit pixels
    size_t colorTable = 0;            // offset in the info block
    uint32_t colors = 0;              // entries of the colour table
    uint64_t stride = 0;              // bytes of a row of bits

    uint64_t PixelCount() const { return uint64_t(width) * uint64_t(height); }
};

// Checks the bitmap; nullptr when it is sound, else why it is damaged. A
// bitmap without an info block (and bits) is sound and has no pixels.
const char* CheckDib(const Dib& dib, DibLayout& layout);

// How many pixels the record's bitmap holds: what decoding it costs.
uint64_t BitmapPixelCount(const Record& record);

// Why a sound bitmap is not drawn; nullptr when it is.
const char* DibNotDrawnReason(const Dib& dib, const DibLayout& layout);

// Columns and rows of a bitmap, counted from its top-left pixel.
struct PixelBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

// The pixels of `box` (within the bitmap) of a checked, drawable bitmap,
// opaque; an index past the colour table gives black.
BitmapPixels DecodeDib(const Dib& dib, const DibLayout& layout, const PixelBox& box);

// A 32-bit bitmap from the top down, stored the way every reader takes it:
// rows from the bottom up. Transparent pixels are stored as `clear`.
Dib EncodeDib(const BitmapPixels& pixels, Color clear);

}  // namespace platform::gfx::emf
