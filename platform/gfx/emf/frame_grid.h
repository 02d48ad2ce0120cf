#pragma once
// The frame FrameRgn paints round a region, worked out on a grid across and
// down the region's box where the exact frame takes too many rectangles:
// every cell that may hold a point of the exact frame is inked whole. A
// cell may hold one when the region meets it and the cell moved by a step
// of the frame's width across, or of its height up or down, meets a point
// the region does not cover. The sweep that finds, for each cell, how far
// across and down the points it does not cover reach tells that exactly,
// whatever part of a cell a step falls short of.
//
// So the grid frame holds the exact frame, and inks only cells that hold a
// point of it or of the region's edge: the exact frame out to the grid's
// lines, and the edges the frame passes over (a gap narrower than a step,
// an edge along a frame of no width or height) out to the lines round them.

#include <cstddef>
#include <vector>

#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// The most cells across and down a grid whose frame is made of at most
// `mostRects` rectangles (a run of cells a rectangle at most, and no more
// runs across a row than every other cell), at least 1.
int GridCellsWithin(size_t mostRects);

// The frame, `size` wide and high, of the union of `boxes` (at least one),
// on a grid of `cells` across and down their box, as disjoint rectangles
// along its lines. `steps` counts the work: nodes of the tree of runs
// visited and cells looked at.
std::vector<RectD> FrameOnGrid(const std::vector<RectD>& boxes, PointD size, int cells, size_t& steps);

}  // namespace platform::gfx::emf
