// Pen 01 isolated and final forms: every rule, band, count, exception and
// range of their rows, checked over the compiled-in table.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Key 85 has no row, so the 111 isolated keys give 110 rows.
const Keys kIsolated = {{1, 111}};
// Keys 152 and 155 have no rows, so the 207 final keys give 205 rows.
const Keys kFinal = {{112, 318}};
// Together these give 110 + 205 = 315 rows, the count the precision test expects over both.
const Keys kIsolatedAndFinal = {{1, 318}};
// Final forms whose exit point lies at the entry point, and those whose exit point lies inside the box.
const Keys kExitAtEntry = {{116, 120}, {122, 130}, {132, 176}, {195, 213}, {234, 253}, {258, 271}, {273, 309}};
// kExitAtEntry spans 149 keys, which give 147 rows once 152 and 155 drop out. kExitInside spans 58
// keys. Between them the two lists cover 112 to 318 with no key in both.
const Keys kExitInside = {{112, 115}, {121, 121}, {131, 131}, {177, 194}, {214, 233}, {254, 257}, {272, 272}, {310, 318}};

// Steps of 3.77953 from the right edge of the box to the entry point, or -1 off that grid.
int EntrySteps(const Row& r) {
    // x is boxWidth + entryDx. It is rounded to the nearest whole number of steps and accepted
    // only within 0.01 of it. Key 116 gives 136.063 - 136.06 = 0.003, so n = 0. An x of 5.0 lies
    // 1.22 from one step, so it gives -1.
    const double step = 3.77953, x = r.v[BW] + r.v[EDX];
    const double n = std::round(x / step);
    return std::fabs(x - n * step) <= 0.01 ? int(n) : -1;
}

// K - boxHeight in the precision of the row's entryDy.
double KMinusHeight(int k, const Row& r) { return r.Single(EDY) ? Single(k - r.v[BH]) : k - r.v[BH]; }

// A single exitY must equal boxHeight + 0.2 rounded to single. A double exitY must equal boxHeight
// plus kSingle02, the value the rules write as single(0.2).
bool ExitYIsHeightPlus02(const Row& r) { return r.v[EY] == (r.Single(EY) ? Single(r.v[BH] + 0.2) : r.v[BH] + kSingle02); }

// Makes one pin for each row of keys, all with the same written text.
std::vector<Pin> PinsOver(const Keys& keys, Field field, const char* written) {
    std::vector<Pin> pins;
    for (const Row* r : RowsOf(keys)) pins.push_back({r->key, field, written});
    return pins;
}

// 104 + 4 + 2 = 110 isolated rows and 191 + 13 + 1 = 205 final rows, so every row has one of the
// listed patterns.
TEST(Pen01IsolatedFinalRules, PrecisionPatterns) {
    ExpectPatternCounts({
        {"isolated patterns", {kIsolated}, {{"SSSSSS", 104}, {"DDDDSD", 4}, {"SSSDSS", 2}},
         {{"DDDDSD", {51, 67, 68, 92}}, {"SSSDSS", {65, 69}}}},
        {"final patterns", {kFinal}, {{"DDDDDD", 191}, {"DDDDDS", 13}, {"DDDDSD", 1}},
         {{"DDDDDS", {136, 137, 140, 141, 142, 143, 211, 272, 273, 274, 275, 276, 304}}, {"DDDDSD", {131}}}},
    });
    // The 106 isolated single-exitY rows are the 104 SSSSSS rows and the 2 SSSDSS rows. The 13
    // final ones are the DDDDDS rows. This matches exitY being the last letter of a pattern.
    ExpectCounts({
        {"single constants of the first five fields are whole or -0.5", {kIsolatedAndFinal},
         [](const Row& r) {
             // Any of the first five fields stored single must be whole or exactly -0.5, and all
             // 315 rows keep this.
             for (Field f : {BW, BH, EDX, EDY, EX})
                 if (r.Single(f) && !Whole(r.v[f]) && r.v[f] != -0.5) return false;
             return true;
         },
         315},
        {"isolated single exitY", {kIsolated}, [](const Row& r) { return r.Single(EY); }, 106},
        {"isolated single exitY is a whole number + 0.2", {kIsolated},
         [](const Row& r) { return r.Single(EY) && ExitYBase(r, 0).has_value(); }, 106},
        {"final single exitY", {kFinal}, [](const Row& r) { return r.Single(EY); }, 13},
        {"final single exitY is 0.2, 114.2 in ewaw_tasin_1", {kFinal},
         [](const Row& r) { return r.Single(EY) && (r.v[EY] == kSingle02 || (r.key == 304 && r.Is(EY, "114.2"))); }, 13},
    });
}

TEST(Pen01IsolatedFinalRules, IsolatedForms) {
    // These 9 default forms have a nonzero K. With them, 101 + 9 = 110, so every isolated row has
    // entryDy = K - boxHeight, with K = 0 for the rest.
    static const std::map<int, int> kBelowEntry = {{1, 500}, {44, 500}, {51, 500}, {60, 500}, {86, 500},
                                                   {90, 500}, {103, 500}, {65, 1100}, {69, 350}};
    // exitX and exitY fit all 110 rows. entryDx = -boxWidth fails only in the two rows pinned
    // below, 39 and 55, which leaves 108.
    ExpectCounts({
        {"exitX is -0.5", {kIsolated}, [](const Row& r) { return r.v[EX] == -0.5; }, 110},
        {"exitY is boxHeight + 0.2", {kIsolated}, ExitYIsHeightPlus02, 110},
        {"entryDx is -boxWidth", {kIsolated}, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 108},
        {"entryDy is -boxHeight", {kIsolated}, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 101},
        {"the default forms reaching below the entry: entryDy = K - boxHeight", {KeysOf({1, 44, 51, 60, 86, 90, 103, 65, 69})},
         [](const Row& r) { return r.v[EDY] == KMinusHeight(kBelowEntry.at(r.key), r); }, 9},
    });
    // Key 51's entryDy is written as 500 - 1053.571. The other keys are written as the value
    // itself.
    ExpectPins({
        {"agaf_1 and akaf_1 break entryDx = -boxWidth", {{39, EDX, "-670"}, {39, BW, "1398"}, {55, EDX, "-670"}, {55, BW, "1398"}}},
        {"entryDy = K - boxHeight",
         {{1, EDY, "-603"}, {44, EDY, "-463"}, {51, EDY, "500 - 1053.571"}, {60, EDY, "-1155"}, {86, EDY, "-637"},
          {90, EDY, "-573"}, {103, EDY, "-614"}, {65, EDY, "-729"}, {69, EDY, "-598"}}},
    });
}

// entryDy = K - boxHeight, K set by the letter, with the rows that break it.
struct LetterDepth {
    const char* letter;
    // The letter's final forms run from first to last, both included.
    int first, last;
    // The letter's K in entryDy = K - boxHeight.
    int k;
    int rows;  // rows that keep the rule
    // The entryDy and boxHeight of each row off the rule.
    std::vector<Pin> breaks;
    int longFrom = 0;  // the long yeh forms from this key have K = 0
};

// The 19 letters cover keys 112 to 318 with no gap. Their kept rows add up to 187, and their 18
// break keys make up the rest of the 205 final rows.
const std::vector<LetterDepth> kFinalDepths = {
    {"ain", 112, 115, 500, 4, {}},
    {"alef", 116, 131, 0, 13,
     {{121, EDY, "-517.7952"}, {121, BH, "521.575"}, {125, EDY, "-721.88"}, {125, BH, "721.89"}, {131, EDY, "-761.41"}, {131, BH, "661.41"}}},
    {"be", 132, 148, 0, 14,
     {{137, EDY, "-340.157"}, {137, BH, "343.937"}, {139, EDY, "-321.259"}, {139, BH, "321.26"}, {141, EDY, "-400.62"}, {141, BH, "400.63"}}},
    {"dal", 149, 157, 0, 6, {{156, EDY, "-593.385"}, {156, BH, "593.386"}}},
    {"fe", 158, 176, 0, 19, {}},
    {"gaf", 177, 194, 0, 18, {}},
    {"ghaf", 195, 208, 500, 14, {}},
    {"h", 209, 213, 0, 4, {{209, EDY, "-270.61"}, {209, BH, "366.61"}}},
    {"he", 214, 215, 500, 2, {}},
    {"kaf", 216, 233, 0, 16, {{216, EDY, "-1387.08"}, {216, BH, "1390.866"}, {219, EDY, "-1474.01"}, {219, BH, "1477.795"}}},
    {"lam", 234, 253, 500, 19, {{236, EDY, "-1140.3"}, {236, BH, "1640.315"}}},
    {"mim", 254, 261, 1150, 7, {{254, EDY, "-679.29"}, {254, BH, "1833.071"}}},
    {"noon", 262, 271, 500, 9, {{271, EDY, "500 - 876.8"}, {271, BH, "876.85"}}},
    {"re", 272, 278, 0, 6, {{272, EDY, "106.38"}, {272, BH, "147.402"}}},
    {"sad", 279, 286, 500, 8, {}},
    {"sin", 287, 291, 500, 4, {{290, EDY, "-(500 + 937.322)"}, {290, BH, "937.322"}}},
    {"ta", 292, 297, 0, 6, {}},
    {"waw", 298, 309, 0, 12, {}},
    {"ya", 310, 318, 500, 6,
     {{313, EDY, "-414.645"}, {313, BH, "918.425"}, {316, EDY, "-298.58"}, {316, BH, "306.142"}, {317, EDY, "-298.5826"}, {317, BH, "306.142"}},
     316},
};

// Adds one count rule and one pin set per letter, then a rule over all final rows that must reach
// the table's total of 187.
TEST(Pen01IsolatedFinalRules, FinalEntryDepthIsSetByTheLetter) {
    std::vector<CountRule> rules;
    std::vector<PinSet> breaks;
    for (const auto& d : kFinalDepths) {
        // d refers into kFinalDepths, which exists for the whole program. Rows from longFrom on
        // use K = 0, and longFrom = 0 turns this off.
        rules.push_back({std::string("final ") + d.letter + ": entryDy = K - boxHeight", {{{d.first, d.last}}},
                         [&d](const Row& r) { return r.v[EDY] == KMinusHeight(d.longFrom && r.key >= d.longFrom ? 0 : d.k, r); },
                         d.rows});
        breaks.push_back({std::string("final ") + d.letter + " rows off the rule", d.breaks});
    }
    rules.push_back({"final rows keeping their letter's K", {kFinal},
                     [](const Row& r) {
                         // A row is matched to the first letter whose range holds its key. A key
                         // outside every range fails.
                         for (const auto& d : kFinalDepths)
                             if (r.key >= d.first && r.key <= d.last)
                                 return r.v[EDY] == KMinusHeight(d.longFrom && r.key >= d.longFrom ? 0 : d.k, r);
                         return false;
                     },
                     187});
    // The == ties both ways: positive entryDy appears in 257, 261 and 272 and in no other row, and
    // all 205 rows keep this.
    rules.push_back({"positive entryDy exactly in emim_4, emim_ksh_4 and ere_ain", {kFinal},
                     [](const Row& r) { return (r.v[EDY] > 0) == (r.key == 257 || r.key == 261 || r.key == 272); }, 205});
    ExpectCounts(rules);
    // Pinned with the full double text, which shows 500 - 876.8 stored as -376.79999999999995.
    breaks.push_back({"stored differences", {{271, EDY, "-376.79999999999995"}, {290, EDY, "-1437.3220000000001"}}});
    // K = 1150 lies above the box height in 257 and 261, so their entryDy comes out positive:
    // 375.197 and 280.7087.
    breaks.push_back({"K = 1150 above the box height", {{257, EDY, "375.197"}, {261, EDY, "280.7087"}}});
    ExpectPins(breaks);
}

// Among the exit-at-entry rows, 116 and 213 are the only ones with n = 0 (136.063 - 136.06 and
// 347.717 - 347.71, both within 0.01). The other 145 lie 1 to 6 steps in. The exit-inside rule
// holds in 53 of 58 rows, since the five rows pinned below break it.
TEST(Pen01IsolatedFinalRules, FinalExitPoints) {
    ExpectCounts({
        {"exit at the entry: entry 1 to 6 steps of 3.77953 inside the right edge (0 in ealef_be_1, eh_smallmim_1)", {kExitAtEntry},
         [](const Row& r) {
             const int n = EntrySteps(r);
             return r.key == 116 || r.key == 213 ? n == 0 : n >= 1 && n <= 6;
         },
         147, 147},
        {"exit inside the box: entryDx = -boxWidth", {kExitInside}, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 53, 58},
    });
    // Exit-at-entry rows put exitX 0.5 to 4.282 left of -entryDx. The share bands bound ExitShare
    // for the exit-inside letters.
    ExpectBands({
        {"exit just left of the entry: -entryDx - exitX", {kExitAtEntry}, [](const Row& r) { return -r.v[EDX] - r.v[EX]; }, "0.5", "4.282"},
        {"ain exitX share of boxWidth", {{{112, 115}}}, ExitShare, "0.505", "0.629"},
        {"gaf and kaf exitX share of boxWidth", {{{177, 194}, {216, 233}}}, ExitShare, "0.598", "0.769"},
        {"emim exitX share of boxWidth", {{{254, 257}}}, ExitShare, "0.644", "0.698"},
        {"eya_be, eya_he exitX share of boxWidth", {{{310, 315}}}, ExitShare, "0.681", "0.791"},
        {"ehe exitX share of boxWidth", {{{214, 215}}}, ExitShare, "0.307", "0.324", {}, -1, -1, {214}, {215}},
    });
    // Each row that breaks a rule above is pinned with the written values that put it off the
    // rule.
    ExpectPins({
        {"n = 0 rows", {{116, EDX, "-136.06"}, {116, BW, "136.063"}, {213, EDX, "-347.71"}, {213, BW, "347.717"}}},
        {"exit inside the box, entryDx off -boxWidth",
         {{216, EDX, "-1904.88"}, {216, BW, "1908.661"}, {219, EDX, "-2755.27"}, {219, BW, "2755.276"}, {272, EDX, "-200.31"},
          {272, BW, "200.315"}, {313, EDX, "-721.88"}, {313, BW, "725.669"}, {314, EDX, "-668.976"}, {314, BW, "672.756"}}},
        {"exitX stated outright",
         {{316, EX, "72.3"}, {317, EX, "72.3"}, {318, EX, "72.22"}, {121, EX, "46.78"}, {272, EX, "166.54"}, {131, EX, "-0.5"}}},
    });
}

TEST(Pen01IsolatedFinalRules, FinalEntryStepsFromTheRightEdge) {
    // These counts, indexed by step count, sum to 205, so every final row lies 0 to 6 steps in.
    // The first rule also requires this.
    static const int kRowsWithSteps[] = {57, 21, 44, 46, 26, 9, 2};
    std::vector<CountRule> rules = {
        {"entry 0 to 6 steps inside the right edge", {kFinal}, [](const Row& r) { return EntrySteps(r) >= 0 && EntrySteps(r) <= 6; }, 205},
        {"stretched forms: 3 to 6 steps", {kFinal, [](const Row& r) { return r.name.find("_ksh") != std::string::npos; }},
         [](const Row& r) { return EntrySteps(r) >= 3 && EntrySteps(r) <= 6; }, 27, 27},
    };
    // n is captured by value because the loop variable changes before the rules run.
    for (int n = 0; n <= 6; ++n)
        rules.push_back({"entry " + std::to_string(n) + " steps inside", {kFinal}, [n](const Row& r) { return EntrySteps(r) == n; },
                         kRowsWithSteps[n]});
    ExpectCounts(rules);
}

// The 192 double-exitY rows plus the 13 single ones make 205. Key 121 alone has a v with three
// decimals.
TEST(Pen01IsolatedFinalRules, FinalExitY) {
    ExpectCounts({
        {"double exitY is v + single(0.2), v of two decimals (515.039 in ealef_haa)", {kFinal},
         [](const Row& r) {
             return !r.Single(EY) && (r.key == 121 ? r.Is(EY, "515.039 + single(0.2)") : ExitYBase(r, 2).has_value());
         },
         192},
    });
    // Each context shares one v: 158 to 166 at 197.6, 167 to 176 at 217.12, 214 and 215 at 11.52,
    // and 287 and 291 at 11.28.
    std::vector<Pin> contexts = PinsOver({{158, 166}}, EY, "197.6 + single(0.2)");
    for (const auto& more : {PinsOver({{167, 176}}, EY, "217.12 + single(0.2)"), PinsOver({{214, 215}}, EY, "11.52 + single(0.2)"),
                             PinsOver({{287, 287}, {291, 291}}, EY, "11.28 + single(0.2)")})
        contexts.insert(contexts.end(), more.begin(), more.end());
    ExpectPins({{"ealef_haa exitY", {{121, EY, "515.039 + single(0.2)"}}}, {"one v for all drawings of a context", contexts}});
}

// Pairs first + i with firstTwin + i for each i below count. For example, (177, 216) runs up to
// (194, 233).
std::vector<std::pair<int, int>> Consecutive(int first, int firstTwin, int count) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count; ++i) pairs.emplace_back(first + i, firstTwin + i);
    return pairs;
}

// Compares the listed fields exactly, as stored, with no tolerance.
bool Same(const Row& a, const Row& b, std::initializer_list<Field> fields) {
    for (Field f : fields)
        if (a.v[f] != b.v[f]) return false;
    return true;
}

TEST(Pen01IsolatedFinalRules, TwinDrawings) {
    // Pairs final gaf keys 177 to 194 with final kaf keys 216 to 233. The isolated pairs below
    // match 39 to 43 with 55 to 59.
    const auto gafKaf = Consecutive(177, 216, 18);
    ExpectPairs({
        {"final gaf and kaf: same exitX", gafKaf, [](const Row& g, const Row& k) { return Same(g, k, {EX}); }, 18},
        {"final gaf and kaf: same boxWidth and entryDx but in ekaf_be_1, ekaf_be_4, ekaf_kaf_2", gafKaf,
         [](const Row& g, const Row& k) { return Same(g, k, {BW, EDX}) == !(k.key == 216 || k.key == 219 || k.key == 229); }, 18},
        {"final gaf box 18.9 to 49.14 taller", gafKaf, [](const Row& g, const Row& k) { return InBand(g.v[BH] - k.v[BH], "18.9", "49.14"); }, 18},
        {"isolated gaf and kaf: same boxWidth and entryDx", Consecutive(39, 55, 5),
         [](const Row& g, const Row& k) { return Same(g, k, {BW, EDX}); }, 5},
        {"isolated gaf box 30 to 64 taller", Consecutive(39, 55, 5),
         [](const Row& g, const Row& k) { return InBand(g.v[BH] - k.v[BH], "30", "64"); }, 5},
        {"ekaf_be_1, ekaf_be_4 joins are those of ekaf_he_1, ekaf_he_4", {{216, 222}, {219, 225}},
         [](const Row& a, const Row& b) { return Same(a, b, {EDX, EDY, EX, EY}); }, 2},
        {"enoon_4 to enoon_6 repeat enoon_1 to enoon_3 but in boxWidth", Consecutive(265, 262, 3),
         [](const Row& a, const Row& b) { return Same(a, b, {BH, EDX, EDY, EX, EY}); }, 3},
    });
    // Pins the written lengths behind the exceptions the twin rules name.
    ExpectPins({
        {"kaf boxes off their gaf twins",
         {{216, BW, "1908.661"}, {219, BW, "2755.276"}, {229, BW, "1954.015"}, {229, EDX, "-1954.015"}}},
        {"ekaf_be boxes against ekaf_he",
         {{216, BH, "1390.866"}, {222, BW, "1904.88"}, {222, BH, "1387.08"}, {219, BH, "1477.795"}, {225, BW, "2755.27"},
          {225, BH, "1474.01"}}},
        {"enoon widths", {{265, BW, "789.921"}, {262, BW, "793.701"}, {266, BW, "805.039"}, {263, BW, "801.26"}}},
    });
    // A length is on the grid when it lies within 0.005 of its nearest whole count of kMillimetre.
    // Of the 205 final rows, 192 widths and 151 heights are.
    const auto onMillimetres = [](Field f) {
        return [f](const Row& r) { return std::fabs(r.v[f] - double(NearestMillimetres(r.v[f])) * kMillimetre) <= 0.005; };
    };
    ExpectCounts({
        {"final boxWidth on the millimetre grid", {kFinal}, onMillimetres(BW), 192},
        {"final boxHeight on the millimetre grid", {kFinal}, onMillimetres(BH), 151},
    });
}

// Each range lists its lowest and highest values with the keys at them. Isolated exitX is -0.5 at
// both ends, and isolated entryDx's bounds mirror boxWidth's: -3356 and -105.
TEST(Pen01IsolatedFinalRules, Ranges) {
    ExpectRanges({
        {"isolated boxWidth", {kIsolated}, BW, "105", {8}, "3356", {111}},
        {"isolated boxHeight", {kIsolated}, BH, "275", {81}, "1829", {65}},
        {"isolated entryDx", {kIsolated}, EDX, "-3356", {}, "-105", {}},
        {"isolated entryDy", {kIsolated}, EDY, "-1825", {66}, "-275", {81}},
        {"isolated exitX", {kIsolated}, EX, "-0.5", {}, "-0.5", {}},
        {"isolated exitY", {kIsolated}, EY, "275.2", {}, "1829.2", {}},
        {"final boxWidth", {kFinal}, BW, "132.283", {118, 119, 120}, "3360", {318}},
        {"final boxHeight", {kFinal}, BH, "147.402", {272}, "1833.071", {254}},
        {"final entryDx", {kFinal}, EDX, "-3360", {}, "-128.5", {119}},
        {"final entryDy", {kFinal}, EDY, "-1591.18", {193}, "375.197", {257}},
        {"final exitX", {kFinal}, EX, "-0.5", {131}, "2581.56", {194, 233}, 1},
        {"final exitY", {kFinal}, EY, "single(0.2)", {}, "1420.87 + single(0.2)", {181, 187}},
    });
}

}  // namespace
