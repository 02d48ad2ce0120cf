#pragma once
// The pen-01 key tables of isolated letters, symbols and final letters.

#include <array>
#include <cstdint>

#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"

namespace shaper {

struct IsolatedRow {
    CharClass letter;
    int key;
    int keyAfterLoneDal;  // the key while the lone-dal mark is set; -1 when the same
    bool setsLoneDal;
    uint8_t flags;
};

struct FinalRow {
    CharClass letter;
    ClassSet previous;    // the previous letter's classes; kAnyClass matches every letter
    bool twoLetterPiece;  // the row holds only in a piece of two letters
    int key;
    uint8_t flags;
};

extern const std::array<IsolatedRow, 19> kIsolatedRows;
extern const std::array<SymbolRow, 45> kSymbolRows;
extern const std::array<FinalRow, 43> kFinalRows;

}  // namespace shaper
