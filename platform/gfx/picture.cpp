#include "platform/gfx/picture.h"

namespace platform::gfx {

Affine Picture::FrameTo(const RectF& dest) const {
    const double sx = dest.width / frame.Width();
    const double sy = dest.height / frame.Height();
    return {sx, 0, 0, sy, dest.x - frame.left * sx, dest.y - frame.top * sy};
}

void Picture::Draw(ShapeCanvas& canvas, const RectF& dest) const {
    const Affine toDest = FrameTo(dest);
    for (const auto& shape : shapes) canvas.DrawShape(shape, toDest);
}

}  // namespace platform::gfx
