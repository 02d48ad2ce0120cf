// The geometry rules of both pens, checked over the whole compiled-in table.
// Each rule is one row of data: the keys it covers, what each row must
// satisfy, and how many of those rows satisfy it (the others are the rule's
// listed exceptions).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "metrics/glyph_table.h"
#include "tests/metrics/shared_rows.h"

namespace {

// The same six fields, in the same order as the table's constants.
enum Field { BW, BH, EDX, EDY, EX, EY };

struct Row {
    int key;
    double v[6];
    std::string pattern;
};

// Builds a fresh Row by value on each call, with no name parts.
Row RowOf(int key) {
    const GlyphRow* g = FindGlyphRow(key);
    Row r{key, {}, ""};
    for (int f = 0; f < 6; ++f) {
        r.v[f] = g->constants[f].Value();
        r.pattern += g->constants[f].precision == Precision::Single ? 'S' : 'D';
    }
    return r;
}

// A set of keys given as inclusive ranges.
using Keys = std::vector<std::pair<int, int>>;

// Keys without a row are skipped, so gaps inside a range do no harm.
std::vector<Row> RowsOf(const Keys& keys) {
    std::vector<Row> rows;
    for (auto [a, b] : keys)
        for (int k = a; k <= b; ++k)
            if (FindGlyphRow(k)) rows.push_back(RowOf(k));
    return rows;
}

const double kS02 = double(0.2f);

double Single(double x) { return double(float(x)); }
bool Whole(double x) { return x == std::floor(x); }
// exitY written as Y + 0.2: single(Y + 0.2) for a single constant, Y + single(0.2) for a double.
bool ExitYForm(const Row& r) {
    // A single exitY allows only a whole Y: v = float(150.2) rounds to Y = 150, and Single(150.2)
    // equals v.
    if (r.pattern[EY] == 'S') {
        const double y = std::round(r.v[EY] - 0.2);
        return Single(y + 0.2) == r.v[EY];
    }
    // A double exitY allows Y to two decimals, rounded from v - kS02; Y + kS02 must then give back
    // v exactly.
    const double y = std::round((r.v[EY] - kS02) * 100) / 100;
    return y + kS02 == r.v[EY];
}

// 5555 is a key of its own; keys 1751 to 2999 are outside every range.
const Keys kAll = {{1, 1750}, {3000, 4333}, {5555, 5555}};
const Keys kIso01 = {{1, 111}};
const Keys kFin01 = {{112, 318}};
const Keys kMed01a = {{319, 733}};
// The groups also gather keys outside their main run, as 1734 and 1735 here.
const Keys kMed01b = {{734, 1123}, {1734, 1735}};
const Keys kIni01 = {{1124, 1637}, {1733, 1733}, {1736, 1750}};
const Keys kSym01 = {{1638, 1679}};
const Keys kMark01 = {{1680, 1732}};
const Keys kIso10 = {{3000, 3183}};
const Keys kFin10 = {{3184, 3350}, {4306, 4306}};
// 4329 lies in kAll but in none of the pen-10 form groups.
const Keys kMed10 = {{3351, 3770}, {4305, 4305}, {4307, 4328}, {4330, 4333}};
const Keys kIni10 = {{3771, 4228}};
const Keys kSym10 = {{4229, 4304}};

// A rule: how many rows of `keys` satisfy `holds`.
struct Rule {
    const char* what;
    Keys keys;
    std::function<bool(const Row&)> holds;
    // An exact count, not a minimum, so a rule that gains a row fails too.
    int rows;
};

// Each rule counts the rows of its keys that satisfy it; the rows that do not are the rule's
// exceptions.
const std::vector<Rule> kRules = {
    // Isolated forms of pen 01.
    {"iso01 exitX is -0.5", kIso01, [](const Row& r) { return r.v[EX] == -0.5; }, 110},
    {"iso01 exitY is boxHeight + 0.2", kIso01,
     [](const Row& r) { return r.v[EY] == (r.pattern[EY] == 'S' ? Single(r.v[BH] + 0.2) : r.v[BH] + kS02); }, 110},
    {"iso01 entryDx is -boxWidth", kIso01, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 108},
    {"iso01 entryDy is -boxHeight", kIso01, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 101},
    // Final forms of pen 01.
    {"fin01 exit inside the box or near the entry", kFin01, [](const Row& r) { return r.v[EX] > -0.5 || r.key == 131; }, 205},
    {"fin01 boxWidth + entryDx is n x 3.77953", kFin01,
     [](const Row& r) {
         // The width right of the entry point must be 0 to 6 millimetres, each taken as 3.77953,
         // within 0.01.
         const double x = r.v[BW] + r.v[EDX];
         const double n = std::round(x / 3.77953);
         return n >= 0 && n <= 6 && std::fabs(x - n * 3.77953) <= 0.01;
     },
     205},
    {"fin01 exitY is v + 0.2, v of two decimals (three in ealef_haa)", kFin01, ExitYForm, 204},
    {"fin01 single exitY", kFin01, [](const Row& r) { return r.pattern[EY] == 'S'; }, 13},
    {"fin01 positive entryDy", kFin01, [](const Row& r) { return r.v[EDY] > 0; }, 3},
    // Medial forms of pen 01, first part.
    {"med01a entryDx 0", kMed01a, [](const Row& r) { return r.v[EDX] == 0; }, 318},
    {"med01a join height positive, entryDy negative", kMed01a,
     [](const Row& r) { return r.v[BH] + r.v[EDY] > 0 && r.v[EDY] < 0; }, 415},
    {"med01a exitY is Y + 0.2", kMed01a, ExitYForm, 415},
    {"med01a single exitY", kMed01a, [](const Row& r) { return r.pattern[EY] == 'S'; }, 25},
    {"med01a box on the millimetre grid", kMed01a,
     [](const Row& r) {
         // The distance to the nearest multiple of 96/25.4 must be at most 0.0085.
         auto on = [](double x) { return std::fabs(x - std::round(x / (96 / 25.4)) * (96 / 25.4)) <= 0.0085; };
         return on(r.v[BW]) && on(r.v[BH]);
     },
     415},
    // Medial forms of pen 01, second part.
    {"med01b entryDx 0", kMed01b, [](const Row& r) { return r.v[EDX] == 0; }, 291},
    {"med01b entryDy between -boxHeight and 0", kMed01b,
     [](const Row& r) { return -r.v[BH] < r.v[EDY] && r.v[EDY] <= 0; }, 392},
    {"med01b entryDy 0", kMed01b, [](const Row& r) { return r.v[EDY] == 0; }, 6},
    {"med01b exit point inside the box", kMed01b,
     [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW] && 0 < r.v[EY] && r.v[EY] < r.v[BH]; }, 392},
    {"med01b exit point above the entry point", kMed01b, [](const Row& r) { return r.v[EY] < -r.v[EDY]; }, 376},
    {"med01b double exitY", kMed01b, [](const Row& r) { return r.pattern[EY] == 'D' && ExitYForm(r); }, 369},
    // Initial forms of pen 01.
    {"ini01 exitY is single 0.2", kIni01, [](const Row& r) { return r.pattern[EY] == 'S' && r.v[EY] == kS02; }, 530},
    {"ini01 exitX is boxWidth - 0.5", kIni01, [](const Row& r) { return r.v[EX] == r.v[BW] - 0.5; }, 498},
    {"ini01 entryDx 0", kIni01, [](const Row& r) { return r.v[EDX] == 0; }, 383},
    {"ini01 entryDx above -boxWidth", kIni01, [](const Row& r) { return r.v[EDX] > -r.v[BW]; }, 530},
    {"ini01 entryDy negative", kIni01, [](const Row& r) { return r.v[EDY] < 0; }, 529},
    {"ini01 join height positive", kIni01, [](const Row& r) { return r.v[BH] + r.v[EDY] > 0; }, 529},
    {"ini01 single exitX is 299.5 or 349.5", kIni01,
     [](const Row& r) { return r.pattern[EX] == 'S' && (r.v[EX] == 299.5 || r.v[EX] == 349.5); }, 16},
    // Symbols and marks of pen 01.
    {"sym01 row", kSym01,
     [](const Row& r) {
         // The entry sits under the box, the exit is on its left edge, and every field is single.
         return r.v[EDX] == -r.v[BW] && r.v[EDY] == -r.v[BH] && r.v[EX] == -0.5 && r.v[EY] == kS02 && r.pattern == "SSSSSS";
     },
     42},
    {"mark01 entry at the box corner", kMark01, [](const Row& r) { return r.v[EDX] == 0 && r.v[EDY] == 0; }, 51},
    {"mark01 exitX -0.5", kMark01, [](const Row& r) { return r.v[EX] == -0.5; }, 43},
    {"mark01 digit exit right of the box", kMark01, [](const Row& r) { return r.v[EX] > r.v[BW]; }, 10},
    // Isolated and final forms of pen 10.
    {"iso10 entryDx is -boxWidth, exitX -0.5", kIso10,
     [](const Row& r) { return r.v[EDX] == -r.v[BW] && r.v[EX] == -0.5 && r.pattern[EX] == 'S'; }, 184},
    {"iso10 entryDy is -boxHeight", kIso10, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 174},
    {"iso10 exitY is boxHeight + 0.2", kIso10,
     [](const Row& r) { return r.v[EY] == (r.pattern[EY] == 'S' ? Single(r.v[BH] + 0.2) : r.v[BH] + kS02); }, 183},
    {"fin10 entryDx is -boxWidth", kFin10, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 168},
    {"fin10 entryDy is -boxHeight", kFin10, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 152},
    {"fin10 exit inside", kFin10,
     [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW] && 0 < r.v[EY] && r.v[EY] < -r.v[EDY]; }, 168},
    {"fin10 exit near the right edge", kFin10, [](const Row& r) { return r.v[BW] - r.v[EX] < 5; }, 94},
    {"fin10 exit 20 or more from the right edge", kFin10, [](const Row& r) { return r.v[BW] - r.v[EX] >= 20; }, 61},
    {"fin10 exitY single 0.2", kFin10, [](const Row& r) { return r.pattern[EY] == 'S' && r.v[EY] == kS02; }, 34},
    // Medial forms of pen 10.
    {"med10 entryDx 0", kMed10, [](const Row& r) { return r.v[EDX] == 0 && r.pattern[EDX] == 'S'; }, 399},
    {"med10 entryDy negative", kMed10, [](const Row& r) { return r.v[EDY] < 0; }, 447},
    {"med10 entry within the box height", kMed10, [](const Row& r) { return -r.v[EDY] <= r.v[BH]; }, 444},
    {"med10 exit inside", kMed10, [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW] && r.v[EY] < r.v[BH]; }, 447},
    {"med10 exitY is X + 0.2", kMed10, ExitYForm, 447},
    {"med10 single exitY", kMed10, [](const Row& r) { return r.pattern[EY] == 'S'; }, 80},
    {"med10 exit on the top edge", kMed10, [](const Row& r) { return r.v[EY] == kS02; }, 62},
    // Initial forms of pen 10.
    {"ini10 exitY single 0.2", kIni10, [](const Row& r) { return r.pattern[EY] == 'S' && r.v[EY] == kS02; }, 458},
    {"ini10 exitX is boxWidth - 0.5", kIni10, [](const Row& r) { return r.v[EX] == r.v[BW] - 0.5; }, 458},
    {"ini10 entryDx 0", kIni10, [](const Row& r) { return r.v[EDX] == 0; }, 379},
    {"ini10 entryDy negative", kIni10, [](const Row& r) { return r.v[EDY] < 0; }, 458},
    {"ini10 no join height between 3.603 and 35.434", kIni10,
     [](const Row& r) { return !(r.v[BH] + r.v[EDY] > 3.603 && r.v[BH] + r.v[EDY] < 35.434); }, 458},
    {"ini10 whole entry constants held single", kIni10,
     [](const Row& r) { return (r.pattern[EDX] == 'S') == Whole(r.v[EDX]) && (r.pattern[EDY] == 'S') == Whole(r.v[EDY]); },
     458},
    // Symbols and marks of pen 10.
    {"sym10 single, whole boxes, exitY 0.2", kSym10,
     [](const Row& r) { return r.pattern == "SSSSSS" && Whole(r.v[BW]) && Whole(r.v[BH]) && r.v[EY] == kS02; }, 76},
    {"sym10 entry at the box corner, exitX -0.5", kSym10,
     [](const Row& r) { return r.v[EDX] == 0 && r.v[EDY] == 0 && r.v[EX] == -0.5; }, 54},
    {"sym10 entry under the box", kSym10,
     [](const Row& r) { return r.v[EDX] == -r.v[BW] && r.v[EDY] == -r.v[BH] && r.v[EX] == -0.5; }, 12},
    {"sym10 digits", kSym10,
     [](const Row& r) { return r.v[EDX] == 0 && (r.v[EX] == r.v[BW] + 99.5 || (r.key == 4304 && r.v[EX] == 107.5)); }, 10},
};

// Builds every rule's rows afresh and compares each count exactly.
TEST(GlyphTableRules, EveryRuleHoldsForExactlyItsStatedRows) {
    for (const auto& rule : kRules) {
        int n = 0;
        for (const auto& r : RowsOf(rule.keys)) n += rule.holds(r);
        EXPECT_EQ(n, rule.rows) << rule.what;
    }
}

// Ranges of a field: every row within, the named rows at the ends.
struct Range {
    const char* what;
    Keys keys;
    Field field;
    // lo and hi are doubles; AtEnd and the bounds below also accept their float roundings.
    double lo;
    std::vector<int> loKeys;
    double hi;
    std::vector<int> hiKeys;
};

// An empty key list checks no key at that end, and unlike ExpectRanges the ends need not be
// reached.
const std::vector<Range> kRanges = {
    {"iso01 boxWidth", kIso01, BW, 105, {8}, 3356, {111}},
    {"iso01 boxHeight", kIso01, BH, 275, {81}, 1829, {65}},
    {"iso01 entryDy", kIso01, EDY, -1825, {66}, -275, {81}},
    {"fin01 boxWidth", kFin01, BW, 132.283, {118, 119, 120}, 3360, {318}},
    {"fin01 boxHeight", kFin01, BH, 147.402, {272}, 1833.071, {254}},
    {"fin01 entryDy", kFin01, EDY, -1591.18, {193}, 375.197, {257}},
    {"fin01 exitX", kFin01, EX, -0.5, {131}, 2581.56, {194, 233}},
    {"med01a boxWidth", kMed01a, BW, 124.724, {455}, 2324.409, {606}},
    {"med01a boxHeight", kMed01a, BH, 117.165, {444}, 1731.024, {605}},
    {"med01a entryDx", kMed01a, EDX, -113.52, {625}, 0, {}},
    {"med01a entryDy", kMed01a, EDY, -1594.15, {609}, -25.2, {411}},
    {"med01a exitX", kMed01a, EX, 34.86, {724}, 1699.57, {706}},
    {"med01b boxWidth", kMed01b, BW, 90.709, {1045, 1049}, 2324.409, {796, 802}},
    {"med01b boxHeight", kMed01b, BH, 162.519, {1045, 1046, 1049}, 1689.449, {795, 801}},
    {"med01b entryDy", kMed01b, EDY, -1581.27, {805}, 0, {1044, 1045, 1046, 1047, 1048, 1049}},
    {"med01b exitX", kMed01b, EX, 11.9, {923, 927}, 1937.246, {987}},
    {"ini01 boxWidth", kIni01, BW, 49.133, {1213}, 2177, {1291, 1292, 1456, 1457}},
    {"ini01 boxHeight", kIni01, BH, 136.0629, {1213}, 1508.031, {1292, 1457}},
    {"ini01 entryDx", kIni01, EDX, -156.08, {1408}, 0, {}},
    {"ini01 entryDy", kIni01, EDY, -1472.95, {1293}, 0, {1348}},
    {"ini01 exitX", kIni01, EX, 48.633, {1213}, 2176.5, {1291, 1292, 1456, 1457}},
    {"sym01 boxWidth", kSym01, BW, 64, {1674}, 770, {1665}},
    {"sym01 boxHeight", kSym01, BH, 52, {1640}, 718, {1647}},
    {"mark01 boxWidth", kMark01, BW, 67, {1719}, 680, {1721, 1723, 1724}},
    {"mark01 boxHeight", kMark01, BH, 151, {1732}, 653, {1705}},
    {"mark01 exitX", kMark01, EX, -0.5, {}, 476.5, {1728}},
    {"iso10 boxWidth", kIso10, BW, 94, {3011}, 2426, {3109}},
    {"iso10 boxHeight", kIso10, BH, 86, {3028}, 2762, {3091}},
    {"fin10 boxWidth", kFin10, BW, 98.267, {3196}, 2320.62, {3346}},
    {"fin10 boxHeight", kFin10, BH, 90.708, {3232}, 2872.44, {3261}},
    {"fin10 exitX", kFin10, EX, 2.22, {3339}, 2175.703, {3244}},
    {"med10 boxWidth", kMed10, BW, 98.267, {3475}, 1353.07, {3688}},
    {"med10 boxHeight", kMed10, BH, 52.91, {4332}, 846.614, {3742}},
    {"med10 entryDy", kMed10, EDY, -797.35, {3742}, -8.24, {4332}},
    {"med10 exitX", kMed10, EX, 2.7, {3529}, 1327.25, {3688}},
    {"ini10 boxWidth", kIni10, BW, 64.251, {3846}, 1353.07, {4117}},
    {"ini10 boxHeight", kIni10, BH, 60.472, {3832}, 846.614, {4200}},
    {"ini10 entryDx", kIni10, EDX, -191.04, {4017}, 0, {}},
    {"ini10 entryDy", kIni10, EDY, -797.35, {4200}, -16.4, {4180}},
    {"sym10 entryDx", kSym10, EDX, -400, {4279}, 0, {}},
    {"sym10 entryDy", kSym10, EDY, -789, {4279}, 0, {}},
    {"sym10 exitX", kSym10, EX, -0.5, {}, 476.5, {4266}},
    {"all boxWidth", kAll, BW, 37, {4236}, 3360, {318}},
    {"all boxHeight", kAll, BH, 30, {4262}, 2872.44, {3261}},
    {"all entryDx", kAll, EDX, -3360, {318}, 0, {}},
    {"all entryDy", kAll, EDY, -2872.44, {3261}, 375.197, {257}},
    {"all exitX", kAll, EX, -0.5, {}, 2581.56, {194}},
    {"all exitY", kAll, EY, kS02, {}, 2762.2, {3091}},
};

// A stated end stands for the single or the double nearest to it.
bool AtEnd(double x, double end) { return x == end || x == Single(end); }

TEST(GlyphTableRules, EveryFieldStaysInItsRangeAndTheNamedRowsReachItsEnds) {
    for (const auto& range : kRanges) {
        for (const auto& r : RowsOf(range.keys)) {
            const double x = r.v[range.field];
            // The bounds are widened to the lesser and greater of each end's double and float
            // values.
            EXPECT_TRUE(x >= std::min(range.lo, Single(range.lo)) && x <= std::max(range.hi, Single(range.hi)))
                << range.what << ": key " << r.key << " = " << x;
        }
        // Each named key must equal the end exactly, as a double or as its float.
        for (int k : range.loKeys) EXPECT_TRUE(AtEnd(RowOf(k).v[range.field], range.lo)) << range.what << " key " << k;
        for (int k : range.hiKeys) EXPECT_TRUE(AtEnd(RowOf(k).v[range.field], range.hi)) << range.what << " key " << k;
    }
}

struct PatternCounts {
    const char* what;
    Keys keys;
    std::map<std::string, int> counts;
};

// The "all" counts sum to 3082 rows, and six letters per row give 18492, the 12681 D plus 5811 S
// checked below.
const std::vector<PatternCounts> kPatternCounts = {
    {"all", kAll, {{"DDSDDD", 868}, {"DDSDDS", 837}, {"DDDDDD", 535}, {"SSSSSS", 460}, {"DDDDDS", 281},
                   {"DDSSDS", 23}, {"DDSSDD", 23}, {"DDDDSD", 12}, {"DDSDSS", 12}, {"DDSDSD", 9}, {"DDDSDS", 9},
                   {"DDDDSS", 6}, {"DDDSDD", 4}, {"SSSDSS", 2}, {"DDSSSD", 1}}},
    {"iso01", kIso01, {{"SSSSSS", 104}, {"DDDDSD", 4}, {"SSSDSS", 2}}},
    {"fin01", kFin01, {{"DDDDDD", 191}, {"DDDDDS", 13}, {"DDDDSD", 1}}},
    {"med01a", kMed01a, {{"DDSDDD", 294}, {"DDDDDD", 85}, {"DDSDDS", 14}, {"DDDDDS", 9}, {"DDSSDD", 6}, {"DDSDSD", 3},
                         {"DDSSDS", 2}, {"DDDDSD", 2}}},
    {"med01b", kMed01b, {{"DDSDDD", 262}, {"DDDDDD", 90}, {"DDSDDS", 16}, {"DDSSDD", 10}, {"DDDDDS", 6}, {"DDDSDD", 3},
                         {"DDSDSD", 2}, {"DDDDSD", 2}, {"DDSSDS", 1}}},
    {"ini01", kIni01, {{"DDSDDS", 367}, {"DDDDDS", 136}, {"DDSDSS", 10}, {"DDSSDS", 6}, {"DDDDSS", 6}, {"DDDSDS", 5}}},
    {"sym01", {{1638, 1732}, {5555, 5555}}, {{"SSSSSS", 96}}},
    {"iso10", kIso10, {{"SSSSSS", 183}, {"DDDDSD", 1}}},
    {"fin10", kFin10, {{"DDDDDD", 127}, {"DDDDDS", 39}, {"DDDDSD", 2}}},
    {"med10", kMed10, {{"DDSDDD", 312}, {"DDSDDS", 71}, {"DDDDDD", 42}, {"DDSSDD", 7}, {"DDSDSD", 4}, {"DDDDDS", 4},
                       {"DDSSDS", 2}, {"DDSDSS", 2}, {"DDDSDD", 1}, {"DDSSSD", 1}, {"DDDSDS", 1}}},
    {"ini10", kIni10, {{"DDSDDS", 369}, {"DDDDDS", 74}, {"DDSSDS", 12}, {"DDDSDS", 3}}},
    {"sym10", kSym10, {{"SSSSSS", 76}}},
};

TEST(GlyphTableRules, PrecisionPatternsCountAsStated) {
    for (const auto& pc : kPatternCounts) {
        std::map<std::string, int> got;
        for (const auto& r : RowsOf(pc.keys)) ++got[r.pattern];
        EXPECT_EQ(got, pc.counts) << pc.what;
    }
    int d = 0, s = 0, edx0 = 0, edy0 = 0;
    for (const auto& r : RowsOf(kAll)) {
        // The conditional picks which counter to increment, one letter at a time.
        for (char c : r.pattern) (c == 'D' ? d : s)++;
        edx0 += r.v[EDX] == 0;
        edy0 += r.v[EDY] == 0;
    }
    EXPECT_EQ(d, 12681);
    EXPECT_EQ(s, 5811);
    EXPECT_EQ(edx0, 1887);
    EXPECT_EQ(edy0, 124);
}

TEST(GlyphTableRules, RowsAreEqualExactlyWithinTheSharedGroups) {
    // Key to group index; a key listed in two groups keeps the later index.
    std::map<int, int> groupOf;
    for (size_t g = 0; g < kSharedRows.size(); ++g)
        for (int k : kSharedRows[g]) groupOf[k] = int(g);
    std::map<std::vector<double>, std::vector<int>> keysByValues;
    // Values are compared exactly. Since kAll is walked in ascending order, each key list is
    // ascending, so groups must list their keys in that order too.
    for (const auto& r : RowsOf(kAll)) keysByValues[std::vector<double>(r.v, r.v + 6)].push_back(r.key);
    std::set<int> seenGroups;
    for (const auto& [values, keys] : keysByValues) {
        // A row whose values no other row shares must belong to no group.
        if (keys.size() == 1) {
            EXPECT_EQ(groupOf.count(keys[0]), 0u) << "key " << keys[0] << " shares no row";
            continue;
        }
        // Stops the test when a shared row's first key has no group, since the group lookup below
        // needs one.
        ASSERT_EQ(groupOf.count(keys[0]), 1u) << "key " << keys[0] << " has the row of " << keys[1];
        const auto& group = kSharedRows[groupOf[keys[0]]];
        // The whole group must match, order included, so a partial or extra member fails.
        EXPECT_EQ(keys, group) << "group of key " << keys[0];
        // Equal values could still be stored in different precisions; the group must agree on the
        // pattern too.
        for (int k : keys) EXPECT_EQ(RowOf(k).pattern, RowOf(keys[0]).pattern) << k;
        seenGroups.insert(groupOf[keys[0]]);
    }
    // Every group must be met, so a group whose keys no longer share values fails.
    EXPECT_EQ(seenGroups.size(), kSharedRows.size());
}

// Box lengths of the drawn letter forms are whole millimetres at 96 units to the inch.
TEST(GlyphTableRules, LetterBoxesOfTheInitialAndMedialFormsLieOnTheMillimetreGrid) {
    const double mm = 96 / 25.4;
    // Only these three sets are checked here, with a tolerance of 0.009.
    for (const Keys* keys : {&kMed01a, &kMed01b, &kIni10}) {
        for (const auto& r : RowsOf(*keys)) {
            for (Field f : {BW, BH}) {
                if (r.key == 822 && f == BW) continue;  // one millimetre less than its gaf partner
                const double x = r.v[f];
                EXPECT_LE(std::fabs(x - std::round(x / mm) * mm), 0.009) << "key " << r.key << " field " << f;
            }
        }
    }
}

}  // namespace
