/*
 * Checks the shaper's fixed glyph tables. Each mark row's key must match its kind in all four
 * position tables, and one ghain cell must keep its double-precision constant. The initial and
 * medial tables must cover disjoint letter classes. The counts of dashes, clauses, rewrites,
 * clears and medial rules pin the tables' contents, so that any change to a cell shows up.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "shaper/pen01_initial_tables.h"
#include "shaper/pen01_mark_tables.h"
#include "shaper/pen01_medial_tables.h"

using namespace shaper;

namespace {

TEST(MarkTables, EveryKindHasItsMarkGlyph) {
    const std::map<int, int> keyOfKind = {{1, 1710}, {2, 1710}, {4, 1680}, {5, 1680},
                                          {6, 1698}, {7, 1692}, {8, 1720}, {9, 1719}};
    for (std::span<const MarkRow> table :
         {std::span<const MarkRow>(kIsolatedMarkRows), std::span<const MarkRow>(kFirstMarkRows),
          std::span<const MarkRow>(kMiddleMarkRows), std::span<const MarkRow>(kLastMarkRows)}) {
        for (const auto& row : table) {
            // A row whose kind is missing from the map fails here, before at() could throw.
            ASSERT_TRUE(keyOfKind.count(row.kind)) << std::hex << static_cast<int>(row.code);
            EXPECT_EQ(row.markKey, keyOfKind.at(row.kind)) << std::hex << static_cast<int>(row.code);
        }
    }
}

TEST(MarkTables, DoublePrecisionCellsUseTheirDoubleConstants) {
    // Initial ghain: x + w / 1.1 − mw, in double precision.
    const MarkRow* ghain = nullptr;
    // If several rows hold code 0x063A, the last one is the row checked.
    for (const auto& row : kFirstMarkRows)
        if (row.code == 0x063A) ghain = &row;
    ASSERT_NE(ghain, nullptr);
    EXPECT_TRUE(ghain->x.doublePrecision);
    EXPECT_EQ(ghain->x.own.scale, SizeScale::Over);
    EXPECT_EQ(ghain->x.own.k.dbl, 1.1);
    // The constant is stored in both precisions, each equal to 1.1 rounded to its own type.
    EXPECT_EQ(ghain->x.own.k.single, 1.1f);
    EXPECT_FALSE(ghain->y.doublePrecision);
}

}  // namespace

namespace {

TEST(InitialTables, HoldTheirDashesClausesAndRewrites) {
    int dashes = 0, clauses = 0, rewrites = 0, clears = 0;
    ClassSet covered = 0;
    for (const auto& table : kInitialTables) {
        // Class sets are bit masks, so any overlap between tables leaves a nonzero AND.
        EXPECT_EQ(covered & table.letters, 0u) << "a class in two tables";
        covered |= table.letters;
        for (const auto& row : table.cells)
            for (const auto& cell : row) {
                dashes += cell.key == kNoGlyph;
                clauses += cell.clauseCount;
                clears += cell.clearsNextS;
                // A clause counts as a rewrite when it changes the next letter's key, that is,
                // when nextKeyBecomes is not kNoGlyph.
                for (size_t c = 0; c < cell.clauseCount; ++c) rewrites += cell.clauses[c].nextKeyBecomes != kNoGlyph;
            }
    }
    EXPECT_EQ(dashes, 48);
    EXPECT_EQ(clauses, 94);
    EXPECT_EQ(rewrites, 12);
    EXPECT_EQ(clears, 1);
}

TEST(MedialTables, CoverEveryJoiningClassOnce) {
    ClassSet covered = 0;
    int rules = 0;
    for (const auto& table : kMedialTables) {
        EXPECT_EQ(covered & table.letters, 0u) << "a class in two tables";
        covered |= table.letters;
        for (const auto& row : table.cells)
            for (const auto& cell : row) rules += cell.rule != MedialRule::None;
    }
    const ClassSet joining = Bit(CharClass::Beh) | Bit(CharClass::Jeem) | Bit(CharClass::Seen) | Bit(CharClass::Sad) |
                             Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Feh) | Bit(CharClass::Qaf) |
                             Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Meem) |
                             Bit(CharClass::Noon) | Bit(CharClass::Heh) | Bit(CharClass::Yeh);
    // The medial tables together must cover exactly these fifteen joining classes, no more and no
    // fewer.
    EXPECT_EQ(covered, joining);
    EXPECT_EQ(rules, 8);  // two final-beh cells, four clears, lam-alef, Allah
}

}  // namespace
