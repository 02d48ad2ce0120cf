#pragma once
// Resizing the selection by a handle of its box: the selected letters that
// are neither locked nor deleted are scaled about the box's right edge, and
// vertically about its bottom edge, so that the box takes the new width and
// the height in the same proportion, with every mark they have, shown or
// carried in the glyph. Each keeps the blanks typed before it.

#include <optional>

#include "document/word.h"
#include "view/selection_box.h"

// The handle grabbed: the top-centre or bottom-centre one of the box.
enum class ResizeHandle { None = -1, Top = 1, Bottom = 2 };

struct ResizeRequest {
    LogicalBox before;  // the selection box before the resize
    float left = 0;     // the new box's left, right and bottom, logical
    float right = 0;
    float bottom = 0;
    float refScale = 0;  // the reference scale of resize mode
    ResizeHandle handle = ResizeHandle::None;
    float shiftX = 0;  // a move of the resized letters after the resize, logical
    float shiftY = 0;
};

struct ResizeResult {
    float refScale;      // the reference scale times the width ratio
    float largestScale;  // the largest new letter scale, at least kSmallestGlyphScale
};

// The smallest glyph scale a resize gives to new text.
inline constexpr float kSmallestGlyphScale = 0.01f;

// Scales the letters, or changes nothing and gives nothing when the resize is
// refused: the new reference scale would fall below 0.01, or
// a size or divisor of the formulas is zero, negative or not finite, which
// would write infinite or meaningless scales and positions.
std::optional<ResizeResult> ResizeSelection(WordList& words, const ResizeRequest& request);
