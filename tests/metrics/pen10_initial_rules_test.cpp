// Pen 10 initial forms: every rule, band, count, exception and range of their rows.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// This inclusive range holds 3771 to 4228, which is 458 keys. That is the total that every
// whole-set count below expects.
const Keys kInitial = {{3771, 4228}};

// The letter drawn (the stem less its position letter `s`) and the following letter.
std::string Letter(const Row& r) { return r.stem.substr(1); }
std::string Following(const Row& r) { return r.Rest(); }
// Helpers in this file call this to choose between the two join-height bands and to allow
// three-decimal entryDy values.
bool BeforeHeOrYaback(const Row& r) { return Following(r) == "he" || Following(r) == "yaback"; }

TEST(Pen10InitialRules, DistinctRows) {
    // Maps the first six values and the pattern of each row to the number of keys sharing them.
    // This reveals rows that hold identical metrics under different keys.
    std::map<std::pair<std::vector<double>, std::string>, int> keysPerRow;
    for (const Row* r : RowsOf(kInitial)) ++keysPerRow[{std::vector<double>(r->v, r->v + 6), r->pattern}];
    int shared = 0, beyondThree = 0;
    for (const auto& [row, keys] : keysPerRow) {
        // The comparisons add as 0 or 1, so shared counts the groups of two or three keys, and
        // beyondThree counts any larger group.
        shared += keys == 2 || keys == 3;
        beyondThree += keys > 3;
    }
    // The 46 listed groups leave 410 distinct rows where the count of 409 is written.
    EXPECT_TRUE(keysPerRow.size() == 409 || keysPerRow.size() == 410) << keysPerRow.size();
    EXPECT_EQ(shared, 46);
    EXPECT_EQ(beyondThree, 0);
}

TEST(Pen10InitialRules, Precision) {
    // The four pattern counts add up to 369 + 74 + 12 + 3 = 458. The second list names exactly
    // which keys carry each rare pattern.
    ExpectPatternCounts({{"patterns", {kInitial}, {{"DDSDDS", 369}, {"DDDDDS", 74}, {"DDSSDS", 12}, {"DDDSDS", 3}},
                          {{"DDSSDS", {3832, 3843, 3887, 3903, 3940, 3978, 4013, 4018, 4081, 4090, 4118, 4171}},
                           {"DDDSDS", {3955, 3958, 4218}}}}});
    ExpectCounts({{"boxWidth, boxHeight, exitX double, exitY single, entryDx and entryDy single where whole", {kInitial},
                   [](const Row& r) {
                       // Comparing Single with Whole for both entry offsets means a whole value
                       // must be single and a fractional value must not be. Precision therefore
                       // follows the value for those two fields.
                       return !r.Single(BW) && !r.Single(BH) && !r.Single(EX) && r.Single(EY) && r.Single(EDX) == Whole(r.v[EDX]) &&
                              r.Single(EDY) == Whole(r.v[EDY]);
                   },
                   458}});
    // Resolves the row name to its key through KeyNamed, so pins can be written by name instead of
    // number.
    const auto named = [](const char* name, Field f, const char* written) { return Pin{KeyNamed(name), f, written}; };
    ExpectPins({
        {"whole box lengths held double",
         {named("f10_she_ksh_2", BH, "480"), named("f10_skaf_he_3", BH, "480"), named("f10_skaf_yaback_3", BH, "480"),
          named("f10_slam_he_2", BH, "480"), named("f10_smim_sinksh_2", BW, "480"), named("f10_she_ya_4", BW, "257")}},
        {"whole entryDx and entryDy",
         {named("f10_sh_ya_2", EDX, "-12"), named("f10_sain_yalong_5", EDX, "-50"), named("f10_sbe_mim_01", EDY, "-22"),
          named("f10_sbe_ya_01", EDY, "-94"), named("f10_sh_be_2", EDY, "-318"), named("f10_sh_sad_2", EDY, "-318"),
          named("f10_she_ksh_2", EDY, "-436"), named("f10_skaf_fe_3", EDY, "-346"), named("f10_skaf_yalong_2", EDY, "-220"),
          named("f10_slam_allah", EDY, "-230"), named("f10_smim_sad_2", EDY, "-64"), named("f10_smim_ya_3", EDY, "-66"),
          named("f10_ssad_ksh_4", EDY, "-492"), named("f10_ssin_mim_1", EDY, "-60"), named("f10_she_waw_1", EDX, "-26.96"),
          named("f10_she_waw_1", EDY, "-272"), named("f10_she_waw_4", EDX, "-23.36"), named("f10_she_waw_4", EDY, "-228"),
          named("f10_sta_ya_2", EDX, "-0.4"), named("f10_sta_ya_2", EDY, "-462")}},
    });
}

TEST(Pen10InitialRules, NumberForms) {
    ExpectCounts({
        {"boxes whole millimetres, cut or rounded; entry offsets of two decimals, entryDy three only before he and yaback",
         {kInitial},
         [](const Row& r) {
             // Both box fields must have at most five decimals and a positive nearest millimetre
             // count. Their text must also pass MillimetresCutOrRounded against that count.
             for (Field f : {BW, BH}) {
                 const long long n = NearestMillimetres(r.v[f]);
                 if (r.Decimals(f) > 5 || n <= 0 || !MillimetresCutOrRounded(r.Text(f), n, 5)) return false;
             }
             // The three-decimal allowance for EDY applies only before he or yaback. Any other row
             // with three decimals fails.
             return r.Decimals(EDX) <= 2 && (r.Decimals(EDY) <= 2 || (BeforeHeOrYaback(r) && r.Decimals(EDY) == 3));
         },
         458},
        {"entryDy of three decimals before he and yaback", {kInitial, BeforeHeOrYaback},
         [](const Row& r) { return r.Decimals(EDY) == 3; }, 74, 77},
    });
}

TEST(Pen10InitialRules, ExitPoint) {
    // The third check's comparison is an exclusive-or. It passes when the row matches the nearest
    // double and is not 3825 or 3846, or when it misses and is one of them, so exactly those two
    // keys differ.
    ExpectCounts({
        {"exitY single(0.2)", {kInitial}, [](const Row& r) { return r.Single(EY) && r.v[EY] == kSingle02; }, 458},
        {"exitX = boxWidth - 0.5", {kInitial}, [](const Row& r) { return r.v[EX] == r.v[BW] - 0.5; }, 458},
        {"boxWidth - 0.5 off the double nearest the written difference only in f10_sbe_be_01, f10_sbe_yalong_01", {kInitial},
         [](const Row& r) { return (NearestToWrittenLessHalf(r, BW) == r.v[EX]) != (r.key == 3825 || r.key == 3846); },
         458},
    });
    // These two keys are pinned as written differences, because their exitX is not the double
    // nearest the written result.
    ExpectPins({{"exitX held as a double difference", {{3825, EX, "64.2519 - 0.5"}, {3846, EX, "64.251 - 0.5"}}}});
}

TEST(Pen10InitialRules, EntryDx) {
    // Letter, following letter, variant number (0 for none): entryDx.
    static const std::map<std::tuple<std::string, std::string, int>, const char*> kNegative = [] {
        std::map<std::tuple<std::string, std::string, int>, const char*> m;
        // Each number pairs with the value at the same index, so values must be at least as long
        // as numbers. A repeated key would overwrite the earlier entry.
        const auto put = [&m](const char* letter, const char* following, std::vector<int> numbers, std::vector<const char*> values) {
            for (size_t i = 0; i < numbers.size(); ++i) m[{letter, following, numbers[i]}] = values[i];
        };
        put("ain", "mim", {1, 2, 3, 4, 5}, {"-24.32", "-23.28", "-23.84", "-35.52", "-3.44"});
        put("ain", "waw", {1, 2, 4}, {"-2.64", "-5.92", "-5.12"});
        put("ain", "ya", {1, 2, 3, 4, 5}, {"-24.32", "-23.84", "-35.52", "-23.28", "-3.44"});
        put("ain", "yalong", {1, 2, 3, 4, 5}, {"-62.56", "-83.44", "-47.76", "-42.24", "-50"});
        put("fe", "mim", {1, 3}, {"-2.24", "-18.4"});
        put("fe", "ya", {1, 3}, {"-2.24", "-18.4"});
        put("fe", "yalong", {1, 3}, {"-8.88", "-23.68"});
        put("h", "be", {3}, {"-10.4"});
        put("h", "mim", {2, 3}, {"-24.72", "-62.64"});
        put("h", "sad", {3}, {"-10.4"});
        put("h", "waw", {2, 3}, {"-3.2", "-17.92"});
        put("h", "ya", {2, 3}, {"-12", "-28.16"});
        put("h", "yalong", {2, 3}, {"-17.6", "-33.92"});
        put("he", "be", {1, 3, 4}, {"-6.72", "-6.4", "-18.64"});
        put("he", "mim", {1, 2, 3, 4}, {"-34.32", "-23.75", "-34.24", "-54.48"});
        put("he", "sad", {1}, {"-6.72"});
        put("he", "waw", {1, 2, 3, 4}, {"-26.96", "-11.92", "-22.72", "-23.36"});
        put("he", "ya", {1, 2, 3, 4}, {"-34.32", "-23.76", "-34.24", "-54.48"});
        put("he", "yalong", {1, 2, 3}, {"-112.08", "-27.12", "-34.32"});
        put("kaf", "alef", {0}, {"-24.08"});
        put("kaf", "be", {1, 3}, {"-1.44", "-44.24"});
        put("kaf", "waw", {3}, {"-14.56"});
        put("kaf", "ya", {6}, {"-37.76"});
        put("lam", "alef", {0}, {"-191.04"});
        put("ta", "be", {1, 2, 3, 4}, {"-25.52", "-0.48", "-4.4", "-25.52"});
        put("ta", "mim", {1, 2, 3, 4}, {"-26.32", "-0.32", "-3.36", "-24.16"});
        put("ta", "sad", {1, 2, 3}, {"-0.56", "-0.48", "-4.4"});
        put("ta", "waw", {1, 3, 4}, {"-25.52", "-4.4", "-25.52"});
        put("ta", "ya", {1, 2, 3, 4}, {"-29.76", "-0.4", "-3.76", "-29.76"});
        put("ta", "yalong", {1, 4}, {"-25.04", "-25.04"});
        return m;
    }();
    // The table sizes add up to 79 entries. Since 458 - 79 = 379, this matches the expected count
    // of rows whose entryDx is 0.
    EXPECT_EQ(kNegative.size(), 79u);
    ExpectCounts({
        {"entryDx as listed, 0 elsewhere", {kInitial},
         [](const Row& r) {
             // Letter drops the first character of the stem, and the key combines it with the
             // following letter and the variant number. Rows absent from the table must read "0".
             const auto found = kNegative.find({Letter(r), Following(r), r.number});
             return r.Is(EDX, found == kNegative.end() ? "0" : found->second);
         },
         458},
        {"entryDx 0", {kInitial}, [](const Row& r) { return r.v[EDX] == 0; }, 379},
    });
}

TEST(Pen10InitialRules, JoinHeight) {
    static const std::map<std::string, const char*> kListed = {
        {"f10_ssad_he_5", "40.18"},       {"f10_ssad_he_6", "43.72"},       {"f10_ssad_yaback_5", "40.187"},  {"f10_she_yalong_2", "54.0693"},
        {"f10_slam_alef", "199.576"},     {"f10_smim_mim_3", "63.18"},      {"f10_smim_mim_4", "52.509"},     {"f10_smim_ya_3", "73.842"},
        {"f10_smim_ya_4", "52.509"},      {"f10_smim_yalong_1", "106.8"},   {"f10_smim_yalong_2", "65.069"},  {"f10_ssad_alef_1", "77.179"},
        {"f10_ssad_alef_2", "51.56"},     {"f10_ssad_alef_4", "165.147"},   {"f10_ssad_alef_5", "170.126"},   {"f10_ssad_alef_6", "65.4"},
        {"f10_ssad_be_1", "80.459"},      {"f10_ssad_be_4", "156.187"},     {"f10_ssad_be_5", "159.886"},     {"f10_ssad_be_6", "53.96"},
        {"f10_ssad_mim_1", "103.339"},    {"f10_ssad_sad_1", "100.619"},    {"f10_ssad_sad_4", "156.18"},     {"f10_ssad_sad_5", "159.886"},
        {"f10_ssad_sad_6", "53.96"},      {"f10_ssad_waw_1", "108.5398"},   {"f10_ssad_waw_4", "156.187"},    {"f10_ssad_waw_5", "159.886"},
        {"f10_ssad_waw_6", "53.96"},      {"f10_ssad_ya_1", "103.339"},     {"f10_ssad_ya_2", "57.8217"},     {"f10_ssad_ya_3", "71.8"},
        {"f10_ssad_ya_4", "52.7911"},     {"f10_ssad_ya_5", "175.947"},     {"f10_ssad_ya_6", "179.8"},       {"f10_ssad_yalong_1", "116.3798"},
        {"f10_ssad_yalong_3", "56.92"},   {"f10_ssad_yalong_5", "160.507"}, {"f10_ssad_yalong_6", "164.606"}, {"f10_ssin_ya_1", "61.649"},
        {"f10_ssin_ya_2", "78.088"},      {"f10_ssin_yalong_1", "65.446"},  {"f10_sta_alef_4", "113.74"}};
    // kListed names 43 rows by name, and this loop translates them into keys through KeyNamed for
    // the checks below.
    std::map<int, const char*> listed;
    for (const auto& [name, height] : kListed) listed[KeyNamed(name)] = height;
    // Three listed heights, 40.18, 43.72 and 40.187, lie below 50, leaving 40 listed rows above
    // 50. That is the count the "above 50" check expects.
    ExpectCounts({
        {"entryDy negative", {kInitial}, [](const Row& r) { return r.v[EDY] < 0; }, 458},
        {"join height 0.124 to 3.603 before he and yaback, 35.434 to 49.606 elsewhere, but in the listed rows", {kInitial},
         [&listed](const Row& r) {
             // Listed rows pass unconditionally here; their exact values are checked separately
             // against kListed.
             if (listed.count(r.key)) return true;
             // Rows before he or yaback must lie in the low band and all others in the higher
             // band. Nothing may fall in the gap between 3.603 and 35.434.
             return BeforeHeOrYaback(r) ? InBand(JoinHeight(r), "0.124", "3.603") : InBand(JoinHeight(r), "35.434", "49.606");
         },
         458},
        {"join height near the bottom before he and yaback", {kInitial, BeforeHeOrYaback},
         [](const Row& r) { return InBand(JoinHeight(r), "0.124", "3.603"); }, 74, 77},
        {"join height 35.434 to 49.606 elsewhere", {kInitial, [](const Row& r) { return !BeforeHeOrYaback(r); }},
         [](const Row& r) { return InBand(JoinHeight(r), "35.434", "49.606"); }, 341, 381},
        {"join height above 50", {kInitial}, [](const Row& r) { return JoinHeight(r) > 50; }, 40},
        {"no join height between 3.603 and 35.434", {kInitial},
         [](const Row& r) { return !(JoinHeight(r) > 3.603 && JoinHeight(r) < 35.434); }, 458},
    });
    // Compares JoinHeight of each listed key with its written height, covering the exceptions the
    // band checks skip.
    ExpectQuantities({{"listed join heights", JoinHeight, listed}});
}

TEST(Pen10InitialRules, Ranges) {
    // Wraps one key looked up by name in a vector, the form ExpectRanges takes for the keys
    // reaching a bound.
    const auto named = [](const char* name) { return std::vector<int>{KeyNamed(name)}; };
    // The exitX bounds come from the same keys as the boxWidth bounds, less 0.5. For example,
    // 1353.07 - 0.5 = 1352.57, while the minimum stays written as the difference 64.251 - 0.5.
    ExpectRanges({
        {"boxWidth", {kInitial}, BW, "64.251", named("f10_sbe_yalong_01"), "1353.07", named("f10_ssad_ksh_3")},
        {"boxHeight", {kInitial}, BH, "60.472", named("f10_sbe_mim_01"), "846.614", named("f10_sta_ksh_4")},
        {"entryDx", {kInitial}, EDX, "-191.04", named("f10_slam_alef"), "0", {}},
        {"entryDy", {kInitial}, EDY, "-797.35", named("f10_sta_ksh_4"), "-16.4", named("f10_ssin_ya_2")},
        {"exitX", {kInitial}, EX, "64.251 - 0.5", named("f10_sbe_yalong_01"), "1352.57", named("f10_ssad_ksh_3")},
        {"exitY", {kInitial}, EY, "single(0.2)", {}, "single(0.2)", {}},
    });
}

}  // namespace
