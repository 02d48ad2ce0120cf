#pragma once
// The symbol toolbar's button pictures: each tool's own glyph.

#include <QIcon>

class GlyphSet;

// The glyph `glyphKey` drawn whole and centred in a picture of `size`, in the
// ink of the look in use, or no icon when the glyph has no image.
QIcon SymbolToolIcon(const GlyphSet& glyphs, int glyphKey, QSize size);
