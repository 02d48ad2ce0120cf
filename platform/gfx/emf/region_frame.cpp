/*
 * Turns a region's rectangles into its frame as a path of disjoint boxes. The rectangles are first
 * normalized into boxes with positive area. The exact sweep is tried within the budget, and if it
 * returns nothing the frame is worked out on a grid whose cell count the rectangle budget decides.
 * The budget grows with the region's rectangle count but is never below that of
 * kLeastBudgetedRegionRects. What the work took goes back through the optional FrameWork.
 */
#include "platform/gfx/emf/region_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/emf/frame_grid.h"
#include "platform/gfx/emf/frame_sweep.h"

namespace platform::gfx::emf {

namespace {

std::vector<RectD> Boxes(const std::vector<RectL>& rects) {
    std::vector<RectD> boxes;
    for (const RectL& r : rects) {
        // Corners may come in either order, and min/max put them in order: {5,2,1,8} becomes
        // {1,2,5,8}.
        const RectD b{double(std::min(r.left, r.right)), double(std::min(r.top, r.bottom)),
                      double(std::max(r.left, r.right)), double(std::max(r.top, r.bottom))};
        // Rectangles with zero width or height are dropped, so they never reach the sweep or the
        // grid.
        if (b.left < b.right && b.top < b.bottom) boxes.push_back(b);
    }
    return boxes;
}

std::vector<RectD> FrameOf(const std::vector<RectD>& boxes, PointD size, const FrameBudget& budget, FrameWork& work) {
    // An empty region yields no frame, and gridCells stays 0.
    if (boxes.empty()) return {};
    if (auto exact = ExactFrame(boxes, size, budget.rects, budget.steps, work.steps)) return std::move(*exact);
    // gridCells is set only when the exact sweep gave up, so a nonzero value shows the grid was
    // used; work.steps keeps counting from the sweep into the grid.
    work.gridCells = GridCellsWithin(budget.rects);
    return FrameOnGrid(boxes, size, work.gridCells, work.steps);
}

}  // namespace

size_t MostFrameSteps(size_t regionRects) {
    constexpr size_t kStepsPerRectAndLevel = 128, kLeastLevels = 4;
    // For 512 rectangles: log2(513) truncates to 9, plus 4 gives 13, and 128 * 513 * 13 = 853,632
    // steps.
    return kStepsPerRectAndLevel * (regionRects + 1) * (size_t(std::log2(double(regionRects) + 1)) + kLeastLevels);
}

FrameBudget FrameBudgetFor(size_t regionRects) {
    // For the floor of 512 rectangles, the budget is 8 * 513 = 4,104 rectangles.
    const size_t budgeted = std::max(regionRects, kLeastBudgetedRegionRects);
    return {kFrameRectsPerRegionRect * (budgeted + 1), MostFrameSteps(budgeted)};
}

Path RegionFrame(const std::vector<RectL>& rects, PointD size, FrameWork* work) {
    return RegionFrame(rects, size, FrameBudgetFor(rects.size()), work);
}

Path RegionFrame(const std::vector<RectL>& rects, PointD size, const FrameBudget& budget, FrameWork* work) {
    // Work is gathered locally and copied out whole at the end, so a caller's FrameWork is written
    // only when one is passed.
    FrameWork done;
    const std::vector<RectD> frame = FrameOf(Boxes(rects), size, budget, done);
    Path path;
    path.Reserve(5 * frame.size(), 4 * frame.size());
    for (const RectD& r : frame) path.Append(BoxPath(r));
    done.rects = frame.size();
    if (work) *work = done;
    return path;
}

}  // namespace platform::gfx::emf
