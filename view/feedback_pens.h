#pragma once
// The dotted pens of the inverting feedback of drags, and of the resize frame
// that the drawing shows, which the resize feedback inverts.

#include "platform/gfx/surface.h"

inline const platform::gfx::Pen kMoveFramePen{platform::gfx::PenStyle::Dot, 1, platform::gfx::Color{255, 0, 0}};
inline const platform::gfx::Pen kResizeFramePen{platform::gfx::PenStyle::Dot, 0, platform::gfx::Color{0, 0, 255}};
inline const platform::gfx::Pen kGuideDragPen{platform::gfx::PenStyle::Dot, 1, platform::gfx::Color{0, 0, 255}};
