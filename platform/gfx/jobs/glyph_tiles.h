#pragma once
// Where a glyph goes on a target, as the image store keys and cuts it. The
// destination's size and its top-left corner's offset within its pixel are
// kept in steps of 1/kPlaceSteps of a pixel, so that a scroll, which moves
// it by whole pixels, keeps its key. Its drawing at that size is cut into
// tiles: its ink area cut by a grid of kTileSide pixels laid from the ink
// area's corner, so that an ordinary glyph is one tile, a scroll reuses the
// tiles drawn, and zoomed far in only those that meet the target are drawn.

#include <QPoint>
#include <QRect>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

class Image;

// Steps far finer than the rasterizer's, so that a glyph laid from its
// tiles has the pixels a plain painter gives it (steps of 1/256 pixel
// already change edges by a few levels).
inline constexpr int kPlaceSteps = 1 << 16;
// The side of a tile in pixels: an ordinary glyph is one tile; a glyph
// zoomed to fill a large window, a few dozen.
inline constexpr int kTileSide = 512;

// One drawing of a glyph: its size and offset in steps, and how it is
// painted. Its tiles share it.
struct DrawingKey {
    int64_t width = 0, height = 0;
    int32_t offsetX = 0, offsetY = 0;
    bool antialias = true, sourceCopy = false;
    friend bool operator==(const DrawingKey&, const DrawingKey&) = default;
};

struct DrawingKeyHash {
    size_t operator()(const DrawingKey& key) const;
};

struct CellHash {
    size_t operator()(const QPoint& cell) const;
};

// A glyph's destination on a target.
struct GlyphPlace {
    QPoint corner;  // the target pixel the destination's top-left corner lies in
    DrawingKey drawing;
    // The destination in pixels from the corner's pixel, where the tiles
    // are drawn from.
    RectF LocalDest() const;
    // Maps pixels of the drawing `from`, laid from its corner, onto the
    // target where this place lays its own.
    QRectF MapFrom(const DrawingKey& from, const QRectF& local) const;
};

// The place of a destination in target pixels (as DeviceDest gives it),
// or none when it is empty, not finite or beyond the coordinates of any
// target.
std::optional<GlyphPlace> PlaceOf(const QRectF& dest, RenderQuality quality);

// A logical rectangle in device pixels through `mapping`, in double
// precision: a scroll moves it by whole pixels exactly.
QRectF DeviceDest(const Mapping& mapping, const RectF& logical);

// One tile: its cell of the grid and the part of the glyph's ink area in
// it, in pixels from the destination's corner pixel.
struct GlyphTile {
    QPoint cell;
    QRect local;
};

// The tiles of `image` at `place` that meet `target` (target pixels).
std::vector<GlyphTile> TilesMeeting(const Image& image, const GlyphPlace& place, const QRect& target);

}  // namespace platform::gfx
