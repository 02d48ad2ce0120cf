#include "view/guide_lines.h"

namespace {

// How near, in logical units, a press takes a guide line.
constexpr int32_t kGuideReach = 3;

}  // namespace

std::optional<size_t> FindGuideNear(const std::vector<platform::Point>& guides, int32_t y) {
    for (size_t i = 0; i < guides.size(); ++i)
        if (guides[i].y - kGuideReach < y && y < guides[i].y + kGuideReach) return i;
    return std::nullopt;
}
