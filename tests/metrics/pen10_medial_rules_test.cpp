// Pen 10 medial forms: every rule, band, count, exception and range of their rows.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// The 447 medial keys: 420 in 3351..3770, then 4305, 22 in 4307..4328 and 4 in 4330..4333. Keys
// 4306 and 4329 belong to the final and line-break sets.
const Keys kMedial = {{3351, 3770}, {4305, 4305}, {4307, 4328}, {4330, 4333}};

// The sub-family (`main`, `mbeksh`, `msinksh`, ...) and the following letter of a name.
std::string SubFamily(const Row& r) { return r.stem.starts_with("msinksh") ? "msinksh" : r.stem; }
// Returns whatever Row::Rest gives; the tests compare it with letters such as he, yaback, ksh and
// sinksh.
std::string Following(const Row& r) { return r.Rest(); }

// Builds a Filter that keeps one sub-family. family is captured by value, so the filter does not
// depend on the caller's string.
Filter SubFamilyIs(std::string family) {
    return [family](const Row& r) { return SubFamily(r) == family; };
}

// True when the fractional part is exactly 0.5, e.g. 141.5 gives 0.5. Since floor rounds down,
// -0.5 - (-1) also gives 0.5.
bool HalfPast(double x) { return x - std::floor(x) == 0.5; }

TEST(Pen10MedialRules, Precision) {
    // Nine keys allowed a whole box length, each mapped to the text that one of its two box
    // lengths must equal.
    static const std::map<int, const char*> kWholeBox = {{3485, "257"}, {3563, "257"}, {3565, "257"}, {3573, "257"}, {3657, "257"},
                                                         {3600, "480"}, {3614, "480"}, {4313, "480"}, {3686, "960"}};
    // Twelve keys whose entryDy is whole. The combined rule makes them exactly the rows whose
    // entryDy is whole, and those rows must also store it single.
    static const std::map<int, const char*> kWholeEntryDy = {{3476, "-210"}, {3515, "-596"}, {3524, "-350"}, {3535, "-406"},
                                                             {3568, "-294"}, {3593, "-308"}, {3603, "-290"}, {3636, "-272"},
                                                             {3665, "-54"},  {3689, "-492"}, {3707, "-72"},  {3752, "-662"}};
    // Seven keys with a .5 exitX. The combined rule ties a .5 exitX both to single storage and to
    // membership in this map.
    static const std::map<int, const char*> kHalfExitX = {{3470, "141.5"}, {3528, "21.5"},  {3535, "539.5"}, {3628, "103.5"},
                                                          {3659, "95.5"},  {3699, "369.5"}, {3701, "329.5"}};
    // Eleven patterns that sum to 447: 312 + 71 + 42 + 7 + 4 + 4 + 2 + 2 + 1 + 1 + 1.
    ExpectPatternCounts({{"patterns", {kMedial},
                          {{"DDSDDD", 312}, {"DDSDDS", 71}, {"DDDDDD", 42}, {"DDSSDD", 7}, {"DDSDSD", 4}, {"DDDDDS", 4}, {"DDSSDS", 2},
                           {"DDSDSS", 2}, {"DDDSDD", 1}, {"DDSSSD", 1}, {"DDDSDS", 1}}}});
    // A single predicate must hold for all 447 rows. So membership in each of the three maps has
    // to coincide exactly with the whole or .5 values it describes, in both directions.
    ExpectCounts({
        {"box double, whole only as listed; entryDx single where 0; entryDy single where whole, whole as listed; "
         "exitX single where .5, as listed; exitY single where its X is whole",
         {kMedial},
         [](const Row& r) {
             // It is enough for either box length to be whole; the single value per key is matched
             // against either length in the next rule.
             const bool wholeBox = Whole(r.v[BW]) || Whole(r.v[BH]);
             // y is compared with Milli-scaled integers elsewhere, so a multiple of 1000 is a
             // whole X. Such an X requires single exitY, and any other X requires double.
             const auto y = ExitYBase(r);
             // The && chain tests y before *y is read, so a row without an ExitYBase value fails
             // instead of dereferencing an empty optional.
             return !r.Single(BW) && !r.Single(BH) && wholeBox == (kWholeBox.count(r.key) > 0) && r.Single(EDX) == (r.v[EDX] == 0) &&
                    r.Single(EDY) == Whole(r.v[EDY]) && Whole(r.v[EDY]) == (kWholeEntryDy.count(r.key) > 0) &&
                    r.Single(EX) == HalfPast(r.v[EX]) && HalfPast(r.v[EX]) == (kHalfExitX.count(r.key) > 0) && y &&
                    r.Single(EY) == (*y % 1000 == 0);
         },
         447},
        {"listed whole box lengths", {KeysOf({3485, 3563, 3565, 3573, 3657, 3600, 3614, 4313, 3686})},
         [](const Row& r) { return r.Is(BW, kWholeBox.at(r.key)) || r.Is(BH, kWholeBox.at(r.key)); }, 9},
        {"entryDx 0", {kMedial}, [](const Row& r) { return r.v[EDX] == 0; }, 399},
        {"single exitY", {kMedial}, [](const Row& r) { return r.Single(EY); }, 80},
        {"double exitY", {kMedial}, [](const Row& r) { return !r.Single(EY); }, 367},
        {"single constants of the first five fields are 0, whole or .5", {kMedial},
         [](const Row& r) {
             // Each single field among the first five must be a multiple of 0.5; doubling turns
             // 0.5 into 1 so that Whole can test it.
             for (Field f : {BW, BH, EDX, EDY, EX})
                 if (r.Single(f) && !Whole(2 * r.v[f])) return false;
             return true;
         },
         447},
    });
    // Pins every listed whole entryDy and .5 exitX to its text, so the maps fix the values as well
    // as the keys.
    std::vector<Pin> pins;
    for (const auto& [key, value] : kWholeEntryDy) pins.push_back({key, EDY, value});
    for (const auto& [key, value] : kHalfExitX) pins.push_back({key, EX, value});
    ExpectPins({{"whole entryDy and .5 exitX", pins}});
    // Scans every medial row for any of the given fields exactly equal to value, and returns on
    // the first match.
    const auto someRowHas = [](std::initializer_list<Field> fields, double value) {
        for (const Row* r : RowsOf(kMedial))
            for (Field f : fields)
                if (r->v[f] == value) return true;
        return false;
    };
    // Double fields may hold quarters and eighths such as 321.25 and 272.125, so the 0.5 rule
    // above binds only single values.
    for (double box : {321.25, 192.75, 272.125, 1232.125, 752.125}) EXPECT_TRUE(someRowHas({BW, BH}, box)) << "double box " << box;
    EXPECT_TRUE(someRowHas({EDY}, -322.25));
    EXPECT_TRUE(someRowHas({EX}, 640.375));
    EXPECT_TRUE(someRowHas({EX}, 1327.25));
}

TEST(Pen10MedialRules, EntryPoint) {
    // The 48 keys with a nonzero entryDx, each with its exact text; 447 - 48 = 399, the count of
    // rows with entryDx 0.
    static const std::map<int, const char*> kEntryDx = {
        {3354, "-25.6"},  {3361, "-63.68"}, {3362, "-86.32"}, {3364, "-25.6"},  {3369, "-8.56"},  {3370, "-25.6"},   {3371, "-63.68"},
        {3372, "-65.52"}, {3375, "-63.68"}, {3376, "-65.52"}, {3380, "-63.68"}, {3382, "-3.25"},  {3383, "-63.68"},  {3385, "-63.68"},
        {3474, "-12.32"}, {3476, "-14.48"}, {3484, "-12.32"}, {3490, "-29.44"}, {3498, "-67.28"}, {3504, "-29.44"},  {3510, "-12.4"},
        {3511, "-80.64"}, {3529, "-0.58"},  {3532, "-8.96"},  {3538, "-29.52"}, {3545, "-29.52"}, {3547, "-31.6"},   {3593, "-191.12"},
        {3617, "-190.48"}, {3731, "-25.52"}, {3733, "-4.4"},  {3734, "-25.52"}, {3743, "-26.72"}, {3744, "-0.32"},   {3745, "-3.36"},
        {3746, "-24.16"}, {3748, "-0.48"},  {3749, "-4.4"},   {3755, "-25.52"}, {3756, "-0.48"},  {3757, "-4.4"},    {3758, "-25.52"},
        {3759, "-29.76"}, {3760, "-0.4"},   {3761, "-3.76"},  {3762, "-29.76"}, {3767, "-25.04"}, {3770, "-25.04"}};
    // Three keys whose entry lies below the bottom of the box. The predicate uses != so these must
    // fail the height test and every other row must pass it.
    static const std::set<int> kBelowTheBox = {3599, 3613, 4327};
    const Filter heOrYaback = [](const Row& r) { return Following(r) == "he" || Following(r) == "yaback"; };
    // Is compares the value with the text, so unlisted keys must read exactly 0. The second clause
    // keeps each entry no farther left than boxWidth.
    ExpectCounts({
        {"entryDx as listed, 0 elsewhere, never more than boxWidth in size", {kMedial},
         [](const Row& r) { return r.Is(EDX, kEntryDx.count(r.key) ? kEntryDx.at(r.key) : "0") && -r.v[EDX] <= r.v[BW]; }, 447},
        {"entry within the box height but in the three listed rows", {kMedial},
         [](const Row& r) { return (-r.v[EDY] <= r.v[BH]) != (kBelowTheBox.count(r.key) > 0); }, 447},
    });
    // The overshoot is small: 400.638 - 400.62 = 0.018 and 157.119 - 157.118 = 0.001.
    ExpectPins({{"entries just below the box",
                 {{3599, EDY, "-400.638"}, {3599, BH, "400.62"}, {3613, EDY, "-400.638"}, {3613, BH, "400.62"}, {4327, EDY, "-157.119"},
                  {4327, BH, "157.118"}}}});
    // Each band lists keys with values outside its low and high, e.g. 3493 at 98.49 above 5.247.
    // The trailing 71 and 376 add up to 447, so the two filters split every medial row between
    // them.
    ExpectBands({
        {"join height before he and yaback", {kMedial, heOrYaback}, JoinHeight, "-0.018", "5.247",
         {{3681, "21.256"}, {3491, "30.459"}, {3493, "98.49"}}, -1, 71},
        {"join height before the other letters", {kMedial, [heOrYaback](const Row& r) { return !heOrYaback(r); }}, JoinHeight, "35.68",
         "366.372", {{3724, "1.621"}, {3725, "2.02"}}, -1, 376},
    });
    // The extremes fall on 3742 and 4332, which also hold the largest and smallest boxHeight in
    // the ranges below.
    ExpectRanges({{"entryDy", {kMedial}, EDY, "-797.35", {3742}, "-8.24", {4332}}});
}

TEST(Pen10MedialRules, BoxAndDecimals) {
    // Four keys whose exitX is written as a sum and so carries more than five decimals.
    static const std::set<int> kExitXSums = {3488, 3502, 3735, 3763};
    ExpectRanges({
        {"boxWidth", {kMedial}, BW, "98.267", {3475}, "1353.07", {3688}},
        {"boxHeight", {kMedial}, BH, "52.91", {4332}, "846.614", {3742}},
        {"exitX", {kMedial}, EX, "2.7", {3529}, "1327.25", {3688}},
    });
    // Decimals counts the digits of each value; only exitX of the four listed sums may go past
    // five.
    ExpectCounts({
        {"first five fields: at most five decimals but the exitX sums", {kMedial},
         [](const Row& r) {
             for (Field f : {BW, BH, EDX, EDY, EX})
                 if (r.Decimals(f) > 5 && !(f == EX && kExitXSums.count(r.key))) return false;
             return true;
         },
         447},
        {"exit point strictly inside the box in x", {kMedial}, [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW]; }, 447},
    });
    // Two sums are pinned as 255.618 + 0.2, and two as the double result 511.81600000000003.
    ExpectPins({{"exitX sums",
                 {{3488, EX, "255.618 + 0.2"}, {3502, EX, "255.618 + 0.2"}, {3735, EX, "511.81600000000003"},
                  {3763, EX, "511.81600000000003"}}}});
}

TEST(Pen10MedialRules, ExitPointBySubFamily) {
    struct Family {
        const char* name;
        // rows is passed as the last number of each count rule, and entryDxNotZero as its expected
        // count.
        int rows, entryDxNotZero;
        // The band bounds are kept as text and handed to Band unchanged.
        const char* gapLo;
        const char* gapHi;
        const char* yLo;
        const char* yHi;
    };
    // Twenty sub-families whose rows sum to 447 and whose nonzero-entryDx counts sum to 48,
    // matching the medial totals.
    static const Family kFamilies[] = {
        {"main", 26, 10, "0.528", "4.2157", "153.92", "285.28"},    {"mainksh", 9, 4, "0.9418", "3.814", "172.88", "228.96"},
        {"mbe", 44, 0, "0.663", "4.241", "24.32", "170.16"},        {"mbeksh", 12, 0, "1.299", "4.114", "12.4", "69.44"},
        {"mfe", 35, 2, "0.565", "40.61", "105.04", "223.04"},       {"mfeksh", 9, 1, "0.9583", "3.656", "163.04", "186.08"},
        {"mh", 27, 5, "1.189", "97.072", "0", "33.36"},             {"mh1", 8, 0, "1.766", "3.512", "20.24", "24.8"},
        {"mh2", 8, 0, "97.553", "117.291", "0", "0"},               {"mhe", 20, 5, "133.36", "224.69", "0", "37.52"},
        {"mkaf", 34, 0, "0.514", "20.37", "143.2", "294.88"},       {"mkafksh", 11, 0, "0.836", "4.0159", "204", "222.24"},
        {"mlam", 24, 1, "0.581", "99.3913", "192.16", "428"},       {"mlamksh", 10, 1, "0.836", "36.431", "204", "435.2"},
        {"mmim", 35, 0, "47.963", "103.148", "0", "0"},             {"mmimksh", 9, 0, "1.685", "4.153", "34.32", "39.52"},
        {"msad", 53, 0, "4.151", "45.294", "209.2", "288.96"},      {"msin", 24, 0, "0.4995", "3.9839", "0", "114.88"},
        {"msinksh", 4, 0, "3.305", "3.385", "0", "0"},              {"mta", 45, 19, "0.528", "32.2556", "346.24", "660.8"},
    };
    std::vector<CountRule> counts;
    std::vector<Band> bands;
    // Each family yields one count rule and two bands, all over the same Selection of medial keys
    // narrowed by SubFamilyIs.
    for (const auto& f : kFamilies) {
        const Selection rows{kMedial, SubFamilyIs(f.name)};
        counts.push_back({std::string(f.name) + ": entryDx not 0", rows, [](const Row& r) { return r.v[EDX] != 0; }, f.entryDxNotZero, f.rows});
        bands.push_back({std::string(f.name) + ": boxWidth - exitX", rows, RightGap, f.gapLo, f.gapHi});
        bands.push_back({std::string(f.name) + ": X", rows, ExitYBaseValue, f.yLo, f.yHi});
    }
    ExpectCounts(counts);
    ExpectBands(bands);
}

TEST(Pen10MedialRules, WideExitRangesSplit) {
    // Marks the mfe rows whose exit lies near the right edge: variant 2, rows before ksh or
    // sinksh, and the single named row.
    const auto mfeNear = [](const Row& r) { return r.number == 2 || Following(r) == "ksh" || Following(r) == "sinksh" || r.name == "f10_mfe_mim_1"; };
    // Combines a sub-family name with an extra filter. family points to a string literal, which
    // lives long enough for the returned lambda.
    const auto in = [](const char* family, Filter more) {
        return Selection{kMedial, [family, more](const Row& r) { return SubFamily(r) == family && more(r); }};
    };
    // The 17 mta keys whose exit sits 10.33 to 32.2556 from the right edge; 28 + 17 = 45, the mta
    // row count.
    static const std::set<int> kTaFar = {3726, 3734, 3738, 3739, 3740, 3741, 3742, 3747, 3750,
                                         3751, 3752, 3753, 3754, 3758, 3760, 3766, 3770};
    const auto kafOrLam = [](const Row& r) { return SubFamily(r) == "mkaf" || SubFamily(r) == "mlam" || SubFamily(r) == "mlamksh"; };
    // The last two bands regroup the mh rows. mh2 with mh variant 2 spans 94.06..117.291, the
    // union of mh2's 97.553..117.291 and mh variant 2's 94.06..97.072.
    ExpectBands({
        {"mfe rows 2, ksh, sinksh, mim_1", in("mfe", mfeNear), RightGap, "0", "4.0615"},
        {"mfe other rows 1", in("mfe", [mfeNear](const Row& r) { return !mfeNear(r) && r.number == 1; }), RightGap, "8.9012", "19.099", {}, -1, 8},
        {"mfe other rows 3", in("mfe", [mfeNear](const Row& r) { return !mfeNear(r) && r.number == 3; }), RightGap, "21.0196", "40.61", {}, -1, 9},
        {"mh rows 1 and 3", in("mh", [](const Row& r) { return r.number != 2; }), RightGap, "1.189", "4.1637"},
        {"mh rows 2", in("mh", [](const Row& r) { return r.number == 2; }), RightGap, "94.06", "97.072", {}, -1, 10},
        {"mkaf, mlam, mlamksh but their alef rows", {kMedial, kafOrLam}, RightGap, "0", "4.296",
         {{3548, "20.37"}, {3593, "99.3913"}, {3617, "36.431"}}},
        {"mta 28 rows", in("mta", [](const Row& r) { return kTaFar.count(r.key) == 0; }), RightGap, "0.528", "4.2743", {}, -1, 28},
        {"mta 17 rows", in("mta", [](const Row& r) { return kTaFar.count(r.key) > 0; }), RightGap, "10.33", "32.2556", {}, -1, 17},
        {"mh1 and mh rows 1 and 3: exit within 4.2 of the right edge",
         {kMedial, [](const Row& r) { return SubFamily(r) == "mh1" || (SubFamily(r) == "mh" && r.number != 2); }}, RightGap, "0", "4.2"},
        {"mh2 and mh rows 2: 94.06 to 117.291 from the right edge",
         {kMedial, [](const Row& r) { return SubFamily(r) == "mh2" || (SubFamily(r) == "mh" && r.number == 2); }}, RightGap, "94.06", "117.291"},
    });
    // The 8 mh2 rows plus the 10 mh variant-2 rows give 18, and all of them must have exitY
    // exactly single(0.2).
    ExpectCounts({{"mh2 and mh rows 2: exit on the top edge",
                   {kMedial, [](const Row& r) { return SubFamily(r) == "mh2" || (SubFamily(r) == "mh" && r.number == 2); }},
                   [](const Row& r) { return r.v[EY] == kSingle02; }, 18, 18}});
    // 4330 keeps four decimals, while 4331..4333 use three.
    ExpectPins({{"stretched medial sin widths", {{4330, BW, "124.7244"}, {4331, BW, "124.724"}, {4332, BW, "124.724"}, {4333, BW, "124.724"}}}});
}

TEST(Pen10MedialRules, ExitYIsXPlus02) {
    // Five keys outside the zero-X sub-families whose X is also 0.
    static const std::set<int> kXZeroAlso = {3529, 3530, 3539, 3544, 3711};
    // Eighteen keys with a whole X, each with its value; these rows must also store exitY single.
    static const std::map<int, const char*> kWholeX = {{3355, "180"}, {3373, "180"}, {3396, "102"}, {3406, "40"},  {3567, "144"},
                                                       {3585, "204"}, {3591, "204"}, {3620, "204"}, {3625, "204"}, {3593, "428"},
                                                       {3682, "278"}, {3695, "278"}, {3694, "236"}, {3744, "436"}, {3747, "482"},
                                                       {3750, "482"}, {3767, "480"}, {4308, "286"}};
    // Rows that need X = 0: mmim 35, mh2 8, msinksh 4, mh variant 2 10, plus the five listed keys,
    // which is 62 in total.
    const auto xZero = [](const Row& r) {
        const std::string f = SubFamily(r);
        return f == "mmim" || f == "mh2" || f == "msinksh" || (f == "mh" && r.number == 2) || kXZeroAlso.count(r.key) > 0;
    };
    ExpectCounts({
        {"X from 0 to 660.8, exitY below boxHeight; X 0, whole as listed, or a fraction", {kMedial},
         [xZero](const Row& r) {
             const auto x = ExitYBase(r);
             // FromMilli turns X back into a decimal for the band. A missing X, one outside
             // 0..660.8, or an exitY not below boxHeight fails at once.
             if (!x || !InBand(FromMilli(*x), "0", "660.8") || r.v[EY] >= r.v[BH]) return false;
             // The order of checks decides which rule applies: zero-X rows before the whole-X
             // list. A row in neither must have a fractional X, i.e. not a multiple of 1000.
             if (xZero(r)) return *x == 0;
             if (kWholeX.count(r.key)) return *x == Milli(kWholeX.at(r.key)) && r.Single(EY);
             return *x % 1000 != 0;
         },
         447},
        {"X 0", {kMedial, xZero}, [](const Row&) { return true; }, 62},
    });
}

// Rows are twins when the four offset fields match exactly and both box lengths differ by less
// than 0.01.
bool Twins(const Row& a, const Row& b) {
    for (Field f : {EDX, EDY, EX, EY})
        if (a.v[f] != b.v[f]) return false;
    return std::fabs(a.v[BW] - b.v[BW]) < 0.01 && std::fabs(a.v[BH] - b.v[BH]) < 0.01;
}

// Rows by sub-family, following letter and variant number.
std::map<std::tuple<std::string, std::string, int>, int> ByContext() {
    // Keyed by sub-family, following letter and variant number; if two rows share a context, the
    // later key replaces the earlier.
    std::map<std::tuple<std::string, std::string, int>, int> rows;
    for (const Row* r : RowsOf(kMedial)) rows[{SubFamily(*r), Following(*r), r->number}] = r->key;
    return rows;
}

TEST(Pen10MedialRules, HeAndYabackTwins) {
    const auto rows = ByContext();
    std::vector<std::pair<int, int>> pairs;
    // Pairs each he row with the yaback row of the same sub-family and number; 33 such pairs
    // exist.
    for (const auto& [context, key] : rows) {
        const auto& [family, following, number] = context;
        if (following == "he" && rows.count({family, "yaback", number})) pairs.emplace_back(key, rows.at({family, "yaback", number}));
    }
    EXPECT_EQ(pairs.size(), 33u);
    // These four he rows must have no yaback partner.
    for (const char* name : {"f10_mbe_he_3", "f10_mh_he_3", "f10_msin_he_1", "f10_msin_he_2"})
        EXPECT_TRUE(std::none_of(pairs.begin(), pairs.end(), [&](auto p) { return p.first == KeyNamed(name); })) << name;
    // The three pairs that differ, and whether their exitY differs too.
    static const std::map<std::string, bool> kDiffer = {{"f10_mh_he_1", true}, {"f10_mkaf_he_1", false}, {"f10_msad_he_1", true}};
    // The 33 pairs split into 30 twins and the 3 in kDiffer. Separately, 4 pairs share all six
    // values and the pattern.
    ExpectPairs({
        {"he and yaback twins", pairs, [](const Row& he, const Row& yaback) { return !kDiffer.count(he.name) && Twins(he, yaback); }, 30},
        {"twins sharing one row", pairs,
         [](const Row& he, const Row& yaback) { return std::equal(he.v, he.v + 6, yaback.v) && he.pattern == yaback.pattern; }, 4},
        {"the three pairs that differ", pairs,
         [](const Row& he, const Row& yaback) {
             // A differing pair must differ in both box lengths, entryDy and exitX, and share
             // entryDx. Its exitY must differ exactly when kDiffer says true.
             if (!kDiffer.count(he.name)) return false;
             for (Field f : {BW, BH, EDY, EX})
                 if (he.v[f] == yaback.v[f]) return false;
             return he.v[EDX] == yaback.v[EDX] && (he.v[EY] != yaback.v[EY]) == kDiffer.at(he.name);
         },
         3},
    });
    struct Twin {
        const char* family;
        const char* first;
        const char* second;
        int number;
    };
    // Fourteen more context pairs, be with sad and mim with ya, which must all satisfy the same
    // Twins test.
    static const Twin kOtherTwins[] = {{"main", "be", "sad", 1},   {"main", "be", "sad", 2}, {"mainksh", "be", "sad", 0},
                                       {"mfe", "be", "sad", 1},    {"mfe", "be", "sad", 2},  {"mfe", "be", "sad", 3},
                                       {"mfeksh", "be", "sad", 0}, {"main", "mim", "ya", 1}, {"mh", "mim", "ya", 2},
                                       {"mhe", "mim", "ya", 0},    {"mkaf", "mim", "ya", 2}, {"mlam", "mim", "ya", 1},
                                       {"mlam", "mim", "ya", 2},   {"msin", "mim", "ya", 1}};
    std::vector<std::pair<int, int>> others;
    for (const auto& t : kOtherTwins) {
        const auto a = rows.find({t.family, t.first, t.number}), b = rows.find({t.family, t.second, t.number});
        // ASSERT stops the test when a context is absent, before an end iterator from find is
        // dereferenced.
        ASSERT_TRUE(a != rows.end() && b != rows.end()) << t.family << " " << t.first << " " << t.number;
        others.emplace_back(a->second, b->second);
    }
    ExpectPairs({{"be and sad, mim and ya twins", others, Twins, 14}});
}

TEST(Pen10MedialRules, StretchedAndSinkshPairs) {
    const auto rows = ByContext();
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [context, key] : rows) {
        const auto& [family, following, number] = context;
        // Pairs each ksh row with the sinksh row of the same sub-family and number; there are 36
        // such pairs.
        if (following == "ksh" && rows.count({family, "sinksh", number})) pairs.emplace_back(key, rows.at({family, "sinksh", number}));
    }
    // All 36 pairs differ in width by 120.944..128.504 and in exitX by 121.72..128.08. 34 of them
    // share exitY, and the other two are pinned below.
    ExpectPairs({
        {"ksh and sinksh pairs", pairs, [](const Row&, const Row&) { return true; }, 36},
        {"ksh row 120.944 to 128.504 wider", pairs,
         [](const Row& k, const Row& s) { return InBand(k.v[BW] - s.v[BW], "120.944", "128.504"); }, 36},
        {"ksh exitX 121.72 to 128.08 larger", pairs,
         [](const Row& k, const Row& s) { return InBand(k.v[EX] - s.v[EX], "121.72", "128.08"); }, 36},
        {"same exitY", pairs, [](const Row& k, const Row& s) { return k.v[EY] == s.v[EY]; }, 34},
    });
    // In both pairs the exitY base differs by 0.08: 24.8 - 24.72 and 468.32 - 468.24.
    ExpectPins({{"the pairs whose exitY differs",
                 {{KeyNamed("f10_mh1_ksh_2"), EY, "24.72 + single(0.2)"}, {KeyNamed("f10_mh1_sinksh_2"), EY, "24.8 + single(0.2)"},
                  {KeyNamed("f10_mta_ksh_2"), EY, "468.24 + single(0.2)"}, {KeyNamed("f10_mta_sinksh_2"), EY, "468.32 + single(0.2)"}}}});
}

// The 447 rows reduce to 431 distinct combinations of the six values and the pattern, so 16 rows
// repeat an earlier one exactly.
TEST(Pen10MedialRules, DistinctRows) {
    std::set<std::pair<std::vector<double>, std::string>> distinct;
    for (const Row* r : RowsOf(kMedial)) distinct.insert({std::vector<double>(r->v, r->v + 6), r->pattern});
    EXPECT_EQ(distinct.size(), 431u);
}

}  // namespace
