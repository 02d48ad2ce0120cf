// What each variant operation tells its caller: a change (one snapshot and a
// redraw), a refusal that only redraws, or nothing; and that no index a file
// may hold reaches past the word list.

#include <gtest/gtest.h>

#include "tests/variants/variant_cases.h"
#include "variants/letter_variants.h"

namespace variants {
namespace {

using variants_test::Click;
using variants_test::Delete;
using variants_test::KeysOf;
using variants_test::LetterRow;
using variants_test::Lock;
using variants_test::MakeWords;
using variants_test::NoMetrics;
using variants_test::OutcomeCase;

// Runs each outcome case through the shared ExpectOutcome check against a fresh word list. A
// separate test checks that piece and letter indices outside the list make both entry points
// return Unchanged and leave every key as built. PenTen is a per-case setup that sets a letter's
// pen number to kPen10Number, so the letter is read through the pen-10 tables.
void PenTen(Letters& l) { l.m_penNumber = kPen10Number; }

// Each row gives the name, the click kind, the letter rows, the clicked index, the expected
// VariantOutcome and an optional setup. A shape click that cannot step reports RedrawOnly, while
// every refused stretch reports Unchanged. Final heh 211 and seen 287 sit in no ring, yet report
// Changed because the letter is placed again.
const OutcomeCase kCases[] = {
    {"final heh of no ring is placed again", Click::Shape, {{0x0628, 1183, 1}, {0x0647, 211, 3}}, 1,
     VariantOutcome::Changed},
    {"final seen of no ring is placed again", Click::Shape, {{0x0628, 1183, 1}, {0x0633, 287, 3}}, 1,
     VariantOutcome::Changed},
    {"isolated U+0623 of no ring is placed again", Click::Shape, {{0x0623, 5, 4}}, 0, VariantOutcome::Changed},
    {"deleted letter only redraws", Click::Shape, {{0x0627, 116, 4}}, 0, VariantOutcome::RedrawOnly, Delete},
    {"locked letter only redraws", Click::Shape, {{0x0627, 116, 4}}, 0, VariantOutcome::RedrawOnly, Lock},
    {"final letter with only the stretched flag only redraws", Click::Shape,
     {{0x0628, 1183, 1}, {0x0627, 129, 3, false, true}}, 1, VariantOutcome::RedrawOnly},
    {"initial letter with only the stretched flag is accepted", Click::Shape,
     {{0x0639, 1151, 1, false, true}, {0x0627, 129, 3}}, 0, VariantOutcome::Changed},
    {"placed symbol only redraws", Click::Shape, {{0x0627, 1719, 0}}, 0, VariantOutcome::RedrawOnly},
    {"initial letter without a next letter only redraws", Click::Shape, {{0x0639, 1128, 1}}, 0,
     VariantOutcome::RedrawOnly},
    {"pen 10 letter takes the pen-10 rings, though its key is in none", Click::Shape, {{0x0627, 116, 4}}, 0,
     VariantOutcome::Changed, PenTen},
    {"stretch accepted", Click::Stretch, {{0x0639, 1128, 1}, {0x0627, 116, 3}}, 0, VariantOutcome::Changed},
    {"stretch refused by the tables", Click::Stretch, {{0x0639, 1128, 1}, {0x0639, 112, 3}}, 0,
     VariantOutcome::Unchanged},
    {"stretch of a final letter refused", Click::Stretch, {{0x0639, 1128, 1}, {0x0627, 116, 3}}, 1,
     VariantOutcome::Unchanged},
    {"stretch of a locked letter refused", Click::Stretch, {{0x0639, 1128, 1}, {0x0627, 116, 3}}, 0,
     VariantOutcome::Unchanged, Lock},
    {"stretch without a next letter refused", Click::Stretch, {{0x0639, 1128, 1}}, 0, VariantOutcome::Unchanged},
    {"pen 10 stretch reads the pen-10 tables, which hold no pen-01 key", Click::Stretch,
     {{0x0639, 1128, 1}, {0x0627, 116, 3}}, 0, VariantOutcome::Unchanged, PenTen},
};

TEST(VariantOutcomes, TellTheCallerWhatToDo) {
    // Each case gets its own word list, so no click carries into another case.
    for (const OutcomeCase& c : kCases) variants_test::ExpectOutcome(c, MakeWords({c.piece}));
}

TEST(VariantOutcomes, IndicesPastTheListChangeNothing) {
    WordList words = MakeWords({{{0x0639, 1128, 1}, {0x0627, 116, 3}}});
    // Pieces 7 and 1 lie past the one-piece list, letter 2 lies past its two letters, and −1 falls
    // below zero on either side.
    const std::pair<int, int> addresses[] = {{7, 0}, {-1, 0}, {0, 2}, {0, -1}, {1, 0}};
    for (const auto& [piece, letter] : addresses) {
        EXPECT_EQ(CycleLetterShape(words, piece, letter, NoMetrics), VariantOutcome::Unchanged);
        EXPECT_EQ(ToggleStretch(words, piece, letter, NoMetrics), VariantOutcome::Unchanged);
    }
    // Ten refused calls, five addresses with two operations each, must leave the keys as MakeWords
    // built them.
    EXPECT_EQ(KeysOf(*words[0]), (std::vector<int>{1128, 116}));
}

}  // namespace
}  // namespace variants
