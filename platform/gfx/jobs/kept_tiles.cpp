/*
 * Keeps tiles in three nested hash maps (glyph, then drawing, then cell) and a running byte total.
 * Keep adds to that total, and DropGlyph and DropOver subtract from it, so Bytes never has to walk
 * the maps. Nearest chooses, among a glyph's other drawings, the one closest in size by log ratio
 * that is no more than kLargestStandIn times larger. DropOver evicts tiles in ascending askedPaint
 * order, sparing the pinned paint, and hands the evicted tiles back to the caller.
 */
#include "platform/gfx/jobs/kept_tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::gfx {

namespace {

// How far apart two drawings' sizes are, as a ratio either way.
double SizeDistance(const DrawingKey& a, const DrawingKey& b) {
    // Sums the absolute log ratios of width and height, so doubling and halving weigh the same:
    // 200x100 against 100x100 gives log 2, about 0.69, whichever is first.
    return std::abs(std::log(double(a.width) / double(b.width))) +
           std::abs(std::log(double(a.height) / double(b.height)));
}

}  // namespace

// The pointer goes into the nested maps and stays valid until that tile, its drawing or its glyph
// is erased.
KeptTile* KeptTiles::Find(uint64_t glyph, const DrawingKey& drawing, QPoint cell) {
    const auto drawings = glyphs_.find(glyph);
    if (drawings == glyphs_.end()) return nullptr;
    const auto cells = drawings->second.find(drawing);
    if (cells == drawings->second.end()) return nullptr;
    const auto tile = cells->second.find(cell);
    return tile == cells->second.end() ? nullptr : &tile->second;
}

void KeptTiles::Keep(uint64_t glyph, const DrawingKey& drawing, QPoint cell, KeptTile tile) {
    // The cost is the image's bytes plus the fixed overhead: a layer image of 16384 bytes costs
    // 17408.
    tile.bytes = size_t(tile.layer.image.sizeInBytes()) + kKeptTileOverheadBytes;
    const size_t bytes = tile.bytes;
    // operator[] creates the glyph's and drawing's maps when missing. The total grows only if
    // try_emplace inserted, so a duplicate cell leaves the old tile and the total unchanged.
    if (glyphs_[glyph][drawing].try_emplace(cell, std::move(tile)).second) bytes_ += bytes;
}

std::pair<const DrawingKey*, KeptTiles::Cells*> KeptTiles::Nearest(uint64_t glyph, const DrawingKey& besides) {
    const auto drawings = glyphs_.find(glyph);
    if (drawings == glyphs_.end()) return {};
    std::pair<const DrawingKey*, Cells*> nearest{};
    double distance = HUGE_VAL;
    for (auto& [drawing, cells] : drawings->second) {
        // A drawing is skipped if either side exceeds kLargestStandIn times that of besides.
        // Against 100x100, a 250x80 drawing is skipped and a 200x200 one qualifies. Ties keep the
        // first drawing met, in hash order.
        const bool tooLarge = double(drawing.width) > kLargestStandIn * double(besides.width) ||
                              double(drawing.height) > kLargestStandIn * double(besides.height);
        if (drawing == besides || tooLarge) continue;
        if (const double d = SizeDistance(drawing, besides); d < distance) {
            distance = d;
            nearest = {&drawing, &cells};
        }
    }
    return nearest;
}

void KeptTiles::DropGlyph(uint64_t glyph) {
    const auto drawings = glyphs_.find(glyph);
    if (drawings == glyphs_.end()) return;
    // Subtracts the stored cost of each tile before erasing, so the total matches what remains.
    for (const auto& [drawing, cells] : drawings->second)
        for (const auto& [cell, tile] : cells) bytes_ -= tile.bytes;
    glyphs_.erase(drawings);
}

std::vector<KeptTile> KeptTiles::DropOver(size_t budget, uint64_t pinned) {
    std::vector<KeptTile> tiles;
    // Already within budget: nothing is dropped and the returned list is empty.
    if (bytes_ <= budget) return tiles;
    struct Place {
        uint64_t askedPaint;
        uint64_t glyph;
        const DrawingKey* drawing;
        QPoint cell;
    };
    std::vector<Place> droppable;
    // Gathers every unpinned tile, pointing at the drawing's key instead of copying it.
    for (auto& [glyph, drawings] : glyphs_)
        for (auto& [drawing, cells] : drawings)
            for (auto& [cell, tile] : cells)
                if (tile.askedPaint != pinned) droppable.push_back({tile.askedPaint, glyph, &drawing, cell});
    // Lowest askedPaint comes first. The sort is not stable, so tiles with equal askedPaint go in
    // unspecified order.
    std::ranges::sort(droppable, {}, &Place::askedPaint);
    std::vector<Place> dropped;
    for (const Place& place : droppable) {
        // Stops once within budget. If every unpinned tile is dropped and the total is still over,
        // it stays over.
        if (bytes_ <= budget) break;
        bytes_ -= glyphs_[place.glyph][*place.drawing][place.cell].bytes;
        dropped.push_back(place);
    }
    // Erased after, since the places point at the drawings' keys.
    for (const Place& place : dropped) {
        Drawings& drawings = glyphs_[place.glyph];
        const auto cells = drawings.find(*place.drawing);
        const auto tile = cells->second.find(place.cell);
        tiles.push_back(std::move(tile->second));
        cells->second.erase(tile);
        // Empty drawings and glyphs are removed too, so Holds turns false once a glyph has no
        // tiles.
        if (cells->second.empty()) drawings.erase(cells);
        if (drawings.empty()) glyphs_.erase(place.glyph);
    }
    return tiles;
}

// Walks every cell, unlike Bytes, which reads the running total.
size_t KeptTiles::Count() const {
    size_t count = 0;
    for (const auto& [glyph, drawings] : glyphs_)
        for (const auto& [drawing, cells] : drawings) count += cells.size();
    return count;
}

}  // namespace platform::gfx
