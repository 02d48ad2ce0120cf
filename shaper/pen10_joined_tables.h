#pragma once
// The pen-10 key tables of initial and medial letters: one per group of
// classes of the letter chosen, a row per key, each row naming the classes of
// the next letter that lead to it, when that letter is final and when it is
// medial.

#include <array>
#include <cstdint>

#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"

namespace shaper {

struct JoinedRow {
    ClassSet finalNext;   // the next letter's classes when it ends the piece
    ClassSet medialNext;  // the next letter's classes when it does not
    int key;
    uint8_t flags;
};

// The rows [firstRow, firstRow + rowCount) of one table's row array.
struct JoinedTable {
    ClassSet letters;
    uint16_t firstRow;
    uint16_t rowCount;
};

extern const std::array<JoinedRow, 109> kPen10InitialRows;
extern const std::array<JoinedTable, 11> kPen10InitialTables;
extern const std::array<JoinedRow, 117> kPen10MedialRows;
extern const std::array<JoinedTable, 11> kPen10MedialTables;

}  // namespace shaper
