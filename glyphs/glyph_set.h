#pragma once
// What drawing and export read of the glyphs: the image of a glyph key, its
// quoted name and the SVG path text. The glyph catalogue implements it;
// tests script it.

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform::gfx {
class Image;
}

class GlyphSet {
public:
    virtual ~GlyphSet() = default;
    // The image of a key, or null for a key without one.
    virtual const platform::gfx::Image* GetGlyphImage(int key) const = 0;
    // The quoted name of a key, or null for a key without one.
    virtual const std::string* GetGlyphName(int key) const = 0;
    // The whole path text, its lines joined; empty when there is none, an
    // error when it can no longer be read as it was at start-up.
    virtual platform::Result<std::string_view> PathText() const = 0;
};
