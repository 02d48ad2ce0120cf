/*
 * Implements the path helpers and the placement box of a bitmap in picture space.
 */
#include "platform/gfx/shapes.h"

#include <utility>

namespace platform::gfx {

void Path::Append(const Path& other) {
    // Verbs and points are appended in parallel, so the two arrays stay in step for replay.
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

// Only the points are checked, since verbs carry no coordinates.
bool Path::AllFinite() const {
    for (const auto& p : points_)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

RectD PlacedBitmap::Box() const {
    const double w = pixels->width, h = pixels->height;
    // The box starts inverted at infinity, so the first mapped corner sets every edge.
    RectD box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // All four corners are mapped, because under rotation or skew any corner can be the extreme
    // one on an axis.
    for (PointD corner : {PointD{0, 0}, PointD{w, 0}, PointD{0, h}, PointD{w, h}}) {
        const PointD p = toPicture.Map(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

// An infinite or NaN corner makes the sum non-finite, so one test covers every edge of the box.
bool PlacedBitmap::AllFinite() const { return toPicture.AllFinite() && std::isfinite(Box().Width() + Box().Height()); }

}  // namespace platform::gfx
