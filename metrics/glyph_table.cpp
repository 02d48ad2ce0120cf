#include "metrics/glyph_table.h"

namespace {

constexpr MetricConstant S(float value) { return {Precision::Single, value, 0.0}; }
constexpr MetricConstant D(double value) { return {Precision::Double, 0.0f, value}; }

constexpr GlyphRow kRows[] = {
#include "metrics/glyph_table_rows.generated.inc"
};

constexpr int16_t kEmptySlot = -1;

// Row index of every slot, built at compile time so that the lookup is a
// plain index with key - 1.
constexpr std::array<int16_t, kGlyphKeySlots> BuildSlots() {
    std::array<int16_t, kGlyphKeySlots> slots{};
    slots.fill(kEmptySlot);
    for (int i = 0; i < int(std::size(kRows)); ++i) slots[kRows[i].key - 1] = int16_t(i);
    return slots;
}

constexpr std::array<int16_t, kGlyphKeySlots> kSlots = BuildSlots();

}  // namespace

const GlyphRow* FindGlyphRow(int key) {
    // key - 1 taken as unsigned: keys below 1 wrap to huge values.
    const uint32_t slot = uint32_t(key) - 1u;
    if (slot >= uint32_t(kGlyphKeySlots)) return nullptr;
    const int16_t row = kSlots[slot];
    return row == kEmptySlot ? nullptr : &kRows[row];
}
