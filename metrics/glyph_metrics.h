#pragma once
// The six metrics of one glyph at a glyph scale, in logical units of the
// canvas: the glyph's box, the offset of the box's top-left corner from the
// join point the glyph is attached at, and the exit join point relative to
// that corner.

struct GlyphMetrics {
    float boxWidth = 0;
    float boxHeight = 0;
    float entryDx = 0;
    float entryDy = 0;
    float exitX = 0;
    float exitY = 0;

    friend bool operator==(const GlyphMetrics&, const GlyphMetrics&) = default;
};

// The metrics of the glyph `key` at glyph scale `scale`: each field is the
// key's stored constant times the scale, formed in double precision and
// rounded to single precision once. Keys without a row give six zeros.
GlyphMetrics GetGlyphMetrics(int key, float scale);
