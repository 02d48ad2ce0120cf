// Pen 01 medial forms, second part (mhe_mbe to mta_yalong_tasin and the two
// mbe_shakhes_b rows): every rule, band, count, exception and range of their rows.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Checks the medial rows keyed 734 to 1123 plus 1734 and 1735 against stated rules. There are 392
// such rows, the count most whole-set checks expect. The rules cover field precision,
// whole-millimetre boxes, a name table for entryDx, join height and right gap bands, and exitY
// bases by stem and previous letter. They also cover links between drawings that differ only in
// previous letter, stretch number or ksh form. Following and Previous read letters from a row's
// name, with special cases for the mbe_shakhes_b, msinksh and sin-before-shakhes rows. Each check
// pairs a predicate or band with a selection and an expected count, and exceptions are listed by
// key or name beside pins of their values.
const Keys kMedial = {{734, 1123}, {1734, 1735}};
// mta_ksh_tasin_6, whose exitX the exitX rules leave out.
constexpr int kLeftOutOfExitX = 1093;

// Matched by prefix, so it catches both mbe_shakhes_b rows, _ebe and _enoon.
bool Shakhes(const Row& r) { return r.name.starts_with("mbe_shakhes_b_"); }
// msin rows whose first two parts are sin then shakhes; Following treats the pair as one letter,
// sin_shakhes.
bool SinShakhes(const Row& r) { return r.stem == "msin" && r.Part(0) == "sin" && r.Part(1) == "shakhes"; }

// The following letter of a name; the two mbe_shakhes_b rows, the stretched
// seens and the seen before seen stand for themselves.
std::string Following(const Row& r) {
    // Each mbe_shakhes_b row returns its whole name, so it joins no letter group and
    // JoinHeightBand gives it a one-value band of its own.
    if (Shakhes(r)) return r.name;
    if (r.stem == "msinksh") return "msinksh";
    if (SinShakhes(r)) return "sin_shakhes";
    return r.Part(0);
}
std::string Previous(const Row& r) {
    // The mbe_shakhes_b rows report "b"; msinksh and sin_shakhes rows have no previous letter and
    // report the empty string.
    if (Shakhes(r)) return "b";
    if (r.stem == "msinksh" || SinShakhes(r)) return "";
    return r.Part(1);
}
// Kaf and lam stems, whose bands differ from those of mim, sad, sin and ta.
bool KafOrLam(const Row& r) {
    // Used where ere and eh get a different join height band for kaf and lam rows.
    return r.stem == "mkaf" || r.stem == "mkafkaj" || r.stem == "mkafksh" || r.stem == "mlam" || r.stem == "mlamksh";
}

// Same builders as the first-part file, but over this file's Following.
Filter StemIs(std::string stem) {
    return [stem](const Row& r) { return r.stem == stem; };
}
Filter FollowingIn(std::set<std::string> parts) {
    return [parts](const Row& r) { return parts.count(Following(r)) > 0; };
}

TEST(Pen01MedialSecondRules, Precision) {
    // The eight whole entryDy values written single; with the six msinksh rows, whose single
    // entryDy is 0, they are exactly the keys listed under DDSSDD, DDDSDD and DDSSDS below.
    static const std::map<int, const char*> kSingleEntryDy = {{873, "-552"}, {912, "-526"}, {914, "-590"}, {939, "-620"},
                                                              {971, "-322"}, {972, "-322"}, {1003, "-532"}, {1023, "-104"}};
    // The four exitX values written single, the keys listed under DDSDSD and DDDDSD.
    static const std::map<int, const char*> kSingleExitX = {{765, "265.5"}, {821, "607.5"}, {928, "25.5"}, {966, "447.5"}};
    // Rows whose entryDx of -7 is written double although whole, the one whole double the checks
    // allow.
    static const std::set<int> kDoubleMinus7 = {840, 841, 842, 904};
    // The counts add up to 392, every row, and each rarer pattern lists its keys.
    ExpectPatternCounts({{"patterns", {kMedial},
                          {{"DDSDDD", 262}, {"DDDDDD", 90}, {"DDSDDS", 16}, {"DDSSDD", 10}, {"DDDDDS", 6}, {"DDDSDD", 3}, {"DDSDSD", 2},
                           {"DDDDSD", 2}, {"DDSSDS", 1}},
                          {{"DDSDDS", {881, 903, 910, 919, 973, 986, 989, 1006, 1009, 1017, 1018, 1036, 1038, 1039, 1085, 1113}},
                           {"DDSSDD", {873, 912, 939, 1003, 1044, 1045, 1046, 1047, 1048, 1049}},
                           {"DDDDDS", {744, 906, 1021, 1025, 1055, 1734}},
                           {"DDDSDD", {971, 972, 1023}},
                           {"DDSDSD", {765, 966}},
                           {"DDDDSD", {821, 928}},
                           {"DDSSDS", {914}}}}});
    ExpectCounts({
        {"box constants double; in DDSDDD and DDDDDD rows entryDx single exactly where 0", {kMedial},
         [](const Row& r) {
             const bool common = r.pattern == "DDSDDD" || r.pattern == "DDDDDD";
             // In the two common patterns entryDx is single exactly where it is 0; the rarer
             // patterns are not held to this.
             return !r.Single(BW) && !r.Single(BH) && (!common || r.Single(EDX) == (r.v[EDX] == 0));
         },
         392},
        {"single constants: entryDx 0, entryDy 0 of msinksh or listed, exitX listed, exitY n + 0.2", {kMedial},
         [](const Row& r) {
             // Each single field must be one of the stated cases: entryDx 0, entryDy 0 in msinksh
             // or a kSingleEntryDy key, a kSingleExitX key, or an exitY that ExitYBase(r, 0)
             // accepts.
             return (!r.Single(EDX) || r.v[EDX] == 0) &&
                    (!r.Single(EDY) || (r.v[EDY] == 0 && r.stem == "msinksh") || kSingleEntryDy.count(r.key)) &&
                    (!r.Single(EX) || kSingleExitX.count(r.key)) && (!r.Single(EY) || ExitYBase(r, 0));
         },
         392},
        {"listed whole entryDy single", {KeysOf({873, 912, 914, 939, 971, 972, 1003, 1023})}, [](const Row& r) { return r.Single(EDY); }, 8},
        {"listed exitX single", {KeysOf({765, 821, 928, 966})}, [](const Row& r) { return r.Single(EX); }, 4},
        {"double constants have a fraction but entryDx -7; at most five decimals, five only in mlam_allah's boxHeight", {kMedial},
         [](const Row& r) {
             for (int i = 0; i < 6; ++i) {
                 const Field f = Field(i);
                 if (r.Single(f)) continue;
                 // Skips the -7 entryDx of the kDoubleMinus7 rows, the only whole double allowed.
                 if (Whole(r.v[f]) && !(f == EDX && kDoubleMinus7.count(r.key) && r.v[f] == -7)) return false;
                 // exitY skips the decimals check; five decimals are allowed only in boxHeight of
                 // key 843.
                 if (f != EY && (r.Decimals(f) > 5 || (r.Decimals(f) == 5 && !(r.key == 843 && f == BH)))) return false;
             }
             return true;
         },
         392},
        {"entryDx -7 double", {KeysOf({840, 841, 842, 904})}, [](const Row& r) { return !r.Single(EDX) && r.v[EDX] == -7; }, 4},
    });
    std::vector<Pin> pins;
    // Pins come from the same maps as the counts, so each value is written once.
    for (const auto& [key, value] : kSingleEntryDy) pins.push_back({key, EDY, value});
    for (const auto& [key, value] : kSingleExitX) pins.push_back({key, EX, value});
    ExpectPins({{"single constants stated", pins}});
}

TEST(Pen01MedialSecondRules, BoxesAreWholeMillimetres) {
    ExpectCounts({{"box lengths: 24 to 615 mm within 0.009, at most five decimals (mkafksh_dal's width 1 mm less)", {kMedial},
                   [](const Row& r) {
                       for (Field f : {BW, BH}) {
                           if (r.Decimals(f) > 5) return false;
                           // Key 822 still has the five-decimal limit but skips the millimetre
                           // test; its width is pinned below instead.
                           if (r.key == 822 && f == BW) continue;
                           const long long n = NearestMillimetres(r.v[f]);
                           // Looser than the first part: within 0.009 of n millimetres, with n
                           // from 24 to 615, and no cut-or-rounded text test.
                           if (std::fabs(r.v[f] - double(n) * kMillimetre) > 0.009 || n < 24 || n > 615) return false;
                       }
                       return true;
                   },
                   392}});
    ExpectPins({{"mkafksh_dal width", {{822, BW, "1057.268"}}}});
    int threeDecimals = 0;
    // Counts box lengths, not rows: 662 of the 784 boxWidth and boxHeight values have three
    // decimals.
    for (const Row* r : RowsOf(kMedial)) threeDecimals += (r->Decimals(BW) == 3) + (r->Decimals(BH) == 3);
    EXPECT_EQ(threeDecimals, 662) << "box constants written with three decimals";
}

const char* EntryDxStated(const Row& r) {
    static const std::map<std::string, const char*> kByName = {
        {"mmim_alef_1", "-23.28"},     {"mmim_alef_3", "-23.28"},      {"mmimksh_alef", "-23.28"},    {"msad_alef_he", "-23.28"},
        {"msad_alef_tasin", "-23.28"}, {"msin_alef_1", "-23.28"},      {"msin_alef_2", "-23.28"},     {"msin_alef_3", "-23.28"},
        {"mta_alef_he_1", "-23.28"},   {"mta_alef_he_2", "-23.28"},    {"mta_alef_tasin_1", "-23.28"}, {"mta_alef_tasin_2", "-23.28"},
        {"mmim_alef_2", "-45.36"},     {"mkaf_alef_1", "-95.2"},       {"mkaf_alef_2", "-95.2"},      {"mkafksh_alef", "-113.52"},
        {"mlam_alef_be", "-7"},        {"mlam_alef_he", "-7"},         {"mlam_alef_kaf", "-7"},       {"mlamksh_alef", "-7"},
        {"mkaf_eh_be", "-58.08"},      {"mkaf_eh_he", "-58.08"},       {"mkaf_eh_kaf", "-58.08"},     {"mkafkaj_eh", "-58.08"},
        {"mkafksh_eh", "-58.08"},      {"mlam_eh_be", "-58.08"},       {"mlam_eh_he", "-58.08"},      {"mlam_eh_kaf", "-58.08"},
        {"mlamksh_eh", "-58.08"},      {"mmim_eh", "-82.8"},           {"mmimksh_eh", "-82.8"},       {"msad_eh_he", "-82.8"},
        {"msad_eh_tasin", "-82.8"},    {"msin_eh", "-82.8"},           {"mta_eh_he_1", "-82.8"},      {"mta_eh_he_2", "-82.8"},
        {"mta_eh_tasin_1", "-82.8"},   {"mta_eh_tasin_2", "-82.8"},    {"mkaf_elam_1", "-82.8"},      {"mkaf_elam_2", "-82.8"},
        {"mkafksh_elam", "-82.8"},     {"mmim_elam_2", "-47.84"},      {"mmim_elam_3", "-58.4"},      {"mkaf_kaf_1", "-95.2"},
        {"mkaf_kaf_2", "-95.2"},       {"mkafksh_kaf", "-95.2"},       {"mkaf_shakhes_be", "-19.12"}, {"mkaf_shakhes_he", "-19.12"},
        {"mkaf_shakhes_kaf", "-19.12"}, {"mkafkaj_shakhes", "-19.12"}, {"mkafksh_shakhes", "-19.12"}, {"mlam_allah", "-42.56"},
        {"mhe_waw", "-2.48"},          {"mhe_mbe", "-53.28"},          {"mkafkaj_mbe", "-72.72"},     {"mta_mbe_he_1", "-67.76"},
        {"mta_mbe_tasin_1", "-67.76"}, {"mta_mbe_he_2", "-91.84"},     {"mta_mbe_tasin_2", "-91.84"}, {"mkafkaj_mh", "-74.98"},
        {"mta_mh_he", "-68.8"},        {"mta_mh_tasin", "-68.8"},      {"mkafkaj_ain", "-25.92"},     {"mkafkaj_emim", "-3.52"},
        {"mkafkaj_enoon", "-24.88"},   {"mkafkaj_eya", "-73.44"},      {"mkafkaj_mmim", "-33.2"},     {"msin_sin_shakhes_3", "-19.12"},
        {"mbe_shakhes_b_ebe", "-18.08"}, {"mta_sad_he_1", "-23.04"},   {"mta_sad_tasin_1", "-23.04"}, {"mta_sad_he_2", "-11.92"},
        {"mta_sad_tasin_2", "-11.92"}, {"mta_sad_he_3", "-20.8"},      {"mta_sad_tasin_3", "-20.8"},  {"mta_sad_he_4", "-21.36"},
        {"mta_sad_tasin_4", "-21.36"}};
    // A name in kByName wins, so mmim_elam_2 takes -47.84 rather than the elam -19.12; otherwise a
    // row before dal gets -23.28, before elam -19.12, and any other "0".
    const auto found = kByName.find(r.name);
    if (found != kByName.end()) return found->second;
    if (Following(r) == "dal") return "-23.28";
    if (Following(r) == "elam") return "-19.12";
    return "0";
}

TEST(Pen01MedialSecondRules, EntryDxIsSetByTheFollowingLetter) {
    struct Negatives {
        std::set<std::string> parts;
        int negative, rows;
    };
    static const Negatives kNegatives[] = {
        {{"alef"}, 20, 20},  {{"dal"}, 9, 9},     {{"eh"}, 18, 18},   {{"elam"}, 20, 20}, {{"kaf"}, 3, 3},
        {{"shakhes"}, 5, 5}, {{"allah"}, 1, 1},   {{"waw"}, 1, 1},    {{"mbe"}, 6, 18},   {{"mh"}, 3, 17},
        {{"sad"}, 8, 24},    {{"ain", "emim", "enoon", "eya", "mmim"}, 5, 96},            {{"sin_shakhes"}, 1, 3},
        {{"ere", "he", "yalong", "ksh", "sinksh", "ebe", "mkaf", "msinksh"}, 0, 155},
        {{"mbe_shakhes_b_ebe", "mbe_shakhes_b_enoon"}, 1, 2},
    };
    // The 291 zeros and 101 negatives make 392, so no entryDx is positive.
    std::vector<CountRule> rules = {
        {"entryDx as the table gives it", {kMedial}, [](const Row& r) { return r.Is(EDX, EntryDxStated(r)); }, 392},
        {"entryDx 0", {kMedial}, [](const Row& r) { return r.v[EDX] == 0; }, 291},
        {"entryDx negative", {kMedial}, [](const Row& r) { return r.v[EDX] < 0; }, 101},
    };
    // Each group is labelled by its first part in set order, e.g. "before ebe"; the groups' rows
    // sum to 392 and their negatives to 101.
    for (const auto& n : kNegatives)
        rules.push_back({"negative entryDx before " + *n.parts.begin(), {kMedial, FollowingIn(n.parts)},
                         [](const Row& r) { return r.v[EDX] < 0; }, n.negative, n.rows});
    ExpectCounts(rules);
}

// The band of boxHeight + entryDy that the following letter (and for some the letter) gives.
std::pair<const char*, const char*> JoinHeightBand(const Row& r) {
    const std::string f = Following(r);
    if (f == "emim" || f == "yalong") return {"0.48", "8.52"};
    if (f == "eya") return {"0.05", "6.84"};
    if (f == "he") return {"0.11", "7.40"};
    if (f == "mmim") return {"0.09", "9.08"};
    if (f == "mh") return {"0.39", "6.56"};
    // ere and eh also depend on KafOrLam: an mkaf row before ere needs 89.89 to 100.24, an msin
    // row 26.49 to 28.08.
    if (f == "ere") return KafOrLam(r) ? std::pair{"89.89", "100.24"} : std::pair{"26.49", "28.08"};
    if (f == "ain" || f == "mbe" || f == "sad" || f == "ebe" || f == "mkaf" || f == "waw") return {"75.49", "87.40"};
    if (f == "sin_shakhes") return {"76.18", "78.42"};
    if (f == "alef") {
        // alef bands are split by stem, with the lam and kaf ones only 0.01 wide.
        if (r.stem == "mlam" || r.stem == "mlamksh") return {"97.94", "97.95"};
        if (r.stem == "mkaf" || r.stem == "mkafksh" || r.stem == "mkafkaj") return {"175.27", "175.28"};
        return {"157.61", "161.25"};
    }
    if (f == "elam" || f == "enoon" || f == "shakhes") return {"122.82", "138.15"};
    if (f == "dal" || f == "ksh" || f == "sinksh" || f == "msinksh") return {"154.94", "171.93"};
    if (f == "allah") return {"172.56", "172.56"};
    if (f == "kaf") return {"178.23", "180.28"};
    if (f == "eh") return KafOrLam(r) ? std::pair{"180.87", "193.40"} : std::pair{"214.47", "217.75"};
    // The two mbe_shakhes_b rows each get a band of one value, their own join height.
    if (f == "mbe_shakhes_b_ebe") return {"93.283", "93.283"};
    if (f == "mbe_shakhes_b_enoon") return {"124.487", "124.487"};
    // lo 1 lies above hi 0, so a row whose following letter has no band is never inside it.
    return {"1", "0"};  // no band: nothing lies in it
}

bool InOwnJoinBand(const Row& r) {
    // JoinHeight is boxHeight + entryDy, as the band labels in this file state.
    const auto [lo, hi] = JoinHeightBand(r);
    return InBand(JoinHeight(r), lo, hi);
}

TEST(Pen01MedialSecondRules, JoinHeightIsSetByTheFollowingLetter) {
    // The fourteen rows outside their band; they are the shortfalls 2+2+5+3+1+1 of the eya, he,
    // mmim, mh, ere and sin_shakhes groups below.
    static const std::map<int, const char*> kOffBand = {
        {911, "10.597"}, {864, "28.238"}, {912, "25.811"}, {869, "29.091"}, {833, "17.261"}, {882, "18.714"},  {918, "25.311"},
        {917, "48.978"}, {884, "111.126"}, {735, "11.977"}, {781, "81.167"}, {832, "83.906"}, {827, "129.784"}, {1042, "131.128"}};
    struct Group {
        std::set<std::string> parts;
        int inside, rows;
    };
    // Group rows sum to 390; the two mbe_shakhes_b rows are in no group but are still checked by
    // the first rule.
    static const Group kGroups[] = {
        {{"emim", "yalong"}, 35, 35}, {{"eya"}, 15, 17}, {{"he"}, 20, 22}, {{"mmim"}, 19, 24}, {{"mh"}, 14, 17}, {{"ere"}, 17, 18},
        {{"ain", "mbe", "sad", "ebe", "mkaf", "waw"}, 64, 64}, {{"sin_shakhes"}, 2, 3}, {{"alef"}, 20, 20},
        {{"elam", "enoon", "shakhes"}, 43, 43}, {{"dal", "ksh", "sinksh", "msinksh"}, 105, 105}, {{"allah", "kaf"}, 4, 4},
        {{"eh"}, 18, 18},
    };
    std::vector<CountRule> rules = {
        {"join height in its band exactly where not listed outside", {kMedial},
         [](const Row& r) { return InOwnJoinBand(r) != (kOffBand.count(r.key) > 0); }, 392},
        {"-boxHeight < entryDy <= 0, entryDy 0 exactly in msinksh", {kMedial},
         [](const Row& r) { return -r.v[BH] < r.v[EDY] && r.v[EDY] <= 0 && (r.v[EDY] == 0) == (r.stem == "msinksh"); }, 392},
    };
    for (const auto& g : kGroups)
        rules.push_back({"join height band before " + *g.parts.begin(), {kMedial, FollowingIn(g.parts)}, InOwnJoinBand, g.inside, g.rows});
    ExpectCounts(rules);
    // Pins each off-band row's join height to its written value.
    ExpectQuantities({{"join heights outside their band", JoinHeight, kOffBand}});
}

// The range of boxWidth - exitX that the stem (for mkaf and the mlam sinksh_be rows, the previous letter) gives.
bool InOwnGapRange(const Row& r) {
    static const std::map<std::string, std::pair<const char*, const char*>> kByStem = {
        {"mlam", {"3.865", "12.413"}},      {"msin", {"5.365", "11.763"}},    {"msinksh", {"7.93", "11.789"}},
        {"msad", {"8.379", "31.895"}},      {"mta", {"8.639", "43.349"}},     {"mlamksh", {"9.499", "19.398"}},
        {"mmimksh", {"12.051", "17.049"}},  {"mmim", {"109.099", "115.395"}}, {"mhe", {"241.466", "306.709"}},
        {"mkafksh", {"479.206", "526.574"}}, {"mkafkaj", {"501.758", "535.717"}}};
    const double gap = RightGap(r);
    // mbe gaps must equal one of two values rather than fall in a band.
    if (r.stem == "mbe") return Near(gap, "3.155") || Near(gap, "3.784");
    // mlam before sinksh after be has its own range, checked before the stem table would give
    // 3.865 to 12.413.
    if (r.stem == "mlam" && Following(r) == "sinksh" && Previous(r) == "be") return InBand(gap, "36.621", "42.42");
    // mkaf is split by previous letter: after kaf 616.642 to 649.801, after any other 654.298 to
    // 741.604.
    if (r.stem == "mkaf") return Previous(r) == "kaf" ? InBand(gap, "616.642", "649.801") : InBand(gap, "654.298", "741.604");
    const auto found = kByStem.find(r.stem);
    // A stem in no case above and not in kByStem always fails.
    return found != kByStem.end() && InBand(gap, found->second.first, found->second.second);
}

TEST(Pen01MedialSecondRules, RightGapIsSetByTheStem) {
    static const std::map<int, const char*> kOffRange = {
        {924, "141.979"}, {931, "151.491"}, {923, "161.958"}, {927, "161.958"}, {928, "174.814"},
        {824, "120.136"}, {830, "251.715"}, {821, "254.232"}, {757, "341.416"}, {758, "362.856"},
        {749, "434.195"}, {750, "512.595"}, {774, "544.131"}, {775, "544.131"}};
    // Key 1093 is left out of the exitX checks, so they count 391 of the 392 rows.
    const Filter ruled = [](const Row& r) { return r.key != kLeftOutOfExitX; };
    // Selects rows of one stem that also pass more, for the per-stem counts below.
    const auto inStem = [](const char* stem, Filter more) {
        return Selection{kMedial, [stem, more](const Row& r) { return r.stem == stem && more(r); }};
    };
    const Filter notListed = [](const Row& r) { return kOffRange.count(r.key) == 0; };
    // The always-true predicates below only count the selected rows, e.g. the 60 mlam rows outside
    // the sinksh-after-be case.
    ExpectCounts({
        {"exit point inside the box", {kMedial, ruled}, [](const Row& r) { return 0 < r.v[EX] && r.v[EX] < r.v[BW]; }, 391},
        {"boxWidth - exitX in the stem's range but in the listed rows", {kMedial, ruled},
         [](const Row& r) { return kOffRange.count(r.key) || InOwnGapRange(r); }, 391},
        {"msad and mta rows after he nearer the edge", {kMedial, [](const Row& r) { return (r.stem == "msad" || r.stem == "mta") && Previous(r) == "he"; }},
         [](const Row& r) { return r.stem == "msad" ? InBand(RightGap(r), "8.379", "15.407") : InBand(RightGap(r), "8.639", "18.089"); },
         63, 63},
        {"mlam rows in the main range", inStem("mlam", [](const Row& r) { return !(Following(r) == "sinksh" && Previous(r) == "be"); }),
         [](const Row&) { return true; }, 60},
        {"mmim rows in the main range", inStem("mmim", notListed), [](const Row&) { return true; }, 25},
        {"mkafksh rows in the main range", inStem("mkafksh", notListed), [](const Row&) { return true; }, 14},
        {"mkaf rows after kaf", inStem("mkaf", [](const Row& r) { return Previous(r) == "kaf"; }), [](const Row&) { return true; }, 14},
        {"mkaf rows after be and he", inStem("mkaf", [](const Row& r) { return Previous(r) == "be" || Previous(r) == "he"; }),
         [](const Row&) { return true; }, 40},
    });
    ExpectQuantities({{"boxWidth - exitX outside the stem's range", RightGap, kOffRange}});
}

// The exitY rows held single, with their n of single(n + 0.2).
const std::map<std::string, const char*>& SingleExitY() {
    // Maps each name to its n; the seven msin rows with n 0 are also the exitY minimum rows named
    // in Ranges.
    static const std::map<std::string, const char*> kSingle = {
        {"msin_ain_1", "0"},        {"msin_ain_2", "0"},         {"msin_alef_3", "0"},        {"msin_elam_2", "0"},
        {"msin_mkaf", "0"},         {"msin_sad_1", "0"},         {"msin_sad_2", "0"},         {"mhe_waw", "10"},
        {"mbe_shakhes_b_ebe", "108"}, {"msad_emim_he", "186"},   {"msad_ksh_he_4", "194"},    {"msad_sinksh_he_4", "194"},
        {"msad_ksh_tasin_1", "246"}, {"msad_sinksh_tasin_1", "246"}, {"mlam_mmim_he_2", "422"}, {"mlamksh_eh", "474"},
        {"mlamksh_ain", "492"},     {"mlamksh_mbe", "492"},      {"mlamksh_sad", "492"},      {"mlamksh_ere", "532"},
        {"mta_ksh_he_4", "536"},    {"mta_sinksh_he_4", "536"},  {"mta_alef_he_2", "640"}};
    return kSingle;
}

bool YIs(const Row& r, const char* y) {
    const auto base = ExitYBase(r);
    return base && *base == Milli(y);
}

// v of exitY = v + 0.2 as the stem and the previous letter give it.
bool KeepsExitYBase(const Row& r) {
    static const std::map<std::string, const char*> kByName = {
        {"msin_alef_1", "0.4"},         {"msin_alef_2", "0.4"},          {"msin_elam_1", "0.4"},      {"msin_elam_3", "0.4"},
        {"msin_eh", "0.41"},            {"msin_ere", "2.16"},            {"msin_enoon", "4.96"},      {"msin_sin_shakhes_1", "21.68"},
        {"msin_sin_shakhes_2", "112.16"}, {"msin_sin_shakhes_3", "110.96"}, {"mmim_alef_2", "38.4"},  {"mmim_elam_2", "38.4"},
        {"mmim_alef_3", "13.44"},       {"mmim_elam_3", "9.44"},         {"mmim_ere", "25.84"},       {"mbe_shakhes_b_ebe", "108"},
        {"mbe_shakhes_b_enoon", "100.88"}, {"mlam_allah", "92.4"}};
    static const std::map<std::pair<std::string, std::string>, std::pair<const char*, const char*>> kBands = {
        {{"msinksh", ""}, {"1.76", "4.16"}},       {{"mhe", ""}, {"8.88", "35.6"}},          {{"mmimksh", ""}, {"76.16", "97.68"}},
        {{"msad", "he"}, {"153.2", "196.72"}},     {{"msad", "tasin"}, {"195.52", "263.36"}}, {{"mlam", "be"}, {"327.6", "555.76"}},
        {{"mlam", "he"}, {"336.16", "551.36"}},    {{"mlam", "kaf"}, {"375.2", "551.36"}},    {{"mlamksh", ""}, {"387.04", "577.2"}},
        {{"mta", "he"}, {"411.2", "640"}},         {{"mta", "tasin"}, {"458.64", "744.23"}},  {{"mkafkaj", ""}, {"796.71", "846.55"}},
        {{"mkafksh", ""}, {"806.15", "1162.15"}},  {{"mkaf", "be"}, {"961.19", "1057.43"}},   {{"mkaf", "he"}, {"974.15", "1068.71"}},
        {{"mkaf", "kaf"}, {"1150.55", "1223.51"}}, {{"mkaf", ""}, {"739.83", "1157.19"}}};
    // A row with no Y always fails.
    if (!ExitYBase(r)) return false;
    const auto& single = SingleExitY();
    // An n of 0 in SingleExitY overrides every table below, e.g. msin_alef_3 must have Y 0, not
    // the msin default 0.88.
    if (single.count(r.name) && single.at(r.name) == std::string("0")) return YIs(r, "0");
    if (kByName.count(r.name)) return YIs(r, kByName.at(r.name));
    // After the named rows, each msin row needs 0.88 and each mmim row 19.04.
    if (r.stem == "msin") return YIs(r, "0.88");
    if (r.stem == "mmim") return YIs(r, "19.04");
    const bool byPrevious = r.stem == "msad" || r.stem == "mlam" || r.stem == "mta" || r.stem == "mkaf";
    // msad, mlam, mta and mkaf look up by previous letter, other stems by the empty string. An
    // msad row after tasin needs 195.52 to 263.36, and an mkaf row with no previous letter 739.83
    // to 1157.19. A stem with no entry fails.
    const auto band = kBands.find({r.stem, byPrevious ? Previous(r) : ""});
    return band != kBands.end() && InBand(ExitYBaseValue(r), band->second.first, band->second.second);
}

TEST(Pen01MedialSecondRules, ExitY) {
    // Rows whose exitY is at least -entryDy; every other row has exitY below it.
    static const std::set<int> kExitBelowEntry = {1044, 1045, 1046, 1047, 1048, 1049, 750, 756, 758, 774, 775, 1056, 1057, 1060, 1061, 1064};
    ExpectCounts({
        {"exitY v + single(0.2) where double, single(n + 0.2) exactly in the listed rows", {kMedial},
         [](const Row& r) {
             const auto& single = SingleExitY();
             // A double exitY needs a base and no SingleExitY entry; a single one needs an entry
             // and a base equal to its n.
             if (!r.Single(EY)) return ExitYBase(r).has_value() && !single.count(r.name);
             return single.count(r.name) && YIs(r, single.at(r.name));
         },
         392},
        {"double exitY", {kMedial}, [](const Row& r) { return !r.Single(EY); }, 369},
        {"v as the stem and the previous letter give it", {kMedial}, KeepsExitYBase, 392},
        {"msin rows with v 0.88", {kMedial, StemIs("msin")}, [](const Row& r) { return YIs(r, "0.88"); }, 10},
        {"mmim rows with v 19.04", {kMedial, StemIs("mmim")}, [](const Row& r) { return YIs(r, "19.04"); }, 25},
        {"mkaf_sinksh_he rows with v 974.15", {kMedial, [](const Row& r) { return r.name.starts_with("mkaf_sinksh_he"); }},
         [](const Row& r) { return YIs(r, "974.15"); }, 5},
        {"0 < exitY < boxHeight; exit above the entry but in the listed rows", {kMedial},
         [](const Row& r) {
             return 0 < r.v[EY] && r.v[EY] < r.v[BH] && (r.v[EY] < -r.v[EDY]) != (kExitBelowEntry.count(r.key) > 0);
         },
         392},
    });
    // Six kaf-after-kaf drawings with Y stated outright, found by name.
    ExpectExitYBases({{"kaf drawings after kaf",
                       {{KeyNamed("mkaf_ain_kaf"), "1223.11"}, {KeyNamed("mkaf_mbe_kaf"), "1223.11"}, {KeyNamed("mkaf_sad_kaf"), "1223.11"},
                        {KeyNamed("mkaf_emim_kaf"), "1205.11"}, {KeyNamed("mkaf_eya_kaf"), "1205.11"},
                        {KeyNamed("mkaf_mmim_kaf"), "1205.11"}}}});
}

TEST(Pen01MedialSecondRules, DrawingsDifferingOnlyInThePreviousLetter) {
    // Keyed by stem, following letter and drawing number, mapping each previous letter to its key;
    // rows with no previous letter are left out.
    std::map<std::tuple<std::string, std::string, int>, std::map<std::string, int>> groups;
    for (const Row* r : RowsOf(kMedial))
        if ((r->stem == "mkaf" || r->stem == "mlam" || r->stem == "msad" || r->stem == "mta") && !Previous(*r).empty())
            groups[{r->stem, Following(*r), r->number}][Previous(*r)] = r->key;
    EXPECT_EQ(groups.size(), 107u);
    std::vector<std::pair<int, int>> sad, ta, kafLower;
    int sameEntryDx = 0;
    for (const auto& [context, byPrevious] : groups) {
        std::set<double> entryDx;
        for (const auto& [previous, key] : byPrevious) entryDx.insert(RowOf(key).v[EDX]);
        // All 107 groups must share one entryDx, so the previous letter never changes it.
        sameEntryDx += entryDx.size() == 1;
        const std::string& stem = std::get<0>(context);
        // A group with both he and tasin rows gives a (he, tasin) pair: msad groups go to sad, all
        // others to ta.
        if (byPrevious.count("he") && byPrevious.count("tasin"))
            (stem == "msad" ? sad : ta).emplace_back(byPrevious.at("he"), byPrevious.at("tasin"));
        // Each mkaf group with a kaf row pairs it with the be and he rows the group has.
        if (stem == "mkaf" && byPrevious.count("kaf"))
            for (const char* other : {"be", "he"})
                if (byPrevious.count(other)) kafLower.emplace_back(byPrevious.at("kaf"), byPrevious.at(other));
    }
    EXPECT_EQ(sameEntryDx, 107) << "groups with one entryDx";
    EXPECT_FALSE(kafLower.empty());
    EXPECT_EQ(sad.size(), 26u);
    EXPECT_EQ(ta.size(), 37u);
    std::vector<std::pair<int, int>> sadAndTa = sad;
    sadAndTa.insert(sadAndTa.end(), ta.begin(), ta.end());
    // Passes when the tasin row's Y exceeds the he row's by lo to hi.
    const auto lowerBy = [](const char* lo, const char* hi) {
        return [=](const Row& he, const Row& tasin) { return InBand(ExitYBaseValue(tasin) - ExitYBaseValue(he), lo, hi); };
    };
    // 52 of the 63 he and tasin pairs share entryDy, and every pair meets its lowerBy band.
    ExpectPairs({
        {"sad and ta he and tasin drawings sharing entryDy", sadAndTa, [](const Row& a, const Row& b) { return a.v[EDY] == b.v[EDY]; }, 52},
        {"sad tasin exit 42.32 to 72.24 lower", sad, lowerBy("42.32", "72.24"), 26},
        {"ta tasin exit 45.28 to 114.71 lower", ta, lowerBy("45.28", "114.71"), 37},
        {"kaf drawing after kaf exits lower", kafLower, [](const Row& kaf, const Row& other) { return kaf.v[EY] > other.v[EY]; },
         int(kafLower.size())},
    });
}

TEST(Pen01MedialSecondRules, StretchedDrawings) {
    // Keyed by stem, following letter and previous letter, mapping drawing number to key;
    // unnumbered rows are left out.
    std::map<std::tuple<std::string, std::string, std::string>, std::map<int, int>> sets;
    for (const Row* r : RowsOf(kMedial))
        if ((Following(*r) == "ksh" || Following(*r) == "sinksh") && r->number)
            sets[{r->stem, Following(*r), Previous(*r)}][r->number] = r->key;
    for (const auto& [set, drawings] : sets) {
        // Every set must hold six drawings; at(n) then needs them numbered 1 to 6, and w[0] is
        // unused.
        ASSERT_EQ(drawings.size(), 6u) << std::get<0>(set) << " " << std::get<1>(set);
        double w[7];
        for (int n = 1; n <= 6; ++n) w[n] = RowOf(drawings.at(n)).v[BW];
        const double widest = std::max({w[1], w[2], w[3]});
        // Drawings 1 to 3 lie within 84 of each other in width. Drawing 4 is 230.6 to 332.6 wider
        // than the widest of them, and 5 and 6 are each 245.7 to 298.6 wider than 4.
        EXPECT_LE(widest - std::min({w[1], w[2], w[3]}), 84) << drawings.at(1);
        EXPECT_TRUE(InBand(w[4] - widest, "230.6", "332.6")) << drawings.at(4);
        EXPECT_TRUE(InBand(w[5] - w[4], "245.7", "298.6")) << drawings.at(5);
        EXPECT_TRUE(InBand(w[6] - w[4], "245.7", "298.6")) << drawings.at(6);
    }
    // Every msinksh row has one of two widths.
    ExpectCounts({{"msinksh widths", {kMedial, StemIs("msinksh")},
                   [](const Row& r) { return r.Is(BW, "90.709") || r.Is(BW, "94.488"); }, 6, 6}});

    std::vector<std::pair<int, int>> kshSinksh;
    for (const auto& [set, drawings] : sets) {
        const auto& [stem, following, previous] = set;
        // Only mmim, msad and mta ksh sets are paired; sets.at and at(n) require a sinksh set with
        // the same previous letter and numbers.
        if (following != "ksh" || (stem != "mmim" && stem != "msad" && stem != "mta")) continue;
        for (const auto& [n, key] : drawings) kshSinksh.emplace_back(key, sets.at({stem, "sinksh", previous}).at(n));
    }
    // True when d is within 0.018 of one of the listed whole-millimetre counts.
    const auto millimetresApart = [](double d, std::initializer_list<int> counts) {
        for (int n : counts)
            if (std::fabs(d - n * kMillimetre) <= 0.018) return true;
        return false;
    };
    // The three mta sinksh rows whose Y is 80 thousandths from their ksh partner's; all other
    // pairs need an equal exitY.
    static const std::set<std::string> kYOff = {"mta_sinksh_he_1", "mta_sinksh_he_5", "mta_sinksh_he_6"};
    // 30 pairs, five sets of six drawings; the exitX check excuses key 1093, whose partner's exitX
    // is pinned below.
    ExpectPairs({
        {"ksh and sinksh: entryDx 0", kshSinksh, [](const Row& k, const Row& s) { return k.v[EDX] == 0 && s.v[EDX] == 0; }, 30},
        {"sinksh 21, 22 or 23 mm narrower", kshSinksh,
         [&](const Row& k, const Row& s) { return millimetresApart(k.v[BW] - s.v[BW], {21, 22, 23}); }, 30},
        {"sinksh exitX 83.12 to 83.28 less", kshSinksh,
         [](const Row& k, const Row& s) { return k.key == kLeftOutOfExitX || InBand(k.v[EX] - s.v[EX], "83.12", "83.28"); }, 30},
        {"sinksh box as tall or 1 or 2 mm lower", kshSinksh,
         [&](const Row& k, const Row& s) { return millimetresApart(k.v[BH] - s.v[BH], {0, 1, 2}); }, 30},
        {"entryDy within 4.16", kshSinksh,
         [](const Row& k, const Row& s) { return std::fabs(k.v[EDY] - s.v[EDY]) <= 4.16 + HalfUnit("4.16"); }, 30},
        {"same exitY but v 0.08 apart in three mta rows", kshSinksh,
         [](const Row& k, const Row& s) {
             if (!kYOff.count(s.name)) return k.v[EY] == s.v[EY];
             return std::llabs(*ExitYBase(s) - *ExitYBase(k)) == 80;
         },
         30},
    });
    ExpectPins({{"the sinksh partner of mta_ksh_tasin_6", {{1121, EX, "1464.37"}}}});
}

// The plain drawing of a kaf, lam or mim ksh form.
std::optional<int> PlainPartner(const Row& r) {
    // Number 0 marks an unnumbered row and gives no suffix.
    const std::string number = r.number ? "_" + std::to_string(r.number) : "";
    const std::string following = Following(r);
    std::vector<std::string> names;
    // Candidates in order: for an unnumbered mkafksh row before dal, mkaf_dal_he, then mkaf_dal,
    // then mkaf_dal_1; the first name that exists wins.
    if (r.stem == "mkafksh") names = {"mkaf_" + following + "_he" + number, "mkaf_" + following + number, "mkaf_" + following + "_1"};
    if (r.stem == "mlamksh") names = {"mlam_" + following + "_he" + number};
    if (r.stem == "mmimksh") names = {"mmim_" + following + number, "mmim_" + following + "_1"};
    // A name not found moves on to the next candidate; with none found the row has no partner.
    for (const auto& name : names)
        if (const auto key = FindKeyNamed(name)) return key;
    return std::nullopt;
}

TEST(Pen01MedialSecondRules, StretchedFormsAndTheirPlainDrawings) {
    std::vector<std::pair<int, int>> pairs;
    for (const Row* r : Select({kMedial, [](const Row& r) { return r.stem == "mkafksh" || r.stem == "mlamksh" || r.stem == "mmimksh"; }})) {
        const auto plain = PlainPartner(*r);
        // A ksh row without a plain partner fails here and is left out of the pairs.
        EXPECT_TRUE(plain.has_value()) << r->name;
        if (plain) pairs.emplace_back(r->key, *plain);
    }
    ExpectPairs({
        {"ksh form keeps the plain entryDx but in mkafksh_alef", pairs,
         [](const Row& k, const Row& p) { return (k.v[EDX] == p.v[EDX]) == (k.name != "mkafksh_alef"); }, 49},
        {"exit further right", pairs,
         [](const Row& k, const Row& p) {
             const double d = k.v[EX] - p.v[EX];
             // mkafksh exits 202.64 to 258.4 further right, mlamksh 195.518 to 274.558, and
             // mmimksh 346.476 to 403.434.
             if (k.stem == "mkafksh") return InBand(d, "202.64", "258.4");
             return k.stem == "mlamksh" ? InBand(d, "195.518", "274.558") : InBand(d, "346.476", "403.434");
         },
         49},
        {"lam and mim forms 200.315 to 294.804 wider, kaf within 34.016", pairs,
         [](const Row& k, const Row& p) {
             const double d = k.v[BW] - p.v[BW];
             // Kaf forms may be narrower or wider, within 34.016; lam and mim forms are always
             // wider.
             return k.stem == "mkafksh" ? std::fabs(d) <= 34.016 + HalfUnit("34.016") : InBand(d, "200.315", "294.804");
         },
         49},
    });
}

TEST(Pen01MedialSecondRules, Ranges) {
    // Turns names into keys so the extremes can be listed by name.
    const auto named = [](std::initializer_list<const char*> names) {
        std::vector<int> keys;
        for (const char* name : names) keys.push_back(KeyNamed(name));
        return keys;
    };
    // The trailing numbers are the counts at the minimum and the maximum: 291 rows at entryDx 0,
    // the six msinksh rows at entryDy 0, and the seven msin rows at exitY 0.2.
    ExpectRanges({
        {"boxWidth", {kMedial}, BW, "90.709", named({"msinksh_2", "msinksh_6"}), "2324.409", named({"mkaf_sinksh_be_6", "mkaf_sinksh_he_6"})},
        {"boxHeight", {kMedial}, BH, "162.519", named({"msinksh_2", "msinksh_3", "msinksh_6"}), "1689.449",
         named({"mkaf_sinksh_be_5", "mkaf_sinksh_he_5"})},
        {"entryDx", {kMedial}, EDX, "-113.52", named({"mkafksh_alef"}), "0", {}, -1, 291},
        {"entryDy", {kMedial}, EDY, "-1581.27", named({"mkaf_yalong_kaf"}), "0", {1044, 1045, 1046, 1047, 1048, 1049}, -1, 6},
        {"exitX", {kMedial}, EX, "11.9", named({"mmim_alef_2", "mmim_elam_2"}), "1937.246", named({"msad_ksh_he_5"})},
        {"exitY", {kMedial}, EY, "0.2",
         named({"msin_ain_1", "msin_ain_2", "msin_alef_3", "msin_elam_2", "msin_mkaf", "msin_sad_1", "msin_sad_2"}),
         "1223.51 + single(0.2)", named({"mkaf_eh_kaf"}), 7},
    });
    // mhe_mh's boxHeight is pinned by value and checked to be written double.
    ExpectPins({{"mhe_mh boxHeight is the double 366.614", {{735, BH, "366.614"}}}});
    ExpectCounts({{"mhe_mh boxHeight double", {{{735, 735}}}, [](const Row& r) { return !r.Single(BH); }, 1}});
}

}  // namespace
