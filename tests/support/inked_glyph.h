/*
 * Builds a metafile of a single filled rectangle and loads its bytes as an image named "inked".
 */
#pragma once
// A glyph image whose ink fills its whole box.

#include <cstdint>
#include <vector>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"

inline platform::gfx::Image InkedGlyph() {
    platform::gfx::emf::Writer writer;
    // The null pen draws no outline, so only the black brush's fill inks the 200-unit square.
    writer.SelectObject(platform::gfx::emf::kStockNullPen);
    writer.SelectObject(platform::gfx::emf::kStockBlackBrush);
    writer.Rectangle({0, 0, 200, 200});
    std::vector<uint8_t> bytes = writer.Finish();
    return platform::gfx::Image::FromBytes(bytes, "inked");
}
