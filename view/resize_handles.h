#pragma once
// Resize mode's handles: two on the horizontal centre of the selection box,
// one on its top edge and one on its bottom edge.

#include <cmath>

#include "view/resize.h"
#include "view/selection_box.h"

// The handle under a client point; the bottom one when both are.
inline ResizeHandle HandleAt(const DeviceBox& box, platform::Point point) {
    constexpr float kReach = 10.0f;
    const float centre = box.left + std::fabs(box.left - box.right) * 0.5f;
    const float x = float(point.x);
    const float y = float(point.y);
    if (std::fabs(centre - x) >= kReach) return ResizeHandle::None;
    if (std::fabs(box.bottom - y) < kReach) return ResizeHandle::Bottom;
    if (std::fabs(box.top - y) < kReach) return ResizeHandle::Top;
    return ResizeHandle::None;
}
