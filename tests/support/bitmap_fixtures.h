#pragma once
// Bitmaps built in code for the bitmap tests and the fuzzers' seeds: small
// images stored as device-independent bitmaps of every depth the player
// takes, and metafiles that draw them beside the same picture made of
// rectangles.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/image.h"

namespace bitmap_fixtures {

namespace emf = platform::gfx::emf;

// An image: 0xRRGGBB pixels, rows from the top.
struct Rgb {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// How a fixture stores it.
struct Storage {
    uint16_t depth = 24;      // 1, 4, 8 (a colour table of the image's colours), 16, 24, 32
    bool bitfields = false;   // 16: 5-6-5 masks; 32: masks in blue-green-red order
    bool topDown = false;
};

// An 8 x 8 checkerboard of `a` (top-left) and `b`.
Rgb Checkerboard(uint32_t a, uint32_t b);
// Colours every depth stores exactly: channels of 0 and 255.
inline constexpr uint32_t kRed = 0xFF0000, kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF;

emf::Dib MakeDib(const Rgb& image, const Storage& storage);

// A 100 x 100 pixel frame in text mode (a logical unit a pixel at 100 x
// 100) on which `draw` is played, after any rectangles of `under`.
struct Cell {
    int32_t left, top, right, bottom;
    uint32_t rgb;
};
std::vector<uint8_t> Metafile(const std::vector<emf::Record>& draw, const std::vector<Cell>& under = {});
// The image's pixels as filled rectangles, each pixel `scale` units wide
// from `at`.
std::vector<Cell> CellsOf(const Rgb& image, int32_t atX, int32_t atY, int32_t scale);
// A StretchDIBits of the whole bitmap onto x, y, cx, cy.
emf::StretchDIBits Stretched(emf::Dib dib, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t rop);

// The glyph drawn stretched onto `side` logical units of a new metafile of
// `side` pixels, as the EMF export draws it.
std::vector<uint8_t> Exported(const platform::gfx::Image& glyph, int side);

// A metafile drawing the bitmap with a StretchDIBits of its whole onto
// 10, 10, 30, 20, the record's bytes handed to `patch` first.
std::vector<uint8_t> PatchedBitmapRecord(const emf::Dib& dib, const std::function<void(std::vector<uint8_t>&)>& patch);

}  // namespace bitmap_fixtures
