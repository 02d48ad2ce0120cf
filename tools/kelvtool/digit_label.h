#pragma once
// Numbers drawn as seven-segment digits with plain line strokes, so labels
// need no fonts.

#include <string_view>

#include "platform/gfx/surface.h"

// Width and height of one digit in pixels, and the advance to the next.
inline constexpr int kDigitWidth = 5;
inline constexpr int kDigitHeight = 9;
inline constexpr int kDigitAdvance = kDigitWidth + 3;

// Draws the digits of `text` (other characters leave a gap) with the
// surface's current pen, the first digit's top-left corner at `topLeft`.
void DrawDigits(platform::gfx::Surface& surface, platform::Point topLeft, std::string_view text);
