#pragma once
// Where a letter that no pen draws (glyph key -1) stands. It has no glyph
// box, so it is given a square: kUndrawnLetterSide glyph units a side at the
// letter's glyph scale, about a letter's size, with its top-left corner at
// the letter's place. The shaper stands it on the line where it was typed,
// its right side at the pen; a click, a band or Select All finds it there,
// and it moves, resizes and is deleted as a drawn letter is.

#include "document/letters.h"

inline constexpr float kUndrawnLetterSide = 500.0f;

inline float UndrawnLetterSide(float glyphScale) { return kUndrawnLetterSide * glyphScale; }

// Places an undrawn letter typed at the pen `penX` on the line at `lineY`.
inline void PlaceUndrawn(Letters& letter, float penX, float lineY) {
    const float side = UndrawnLetterSide(letter.m_scale);
    letter.m_x = penX - side;
    letter.m_y = lineY - side;
}

struct TypedAt {
    float penX = 0;
    float lineY = 0;
};

// The pen position and line an undrawn letter was typed at.
inline TypedAt UndrawnTypedAt(const Letters& letter) {
    const float side = UndrawnLetterSide(letter.m_scale);
    return {letter.m_x + side, letter.m_y + side};
}
