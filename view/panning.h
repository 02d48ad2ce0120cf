#pragma once
// Panning a zoomed page with Ctrl and the left button: a Ctrl press arms it,
// and moves with Ctrl held scroll the page by the pointer's movement.

#include <cstdint>

#include "platform/base/geometry.h"

struct Panning {
    platform::Point m_panPoint;  // client pixels: the pointer when last panned
    uint8_t m_panArmed = 0;
};
