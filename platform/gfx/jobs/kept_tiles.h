#pragma once
// The tiles the image store keeps, by glyph, drawing and cell, with the
// bytes they hold and the paint that last asked for each (or showed it in
// a glyph's stead). Used from the store's thread only.

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gfx/jobs/glyph_tiles.h"
#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx {

// What keeping a tile costs besides its pixels, so that however small the
// tiles, the count of them kept stays bounded.
inline constexpr size_t kKeptTileOverheadBytes = 1024;

// How much larger than a glyph's place a drawing may be to stand in for it,
// scaled down: a larger one would cost the paint more pixels to read than
// the window has.
inline constexpr double kLargestStandIn = 2;

struct KeptTile {
    GlyphLayer layer;
    QRect area;  // the tile's part of the ink area, in pixels from the corner's pixel
    size_t bytes = 0;
    uint64_t askedPaint = 0;
};

class KeptTiles {
public:
    using Cells = std::unordered_map<QPoint, KeptTile, CellHash>;

    KeptTile* Find(uint64_t glyph, const DrawingKey& drawing, QPoint cell);
    // Keeps the tile unless one is kept in its cell already.
    void Keep(uint64_t glyph, const DrawingKey& drawing, QPoint cell, KeptTile tile);
    // The drawing of `glyph` other than `besides` nearest it in size, and
    // its tiles; null when it has no other at most kLargestStandIn times as
    // large.
    std::pair<const DrawingKey*, Cells*> Nearest(uint64_t glyph, const DrawingKey& besides);
    bool Holds(uint64_t glyph) const { return glyphs_.contains(glyph); }
    void DropGlyph(uint64_t glyph);
    // Drops the tiles least recently asked for, never one asked for by
    // paint `pinned`, until at most `budget` bytes are kept; the tiles
    // dropped.
    std::vector<KeptTile> DropOver(size_t budget, uint64_t pinned);
    size_t Bytes() const { return bytes_; }
    size_t Count() const;

private:
    using Drawings = std::unordered_map<DrawingKey, Cells, DrawingKeyHash>;
    std::unordered_map<uint64_t, Drawings> glyphs_;
    size_t bytes_ = 0;
};

}  // namespace platform::gfx
