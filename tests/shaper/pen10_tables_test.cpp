// The pen-10 tables as data: every initial and medial table gives each next
// letter one row, the dot marks use their glyphs, and the double-precision
// operations of a mark formula really are double.

#include <gtest/gtest.h>

#include <map>
#include <span>

#include "metrics/glyph_metrics.h"
#include "shaper/pen10_joined_tables.h"
#include "shaper/pen10_marks.h"

using namespace shaper;

namespace {

// The next letters a joined letter can meet: each joining class final or
// medial, and alef, dal, reh and waw final (they end their piece).
constexpr ClassSet kFinalNext = ~ClassSet{0} & ~Bit(CharClass::None) & ((ClassSet{1} << kCharClassCount) - 1);
constexpr ClassSet kMedialNext =
    kFinalNext & ~(Bit(CharClass::Alef) | Bit(CharClass::Dal) | Bit(CharClass::Reh) | Bit(CharClass::Waw));

void ExpectEveryNextLetterOnce(std::span<const JoinedTable> tables, std::span<const JoinedRow> rows) {
    ClassSet letters = 0;
    for (const auto& table : tables) {
        EXPECT_EQ(letters & table.letters, 0u) << "a class in two tables";
        letters |= table.letters;
        ClassSet finalSeen = 0, medialSeen = 0;
        for (const auto& row : rows.subspan(table.firstRow, table.rowCount)) {
            EXPECT_EQ(finalSeen & row.finalNext, 0u) << row.key;
            EXPECT_EQ(medialSeen & row.medialNext, 0u) << row.key;
            finalSeen |= row.finalNext;
            medialSeen |= row.medialNext;
            EXPECT_EQ(Contains(row.finalNext, CharClass::Kaf), Contains(row.finalNext, CharClass::Gaf)) << row.key;
            EXPECT_EQ(Contains(row.medialNext, CharClass::Kaf), Contains(row.medialNext, CharClass::Gaf)) << row.key;
        }
        EXPECT_EQ(finalSeen, kFinalNext) << table.firstRow;
        EXPECT_EQ(medialSeen, kMedialNext) << table.firstRow;
    }
}

TEST(Pen10JoinedTables, GiveEveryNextLetterOneRow) {
    ExpectEveryNextLetterOnce(kPen10InitialTables, kPen10InitialRows);
    ExpectEveryNextLetterOnce(kPen10MedialTables, kPen10MedialRows);
}

TEST(Pen10MarkTables, EveryDotKindHasItsMarkGlyph) {
    const std::map<int, int> keyOfKind = {{1, 4263}, {2, 4263}, {4, 4242}, {5, 4242}, {6, 4254}, {7, 4248}};
    for (std::span<const Pen10MarkRow> table :
         {std::span<const Pen10MarkRow>(kPen10SingleMarkRows), std::span<const Pen10MarkRow>(kPen10FirstMarkRows),
          std::span<const Pen10MarkRow>(kPen10MiddleMarkRows), std::span<const Pen10MarkRow>(kPen10LastMarkRows)})
        for (const auto& row : table) {
            if (!keyOfKind.count(row.kind) || row.codes[0] == 0x0626) continue;  // strokes, signs, the hamza
            EXPECT_EQ(row.markKey, keyOfKind.at(row.kind)) << std::hex << int(row.codes[0]);
        }
}

TEST(Pen10MarkTables, DoubleOperationsStayDoubleUntilStored) {
    // The first teh's x: x +d w ÷d 1.5 −d mw ÷d 2.5.
    const Pen10MarkRow* teh = FindMarkRowPen10(Placement::First, 0x062A, 3821);
    ASSERT_NE(teh, nullptr);
    GlyphMetrics letter, mark;
    letter.boxWidth = 99.28073120117188f;
    mark.boxWidth = 8.018903732299805f;
    const float x = 630.9483642578125f;
    EXPECT_EQ(EvaluateMarkFormula(teh->x, x, letter, mark), 693.927978515625f);
    const float allSingle = (x + letter.boxWidth / 1.5f) - mark.boxWidth / 2.5f;
    EXPECT_EQ(allSingle, 693.9279174804688f);
}

}  // namespace
