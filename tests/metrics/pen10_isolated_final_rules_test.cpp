// Pen 10 isolated and final forms and its line break: every rule, count,
// exception and range of their rows.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Isolated rows are the keys 3000 through 3183, which is 184 rows, the total that every isolated
// count below expects.
const Keys kIsolated = {{3000, 3183}};
// Final rows are the 167 keys from 3184 to 3350 plus the lone key 4306, 168 in all, which is what
// each final count expects.
const Keys kFinal = {{3184, 3350}, {4306, 4306}};
// Every row of this file: both sets plus the line-break key 4329, 351 + 1 + 1 = 353 rows, the
// total the precision rule checks.
const Keys kAll = {{3000, 3350}, {4306, 4306}, {4329, 4329}};

// K - boxHeight in the precision of the row's entryDy.
double KMinusHeight(int k, const Row& r) { return r.Single(EDY) ? Single(k - r.v[BH]) : k - r.v[BH]; }

// Rows whose entryDy is K - boxHeight: key, K, and boxHeight and entryDy in full decimal.
struct BelowEntry {
    // key selects the row, and k is the constant K from which boxHeight is subtracted to give
    // entryDy.
    int key, k;
    // Box and entry values are kept as decimal text and handed unchanged to ExpectPins, so each
    // one is compared against its exact spelling.
    const char* boxHeight;
    // Double subtraction can leave long tails here, e.g. 450 - 1039.37 is written as
    // -589.3699999999999.
    const char* entryDy;
};

// Checks the listed rows in two ways. Pins fix boxHeight and entryDy to the given text. Then a
// count rule over only those keys requires entryDy == K - boxHeight, and it expects every listed
// row to pass. Example: key 3001 gives 250 - 684 = -434.
void ExpectBelowEntry(const std::string& what, const std::vector<BelowEntry>& rows) {
    std::vector<Pin> pins;
    // Maps each key to its own K so the predicate can look it up; a repeated key keeps only its
    // last K.
    std::map<int, int> ks;
    for (const auto& b : rows) {
        pins.push_back({b.key, BH, b.boxHeight});
        pins.push_back({b.key, EDY, b.entryDy});
        ks[b.key] = b.k;
    }
    ExpectPins({{what, pins}});
    Keys keys;
    // Builds one single-key range per listed key, in ascending key order because that is how
    // std::map iterates.
    for (const auto& [key, k] : ks) keys.emplace_back(key, key);
    // ks is captured by value so the predicate does not depend on this call's locals. ks.at only
    // sees listed keys, because the selection is made of exactly those keys. Expecting rows.size()
    // means no listed row may fail.
    ExpectCounts({{what + ": entryDy = K - boxHeight", {keys}, [ks](const Row& r) { return r.v[EDY] == KMinusHeight(ks.at(r.key), r); },
                   int(rows.size())}});
}

// Checks which fields of each row are stored single and which double, and limits the values any
// single field may hold.
TEST(Pen10IsolatedFinalRules, Precision) {
    // Each pattern string has one letter per field, and each group's counts add up to its set
    // size: 183 + 1 = 184 isolated, 127 + 39 + 2 = 168 final and 1 line break. The fourth element
    // names the keys that carry the rarer patterns, such as 3158 among the isolated rows.
    ExpectPatternCounts({
        {"isolated", {kIsolated}, {{"SSSSSS", 183}, {"DDDDSD", 1}}, {{"DDDDSD", {3158}}}},
        {"final", {kFinal}, {{"DDDDDD", 127}, {"DDDDDS", 39}, {"DDDDSD", 2}}, {{"DDDDSD", {3281, 3345}}}},
        {"line break", {{{4329, 4329}}}, {{"SSSSSS", 1}}},
    });
    // Over all 353 rows, a field stored single must be whole, or one of -0.5, 227.5 or 7.5, or
    // (for exitY only) a value that ExitYBase(r, 0) accepts.
    ExpectCounts({{"single constants: whole, -0.5, 227.5, 7.5 or single(n + 0.2)", {kAll},
                   [](const Row& r) {
                       // Walks the six fields by index and casts each one to Field for Single.
                       for (int f = 0; f < 6; ++f) {
                           const double x = r.v[f];
                           // Fields stored double are not constrained here. The f == EY test keeps
                           // ExitYBase from excusing any other field.
                           if (r.Single(Field(f)) && !(Whole(x) || x == -0.5 || x == 227.5 || x == 7.5 || (f == EY && ExitYBase(r, 0))))
                               return false;
                       }
                       return true;
                   },
                   353}});
}

TEST(Pen10IsolatedFinalRules, IsolatedForms) {
    // Counts below 184 mark the exceptions. 174 for entryDy = -boxHeight leaves out the ten rows
    // given to ExpectBelowEntry. 183 for exitY leaves out key 3001, which is pinned at
    // single(0.2).
    ExpectCounts({
        {"entryDx = -boxWidth", {kIsolated}, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 184},
        {"exitX single -0.5", {kIsolated}, [](const Row& r) { return r.v[EX] == -0.5 && r.Single(EX); }, 184},
        {"whole box lengths but in f10_awaw_01", {kIsolated},
         [](const Row& r) { return (Whole(r.v[BW]) && Whole(r.v[BH])) == (r.key != 3158); }, 184},
        {"entryDy = -boxHeight", {kIsolated}, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 174},
        {"exitY = boxHeight + 0.2", {kIsolated},
         [](const Row& r) { return r.v[EY] == (r.Single(EY) ? Single(r.v[BH] + 0.2) : r.v[BH] + kSingle02); }, 183},
    });
    // Pins the exceptional values the counts allow: the one fractional box and the one exitY that
    // is not boxHeight + 0.2.
    ExpectPins({{"f10_awaw_01 box", {{3158, BW, "319.254"}, {3158, BH, "303.602"}}},
                {"f10_aain_02 exitY", {{3001, EY, "single(0.2)"}}}});
    // Ten rows whose entryDy is K - boxHeight instead of -boxHeight, e.g. 3081 gives 550 - 2029 =
    // -1479.
    ExpectBelowEntry("isolated forms reaching below the entry",
                     {{3001, 250, "684", "-434"}, {3044, 150, "623", "-473"}, {3061, 300, "793", "-493"}, {3072, 125, "642", "-517"},
                      {3081, 550, "2029", "-1479"}, {3085, 150, "498", "-348"}, {3102, 150, "634", "-484"}, {3130, 150, "563", "-413"},
                      {3140, 150, "408", "-258"}, {3165, 150, "634", "-484"}});
    // Each range gives its extremes with the keys that reach them. entryDx mirrors boxWidth
    // because entryDx = -boxWidth holds for all 184 rows. The exitY range drops key 3001 through
    // its filter.
    ExpectRanges({
        {"isolated boxWidth", {kIsolated}, BW, "94", {3011}, "2426", {3109}},
        {"isolated boxHeight", {kIsolated}, BH, "86", {3028}, "2762", {3091}},
        {"isolated entryDx", {kIsolated}, EDX, "-2426", {}, "-94", {}},
        {"isolated entryDy", {kIsolated}, EDY, "-2762", {}, "-86", {}},
        {"isolated exitX", {kIsolated}, EX, "-0.5", {}, "-0.5", {}},
        {"isolated exitY but f10_aain_02", {kIsolated, [](const Row& r) { return r.key != 3001; }}, EY, "single(86.2)", {}, "single(2762.2)", {}},
    });
}

// entryDx = -boxWidth holds for all 168 final rows, but entryDy = -boxHeight holds for only 152,
// which leaves the 16 rows listed below.
TEST(Pen10IsolatedFinalRules, FinalForms) {
    ExpectCounts({
        {"entryDx = -boxWidth", {kFinal}, [](const Row& r) { return r.v[EDX] == -r.v[BW]; }, 168},
        {"box lengths of at most four decimals", {kFinal}, [](const Row& r) { return r.Decimals(BW) <= 4 && r.Decimals(BH) <= 4; }, 168},
        {"entryDy = -boxHeight", {kFinal}, [](const Row& r) { return r.v[EDY] == -r.v[BH]; }, 152},
    });
    // K may be negative, e.g. 3199 gives -170 - 241.889 = -411.889.
    ExpectBelowEntry("final forms whose box reaches past the entry",
                     {{3184, 450, "1039.37", "-589.3699999999999"}, {3199, -170, "241.889", "-411.889"},
                      {3208, 50, "230.551", "-180.551"},           {3216, 150, "623.622", "-473.62199999999996"},
                      {3226, 50, "306.1417", "-256.1417"},         {3234, 400, "812.598", "-412.59799999999996"},
                      {3244, 100, "676.535", "-576.535"},          {3248, 550, "1833.07", "-1283.07"},
                      {3257, 300, "619.8425", "-319.8425"},        {3270, 150, "600.944", "-450.94399999999996"},
                      {3289, 100, "268.346", "-168.346"},          {3296, 150, "612.283", "-462.283"},
                      {3306, 150, "616.062", "-466.062"},          {3325, 100, "306.14", "-206.14"},
                      {3329, 150, "691.653", "-541.653"},          {3330, 100, "309.9212", "-209.9212"}});
}

TEST(Pen10IsolatedFinalRules, FinalExitPoints) {
    // The 34 keys whose exitY is exactly single(0.2); a count further down over just these keys
    // expects all 34.
    static const std::set<int> kExitYSingle02 = {3257, 3258, 3259, 3260, 3261, 3262, 3263, 3264, 3265, 3266, 3267, 3268,
                                                 3283, 3284, 3285, 3286, 3287, 3288, 3289, 3290, 3291, 3292, 3293, 3294,
                                                 3308, 3309, 3313, 3316, 3330, 3332, 3333, 3348, 3349, 3350};
    // Five keys whose single exitY is a whole number plus 0.2, kept as text for Is.
    static const std::map<int, const char*> kExitYSingleWhole = {
        {3201, "148.2"}, {3215, "190.2"}, {3217, "120.2"}, {3250, "544.2"}, {3274, "74.2"}};
    // The three RightGap groups split all 168 rows: 94 + 13 + 61 = 168. The third exitY form
    // covers 168 - 34 - 5 = 129 rows.
    ExpectCounts({
        {"exit point inside the box in x", {kFinal}, [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW]; }, 168},
        {"boxWidth - exitX below 5", {kFinal}, [](const Row& r) { return RightGap(r) < 5; }, 94},
        {"boxWidth - exitX from 5 to 20", {kFinal}, [](const Row& r) { return RightGap(r) >= 5 && RightGap(r) < 20; }, 13},
        {"boxWidth - exitX 20 or more", {kFinal}, [](const Row& r) { return RightGap(r) >= 20; }, 61},
        {"exitX single exactly in f10_enoon_12 and f10_eya_back_07", {kFinal},
         [](const Row& r) { return r.Single(EX) == (r.key == 3281 || r.key == 3345); }, 168},
        {"exitY: single(0.2), single(n + 0.2) or a + single(0.2) as listed", {kFinal},
         [](const Row& r) {
             // The two lists are tested first, so a listed key is judged only by its list. Any
             // other row must be double and give a value from ExitYBase(r, 2).
             if (kExitYSingle02.count(r.key)) return r.Single(EY) && r.v[EY] == kSingle02;
             if (kExitYSingleWhole.count(r.key)) return r.Single(EY) && r.Is(EY, kExitYSingleWhole.at(r.key));
             return !r.Single(EY) && ExitYBase(r, 2).has_value();
         },
         168},
        {"exitY of the third form", {kFinal},
         [](const Row& r) { return !kExitYSingle02.count(r.key) && !kExitYSingleWhole.count(r.key); }, 129},
        {"exitY of the first form", {KeysOf({kExitYSingle02.begin(), kExitYSingle02.end()})}, [](const Row&) { return true; }, 34},
        {"exit point between the origin and the entry in y", {kFinal}, [](const Row& r) { return 0 < r.v[EY] && r.v[EY] < -r.v[EDY]; }, 168},
    });
    // exitX of keys 3339..3347 lies between 2.22 and 8.54; the final 9 matches those nine keys.
    ExpectBands({{"exitX of the _back_ rows", {{{3339, 3347}}}, ExitX, "2.22", "8.54", {}, -1, 9}});
    // 3340's exitX is pinned by its full double spelling.
    ExpectPins({{"exitX stated", {{3281, EX, "227.5"}, {3345, EX, "7.5"}, {3340, EX, "3.8200000000000003"}}},
                {"f10_eain_03 boxHeight is the double 789.92", {{3186, BH, "789.92"}}}});
    // The pin gives only the decimal value; this count also requires that 3186's boxHeight is
    // stored double.
    ExpectCounts({{"f10_eain_03 boxHeight double", {{{3186, 3186}}}, [](const Row& r) { return !r.Single(BH); }, 1}});
    // Minimum and maximum of each field with their keys. The largest exitY is written as a double
    // base plus single(0.2) and is reached at 3298.
    ExpectRanges({
        {"final boxWidth", {kFinal}, BW, "98.267", {3196}, "2320.62", {3346}},
        {"final boxHeight", {kFinal}, BH, "90.708", {3232}, "2872.44", {3261}},
        {"final entryDx", {kFinal}, EDX, "-2320.62", {}, "-98.267", {}},
        {"final entryDy", {kFinal}, EDY, "-2872.44", {}, "-90.708", {}},
        {"final exitX", {kFinal}, EX, "2.22", {3339}, "2175.703", {3244}},
        {"final exitY", {kFinal}, EY, "single(0.2)", {}, "1200.55 + single(0.2)", {3298}},
    });
}

TEST(Pen10IsolatedFinalRules, LineBreak) {
    // Pins the line-break row 4329 field by field. Its pattern is SSSSSS in the precision rule, so
    // each pinned text is a single constant.
    ExpectPins({{"f10_enter",
                 {{4329, BW, "725"}, {4329, BH, "1300"}, {4329, EDX, "0"}, {4329, EDY, "0"}, {4329, EX, "-0.5"}, {4329, EY, "0.2"}}}});
}

}  // namespace
