#pragma once
// The pieces of a mark formula that both pens' mark tables share: how a size
// enters a formula and the formula's constants.

#include <cstdint>

namespace shaper {

// How a size enters a formula: as it is, times a constant, or over a constant.
enum class SizeScale : uint8_t { None, Times, Over };

// A formula constant in the precision of each kind of operation.
struct Constant {
    float single;
    double dbl;
};

}  // namespace shaper
