// Pen 10 symbols, marks, punctuation signs and digits: every rule, count and
// range of their rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Every key from 4229 to 4304 inclusive, 76 keys, which is the count the all-single pattern rule
// expects.
const Keys kAll = {{4229, 4304}};
// Thirteen keys, 4229 to 4241, the rows before the marks that begin at 4242.
const Keys kSymbols = {{4229, 4241}};
// Twelve keys listed one by one; KeysOf turns them into single-key ranges for a Selection.
const std::vector<int> kPunctuation = {4260, 4261, 4262, 4267, 4268, 4271, 4274, 4277, 4278, 4279, 4298, 4303};
const std::vector<int> kDigits = {4266, 4269, 4270, 4275, 4276, 4299, 4300, 4301, 4302, 4304};
constexpr int kZero = 4304;

// Linear search, which is enough for the lists of ten and twelve keys here.
bool Listed(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
// The z family less the punctuation signs and digits.
const Selection kMarks{{{4242, 4304}}, [](const Row& r) { return !Listed(kPunctuation, r.key) && !Listed(kDigits, r.key); }};

// The per-kind counts add up: 76 rows less 12 punctuation and 10 digits leave 54 symbols and
// marks, and 54 less the 13 symbols give the 41 marks.
TEST(Pen10SymbolMarkRules, Rows) {
    ExpectPatternCounts({{"every constant single", {kAll}, {{"SSSSSS", 76}}}});
    ExpectCounts({
        {"marks", kMarks, [](const Row&) { return true; }, 41},
        {"whole box and entry, exitX a half, exitY single(0.2)", {kAll},
         [](const Row& r) {
             // Whole(2 * x) without Whole(x) means x ends in exactly .5, as -0.5 or 107.5 do.
             return Whole(r.v[BW]) && Whole(r.v[BH]) && Whole(r.v[EDX]) && Whole(r.v[EDY]) && !Whole(r.v[EX]) && Whole(2 * r.v[EX]) &&
                    r.v[EY] == kSingle02;
         },
         76},
        {"symbols and marks: entry at the box corner, exitX -0.5",
         {kAll, [](const Row& r) { return !Listed(kPunctuation, r.key) && !Listed(kDigits, r.key); }},
         [](const Row& r) { return r.v[EDX] == 0 && r.v[EDY] == 0 && r.v[EX] == -0.5; }, 54, 54},
        {"punctuation and hamza: entry under the box, exitX -0.5", {KeysOf(kPunctuation)},
         [](const Row& r) { return r.v[EDX] == -r.v[BW] && r.v[EDY] == -r.v[BH] && r.v[EX] == -0.5; }, 12, 12},
        {"digits: entry at the box corner, exitX boxWidth + 99.5 (+ 9.5 for zero)", {KeysOf(kDigits)},
         [](const Row& r) { return r.v[EDX] == 0 && r.v[EDY] == 0 && r.v[EX] == r.v[BW] + (r.key == kZero ? 9.5 : 99.5); }, 10, 10},
    });
    // Each pin is checked by Row::Is, which reads the written decimal in the field's own precision
    // and compares exactly.
    ExpectPins({
        {"f10_z_zero exitX", {{kZero, EX, "107.5"}}},
        {"variants that share no row",
         {{4250, BW, "328"}, {4250, BH, "238"}, {4256, BW, "325"}, {4256, BH, "245"}, {4252, BW, "306"}, {4252, BH, "226"},
          {4258, BW, "306"}, {4258, BH, "215"}, {4285, BW, "895"}, {4285, BH, "434"}, {4294, BW, "895"}, {4294, BH, "427"},
          {4286, BW, "706"}, {4286, BH, "411"}, {4295, BW, "706"}, {4295, BH, "415"}}},
    });
    // The set compares vectors element by element with exact double equality, so rows count as one
    // only when all six values match.
    std::set<std::vector<double>> distinct;
    for (const Row* r : RowsOf(kAll)) distinct.insert(std::vector<double>(r->v, r->v + 6));
    // Sixty distinct tuples among 76 rows means 16 rows repeat another row's values.
    EXPECT_EQ(distinct.size(), 60u);
}

// A range with an empty key list checks no particular key at that end, though the least or
// greatest value must still equal it.
TEST(Pen10SymbolMarkRules, Ranges) {
    const Selection punctuation{KeysOf(kPunctuation)}, digits{KeysOf(kDigits)};
    ExpectRanges({
        {"symbol boxWidth", {kSymbols}, BW, "37", {4236}, "1099", {4233}},
        {"symbol boxHeight", {kSymbols}, BH, "71", {4230}, "884", {4233}},
        {"mark boxWidth", kMarks, BW, "67", {4264}, "1496", {4273}},
        {"mark boxHeight", kMarks, BH, "71", {4263}, "884", {4280}},
        {"punctuation boxWidth", punctuation, BW, "86", {4268}, "400", {4279}},
        {"punctuation boxHeight", punctuation, BH, "30", {4262}, "789", {4279}},
        {"digit boxWidth", digits, BW, "56", {4276}, "377", {4266}},
        {"digit boxHeight", digits, BH, "102", {4304}, "517", {4275}},
        {"entryDx", {kAll}, EDX, "-400", {4279}, "0", {}},
        {"entryDy", {kAll}, EDY, "-789", {4279}, "0", {}},
        {"exitX", {kAll}, EX, "-0.5", {}, "476.5", {4266}},
    });
}

}  // namespace
