#pragma once
// A guide line taken by a press and dragged up or down: while it is dragged
// its stored line is hidden and an inverting line follows the pointer, until
// the release puts the line where the pointer is.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"

struct GuideDrag {
    uint8_t m_guideDragging = 0;
    int32_t m_draggedGuide = 0;    // index in the view's guide lines
    float m_dragGuideY = 0;        // client y of the inverting line
    uint8_t m_guideFirstMove = 0;  // no inverting line is drawn yet
};

// The first guide line, in the order of adding, whose logical y lies strictly
// within 3 units of `y`.
std::optional<size_t> FindGuideNear(const std::vector<platform::Point>& guides, int32_t y);
