#pragma once
// The pen-01 key tables of initial letters: one per class of the initial
// letter, a row per class of the next letter, a column for a medial and for a
// final next letter.

#include <array>
#include <cstdint>

#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"

namespace shaper {

enum class InitialCondition : uint8_t {
    NextKeyIn,               // the next letter's key is one of `nextKeys`
    AfterNextAlefKafGafLam,  // the letter after next is an alef, kaf, gaf or lam
    SecondAllahMark,         // the second Allah mark is seen
};

// Overrides its cell, key and flags together, when its condition holds.
struct InitialClause {
    InitialCondition condition;
    std::array<int16_t, 3> nextKeys;  // for NextKeyIn; unused entries are 0
    int key;
    uint8_t flags;
    int nextKeyBecomes;  // the next letter's new key; -1 to keep it
};

struct InitialCell {
    int key = kNoGlyph;
    uint8_t flags = 0;
    bool clearsNextS = false;
    uint8_t clauseCount = 0;
    std::array<InitialClause, 4> clauses{};
};

inline constexpr int kInitialRows = 19;  // alef to yeh, in CharClass order
enum InitialColumn { kNextMedial, kNextFinal };

struct InitialTable {
    ClassSet letters;
    std::array<std::array<InitialCell, 2>, kInitialRows> cells;
};

extern const std::array<InitialTable, 12> kInitialTables;

}  // namespace shaper
