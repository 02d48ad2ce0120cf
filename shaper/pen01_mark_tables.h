#pragma once
// The pen-01 mark tables: per placement of a letter, the mark glyph each
// letter takes and the formulas of the mark box's top-left corner.

#include <array>
#include <cstdint>

#include "shaper/mark_constants.h"

namespace shaper {

struct SizeTerm {
    SizeScale scale;
    Constant k;
};

// One mark coordinate: the letter box's corner (x or y), plus optionally the
// box's own size (w or h), then plus or minus optionally the mark's size (mw
// or mh), left to right; in single precision, or in double precision rounded
// to single at the end, where a leading unscaled corner + size is summed in
// single precision first.
struct MarkFormula {
    bool addsOwnSize;
    SizeTerm own;
    int8_t markSign;  // +1, -1, or 0 for no mark-size term
    SizeTerm mark;
    bool doublePrecision;
};

struct MarkRow {
    char16_t code;
    int kind;
    int markKey;
    MarkFormula x;
    MarkFormula y;
};

extern const std::array<MarkRow, 18> kIsolatedMarkRows;
extern const std::array<MarkRow, 19> kFirstMarkRows;
extern const std::array<MarkRow, 18> kMiddleMarkRows;
extern const std::array<MarkRow, 17> kLastMarkRows;

}  // namespace shaper
