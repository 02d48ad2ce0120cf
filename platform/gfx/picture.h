#pragma once
// A played metafile: its shapes in the metafile's device space and the frame
// that is stretched onto a destination rectangle when it is drawn.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// The transform that puts a frame onto `dest`, stretching it.
Affine FrameOnto(const RectD& frame, const RectF& dest);

struct Picture {
    RectD frame;
    std::vector<Shape> shapes;

    // The transform that puts the frame onto `dest`.
    Affine FrameTo(const RectF& dest) const;
    // Draws every shape stretched from the frame into `dest`. What lies beyond
    // a margin of two frames around the frame is cut away, pens are at most a
    // few frames wide and dashes too fine to show are drawn solid, so that
    // drawing costs time in proportion to the picture and the destination
    // whatever a metafile says.
    void Draw(ShapeCanvas& canvas, const RectF& dest) const;
    // Whether Draw hands the shape to the canvas unchanged, into any
    // destination: its points are finite and within the margin, and its
    // stroke is solid and no wider than the picture allows.
    bool DrawsAsIs(const Shape& shape) const;
    // How far, in pen widths, a stroke's caps and joins reach from its path.
    static constexpr double kPenReachInWidths = 3;
};

}  // namespace platform::gfx
