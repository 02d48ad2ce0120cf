// Pen 01 symbols, marks, digits and the line break: every rule and range of their rows.

#include <gtest/gtest.h>

#include <map>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Each pair is an inclusive key range, so kSymbols covers 1638 to 1679, which is 42 keys, and
// kMarks covers 1680 to 1732, which is 53 keys. kAll joins both ranges with the single key 5555,
// for 42 + 53 + 1 = 96 rows, the count the whole-row checks below expect.
const Keys kSymbols = {{1638, 1679}};
const Keys kMarks = {{1680, 1732}};
const Keys kAll = {{1638, 1732}, {5555, 5555}};

// The digits: boxWidth and exitX, the exit point spaced beyond the box.
struct Digit {
    // boxWidth and exitX are kept as written text so they can be pinned exactly, while spacing is
    // an int used in arithmetic. For key 1732, 128 + 100 - 0.5 gives the exitX 227.5.
    const char* boxWidth;
    const char* exitX;
    int spacing;
};
const std::map<int, Digit> kDigits = {
    {1732, {"128", "227.5", 100}}, {1726, {"120", "235.5", 116}}, {1730, {"234", "333.5", 100}}, {1729, {"306", "405.5", 100}},
    {1718, {"249", "348.5", 100}}, {1717, {"328", "450.5", 123}}, {1728, {"355", "476.5", 122}}, {1727, {"309", "420.5", 112}},
    {1716, {"309", "424.5", 116}}, {1725, {"200", "287.5", 88}}};

TEST(Pen01SymbolMarkRules, Rows) {
    ExpectPatternCounts({{"every constant single", {kAll}, {{"SSSSSS", 96}}}});
    ExpectCounts({
        {"whole box lengths", {kAll}, [](const Row& r) { return Whole(r.v[BW]) && Whole(r.v[BH]); }, 96},
        {"symbols: boxWidth, boxHeight, -boxWidth, -boxHeight, -0.5, 0.2", {kSymbols},
         [](const Row& r) {
             return r.v[EDX] == -r.v[BW] && r.v[EDY] == -r.v[BH] && r.v[EX] == -0.5 && r.v[EY] == kSingle02;
         },
         42},
        {"marks: entry at the box corner, under the box in z_2dot_1 and z_2dot_2", {kMarks},
         [](const Row& r) {
             // Only keys 1680 and 1681 take the negated box offsets, and every other mark must
             // have both offsets at zero.
             const bool underTheBox = r.key == 1680 || r.key == 1681;
             return underTheBox ? r.v[EDX] == -r.v[BW] && r.v[EDY] == -r.v[BH] : r.v[EDX] == 0 && r.v[EDY] == 0;
         },
         53},
        {"marks: exitY 0.2", {kMarks}, [](const Row& r) { return r.v[EY] == kSingle02; }, 53},
        {"marks: exitX -0.5 but in the digits, boxWidth + spacing - 0.5", {kMarks},
         [](const Row& r) {
             const auto digit = kDigits.find(r.key);
             // Keys found in kDigits must match their own boxWidth plus spacing less 0.5, and all
             // other marks must have -0.5. That is why the next check expects 53 - 10 = 43 marks
             // at -0.5.
             return digit == kDigits.end() ? r.v[EX] == -0.5 : r.v[EX] == r.v[BW] + digit->second.spacing - 0.5;
         },
         53},
        {"marks with exitX -0.5", {kMarks}, [](const Row& r) { return r.v[EX] == -0.5; }, 43},
    });
    // Each digit contributes two pins, one for BW and one for EX, so this list holds 20 pins built
    // from kDigits.
    std::vector<Pin> digits;
    for (const auto& [key, digit] : kDigits) {
        digits.push_back({key, BW, digit.boxWidth});
        digits.push_back({key, EX, digit.exitX});
    }
    ExpectPins({{"digits", digits},
                {"line break", {{5555, BW, "725"}, {5555, BH, "1300"}, {5555, EDX, "0"}, {5555, EDY, "0"}, {5555, EX, "-0.5"}, {5555, EY, "0.2"}}}});
}

TEST(Pen01SymbolMarkRules, Ranges) {
    // Each entry gives the lowest and highest value with the keys that reach them. The mark exitX
    // maximum 476.5 is digit 1728, since 355 + 122 - 0.5 = 476.5.
    ExpectRanges({
        {"symbol boxWidth", {kSymbols}, BW, "64", {1674}, "770", {1665}},
        {"symbol boxHeight", {kSymbols}, BH, "52", {1640}, "718", {1647}},
        {"mark boxWidth", {kMarks}, BW, "67", {1719}, "680", {1721, 1723, 1724}},
        {"mark boxHeight", {kMarks}, BH, "151", {1732}, "653", {1705}},
        {"mark entryDx", {kMarks}, EDX, "-336", {1680}, "0", {}},
        {"mark entryDy", {kMarks}, EDY, "-211", {1680}, "0", {}},
        {"mark exitX", {kMarks}, EX, "-0.5", {}, "476.5", {1728}},
    });
}

}  // namespace
