#pragma once
// The pen-10 key tables of isolated letters, symbols and final letters.

#include <array>
#include <cstdint>

#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"

namespace shaper {

// What a final letter's row asks of the letter before it.
enum class FinalCondition : uint8_t {
    Always,
    AfterLam,            // the previous letter is a lam
    AfterFirstKafOrGaf,  // the previous letter is a kaf or gaf and the piece's first letter
    Otherwise,           // the class's conditional row above did not hold
};

struct Pen10ClassRow {
    CharClass letter;
    FinalCondition condition;
    int key;
    uint8_t flags;
};

extern const std::array<Pen10ClassRow, 19> kPen10IsolatedRows;
extern const std::array<SymbolRow, 45> kPen10SymbolRows;
extern const std::array<Pen10ClassRow, 21> kPen10FinalRows;

}  // namespace shaper
