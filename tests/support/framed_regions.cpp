/*
 * Builds rectangle lists whose frames are costly to sweep: staggered strips, random overlapping
 * rectangles and crossed bars, each with a name and the frame size its FrameRgn takes. Banded
 * rewrites any such list in the banded form a region keeps. FramedGlyph stacks copies of one
 * region as FrameRgn records in a single metafile.
 */
#include "tests/support/framed_regions.h"

#include <algorithm>

#include "platform/gfx/emf/writer.h"

namespace framed_regions {

Region StaggeredStrips(int count) {
    constexpr int32_t kWidth = 4, kPitch = 6, kDrop = 2;
    Region region{std::to_string(count) + " staggered strips", {}, {1, 2}};
    for (int32_t i = 0; i < count; ++i)
        region.rects.push_back({i * kPitch, i * kDrop, i * kPitch + kWidth, i * kDrop + count * kDrop});
    return region;
}

Region OverlappingRects(int count, uint32_t seed) {
    constexpr uint32_t kSquare = 1000, kLeast = 50, kMost = 300;
    uint32_t state = seed;
    const auto next = [&state](uint32_t below) {
        // A linear congruential step. The low 8 bits, the least random, are dropped, and the
        // sequence depends only on seed.
        state = state * 1664525u + 1013904223u;
        return int32_t((state >> 8) % below);
    };
    Region region{std::to_string(count) + " overlapping rectangles", {}, {2, 2}};
    for (int i = 0; i < count; ++i) {
        const int32_t w = int32_t(kLeast) + next(kMost - kLeast), h = int32_t(kLeast) + next(kMost - kLeast);
        const int32_t x = next(kSquare - uint32_t(w)), y = next(kSquare - uint32_t(h));
        region.rects.push_back({x, y, x + w, y + h});
    }
    return region;
}

Region CrossedBars(int count) {
    constexpr int32_t kWidth = 2, kPitch = 5;
    const int32_t bars = count / 2, span = bars * kPitch;
    Region region{std::to_string(count) + " crossed bars", {}, {1, 1}};
    for (int32_t i = 0; i < bars; ++i) {
        region.rects.push_back({0, i * kPitch, span, i * kPitch + kWidth});
        region.rects.push_back({i * kPitch, 0, i * kPitch + kWidth, span});
    }
    return region;
}

Region Banded(const Region& region) {
    std::vector<int32_t> ys;
    for (const emf::RectL& r : region.rects) ys.insert(ys.end(), {r.top, r.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region banded{region.name + " banded", {}, region.frame};
    std::vector<std::pair<int32_t, int32_t>> above;  // the runs of the band above, if it touches
    size_t aboveFrom = 0;  // where its rectangles start
    // Band edges are every distinct top and bottom, so within a band each rectangle either covers
    // it wholly or misses it. For example, (0, 0, 10, 10) and (5, 5, 15, 20) give bands 0-5, 5-10
    // and 10-20, with runs (0, 10), then (0, 15), then (5, 15).
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        std::vector<std::pair<int32_t, int32_t>> runs;
        for (const emf::RectL& r : region.rects)
            if (r.top <= ys[i] && ys[i + 1] <= r.bottom) runs.push_back({r.left, r.right});
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int32_t, int32_t>> merged;
        // Runs that overlap or merely touch join into one: (0, 4) and (4, 8) make (0, 8).
        for (const auto& run : runs)
            if (!merged.empty() && run.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, run.second);
            else
                merged.push_back(run);
        // A band whose runs equal those of the band above stretches that band's rectangles down
        // instead of adding new ones. An empty band leaves above empty, so nothing joins across a
        // gap.
        if (!merged.empty() && merged == above && banded.rects.back().bottom == ys[i]) {
            for (size_t k = aboveFrom; k < banded.rects.size(); ++k) banded.rects[k].bottom = ys[i + 1];
            continue;
        }
        aboveFrom = banded.rects.size();
        for (const auto& [left, right] : merged) banded.rects.push_back({left, ys[i], right, ys[i + 1]});
        above = std::move(merged);
    }
    return banded;
}

std::vector<uint8_t> FramedGlyph(const Region& region, int records) {
    emf::RectL box = region.rects.front();
    for (const emf::RectL& r : region.rects)
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    // Each copy is shifted down by one region's height, so the copies stack without overlapping in
    // a frame records times as tall.
    const int32_t height = box.bottom - box.top;
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{box.left, box.top, box.right, box.top + records * height};
    emf::Writer w(setup);
    for (int i = 0; i < records; ++i) {
        std::vector<emf::RectL> rects = region.rects;
        for (emf::RectL& r : rects) r.top += i * height, r.bottom += i * height;
        w.Add(emf::FrameRgn{{}, emf::kStockBlackBrush, region.frame, std::move(rects)});
    }
    return w.Finish();
}

}  // namespace framed_regions
