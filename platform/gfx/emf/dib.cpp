/*
 * Checks and decodes the bitmaps that records carry, and encodes drawn pixels back into one.
 * CheckDib reads the header from the info block, checks dimensions and compression, then the
 * masks, colour table and rows, and fills a DibLayout step by step. DecodeDib and its RowReader
 * rely on that layout and read without checking again, so they must only get a bitmap that
 * CheckDib passed and DibNotDrawnReason let through. BitmapPixelCount runs the same check on any
 * record holding a bitmap to tell its cost. EncodeDib goes the other way, writing a plain 40-byte
 * header and 32-bit rows from the bottom up.
 */
#include "platform/gfx/emf/dib.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <variant>

namespace platform::gfx::emf {

namespace {

// Header sizes: the plain info header, then its versions with masks
// (52, 56) and with colour spaces (108, 124), all starting alike.
constexpr uint32_t kHeaderSizes[] = {dib::kInfoHeaderSize, 52, 56, 108, 124};
// Headers longer than the plain one hold their three masks at this offset, right after the plain
// fields.
constexpr size_t kMasksInHeader = 40;  // where versions past the plain header keep their masks
constexpr size_t kMaskBytes = 12;
constexpr uint32_t kMaxIndexedBits = 8;
// Full alpha with no colour: every decoded pixel gets it, and an index past the colour table
// decodes to just this, opaque black.
constexpr uint32_t kOpaque = 0xFF000000u;

struct DibHeader {
    uint32_t size = 0;
    int32_t width = 0, height = 0;
    uint16_t planes = 0, bitCount = 0;
    uint32_t compression = 0, sizeImage = 0;
    int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
    uint32_t colorsUsed = 0, colorsImportant = 0;
};

// Copies instead of casting, so unaligned offsets are fine; the caller must make sure offset plus
// sizeof(T) lies within the bytes.
template <typename T>
T At(std::span<const uint8_t> bytes, size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Reads offsets 0 to 35, so the info block must hold at least the 40-byte plain header, which
// CheckDib makes sure of before calling.
DibHeader ReadHeader(std::span<const uint8_t> info) {
    DibHeader h;
    h.size = At<uint32_t>(info, 0);
    h.width = At<int32_t>(info, 4), h.height = At<int32_t>(info, 8);
    h.planes = At<uint16_t>(info, 12), h.bitCount = At<uint16_t>(info, 14);
    h.compression = At<uint32_t>(info, 16), h.sizeImage = At<uint32_t>(info, 20);
    h.colorsUsed = At<uint32_t>(info, 32);
    return h;
}

bool KnownHeaderSize(uint32_t size) { return std::ranges::find(kHeaderSizes, size) != std::end(kHeaderSizes); }

bool ValidDepth(uint16_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// A mask is one run of set bits within the pixel; the three do not overlap.
const char* CheckMasks(const std::array<uint32_t, 3>& masks, uint16_t bitCount) {
    // The mask must fit in the pixel's own bits: 16 bits allow up to 0xFFFF, 32 bits any 32-bit
    // value.
    const uint64_t pixelBits = bitCount == 32 ? 0xFFFFFFFFull : (1ull << bitCount) - 1;
    uint32_t seen = 0;
    for (uint32_t m : masks) {
        if (m == 0 || m > pixelBits) return "bitmap colour mask empty or wider than its pixels";
        // Dropping the trailing zeros leaves a run of ones exactly when run + 1 shares no bit with
        // it: 0x03E0 gives 0x1F, and 0x1F & 0x20 is 0; 0x0500 gives 5, and 5 & 6 is 4, so it is
        // refused. m is non-zero here, so the shift is below 32.
        const uint32_t run = m >> std::countr_zero(m);
        if ((run & (run + 1)) != 0) return "bitmap colour mask not one run of bits";
        if (seen & m) return "bitmap colour masks overlap";
        seen |= m;
    }
    return nullptr;
}

// The default masks of uncompressed 16- and 32-bit pixels: 5-5-5 and 8-8-8.
std::array<uint32_t, 3> DefaultMasks(uint16_t bitCount) {
    if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

const char* CheckDimensions(const DibHeader& h) {
    if (h.width <= 0) return "bitmap width not positive";
    // The most negative height is refused because CheckDib negates negative heights, and this one
    // has no positive counterpart.
    if (h.height == 0 || h.height == std::numeric_limits<int32_t>::min()) return "bitmap height zero or out of range";
    if (h.planes != 1) return "bitmap planes not 1";
    if (!ValidDepth(h.bitCount)) return "bitmap bit count not 1, 4, 8, 16, 24 or 32";
    return nullptr;
}

const char* CheckCompression(const DibHeader& h) {
    switch (h.compression) {
    case dib::kRgb: case dib::kJpeg: case dib::kPng: return nullptr;
    case dib::kRle8: return h.bitCount == 8 ? nullptr : "RLE8 bitmap not of 8 bits";
    case dib::kRle4: return h.bitCount == 4 ? nullptr : "RLE4 bitmap not of 4 bits";
    case dib::kBitfields: return h.bitCount == 16 || h.bitCount == 32 ? nullptr : "bit-field bitmap not of 16 or 32 bits";
    default: return "bitmap compression unknown";
    }
}

bool Uncompressed(uint32_t compression) { return compression == dib::kRgb || compression == dib::kBitfields; }

// The masks, where the header has them, and the colour table after them.
const char* CheckTables(const Dib& d, const DibHeader& h, DibLayout& layout) {
    // The table starts after the header, or, for a plain 40-byte header with bit fields, after the
    // 12 mask bytes that follow it: masks at 40 to 52 and the table at 52. A 108-byte header keeps
    // its masks at 40 and its table at 108.
    const std::span<const uint8_t> info(d.info);
    size_t tableAt = h.size;
    layout.masks = DefaultMasks(h.bitCount);
    if (h.compression == dib::kBitfields) {
        const size_t masksAt = h.size == dib::kInfoHeaderSize ? h.size : kMasksInHeader;
        if (h.size == dib::kInfoHeaderSize) tableAt += kMaskBytes;
        if (info.size() < masksAt + kMaskBytes) return "bitmap colour masks outside its info block";
        for (size_t i = 0; i < 3; ++i) layout.masks[i] = At<uint32_t>(info, masksAt + 4 * i);
        if (const char* why = CheckMasks(layout.masks, h.bitCount)) return why;
    }
    // How many entries the pixels can index, such as 16 for 4 bits; 0 for 16, 24 and 32 bits,
    // which index nothing.
    const uint64_t most = h.bitCount <= kMaxIndexedBits ? 1ull << h.bitCount : 0;
    if (most && h.colorsUsed > most) return "bitmap colour table longer than its pixels can index";
    // A colorsUsed of 0 means a full table for indexed depths and no table for the others.
    const uint64_t colors = h.colorsUsed ? h.colorsUsed : most;
    const uint64_t entry = d.usage == kDibPalColors ? 2 : 4;
    // The size is tested before subtracting so it cannot wrap, and the count is divided rather
    // than multiplied so it cannot overflow.
    if (tableAt > info.size() || colors > (info.size() - tableAt) / entry) return "bitmap colour table outside its info block";
    layout.colorTable = tableAt;
    layout.colors = uint32_t(colors);
    return nullptr;
}

const char* CheckBits(const Dib& d, const DibHeader& h, DibLayout& layout) {
    if (h.sizeImage > d.bits.size()) return "bitmap image size larger than its bits";
    if (!Uncompressed(h.compression)) return nullptr;
    // Rows are padded to 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 = 12
    // bytes. Compressed bitmaps return before this and keep a stride of 0.
    layout.stride = (uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    // Dividing avoids overflowing stride times height; height is already made positive and
    // non-zero.
    if (layout.stride > d.bits.size() / uint64_t(layout.height)) return "bitmap rows longer than its bits";
    return nullptr;
}

// ---- decoding ---------------------------------------------------------------

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return kOpaque | r << 16 | g << 8 | b; }

// A masked channel widened or narrowed to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
    // Scales the masked value to 0..255: a 5-bit 31 gives 255, and 16 gives 16 * 255 / 31 = 131.
    // The mask is never 0, whether it comes from the defaults or passed CheckMasks.
    const int shift = std::countr_zero(mask);
    const uint64_t most = uint64_t(mask) >> shift;
    return uint32_t(((pixel & mask) >> shift) * 255 / most);
}

class RowReader {
public:
    RowReader(const Dib& d, const DibLayout& l) : dib_(d), layout_(l) {}

    uint32_t Pixel(const uint8_t* row, int32_t x) const {
        switch (layout_.bitCount) {
        // The top bit of each byte is the leftmost pixel: x = 10 reads byte 1, shifted by 7 - 2 =
        // 5.
        case 1: return Indexed((row[x / 8] >> (7 - x % 8)) & 1);
        // The high nibble holds the even pixel and the low nibble the odd one.
        case 4: return Indexed((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
        case 8: return Indexed(row[x]);
        case 16: return Masked(uint32_t(row[2 * x]) | uint32_t(row[2 * x + 1]) << 8);
        // 24-bit pixels are stored blue, green, red.
        case 24: return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default: {
            uint32_t v;
            std::memcpy(&v, row + 4 * x, 4);
            return Masked(v);
        }
        }
    }

private:
    uint32_t Indexed(uint32_t index) const {
        if (index >= layout_.colors) return kOpaque;
        // Entries are read as 4-byte blue, green, red quads, which matches only bitmaps using RGB
        // colours.
        const uint8_t* entry = dib_.info.data() + layout_.colorTable + 4 * size_t(index);
        return Rgb(entry[2], entry[1], entry[0]);
    }
    uint32_t Masked(uint32_t v) const {
        return Rgb(Channel(v, layout_.masks[0]), Channel(v, layout_.masks[1]), Channel(v, layout_.masks[2]));
    }
    const Dib& dib_;
    const DibLayout& layout_;
};

}  // namespace

const char* CheckDib(const Dib& d, DibLayout& layout) {
    // Cleared first, so every field comes from this bitmap; on a failure, the fields filled before
    // it stay set.
    layout = {};
    // An empty info block with no bits is sound and leaves a zero layout, so PixelCount is 0.
    if (d.info.empty()) return d.bits.empty() ? nullptr : "bitmap bits without a bitmap header";
    if (d.info.size() < dib::kInfoHeaderSize) return "bitmap info block shorter than its header";
    const DibHeader h = ReadHeader(d.info);
    if (!KnownHeaderSize(h.size) || h.size > d.info.size()) return "bitmap header size unknown or past its info block";
    if (const char* why = CheckDimensions(h)) return why;
    if (const char* why = CheckCompression(h)) return why;
    layout.width = h.width;
    // A negative height marks rows stored from the top; its magnitude is the row count.
    layout.height = h.height < 0 ? -h.height : h.height;
    layout.topDown = h.height < 0;
    layout.bitCount = h.bitCount;
    layout.compression = h.compression;
    if (const char* why = CheckTables(d, h, layout)) return why;
    return CheckBits(d, h, layout);
}

uint64_t BitmapPixelCount(const Record& record) {
    return std::visit(
        [](const auto& r) -> uint64_t {
            // Only record types with a dib member count; any other type, or a damaged bitmap,
            // counts 0.
            if constexpr (requires { r.dib; }) {
                DibLayout layout;
                return CheckDib(r.dib, layout) ? 0 : layout.PixelCount();
            }
            return 0;
        },
        record);
}

// Reasons are tested in order: no bitmap, then compression, then palette use.
const char* DibNotDrawnReason(const Dib& d, const DibLayout& layout) {
    if (d.info.empty()) return "the record has no bitmap";
    switch (layout.compression) {
    case dib::kRle8: case dib::kRle4: return "RLE-compressed bitmaps are not drawn";
    case dib::kJpeg: case dib::kPng: return "JPEG- and PNG-compressed bitmaps are not drawn";
    default: break;
    }
    if (d.usage != kDibRgbColors) return "bitmaps coloured through a palette are not drawn";
    return nullptr;
}

BitmapPixels DecodeDib(const Dib& d, const DibLayout& layout, const PixelBox& box) {
    BitmapPixels out{box.Width(), box.Height(), {}};
    out.argb.reserve(size_t(out.width) * size_t(out.height));
    const RowReader reader(d, layout);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        // Output rows run from the top, so bottom-up storage is flipped: with height 100, y = 0
        // reads stored row 99.
        const int32_t stored = layout.topDown ? y : layout.height - 1 - y;
        // Widened to 64 bits before multiplying, so row offsets past 32 bits do not wrap.
        const uint8_t* row = d.bits.data() + uint64_t(stored) * layout.stride;
        for (int32_t x = box.left; x < box.right; ++x) out.argb.push_back(reader.Pixel(row, x));
    }
    return out;
}

Dib EncodeDib(const BitmapPixels& pixels, Color clear) {
    constexpr uint16_t kBits = 32;
    Dib d;
    d.info.resize(dib::kInfoHeaderSize);
    // Compression, resolution and colour-count fields stay zero, that is, uncompressed RGB with no
    // table.
    const uint32_t size = dib::kInfoHeaderSize, sizeImage = uint32_t(pixels.argb.size() * 4);
    const uint16_t planes = 1, bits = kBits;
    std::memcpy(&d.info[0], &size, 4);
    // Width and height are copied as given; a positive height marks bottom-up rows, which is why
    // the loop starts at the last row.
    std::memcpy(&d.info[4], &pixels.width, 4);
    std::memcpy(&d.info[8], &pixels.height, 4);
    std::memcpy(&d.info[12], &planes, 2);
    std::memcpy(&d.info[14], &bits, 2);
    std::memcpy(&d.info[20], &sizeImage, 4);
    d.bits.reserve(sizeImage);
    for (int32_t y = pixels.height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < pixels.width; ++x) {
            const uint32_t p = pixels.argb[size_t(y) * size_t(pixels.width) + size_t(x)];
            const uint32_t a = p >> 24;
            // Divides each channel by alpha, scaled to 255 and capped there: a = 128, c = 64 gives
            // 64 * 255 / 128 = 127.
            auto straight = [a](uint32_t c) { return uint8_t(a ? std::min<uint32_t>(255, c * 255 / a) : 0); };
            // Fully transparent pixels carry no colour to recover, so they take `clear`.
            const bool seen = a != 0;
            d.bits.push_back(seen ? straight(p & 0xFF) : clear.b);
            d.bits.push_back(seen ? straight((p >> 8) & 0xFF) : clear.g);
            d.bits.push_back(seen ? straight((p >> 16) & 0xFF) : clear.r);
            // The fourth byte of each 32-bit pixel is written as zero.
            d.bits.push_back(0);
        }
    }
    return d;
}

}  // namespace platform::gfx::emf
