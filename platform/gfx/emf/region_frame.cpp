#include "platform/gfx/emf/region_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gfx/clip.h"
#include "platform/gfx/emf/frame_sweep.h"

namespace platform::gfx::emf {

namespace {

// The most grid cells across and down whose frame is made of at most
// `mostRects` rectangles: 3 * (cells + 1) rows of bands (the grid's lines,
// and those a step up and down from them), each with at most
// cells / 2 + 1 runs.
int GridCellsWithin(size_t mostRects) {
    const auto most = [](size_t cells) { return 3 * (cells + 1) * (cells / 2 + 1); };
    size_t cells = 1;
    while (most(cells + 1) <= mostRects) ++cells;
    return int(cells);
}

// The boxes, and the frame's size, on a grid of `cells` across and down
// their bounds, grown out to its lines: in cells.
struct OnGrid {
    std::vector<RectD> boxes;
    PointD size;
    RectD bounds;
    PointD cell;
};
OnGrid OnGridOf(const std::vector<RectD>& boxes, PointD size, int cells) {
    RectD bounds = boxes.front();
    for (const RectD& b : boxes)
        bounds = {std::min(bounds.left, b.left), std::min(bounds.top, b.top), std::max(bounds.right, b.right),
                  std::max(bounds.bottom, b.bottom)};
    const PointD cell{bounds.Width() / cells, bounds.Height() / cells};
    // A step of the grid's span or more leaves it from anywhere.
    const PointD steps{std::min(std::ceil(size.x / cell.x), double(cells)),
                       std::min(std::ceil(size.y / cell.y), double(cells))};
    OnGrid grid{{}, steps, bounds, cell};
    const auto x = [&](double v) { return (v - bounds.left) / cell.x; };
    const auto y = [&](double v) { return (v - bounds.top) / cell.y; };
    for (const RectD& b : boxes)
        grid.boxes.push_back(
            {std::floor(x(b.left)), std::floor(y(b.top)), std::ceil(x(b.right)), std::ceil(y(b.bottom))});
    return grid;
}

// The frame of the boxes on that grid, back in device units.
std::vector<RectD> FrameOnGrid(const std::vector<RectD>& boxes, PointD size, int cells, FrameWork& work) {
    const OnGrid grid = OnGridOf(boxes, size, cells);
    size_t steps = 0;
    const auto onGrid = ExactFrame(grid.boxes, grid.size, SIZE_MAX, SIZE_MAX, steps);  // bounded by the grid
    work.steps += steps;
    work.gridCells = cells;
    std::vector<RectD> frame;
    const auto x = [&grid](double cells) { return grid.bounds.left + cells * grid.cell.x; };
    const auto y = [&grid](double cells) { return grid.bounds.top + cells * grid.cell.y; };
    for (const RectD& r : *onGrid) frame.push_back({x(r.left), y(r.top), x(r.right), y(r.bottom)});
    return frame;
}

std::vector<RectD> Boxes(const std::vector<RectL>& rects) {
    std::vector<RectD> boxes;
    for (const RectL& r : rects) {
        const RectD b{double(std::min(r.left, r.right)), double(std::min(r.top, r.bottom)),
                      double(std::max(r.left, r.right)), double(std::max(r.top, r.bottom))};
        if (b.left < b.right && b.top < b.bottom) boxes.push_back(b);
    }
    return boxes;
}

std::vector<RectD> FrameOf(const std::vector<RectD>& boxes, PointD size, FrameWork& work) {
    if (boxes.empty()) return {};
    const size_t mostRects = MostFrameRects(boxes.size());
    if (auto exact = ExactFrame(boxes, size, mostRects, MostFrameSteps(boxes.size()), work.steps)) return std::move(*exact);
    return FrameOnGrid(boxes, size, GridCellsWithin(mostRects), work);
}

}  // namespace

size_t MostFrameSteps(size_t regionRects) {
    constexpr size_t kStepsPerRectAndLevel = 128, kLeastLevels = 4;
    return kStepsPerRectAndLevel * (regionRects + 1) * (size_t(std::log2(double(regionRects) + 1)) + kLeastLevels);
}

Path RegionFrame(const std::vector<RectL>& rects, PointD size, FrameWork* work) {
    FrameWork done;
    const std::vector<RectD> frame = FrameOf(Boxes(rects), size, done);
    Path path;
    path.Reserve(5 * frame.size(), 4 * frame.size());
    for (const RectD& r : frame) path.Append(BoxPath(r));
    done.rects = frame.size();
    if (work) *work = done;
    return path;
}

}  // namespace platform::gfx::emf
