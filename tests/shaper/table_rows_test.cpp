// Rows of the glyph-choice and mark tables as the tables write them: the
// first and the last row of each, and one with a condition or a special
// case, so that a shifted or edited row fails.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "shaper/pen01_final_tables.h"
#include "shaper/pen01_mark_tables.h"
#include "shaper/pen10_final_tables.h"
#include "shaper/pen10_mark_tables.h"

using namespace shaper;

namespace {

// Pen 01's isolated, symbol and final tables are checked by position: front() and back() pin both
// ends, so a row added, dropped or moved at either end changes a value read here.
TEST(TableRows, Pen01IsolatedSymbolAndFinalRows) {
    const IsolatedRow& alef = kIsolatedRows.front();
    EXPECT_EQ(alef.letter, CharClass::Alef);
    EXPECT_EQ(alef.key, 5);
    EXPECT_EQ(alef.flags, kFlagA);
    const IsolatedRow& yeh = kIsolatedRows.back();
    EXPECT_EQ(yeh.letter, CharClass::Yeh);
    EXPECT_EQ(yeh.key, 103);
    // The reh after a lone dal, the dal that sets the mark, and the noon with its own dot.
    const IsolatedRow& dal = kIsolatedRows[3];
    const IsolatedRow& reh = kIsolatedRows[4];
    // The rows are read by index, so a row shifted ahead of dal, reh or noon moves them and fails
    // these checks.
    const IsolatedRow& noon = kIsolatedRows[15];
    EXPECT_EQ(dal.letter, CharClass::Dal);
    EXPECT_TRUE(dal.setsLoneDal);
    EXPECT_EQ(reh.letter, CharClass::Reh);
    EXPECT_EQ(reh.key, 73);
    // The reh row carries two keys, 73 normally and 81 after a lone dal, and both are checked.
    EXPECT_EQ(reh.keyAfterLoneDal, 81);
    EXPECT_EQ(noon.letter, CharClass::Noon);
    EXPECT_EQ(noon.key, 69);
    // flags is a bit set: noon's row has kFlagA and kFlagN together, where alef's has kFlagA
    // alone.
    EXPECT_EQ(noon.flags, kFlagA | kFlagN);

    // Symbol rows are keyed by character code, not class; the table runs from carriage return to
    // the Arabic comma.
    EXPECT_EQ(kSymbolRows.front().code, 0x000D);
    EXPECT_EQ(kSymbolRows.front().key, 5555);
    EXPECT_EQ(kSymbolRows.back().code, 0x060C);
    EXPECT_EQ(kSymbolRows.back().key, 1649);

    const FinalRow& alefAfterKaf = kFinalRows.front();
    EXPECT_EQ(alefAfterKaf.letter, CharClass::Alef);
    // previous is a mask of classes built with Bit, so one row covers a letter after any of
    // several classes, here alef after kaf or gaf.
    EXPECT_EQ(alefAfterKaf.previous, Bit(CharClass::Kaf) | Bit(CharClass::Gaf));
    EXPECT_EQ(alefAfterKaf.key, 127);
    const FinalRow& twoLetterAlef = kFinalRows[2];
    EXPECT_EQ(twoLetterAlef.previous,
              Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh));
    // Row 2 is the row with a condition beyond the previous class: its twoLetterPiece flag is set.
    EXPECT_TRUE(twoLetterAlef.twoLetterPiece);
    EXPECT_EQ(twoLetterAlef.key, 116);
    const FinalRow& yehAfterAny = kFinalRows.back();
    EXPECT_EQ(yehAfterAny.letter, CharClass::Yeh);
    // kAnyClass as previous makes the last row the catch-all for yeh after any class.
    EXPECT_EQ(yehAfterAny.previous, kAnyClass);
    EXPECT_EQ(yehAfterAny.key, 313);
    EXPECT_EQ(yehAfterAny.flags, kFlagA);
}

// Pen 10's final rows name a FinalCondition rather than a class mask, so the first row is checked
// for its condition as well as its key.
TEST(TableRows, Pen10IsolatedSymbolAndFinalRows) {
    EXPECT_EQ(kPen10IsolatedRows.front().letter, CharClass::Alef);
    EXPECT_EQ(kPen10IsolatedRows.front().key, 3009);
    EXPECT_EQ(kPen10IsolatedRows.back().letter, CharClass::Yeh);
    EXPECT_EQ(kPen10IsolatedRows.back().key, 3165);
    EXPECT_EQ(kPen10SymbolRows.front().code, 0x000D);
    EXPECT_EQ(kPen10SymbolRows.front().key, 4329);
    // Pen 10's symbol table ends on the ASCII comma, where pen 01's ends on the Arabic one.
    EXPECT_EQ(kPen10SymbolRows.back().code, u',');
    EXPECT_EQ(kPen10SymbolRows.back().key, 4303);
    const Pen10ClassRow& lamAlef = kPen10FinalRows.front();
    EXPECT_EQ(lamAlef.letter, CharClass::Alef);
    EXPECT_EQ(lamAlef.condition, FinalCondition::AfterLam);
    EXPECT_EQ(lamAlef.key, 3199);
    EXPECT_EQ(lamAlef.flags, 0);
    EXPECT_EQ(kPen10FinalRows.back().letter, CharClass::Yeh);
    EXPECT_EQ(kPen10FinalRows.back().key, 3330);
}

// One expected mark row; name only labels failure messages.
struct MarkRowCase {
    const char* name;
    char16_t code;
    int kind;
    int markKey;
};

// EXPECT rather than ASSERT, so every wrong field of a row is reported, not just the first.
void ExpectMarkRow(const MarkRow& row, const MarkRowCase& c) {
    EXPECT_EQ(row.code, c.code) << c.name;
    EXPECT_EQ(row.kind, c.kind) << c.name;
    EXPECT_EQ(row.markKey, c.markKey) << c.name;
}

TEST(TableRows, Pen01MarkRows) {
    ExpectMarkRow(kIsolatedMarkRows.front(), {"isolated first: alef with madda", 0x0622, 8, 1720});
    ExpectMarkRow(kIsolatedMarkRows.back(), {"isolated last: noon", 0x0646, 1, 1710});
    ExpectMarkRow(kFirstMarkRows.front(), {"first-letter first: beh", 0x0628, 2, 1710});
    // Heh's row is checked besides the ends because its kind 9 and mark key 1719 are its own.
    ExpectMarkRow(kFirstMarkRows[14], {"first-letter heh: the small heh mark", 0x0647, 9, 1719});
    ExpectMarkRow(kFirstMarkRows.back(), {"first-letter last: farsi yeh", 0x06CC, 5, 1680});
    ExpectMarkRow(kMiddleMarkRows.front(), {"middle first: beh", 0x0628, 2, 1710});
    ExpectMarkRow(kMiddleMarkRows.back(), {"middle last: farsi yeh", 0x06CC, 5, 1680});
    ExpectMarkRow(kLastMarkRows.front(), {"last-letter first: beh", 0x0628, 2, 1710});
    ExpectMarkRow(kLastMarkRows.back(), {"last-letter last: noon", 0x0646, 1, 1710});
}

// A pen 10 mark row matches a set of codes, and, through keyRule, may also require the letter's
// glyph key to take one value.
struct Pen10MarkRowCase {
    const char* name;
    std::u16string codes;
    KeyRule keyRule;
    int key;
    int kind;
    int markKey;
};

void ExpectPen10MarkRow(const Pen10MarkRow& row, const Pen10MarkRowCase& c) {
    // Only the first codeCount entries of row.codes are compared; the four yeh letters of the
    // first-letter table's front row need a codeCount of 4.
    EXPECT_EQ(std::u16string(row.codes.begin(), row.codes.begin() + row.codeCount), c.codes) << c.name;
    EXPECT_EQ(row.keyRule, c.keyRule) << c.name;
    // Under KeyRule::Any the row's key is not compared, so the 0 given in those cases is never
    // read.
    if (c.keyRule != KeyRule::Any) {
        EXPECT_EQ(row.key, c.key) << c.name;
    }
    EXPECT_EQ(row.kind, c.kind) << c.name;
    EXPECT_EQ(row.markKey, c.markKey) << c.name;
}

TEST(TableRows, Pen10MarkRows) {
    ExpectPen10MarkRow(kPen10SingleMarkRows.front(), {"single first: alef with madda", u"\u0622", KeyRule::Any, 0, 1510, 4272});
    ExpectPen10MarkRow(kPen10SingleMarkRows.back(), {"single last: gaf", u"\u06AF", KeyRule::Any, 0, 17, 4281});
    ExpectPen10MarkRow(kPen10FirstMarkRows.front(),
                       {"first-letter first: the yeh letters", u"\u0626\u0649\u064A\u06CC", KeyRule::Any, 0, 5, 4242});
    // The gaf before an alef needs glyph key 3970 exactly in the first-letter table, while the
    // middle table's last row asks for 3548.
    ExpectPen10MarkRow(kPen10FirstMarkRows.back(),
                       {"first-letter last: gaf before an alef", u"\u06AF", KeyRule::Equals, 3970, 15, 4281});
    ExpectPen10MarkRow(kPen10MiddleMarkRows.front(), {"middle first: the hamza", u"\u0626", KeyRule::Any, 0, 5, 4271});
    ExpectPen10MarkRow(kPen10MiddleMarkRows.back(),
                       {"middle last: gaf before an alef", u"\u06AF", KeyRule::Equals, 3548, 15, 4281});
    ExpectPen10MarkRow(kPen10LastMarkRows.front(), {"last-letter first: beh", u"\u0628", KeyRule::Any, 0, 2, 4263});
    ExpectPen10MarkRow(kPen10LastMarkRows.back(), {"last-letter last: gaf", u"\u06AF", KeyRule::Any, 0, 15, 4284});
}

}  // namespace
