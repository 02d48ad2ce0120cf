// Bitmap records: every depth drawn beside the same picture made of
// rectangles, their placement, the raster operations, the checks that
// refuse lying bitmaps, stretches to a point and far past the frame, and
// the EMF export.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "platform/gfx/emf/dib.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/emf/record_codec.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/bitmap_fixtures.h"

using namespace platform;
using namespace platform::gfx;
using namespace bitmap_fixtures;

namespace {

constexpr int kSide = 1000;  // pixels the 100-unit frame is drawn on: ten a unit

// Parses the bytes as an image named "bitmap" and renders it on a side-by-side bitmap; a parse
// failure is reported with the image's error text.
std::unique_ptr<Bitmap> Drawn(const std::vector<uint8_t>& bytes, int side = kSide) {
    const Image image = Image::FromBytes(bytes, "bitmap");
    EXPECT_TRUE(image.HasContent()) << image.Error();
    return Render(image, side, side);
}

// The first pixel where the two differ, or "" when none does.
std::string FirstDifference(const Bitmap& a, const Bitmap& b) {
    // Scans row by row over a's size, so b must be at least as large; the first differing pixel is
    // reported as its coordinates and both ARGB values in decimal.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelArgb(x, y) != b.PixelArgb(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.PixelArgb(x, y)) +
                       " != " + std::to_string(b.PixelArgb(x, y));
    return "";
}

// Colours at channel values 0 and 255, stepping through the image.
Rgb Stripes(int32_t width, int32_t height, int colours) {
    constexpr uint32_t kColours[] = {kRed, kBlue, kBlack, kWhite, 0x00FF00, 0xFFFF00};
    Rgb image{width, height, {}};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) image.pixels.push_back(kColours[(x + 2 * y) % colours]);
    return image;
}

// Writes the object bytes of v at the offset in host byte order; the tests use it to overwrite
// header fields and pixels in place.
template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T v) {
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

}  // namespace

// A storage is given as depth, then bit fields, then top-down; 1-bit gets two colours, every other
// depth six. Each image is stretched from (10, 10) at ten units a pixel and must match, pixel for
// pixel, the same picture drawn as cells of ink at that scale.
TEST(BitmapDepths, EachDepthDrawsAsTheSameRectangles) {
    const struct {
        Storage storage;
        int colours;
    } cases[] = {{{1}, 2},           {{4}, 6},          {{8}, 6},         {{16}, 6},        {{16, true}, 6},
                 {{24}, 6},          {{32}, 6},         {{32, true}, 6},  {{1, false, true}, 2}, {{8, false, true}, 6},
                 {{16, true, true}, 6}, {{24, false, true}, 6}, {{32, true, true}, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.storage.depth) + (c.storage.bitfields ? " bit fields" : "") +
                     (c.storage.topDown ? " top-down" : " bottom-up"));
        // An odd width, so rows of every depth are padded.
        for (const Rgb& image : {Checkerboard(kRed, c.colours == 2 ? kBlack : kBlue), Stripes(5, 3, c.colours)}) {
            const auto dib = MakeDib(image, c.storage);
            const auto bitmap =
                Drawn(Metafile({Stretched(dib, 10, 10, 10 * image.width, 10 * image.height, emf::rop::kSrcCopy)}));
            EXPECT_EQ(FirstDifference(*bitmap, *Drawn(Metafile({}, CellsOf(image, 10, 10, 10)))), "");
        }
    }
}

TEST(BitmapDepths, EveryColourMaskWidensOrNarrowsItsChannelToEightBits) {
    // A channel of n bits maps its value v to v * 255 / (2^n - 1), rounded down.
    const struct {
        const char* name;
        uint16_t depth;
        uint32_t red, green, blue;
        uint32_t pixel, rgb;
    } cases[] = {
        {"5-6-5, white", 16, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0xFFFFFF},
        {"5-6-5, halves", 16, 0xF800, 0x07E0, 0x001F, 0x8410, 0x838183},
        {"8-8-8", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x123456},
        {"8-8-8, red lowest", 32, 0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x563412},
        {"10-10-10, white", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0x3FFFFFFF, 0xFFFFFF},
        {"10-10-10, half a red, all of a green", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0x200FFC00, 0x7FFF00},
        {"30-1-1, white", 32, 0xFFFFFFFC, 0x2, 0x1, 0xFFFFFFFF, 0xFFFFFF},
        {"30-1-1, half a red", 32, 0xFFFFFFFC, 0x2, 0x1, 0x80000000, 0x7F0000},
        {"30-1-1, green and blue", 32, 0xFFFFFFFC, 0x2, 0x1, 0x3, 0x00FFFF},
    };
    // Traced for 5-6-5 halves: 0x8410 holds red 16, green 32 and blue 16, giving 16 * 255 / 31 =
    // 131 (0x83) and 32 * 255 / 63 = 129 (0x81), so 0x838183. For 30-1-1 half a red, 2^29 * 255 /
    // (2^30 - 1) rounds down to 127 (0x7F), a product wider than 32 bits.
    for (const auto& c : cases) {
        // A black checkerboard stored with bit fields; the masks go at info offsets 40, 44 and 48
        // and only the first stored pixel is overwritten.
        emf::Dib dib = MakeDib(Checkerboard(kBlack, kBlack), {c.depth, true});
        Put(dib.info, 40, c.red), Put(dib.info, 44, c.green), Put(dib.info, 48, c.blue);
        if (c.depth == 16)
            Put(dib.bits, 0, uint16_t(c.pixel));
        else
            Put(dib.bits, 0, c.pixel);
        emf::DibLayout layout;
        ASSERT_EQ(emf::CheckDib(dib, layout), nullptr) << c.name;
        // The first pixel stored is the bottom-left one.
        const BitmapPixels pixels = emf::DecodeDib(dib, layout, {0, 7, 1, 8});
        ASSERT_EQ(pixels.argb.size(), 1u) << c.name;
        // The decoded pixel is expected opaque in every case, even where the masks cover all 32
        // bits.
        EXPECT_EQ(pixels.argb[0], 0xFF000000u | c.rgb) << c.name << ": " << std::hex << pixels.argb[0];
    }
}

// Six records that each draw the same 3-by-2 part of a striped image must match that part drawn as
// cells: at ten units a pixel for stretched records, at one where the destination is 3 by 2 units.
TEST(BitmapPlacement, SourceRectanglesMirrorsAndEveryRecordKind) {
    const Rgb image = Stripes(5, 3, 6);
    const emf::Dib bottomUp = MakeDib(image, {24}), topDown = MakeDib(image, {24, false, true});
    // Columns 1..4 and rows 1..2 from the top: counted from the bottom in a
    // bottom-up bitmap.
    Rgb part{3, 2, {}};
    // The part is columns 1 to 3 and rows 1 to 2 of the image, taken in top-down order.
    for (int32_t y = 1; y < 3; ++y)
        for (int32_t x = 1; x < 4; ++x) part.pixels.push_back(image.pixels[size_t(y * 5 + x)]);
    // A destination at x 40 with width -30 covers 10 to 40 flipped left to right, so the mirrored
    // case expects each row of the part reversed.
    Rgb mirrored = part;
    for (int32_t y = 0; y < 2; ++y) std::reverse(mirrored.pixels.begin() + y * 3, mirrored.pixels.begin() + y * 3 + 3);
    // Draws source pixels from (1, ySrc), 3 by 2, into x to x + cx and y 10 to 30. A bottom-up
    // source uses ySrc 0 and a top-down one 1 for the same rows, since bottom-up source y counts
    // from the last row: rows 1 and 2 of three from the top are rows 0 and 1 from the bottom.
    const auto stretchedPart = [&](const emf::Dib& dib, int32_t ySrc, int32_t x, int32_t cx) {
        auto r = Stretched(dib, x, 10, cx, 20, emf::rop::kSrcCopy);
        r.src = {1, ySrc}, r.srcSize = {3, 2};
        return r;
    };
    emf::BitBlt blt;
    blt.dest = {10, 10}, blt.destSize = {3, 2}, blt.src = {1, 1}, blt.dib = topDown;
    blt.srcXform = {1, 0, 0, 1, 0, 0};
    emf::StretchBlt stretchBlt;
    stretchBlt.dest = {10, 10}, stretchBlt.destSize = {30, 20}, stretchBlt.src = {2, 2}, stretchBlt.srcSize = {6, 4};
    // The source's transform halves coordinates, so source (2, 2) sized 6 by 4 picks pixels (1, 1)
    // sized 3 by 2, stretched over 30 by 20 units: ten units a pixel.
    stretchBlt.srcXform = {0.5f, 0, 0, 0.5f, 0, 0}, stretchBlt.dib = bottomUp;
    emf::SetDIBitsToDevice set;
    // Source (1, 0) of the bottom-up bitmap gives the same part as ySrc 0 above, drawn unstretched
    // at one unit a pixel.
    set.dest = {10, 10}, set.src = {1, 0}, set.srcSize = {3, 2}, set.scans = 3, set.dib = bottomUp;
    const struct {
        const char* name;
        emf::Record record;
        Rgb expected;
        int32_t scale;
    } cases[] = {
        {"stretched part, bottom-up", stretchedPart(bottomUp, 0, 10, 30), part, 10},
        {"stretched part, top-down", stretchedPart(topDown, 1, 10, 30), part, 10},
        {"mirrored", stretchedPart(bottomUp, 0, 40, -30), mirrored, 10},
        {"BitBlt", blt, part, 1},
        {"StretchBlt through the source's transform", stretchBlt, part, 10},
        {"SetDIBitsToDevice", set, part, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstDifference(*Drawn(Metafile({c.record})), *Drawn(Metafile({}, CellsOf(c.expected, 10, 10, c.scale)))), "");
    }
}

TEST(BitmapRasterOps, CopyAndMaskOverInkAndOverTransparency) {
    // A bitmap of black, white, red and blue over cells of black, white and
    // red ink and a transparent row, each source pixel over one of each.
    const Rgb source{4, 1, {kBlack, kWhite, kRed, kBlue}};
    const std::vector<uint32_t> inks = {kBlack, kWhite, kRed};
    std::vector<Cell> under;
    // Ink i spans x 10 to 50 and the i-th 10-unit row from y 10, so rows 0 to 2 lie over black,
    // white and red and row 3, y 40 to 50, stays transparent.
    for (size_t i = 0; i < inks.size(); ++i) under.push_back({10, int32_t(10 + 10 * i), 50, int32_t(20 + 10 * i), inks[i]});
    constexpr uint32_t kNone = 0xFFFFFFFFu;  // transparent
    // Bitwise results on 24-bit RGB; the NOT is masked to 24 bits, and any op not named, here only
    // SrcInvert, is XOR.
    const auto bitwise = [](uint32_t rop, uint32_t s, uint32_t d) {
        switch (rop) {
        case emf::rop::kSrcCopy: return s;
        case emf::rop::kNotSrcCopy: return ~s & 0xFFFFFF;
        case emf::rop::kSrcAnd: return s & d;
        case emf::rop::kSrcPaint: return s | d;
        default: return s ^ d;
        }
    };
    // Over transparency: the source, except pixels that leave the destination.
    const auto overNothing = [](uint32_t rop, uint32_t s) {
        if (rop == emf::rop::kNotSrcCopy) return ~s & 0xFFFFFF;
        // AND with white, or OR and XOR with black, leave the destination as it was, so over
        // transparency nothing is drawn there.
        if (rop == emf::rop::kSrcAnd && s == kWhite) return kNone;
        if ((rop == emf::rop::kSrcPaint || rop == emf::rop::kSrcInvert) && s == kBlack) return kNone;
        return s;
    };
    for (uint32_t rop : {emf::rop::kSrcCopy, emf::rop::kNotSrcCopy, emf::rop::kSrcAnd, emf::rop::kSrcPaint,
                         emf::rop::kSrcInvert}) {
        SCOPED_TRACE(rop);
        const auto bitmap = Drawn(Metafile({Stretched(MakeDib(source, {24}), 10, 10, 40, 40, rop)}, under));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const uint32_t s = source.pixels[size_t(col)];
                const uint32_t want = row < 3 ? bitwise(rop, s, inks[size_t(row)]) : overNothing(rop, s);
                // Pixel (150 + 100 col, 150 + 100 row) is the centre of the 10-unit cell where
                // source column col meets ink row row.
                const uint32_t got = bitmap->PixelArgb(150 + 100 * col, 150 + 100 * row);
                // A transparent result must read as 0; every other one is opaque.
                EXPECT_EQ(got, want == kNone ? 0u : 0xFF000000u | want) << row << "," << col;
            }
        }
    }
}

// A blue solid brush is selected, then a BitBlt with no bitmap covers 10 to 50 each way, over red
// ink in its top half.
TEST(BitmapRasterOps, OpsWithoutASourcePaintTheBrushBlackWhiteOrInvert) {
    const std::vector<Cell> under = {{10, 10, 50, 30, kRed}};  // the top half of the destination
    const emf::CreateBrushIndirect brush{1, emf::kBrushSolid, 0x00FF0000 /* blue */, 0};
    const struct {
        uint32_t rop;
        uint32_t overRed, overNothing;  // 0: transparent
    } cases[] = {
        {emf::rop::kPatCopy, 0xFF0000FF, 0xFF0000FF},   {emf::rop::kBlackness, 0xFF000000, 0xFF000000},
        {emf::rop::kWhiteness, 0xFFFFFFFF, 0xFFFFFFFF}, {emf::rop::kDstInvert, 0xFF00FFFF, 0xFFFFFFFF},
        {emf::rop::kPatInvert, 0xFFFF00FF, 0xFF0000FF},
    };
    // DstInvert turns red 0xFF0000 into 0x00FFFF and bare canvas into white; PatInvert XORs the
    // blue brush with red to magenta and leaves plain blue where nothing was drawn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rop);
        emf::BitBlt blt;
        blt.dest = {10, 10}, blt.destSize = {40, 40}, blt.rop = c.rop;
        const auto bitmap = Drawn(Metafile({brush, emf::SelectObject{1}, blt}, under));
        // (300, 200) is inside the red; (300, 400) is in the destination's bare lower half, and
        // (600, 400) lies outside the destination, so it must stay transparent.
        EXPECT_EQ(bitmap->PixelArgb(300, 200), c.overRed);
        EXPECT_EQ(bitmap->PixelArgb(300, 400), c.overNothing);
        EXPECT_EQ(bitmap->PixelArgb(600, 400), 0u);
    }
}

namespace {

// Fields of a StretchDIBits record (PatchedBitmapRecord) as offsets in it.
constexpr size_t kOffInfo = 48, kInfoSize = 52, kOffBits = 56, kBitsSize = 60;
constexpr size_t kInfoAt = 80;  // the bitmap header's fields follow

}  // namespace

// Each case overwrites one field of a valid 3-by-2 8-bit StretchDIBits record, and reading must
// fail with a message containing the case's fragment. header() writes at a bitmap header field's
// offset, field() a 32-bit value at a record offset.
TEST(BitmapChecks, EveryLyingFieldIsRefused) {
    const emf::Dib good = MakeDib(Stripes(3, 2, 6), {8});
    // The unpatched record reads, so each failure below comes from its own patch alone.
    ASSERT_TRUE(emf::Read(PatchedBitmapRecord(good, [](auto&) {})).ok());
    const auto header = [](size_t field, auto value) {
        return [=](std::vector<uint8_t>& r) { Put(r, kInfoAt + field, value); };
    };
    const auto field = [](size_t at, uint32_t value) { return [=](std::vector<uint8_t>& r) { Put(r, at, value); }; };
    const struct {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> patch;
        const char* why;
    } cases[] = {
        {"header size unknown", header(0, uint32_t(41)), "header size"},
        {"header size past the info block", header(0, uint32_t(124)), "header size"},
        {"info block shorter than a header", field(kInfoSize, 20), "shorter than its header"},
        {"width zero", header(4, int32_t(0)), "width"},
        {"width negative", header(4, int32_t(-3)), "width"},
        {"width 2^31 - 1", header(4, int32_t(0x7FFFFFFF)), "rows longer than its bits"},
        {"height zero", header(8, int32_t(0)), "height"},
        {"height -2^31", header(8, int32_t(INT32_MIN)), "height"},
        {"height 2^31 - 1", header(8, int32_t(0x7FFFFFFF)), "rows longer than its bits"},
        {"planes 2", header(12, uint16_t(2)), "planes"},
        {"bit count 7", header(14, uint16_t(7)), "bit count"},
        {"bit count 0", header(14, uint16_t(0)), "bit count"},
        {"compression unknown", header(16, uint32_t(9)), "compression"},
        {"RLE4 of 8 bits", header(16, emf::dib::kRle4), "RLE4"},
        {"bit fields of 8 bits", header(16, emf::dib::kBitfields), "bit-field"},
        {"image size past its bits", header(20, uint32_t(1) << 31), "image size"},
        {"colour table longer than 256", header(32, uint32_t(257)), "colour table longer"},
        {"colour table past the info block", header(32, uint32_t(200)), "colour table outside"},
        {"bits shorter than the rows", field(kBitsSize, 7), "rows longer than its bits"},
        {"bits of 2^31 bytes", field(kBitsSize, uint32_t(1) << 31), "bitmap outside the record"},
        {"info block of 2^31 bytes", field(kInfoSize, uint32_t(1) << 31), "bitmap outside the record"},
        {"bits past the record", field(kOffBits, 0xFFFFFFF0u), "bitmap outside the record"},
        {"info block before the record's fields", field(kOffInfo, 4), "bitmap outside the record"},
        {"bits without a header", field(kInfoSize, 0), "without a bitmap header"},
    };
    // Positive extremes of width and height pass the sign checks and fail on row length; -2^31 is
    // refused as a height outright.
    for (const auto& c : cases) {
        const auto read = emf::Read(PatchedBitmapRecord(good, c.patch));
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_NE(read.error().message.find(c.why), std::string::npos) << c.name << ": " << read.error().message;
    }
}

// Every mask must be nonzero, one run of set bits, apart from the others and within the 16-bit
// pixel. 0xF801 splits red into two runs, with blue trimmed to 0x001E so that bit 0 is not also an
// overlap; 0x0FE0 shares bit 11 with red; 0x1F800 reaches bit 16.
TEST(BitmapChecks, ColourMasksMustBeOneRunEachWithinThePixelAndApart) {
    const emf::Dib good = MakeDib(Stripes(3, 2, 6), {16, true});
    ASSERT_TRUE(emf::Read(PatchedBitmapRecord(good, [](auto&) {})).ok());
    const struct {
        uint32_t red, green, blue;
        const char* why;
    } cases[] = {{0, 0x07E0, 0x001F, "empty"},          {0xF801, 0x07E0, 0x001E, "one run"},
                 {0xF800, 0x0FE0, 0x001F, "overlap"},   {0x1F800, 0x07E0, 0x001F, "wider"}};
    for (const auto& c : cases) {
        const auto read = emf::Read(PatchedBitmapRecord(good, [&](std::vector<uint8_t>& r) {
            Put(r, kInfoAt + 40, c.red), Put(r, kInfoAt + 44, c.green), Put(r, kInfoAt + 48, c.blue);
        }));
        ASSERT_FALSE(read.ok()) << c.why;
        EXPECT_NE(read.error().message.find(c.why), std::string::npos) << read.error().message;
    }
}

TEST(BitmapChecks, AGlyphFileHoldsAtMostItsShareOfBitmapPixels) {
    // A 1-bit bitmap is 32 times smaller than its decoded pixels: 2,048 x
    // 4,096 of them fit in 1 MiB of a file.
    Rgb big{2048, 4096, std::vector<uint32_t>(size_t(2048) * 4096, kBlack)};
    big.pixels[0] = kWhite;
    // The whole 2048-by-4096 bitmap is drawn into 100 units; the image is refused at load, with a
    // reason naming its share of bitmap pixels, so it has no content.
    const Image image = Image::FromBytes(Metafile({Stretched(MakeDib(big, {1}), 0, 0, 100, 100, emf::rop::kSrcCopy)}), "big");
    EXPECT_FALSE(image.HasContent());
    EXPECT_NE(image.Error().find("bitmap pixels it is read with"), std::string::npos) << image.Error();
}

// Each bitmap passes CheckDib, so it is read, but DibNotDrawnReason names why it is not drawn and
// rendering leaves every pixel transparent.
TEST(BitmapChecks, CompressedAndPaletteBitmapsAreReadButNotDrawnWithAReason) {
    emf::Dib rle = MakeDib(Stripes(3, 2, 6), {8});
    Put(rle.info, 16, emf::dib::kRle8);
    rle.bits = {3, 0, 0, 1};  // a run of three, the end of the bitmap
    // The JPEG case keeps the RLE bits and changes only the compression field.
    emf::Dib jpeg = rle;
    Put(jpeg.info, 16, emf::dib::kJpeg);
    emf::Dib palette = MakeDib(Stripes(3, 2, 6), {8});
    // The same 8-bit bitmap with its colour table read as palette indexes.
    palette.usage = emf::kDibPalColors;
    const struct {
        emf::Dib dib;
        const char* why;
    } cases[] = {{rle, "RLE"}, {jpeg, "JPEG"}, {palette, "palette"}};
    for (const auto& c : cases) {
        emf::DibLayout layout;
        ASSERT_EQ(emf::CheckDib(c.dib, layout), nullptr) << c.why;
        const char* reason = emf::DibNotDrawnReason(c.dib, layout);
        ASSERT_NE(reason, nullptr);
        EXPECT_NE(std::string(reason).find(c.why), std::string::npos) << reason;
        const auto bitmap = Drawn(Metafile({Stretched(c.dib, 10, 10, 30, 20, emf::rop::kSrcCopy)}));
        EXPECT_EQ(CountOpaque(*bitmap), 0) << c.why;
    }
}

// Each record kind is encoded, its frame skipped and its body decoded by type, and the result must
// equal the original; blt sets every field to a distinct value so that a swapped field shows, and
// pattern carries no bitmap.
TEST(BitmapRecords, EachKindEncodesToBytesThatReadBackTheSame) {
    const emf::Dib dib = MakeDib(Stripes(5, 3, 6), {4});
    emf::BitBlt blt;
    blt.bounds = {1, 2, 3, 4}, blt.dest = {5, 6}, blt.destSize = {7, 8}, blt.rop = emf::rop::kSrcAnd, blt.src = {9, 10};
    blt.srcXform = {1, 2, 3, 4, 5, 6}, blt.srcBkColor = 0x123456, blt.dib = dib;
    emf::StretchBlt stretchBlt;
    stretchBlt.srcSize = {11, 12}, stretchBlt.dib = dib;
    emf::BitBlt pattern;  // no bitmap
    pattern.rop = emf::rop::kPatCopy;
    emf::SetDIBitsToDevice set;
    set.startScan = 1, set.scans = 2, set.dib = dib;
    for (const emf::Record& record : {emf::Record(blt), emf::Record(stretchBlt), emf::Record(pattern),
                                      emf::Record(Stretched(dib, 1, 2, 3, 4, emf::rop::kSrcPaint)), emf::Record(set)}) {
        std::vector<uint8_t> bytes;
        emf::EncodeRecord(record, bytes);
        emf::Record back;
        emf::ByteCursor cursor(bytes);
        // DecodeRecord reads only the body, so the frame of kRecordFrameSize bytes is skipped
        // first.
        cursor.Skip(emf::kRecordFrameSize);
        ASSERT_EQ(emf::DecodeRecord(emf::TypeOf(record), cursor, back), nullptr)
            << emf::RecordTypeName(emf::TypeOf(record));
        EXPECT_EQ(back, record) << emf::RecordTypeName(emf::TypeOf(record));
    }
}

// Each glyph is drawn over red ink covering the frame, exported at 100 and read back; every bitmap
// must return as a StretchDIBits record, and the export must render exactly as the glyph does.
TEST(BitmapExport, BitmapsComeBackAsBitmapRecordsThatDrawTheSame) {
    const Rgb image = Stripes(5, 3, 6);
    std::vector<Cell> ink = {{0, 0, 100, 100, kRed}};
    const struct {
        const char* name;
        std::vector<emf::Record> draw;
    } cases[] = {
        {"copied", {Stretched(MakeDib(image, {8}), 10, 10, 50, 30, emf::rop::kSrcCopy)}},
        {"masked", {Stretched(MakeDib(image, {24}), 10, 10, 50, 30, emf::rop::kSrcAnd),
                    Stretched(MakeDib(image, {24}), 20, 50, 50, 30, emf::rop::kSrcInvert)}},
        {"rotated", {emf::SetWorldTransform{{0, 1, -1, 0, 90, 10}},
                     Stretched(MakeDib(image, {16}), 0, 0, 50, 30, emf::rop::kSrcPaint)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image glyph = Image::FromBytes(Metafile(c.draw, ink), "glyph");
        const auto exported = Exported(glyph, 100);
        const auto read = emf::Read(exported);
        ASSERT_TRUE(read.ok()) << read.error().message;
        const auto bitmaps = std::ranges::count_if(
            read->records, [](const emf::Record& r) { return std::holds_alternative<emf::StretchDIBits>(r); });
        // The rotated case holds two records, one of them a transform, so one bitmap is expected;
        // the comparison adds 1 to the subtraction only for that case.
        EXPECT_EQ(size_t(bitmaps), c.draw.size() - (c.name == std::string("rotated")));
        EXPECT_EQ(FirstDifference(*Render(glyph, kSide, kSide), *Drawn(exported)), "");
    }
}

// glyph(side, cx) is a side-square 1-bit black bitmap with a red top-left pixel, stretched cx
// units square about (50, 50).
TEST(BitmapPlacement, DrawsWhateverItsStretch) {
    const auto glyph = [](int32_t side, int32_t cx) {
        Rgb image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), kBlack)};
        image.pixels[0] = kRed;
        // For cx 1 this is 50; for cx 1000000 it is -499950, so the bitmap spans -499950 to
        // 500050.
        const int32_t from = 50 - cx / 2;  // about the frame's middle
        return Image::FromBytes(Metafile({Stretched(MakeDib(image, {1}), from, from, cx, cx, emf::rop::kSrcCopy)}), "glyph");
    };
    // The most pixels a glyph may hold shrunk to a point, and one pixel
    // stretched ten thousand frames wide, draw on the page and on a
    // destination a million pixels wide (the canvas covers only what it shows).
    const RectF page{0, 0, 1000, 1000};
    // glyph(2048, 1) shrinks 2048 by 2048 pixels into one unit; glyph(1, 1000000) spreads one
    // pixel ten thousand frames wide.
    for (const Image& extreme : {glyph(2048, 1), glyph(1, 1000000)}) {
        for (const RectF dest : {page, RectF{-5e5, -5e5, 1e6, 1e6}}) {
            const auto bitmap = Bitmap::Create(1000, 1000);
            extreme.Draw(*bitmap->CreateSurface(), dest);
            // Only some opaque pixel is required, at either destination.
            EXPECT_GT(CountOpaque(*bitmap), 0) << dest.width;
        }
    }
}
