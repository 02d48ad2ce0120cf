#pragma once
// Finding the guide line that a press takes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"

// The first guide line, in the order of adding, whose logical y lies strictly
// within 3 units of `y`.
std::optional<size_t> FindGuideNear(const std::vector<platform::Point>& guides, int32_t y);
