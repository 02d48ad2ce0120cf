#pragma once
// What drawing and export read of the glyphs: the image of a glyph key, its
// quoted name and the SVG path text. The glyph catalogue implements it;
// tests script it.

#include <string>
#include <string_view>

#include "glyphs/path_pieces.h"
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
    // The outline piece of a quoted name in the path text (FindPathPiece),
    // empty when it has none; searched from the text's start unless an
    // implementation indexes the text.
    virtual platform::Result<std::string_view> PathPiece(const std::string& quotedName) const {
        const platform::Result<std::string_view> text = PathText();
        if (!text.ok()) return text.error();
        return FindPathPiece(*text, quotedName);
    }
};
