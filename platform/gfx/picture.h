#pragma once
// A played metafile: its shapes in the metafile's device space and the frame
// that is stretched onto a destination rectangle when it is drawn.

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// The most entries a dash pattern may have; a longer one draws solid.
inline constexpr size_t kMaxDashEntries = 16;
// The most dashes one drawing of a picture builds, all its strokes together;
// a stroke that would take more than are left draws solid.
inline constexpr size_t kMaxDashesDrawn = 4096;

// The most device rows the edges of one drawing of a picture may cross, all
// its fills and stroke outlines together, a stroke's outline counting the
// columns it crosses too (a thin outline along a long level line touches a
// pixel in each). Filling costs time with these crossings, and far more than
// in proportion where many long edges cross each row, as in a polygon of
// thousands of random points or a wide pen along thousands of short
// segments; real glyphs cross a few dozen times their height. A picture past
// it on its destination is drawn with its figures thinned: every n-th point
// kept, joined by straight lines.
inline constexpr double kMaxRowCrossings = 1 << 15;
// Of a pen's width, the rows the outline of each segment of a stroke crosses
// besides those along the path: its ends and its join, each up to a pen wide.
inline constexpr double kOutlineRowsPerSegmentInWidths = 4;

// How far the path travels across (x) and up and down (y): the sums of its
// segments' widths and heights, control polygons for curves, each counted
// at most `mostPerSegment` (the size it is cut to when drawn). Times a
// destination's scale, the columns and rows its edges cross there.
PointD Travel(const Path& path, PointD mostPerSegment = {HUGE_VAL, HUGE_VAL});
// The path with each figure keeping its start, every `step`-th point after
// it and its end, joined by straight lines.
Path Thinned(const Path& path, size_t step);
// The step that thins paths travelling `travel` rows within kMaxRowCrossings
// when their points are spread evenly: 1 within it.
size_t ThinningStep(double travel);

// The transform that puts a frame onto `dest`, stretching it.
Affine FrameOnto(const RectD& frame, const RectF& dest);

// How many dashes the stroke makes along the path on the destination, at
// most; 0 when it is solid.
size_t DashesDrawn(const Path& path, const Stroke& stroke, const Affine& toDest);

struct Picture {
    RectD frame;
    std::vector<Shape> shapes;

    // The transform that puts the frame onto `dest`.
    Affine FrameTo(const RectF& dest) const;
    // Draws every shape stretched from the frame into `dest`. What lies beyond
    // a margin of two frames around the frame is cut away, pens are at most a
    // few frames wide, dashes too fine to show, patterns of more than
    // kMaxDashEntries and dashes past kMaxDashesDrawn are drawn solid, and
    // figures are thinned past kMaxRowCrossings, so that drawing costs
    // bounded time whatever a metafile says.
    void Draw(ShapeCanvas& canvas, const RectF& dest) const;
    // How far the edges Draw fills travel per unit of the destination's scale
    // on each axis: a fill's path up and down, and a stroke's outline both
    // ways (the path, and kOutlineRowsPerSegmentInWidths pen widths a segment
    // up and down).
    PointD EdgeTravel() const;
    // The rows (and columns) those edges cross on `toDest`.
    static double Crossings(PointD edgeTravel, const Affine& toDest) {
        return edgeTravel.x * std::abs(toDest.m11) + edgeTravel.y * std::abs(toDest.m22);
    }
    // Whether Draw hands the shape to the canvas unchanged, into any
    // destination: its points are finite and within the margin, and its
    // stroke is solid and no wider than the picture allows.
    bool DrawsAsIs(const Shape& shape) const;
    // How far, in pen widths, a stroke's caps and joins reach from its path.
    static constexpr double kPenReachInWidths = 3;
};

}  // namespace platform::gfx
