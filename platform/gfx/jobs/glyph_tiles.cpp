/*
 * Turns a glyph's destination on a target into a whole-pixel corner plus a hashable DrawingKey,
 * and cuts the glyph's ink area into grid tiles. PlaceOf quantizes a destination (as DeviceDest
 * gives it) into steps of 1/kPlaceSteps pixel. LocalDest turns the key back into pixels from the
 * corner, and MapFrom relays pixels between drawings of different sizes. TilesMeeting takes the
 * ink area from LocalDest and lists the grid cells that meet the target. The two hashers let keys
 * and cells index unordered maps.
 */
#include "platform/gfx/jobs/glyph_tiles.h"

#include <cmath>
#include <functional>

#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx {

namespace {

// Farther than any target's pixels from its origin: a zoomed page is at
// most 2^24 pixels on a side.
constexpr double kFarthestPixel = double(1 << 29);

// Every pixel of any target, in pixels from a glyph's corner.
const QRect kEverywhere(-(1 << 29), -(1 << 29), 1 << 30, 1 << 30);

// Rounds toward negative infinity, where C++ division truncates: -1 steps by 65536 gives -1, not
// 0, so a corner just left of the origin lies in pixel -1.
int64_t FloorDiv(int64_t value, int64_t by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

// Folds a hashed value into the seed so that the same values in another order hash apart.
size_t Mixed(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

// The steps of a coordinate, or none past the farthest pixel.
std::optional<int64_t> StepsOf(double pixels) {
    // Bounding |pixels| by 2^29 keeps pixels*kPlaceSteps within 2^45, so llround never overflows
    // int64.
    if (!std::isfinite(pixels) || std::abs(pixels) > kFarthestPixel) return std::nullopt;
    // Rounds to the nearest step: 10.25 px gives 671744 steps.
    return std::llround(pixels * kPlaceSteps);
}

}  // namespace

size_t DrawingKeyHash::operator()(const DrawingKey& key) const {
    // Every field takes part; the two flags fold into one value from 0 to 3.
    size_t seed = std::hash<int64_t>{}(key.width);
    for (int64_t value : {key.height, int64_t(key.offsetX), int64_t(key.offsetY),
                          int64_t(key.antialias) * 2 + int64_t(key.sourceCopy)})
        seed = Mixed(seed, std::hash<int64_t>{}(value));
    return seed;
}

size_t CellHash::operator()(const QPoint& cell) const {
    return Mixed(std::hash<int>{}(cell.x()), std::hash<int>{}(cell.y()));
}

// Only the key is read, not the corner, so two places with equal keys give the same local
// destination.
RectF GlyphPlace::LocalDest() const {
    constexpr double step = 1.0 / kPlaceSteps;
    return {float(drawing.offsetX * step), float(drawing.offsetY * step), float(double(drawing.width) * step),
            float(double(drawing.height) * step)};
}

QRectF GlyphPlace::MapFrom(const DrawingKey& from, const QRectF& local) const {
    constexpr double step = 1.0 / kPlaceSteps;
    // Scale from the other drawing's size to this one's: from twice as wide, sx is 0.5.
    const double sx = double(drawing.width) / double(from.width), sy = double(drawing.height) / double(from.height);
    // Local pixels are taken from the other drawing's offset, then rescaled and laid from this
    // place's corner and offset.
    const double x = corner.x() + drawing.offsetX * step + (local.x() - from.offsetX * step) * sx;
    const double y = corner.y() + drawing.offsetY * step + (local.y() - from.offsetY * step) * sy;
    return {x, y, local.width() * sx, local.height() * sy};
}

std::optional<GlyphPlace> PlaceOf(const QRectF& dest, RenderQuality quality) {
    const auto x = StepsOf(dest.x()), y = StepsOf(dest.y());
    const auto width = StepsOf(dest.width()), height = StepsOf(dest.height());
    // Zero or negative sizes count as empty, so a DrawingKey never has a zero width to divide by
    // in MapFrom.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // The offset left after flooring always lies in [0, kPlaceSteps): 671744 steps give corner 10
    // and offset 16384.
    const int64_t cornerX = FloorDiv(*x, int64_t(kPlaceSteps)), cornerY = FloorDiv(*y, int64_t(kPlaceSteps));
    // Both corners fit in int because StepsOf bounded them by 2^29 pixels.
    return GlyphPlace{QPoint(int(cornerX), int(cornerY)),
                      {*width, *height, int32_t(*x - cornerX * kPlaceSteps), int32_t(*y - cornerY * kPlaceSteps),
                       quality.antialias, quality.sourceCopy}};
}

QRectF DeviceDest(const Mapping& mapping, const RectF& logical) {
    // Text mode maps one logical unit to one pixel and uses only the origins.
    const bool text = mapping.mode == MapMode::Text;
    const double sx = text ? 1 : double(mapping.viewportExt.cx) / mapping.windowExt.cx;
    const double sy = text ? 1 : double(mapping.viewportExt.cy) / mapping.windowExt.cy;
    const double x = (double(logical.x) - mapping.windowOrg.x) * sx + mapping.viewportOrg.x;
    const double y = (double(logical.y) - mapping.windowOrg.y) * sy + mapping.viewportOrg.y;
    // The size apart from the origins, so that a scroll keeps it to the last bit.
    return {x, y, logical.width * sx, logical.height * sy};
}

std::vector<GlyphTile> TilesMeeting(const Image& image, const GlyphPlace& place, const QRect& target) {
    // Measured against kEverywhere, so the ink area and its grid do not depend on the target.
    const QRect ink = InkAreaOn(image, place.LocalDest(), kEverywhere);
    const QRect shown = target.translated(-place.corner) & ink;
    std::vector<GlyphTile> tiles;
    if (shown.isEmpty()) return tiles;
    // Both points are non-negative, since shown lies within ink, so the division below floors.
    const QPoint from = shown.topLeft() - ink.topLeft(), to = shown.bottomRight() - ink.topLeft();
    for (int row = from.y() / kTileSide; row <= to.y() / kTileSide; ++row)
        for (int column = from.x() / kTileSide; column <= to.x() / kTileSide; ++column) {
            const QRect cell(ink.topLeft() + QPoint(column, row) * kTileSide, QSize(kTileSide, kTileSide));
            // Cells are clipped to the ink, so the last row and column may be narrower: an ink
            // 1200 wide gives columns 0 to 2, the last 176 wide.
            tiles.push_back({QPoint(column, row), cell & ink});
        }
    return tiles;
}

}  // namespace platform::gfx
