#pragma once
// Deleted letters and marks stay in their pieces, moved far outside every
// canvas.

#include "document/letters.h"

inline constexpr float kParkedAt = 100000.0f;

// Deletes the letter and parks it with its mark.
inline void DeleteAndPark(Letters& letter) {
    letter.m_deleted = true;
    letter.m_x = letter.m_y = letter.m_markX = letter.m_markY = kParkedAt;
}

// Deletes the letter's mark alone and parks it.
inline void DeleteAndParkMark(Letters& letter) {
    letter.m_markDeleted = true;
    letter.m_markSelected = false;
    letter.m_markX = letter.m_markY = kParkedAt;
}
