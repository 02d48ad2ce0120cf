#pragma once
// The pen-10 mark tables: per placement of a letter, the mark glyph each
// letter takes and the formulas of the mark box's top-left corner.

#include <array>
#include <cstdint>

#include "shaper/mark_constants.h"

namespace shaper {

// The sizes a mark formula reads: the letter's box and the mark's box.
enum class MarkOperand : uint8_t { Width, Height, MarkWidth, MarkHeight };

// One term added to or taken from the formula's value so far: a size, as it
// is or times or over a constant. Each operation is single precision or,
// where flagged, double precision.
struct MarkTerm {
    bool subtract;
    bool addDouble;  // the addition or subtraction
    MarkOperand operand;
    SizeScale scale;
    bool scaleDouble;  // the product or quotient
    Constant k;
};

// The letter box's corner (x or y), then the terms left to right.
struct Pen10MarkFormula {
    uint8_t termCount;
    std::array<MarkTerm, 2> terms;
};

// Which glyph keys of its letters a row holds for.
enum class KeyRule : uint8_t {
    Any,
    Equals,  // the letter's key is the row's key
    Other,   // the letter's key is not the row's key
};

struct Pen10MarkRow {
    std::array<char16_t, 4> codes;
    uint8_t codeCount;
    KeyRule keyRule;
    int key;
    int kind;
    int markKey;
    Pen10MarkFormula x;
    Pen10MarkFormula y;
};

extern const std::array<Pen10MarkRow, 20> kPen10SingleMarkRows;
extern const std::array<Pen10MarkRow, 19> kPen10FirstMarkRows;
extern const std::array<Pen10MarkRow, 20> kPen10MiddleMarkRows;
extern const std::array<Pen10MarkRow, 18> kPen10LastMarkRows;

}  // namespace shaper
