/*
 * Checks the pen-01 mark tables as data. Each row of the isolated, first, middle and last tables
 * must have a kind listed in keyOfKind and carry that kind's mark key. The first-position ghain
 * row must keep its x divisor in both single and double precision, while its y formula stays
 * single.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "shaper/pen01_mark_tables.h"

using namespace shaper;

namespace {

TEST(MarkTables, EveryKindHasItsMarkGlyph) {
    const std::map<int, int> keyOfKind = {{1, 1710}, {2, 1710}, {4, 1680}, {5, 1680},
                                          {6, 1698}, {7, 1692}, {8, 1720}, {9, 1719}};
    for (std::span<const MarkRow> table :
         {std::span<const MarkRow>(kIsolatedMarkRows), std::span<const MarkRow>(kFirstMarkRows),
          std::span<const MarkRow>(kMiddleMarkRows), std::span<const MarkRow>(kLastMarkRows)}) {
        for (const auto& row : table) {
            // ASSERT ends the test at the first unknown kind, before at() on the next line could
            // throw std::out_of_range.
            ASSERT_TRUE(keyOfKind.count(row.kind)) << std::hex << static_cast<int>(row.code);
            EXPECT_EQ(row.markKey, keyOfKind.at(row.kind)) << std::hex << static_cast<int>(row.code);
        }
    }
}

TEST(MarkTables, DoublePrecisionCellsUseTheirDoubleConstants) {
    // Initial ghain: x + w / 1.1 − mw, in double precision.
    const MarkRow* ghain = nullptr;
    for (const auto& row : kFirstMarkRows)
        if (row.code == 0x063A) ghain = &row;
    ASSERT_NE(ghain, nullptr);
    EXPECT_TRUE(ghain->x.doublePrecision);
    EXPECT_EQ(ghain->x.own.scale, SizeScale::Over);
    // 1.1 and 1.1f are different values, so the row must hold both forms of the constant, and each
    // is compared exactly.
    EXPECT_EQ(ghain->x.own.k.dbl, 1.1);
    EXPECT_EQ(ghain->x.own.k.single, 1.1f);
    EXPECT_FALSE(ghain->y.doublePrecision);
}

}  // namespace
