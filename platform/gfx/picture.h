#pragma once
// A played metafile: its shapes in the metafile's device space and the frame
// that is stretched onto a destination rectangle when it is drawn.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

struct RectD {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    friend bool operator==(const RectD&, const RectD&) = default;
};

struct Picture {
    RectD frame;
    std::vector<Shape> shapes;

    // The transform that puts the frame onto `dest`.
    Affine FrameTo(const RectF& dest) const;
    // Draws every shape stretched from the frame into `dest`.
    void Draw(ShapeCanvas& canvas, const RectF& dest) const;
};

}  // namespace platform::gfx
