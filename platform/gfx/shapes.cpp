#include "platform/gfx/shapes.h"

namespace platform::gfx {

void Path::Append(const Path& other) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

bool Path::AllFinite() const {
    for (const auto& p : points_)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

}  // namespace platform::gfx
