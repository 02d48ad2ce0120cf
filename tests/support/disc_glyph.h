#pragma once
// A glyph image of a disc filling its frame: antialiased edges all round.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"

inline platform::gfx::Image DiscGlyph(const std::string& source = "disc.emf") {
    platform::gfx::emf::Writer writer;
    writer.SelectObject(platform::gfx::emf::kStockNullPen);
    writer.SelectObject(platform::gfx::emf::kStockBlackBrush);
    writer.Ellipse({0, 0, 100, 100});
    std::vector<uint8_t> bytes = writer.Finish();
    return platform::gfx::Image::FromBytes(bytes, source);
}
