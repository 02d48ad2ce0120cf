#pragma once
// The compiled-in glyph metrics table: one row of six constants for each glyph
// key that has metrics. A constant is held in the precision its glyph's row
// uses, single or double; the lookup multiplies it in double precision.

#include <array>
#include <cstdint>

enum class Precision : uint8_t { Single, Double };

// One stored constant, in the precision its row holds it.
struct MetricConstant {
    Precision precision;
    float single;
    double wide;

    // The constant as a double: exact for both precisions.
    constexpr double Value() const { return precision == Precision::Single ? double(single) : wide; }
};

// A row: the six constants at glyph scale 1 in field order (boxWidth,
// boxHeight, entryDx, entryDy, exitX, exitY).
struct GlyphRow {
    int key;
    std::array<MetricConstant, 6> constants;
};

// Glyph keys run from 1 to this; slot key - 1 holds the key's row or nothing.
inline constexpr int kGlyphKeySlots = 5555;

// The row of `key`, or nullptr for an empty slot or a key outside 1 to 5555.
const GlyphRow* FindGlyphRow(int key);
