#pragma once
// The box a letter takes on the canvas, in logical units: its glyph's box,
// or, for a letter that no pen draws, the square it is given where it was
// typed (undrawn_letter.h).

#include "document/undrawn_letter.h"
#include "platform/base/geometry.h"

inline platform::RectF LetterBoxOf(const Letters& letter) {
    if (letter.m_glyphKey != -1)
        return {letter.m_x, letter.m_y, letter.m_metrics.boxWidth, letter.m_metrics.boxHeight};
    const float side = UndrawnLetterSide(letter.m_scale);
    return {letter.m_x, letter.m_y, side, side};
}
