/*
 * Builds device-independent bitmaps from Rgb images byte by byte, and EMF metafiles that draw
 * them, for the bitmap tests. MakeDib writes the info header, any masks and colour table, then the
 * pixel rows packed at the chosen depth; Stretched reads the width and height back out of that
 * header to draw the whole bitmap. Metafile plays the draw records over solid rectangles, such as
 * CellsOf gives for the same image, so that a test can compare the two. PatchedBitmapRecord lets a
 * test change the bitmap record's bytes inside a finished metafile.
 */
#include "tests/support/bitmap_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/emf/dib.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/emf/writer_surface.h"

namespace bitmap_fixtures {

namespace {

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T v) {
    // Copies v's bytes to offset at without any alignment; bytes must already be long enough to
    // hold them.
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

// Each colour once, in the order first met; a pixel's stored value is its colour's index here, so
// an image kept at depth 1 must have at most two colours.
std::vector<uint32_t> PaletteOf(const Rgb& image) {
    std::vector<uint32_t> palette;
    for (uint32_t p : image.pixels)
        if (std::ranges::find(palette, p) == palette.end()) palette.push_back(p);
    return palette;
}

uint32_t Pack(uint32_t rgb, const Storage& s) {
    const uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    // 16-bit with masks is 5-6-5: pure red 0xFF0000 gives 31 << 11 = 0xF800, the red mask; plain
    // 16-bit is 5-5-5 with red at bit 10.
    if (s.depth == 16 && s.bitfields) return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    if (s.depth == 16) return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
    // With masks, 32-bit puts red in the low byte to match the red mask 0x0000FF.
    if (s.depth == 32 && s.bitfields) return b << 16 | g << 8 | r;
    return rgb;
}

void PutPixel(std::vector<uint8_t>& row, int32_t x, uint32_t value, uint16_t depth) {
    switch (depth) {
    // The leftmost pixel takes the high bits: at depth 1 x = 0 is bit 7, at depth 4 an even x is
    // the high nibble; OR works because row starts zeroed.
    case 1: row[x / 8] |= uint8_t(value << (7 - x % 8)); break;
    case 4: row[x / 2] |= uint8_t(value << (x % 2 ? 0 : 4)); break;
    case 8: row[x] = uint8_t(value); break;
    case 16: Put(row, 2 * size_t(x), uint16_t(value)); break;
    // 24-bit pixels are written one byte at a time, low byte first: blue, green, red.
    case 24: row[3 * x] = uint8_t(value), row[3 * x + 1] = uint8_t(value >> 8), row[3 * x + 2] = uint8_t(value >> 16); break;
    default: Put(row, 4 * size_t(x), value);
    }
}

// A reference device of 10 pixels a millimetre: the frame is exactly `side`
// pixels square, so that cells' edges fall on pixels at ten times the side.
emf::WriterSetup ExactSetup(int32_t side) { return {{1000, 1000}, {100, 100}, {}, emf::RectL{0, 0, 10 * side, 10 * side}}; }

}  // namespace

Rgb Checkerboard(uint32_t a, uint32_t b) {
    constexpr int32_t kSide = 8;
    Rgb image{kSide, kSide, {}};
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) image.pixels.push_back((x + y) % 2 ? b : a);
    return image;
}

emf::Dib MakeDib(const Rgb& image, const Storage& s) {
    const bool indexed = s.depth <= 8;
    const std::vector<uint32_t> palette = indexed ? PaletteOf(image) : std::vector<uint32_t>{};
    const std::vector<uint32_t> masks =
        !s.bitfields ? std::vector<uint32_t>{}
        : s.depth == 16 ? std::vector<uint32_t>{0xF800, 0x07E0, 0x001F}
                        : std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000};
    emf::Dib dib;
    // info holds the header, then 4 bytes per mask and per palette entry, masks before colours.
    dib.info.resize(emf::dib::kInfoHeaderSize + 4 * (masks.size() + palette.size()));
    Put(dib.info, 0, emf::dib::kInfoHeaderSize);
    Put(dib.info, 4, image.width);
    // A negative height marks rows stored from the top.
    Put(dib.info, 8, s.topDown ? -image.height : image.height);
    Put(dib.info, 12, uint16_t(1));
    Put(dib.info, 14, s.depth);
    Put(dib.info, 16, s.bitfields ? emf::dib::kBitfields : emf::dib::kRgb);
    // Offset 32 is the colour count; 0 for the direct-colour depths.
    Put(dib.info, 32, uint32_t(palette.size()));
    size_t at = emf::dib::kInfoHeaderSize;
    for (uint32_t m : masks) Put(dib.info, at, m), at += 4;
    for (uint32_t c : palette) Put(dib.info, at, c), at += 4;  // blue, green, red, 0
    // Rows are padded to whole 4-byte words: 8 pixels at depth 1 need 8 bits, so the stride is 4;
    // at depth 24, 192 bits give 24.
    const size_t stride = (size_t(image.width) * s.depth + 31) / 32 * 4;
    for (int32_t i = 0; i < image.height; ++i) {
        // Stored bottom-up, the first row written is the image's last.
        const int32_t y = s.topDown ? i : image.height - 1 - i;
        std::vector<uint8_t> row(stride);
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t rgb = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            // The colour is always found, since the palette was built from these same pixels.
            const uint32_t value = indexed ? uint32_t(std::ranges::find(palette, rgb) - palette.begin()) : Pack(rgb, s);
            PutPixel(row, x, value, s.depth);
        }
        dib.bits.insert(dib.bits.end(), row.begin(), row.end());
    }
    return dib;
}

std::vector<uint8_t> Metafile(const std::vector<emf::Record>& draw, const std::vector<Cell>& under) {
    emf::Writer w(ExactSetup(100));
    w.SetMapMode(emf::kMapText);
    // The null pen leaves the rectangles unoutlined, so only their fill shows.
    w.SelectObject(emf::kStockNullPen);
    for (const Cell& c : under) {
        const uint32_t brush = w.CreateSolidBrush({uint8_t(c.rgb >> 16), uint8_t(c.rgb >> 8), uint8_t(c.rgb)});
        w.SelectObject(brush);
        w.Polygon({{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}});
        // The stock brush is selected first, so the brush deleted next is no longer selected.
        w.SelectObject(emf::kStockWhiteBrush);
        w.DeleteObject(brush);
    }
    // The draw records come after the cells, so they paint over them.
    for (const emf::Record& r : draw) w.Add(r);
    return w.Finish();
}

std::vector<Cell> CellsOf(const Rgb& image, int32_t atX, int32_t atY, int32_t scale) {
    std::vector<Cell> cells;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            cells.push_back({atX + x * scale, atY + y * scale, atX + (x + 1) * scale, atY + (y + 1) * scale,
                             image.pixels[size_t(y) * size_t(image.width) + size_t(x)]});
    return cells;
}

emf::StretchDIBits Stretched(emf::Dib dib, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t rop) {
    int32_t width = 0, height = 0;
    std::memcpy(&width, dib.info.data() + 4, 4);
    // Width and height are read from offsets 4 and 8, where MakeDib wrote them; abs undoes the
    // negative height of a top-down bitmap, so the source is always the whole bitmap.
    std::memcpy(&height, dib.info.data() + 8, 4);
    return {{}, {x, y}, {0, 0}, {width, std::abs(height)}, rop, {cx, cy}, std::move(dib)};
}

std::vector<uint8_t> Exported(const platform::gfx::Image& glyph, int side) {
    emf::Writer writer(ExactSetup(side));
    {
        // The surface lives only in this block, so it is gone before writer.Finish() runs.
        emf::WriterSurface surface(writer);
        surface.SetMapMode(platform::gfx::MapMode::Text);
        glyph.Draw(surface, {0, 0, float(side), float(side)});
    }
    return writer.Finish();
}

std::vector<uint8_t> PatchedBitmapRecord(const emf::Dib& dib, const std::function<void(std::vector<uint8_t>&)>& patch) {
    std::vector<uint8_t> bytes = Metafile({Stretched(dib, 10, 10, 30, 20, emf::rop::kSrcCopy)});
    // The writer's records, the header first, hold the bitmap record.
    size_t at = 0;
    uint32_t type = 0, size = 0;
    // Each record starts with its type and its byte size, so adding size steps to the next; the
    // loop ends at the first StretchDIBits, which Metafile writes from the one draw record.
    for (;; at += size) {
        std::memcpy(&type, &bytes[at], 4), std::memcpy(&size, &bytes[at + 4], 4);
        if (type == uint32_t(emf::RecordType::StretchDIBits)) break;
    }
    std::vector<uint8_t> record(bytes.begin() + ptrdiff_t(at), bytes.begin() + ptrdiff_t(at + size));
    patch(record);
    // The record is copied back over its old place, so patch must leave its length unchanged.
    std::copy(record.begin(), record.end(), bytes.begin() + ptrdiff_t(at));
    return bytes;
}

}  // namespace bitmap_fixtures
