// Pen 01 initial forms: every rule, band, count, exception and range of their rows.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// 514 + 1 + 15 = 530 rows. A count of 530 below means the rule holds in every row.
const Keys kInitial = {{1124, 1637}, {1733, 1733}, {1736, 1750}};

// Both filters copy their argument into the lambda, because a rule built from them is used after
// the call that made it has returned.
Filter StemIs(std::string stem) {
    return [stem](const Row& r) { return r.stem == stem; };
}
Filter FollowingIs(std::string part) {
    return [part](const Row& r) { return r.Rest() == part; };
}

// The six counts sum to 530, so every row has one of these patterns. The four rarer patterns are
// also tied to their exact keys, and each key list is as long as its count.
TEST(Pen01InitialRules, Precision) {
    ExpectPatternCounts({{"patterns", {kInitial},
                          {{"DDSDDS", 367}, {"DDDDDS", 136}, {"DDSDSS", 10}, {"DDSSDS", 6}, {"DDDDSS", 6}, {"DDDSDS", 5}},
                          {{"DDSDSS", {1258, 1266, 1268, 1270, 1272, 1274, 1277, 1279, 1281, 1283}},
                           {"DDSSDS", {1126, 1257, 1371, 1417, 1518, 1745}},
                           {"DDDDSS", {1260, 1261, 1263, 1265, 1276, 1285}},
                           {"DDDSDS", {1348, 1377, 1467, 1537, 1568}}}}});
    // The first rule describes every row's precision at once. The two after it count the
    // exceptions it allows: 16 single exitX and 11 single entryDy.
    ExpectCounts({
        {"box double, entryDx single where 0, entryDy single where whole, exitX single only at gaf 299.5 or 349.5, exitY single",
         {kInitial},
         [](const Row& r) {
             // entryDx is single exactly when it is 0, and entryDy exactly when it is whole. The
             // == ties both ways, so a zero stored as double fails too.
             return !r.Single(BW) && !r.Single(BH) && r.Single(EDX) == (r.v[EDX] == 0) && r.Single(EDY) == Whole(r.v[EDY]) &&
                    (!r.Single(EX) || (r.stem == "sgaf" && (r.v[EX] == 299.5 || r.v[EX] == 349.5))) && r.Single(EY);
         },
         530},
        {"single exitX", {kInitial}, [](const Row& r) { return r.Single(EX); }, 16},
        {"single entryDy", {kInitial}, [](const Row& r) { return r.Single(EDY); }, 11},
    });
}

// A box length passes when it has at most five decimals, is nearest a positive whole number n of
// millimetres, and its text passes MillimetresCutOrRounded for n at five places.
bool BoxOnTheGrid(const Row& r, Field f) {
    const long long n = NearestMillimetres(r.v[f]);
    return r.Decimals(f) <= 5 && n > 0 && MillimetresCutOrRounded(r.Text(f), n, 5);
}

// kOffGrid holds one width and seven heights, so 530 - 1 = 529 widths and 530 - 7 = 523 heights
// stay on the grid.
TEST(Pen01InitialRules, BoxesAreWholeMillimetres) {
    static const std::set<std::pair<int, Field>> kOffGrid = {{1348, BW}, {1348, BH}, {1152, BH}, {1223, BH},
                                                             {1556, BH}, {1241, BH}, {1331, BH}, {1406, BH}};
    ExpectCounts({
        {"widths on the millimetre grid", {kInitial}, [](const Row& r) { return BoxOnTheGrid(r, BW); }, 529},
        {"heights on the millimetre grid", {kInitial}, [](const Row& r) { return BoxOnTheGrid(r, BH); }, 523},
        {"off the grid exactly the listed lengths", {kInitial},
         [](const Row& r) {
             // The bool is compared with the count, which is 0 or 1. A row passes only when it is
             // off the grid exactly at its listed fields, so an unlisted stray and a listed length
             // that sits on the grid both fail.
             return BoxOnTheGrid(r, BW) != kOffGrid.count({r.key, BW}) && BoxOnTheGrid(r, BH) != kOffGrid.count({r.key, BH});
         },
         530},
    });
    // Pins the written text of each off-grid length in kOffGrid.
    ExpectPins({{"lengths off the grid",
                 {{1348, BW, "159.364"}, {1348, BH, "393.573"}, {1152, BH, "782.3621"}, {1223, BH, "797.4802"}, {1556, BH, "797.4802"},
                  {1241, BH, "714.3306"}, {1331, BH, "729.4487"}, {1406, BH, "321.25986"}}}});
}

// Built once, on the first call. It holds 13 gaf exits at 299.5, 3 gaf exits at 349.5 and 16 kaf
// exits with their own values, 32 keys in all, each looked up by its name.
const std::map<int, const char*>& ExitXOffTheEdge() {
    static const std::map<int, const char*> kOff = [] {
        std::map<int, const char*> off;
        for (const char* name : {"sgaf_ain_1", "sgaf_dal_1", "sgaf_eh_1", "sgaf_elam", "sgaf_emim_1", "sgaf_enoon_1", "sgaf_ere_1",
                                 "sgaf_eya_1", "sgaf_mbe_1", "sgaf_mh_1", "sgaf_mmim_1", "sgaf_sad_1", "sgaf_shakhes_1"})
            off[KeyNamed(name)] = "299.5";
        for (const char* name : {"sgaf_alef", "sgaf_he_1", "sgaf_kaf"}) off[KeyNamed(name)] = "349.5";
        const std::pair<const char*, const char*> kaf[] = {
            {"skaf_ain_1", "244.381"},   {"skaf_alef", "349.555"},    {"skaf_dal_1", "299.751"},  {"skaf_eh_1", "299.75"},
            {"skaf_elam", "300.255"},    {"skaf_emim_1", "299.704"},  {"skaf_enoon_1", "299.854"}, {"skaf_ere_1", "299.956"},
            {"skaf_eya_1", "299.586"},   {"skaf_he_1", "349.594"},    {"skaf_kaf", "349.822"},    {"skaf_mbe_1", "300.145"},
            {"skaf_mh_1", "299.822"},    {"skaf_mmim_1", "300.366"},  {"skaf_sad_1", "299.72"},   {"skaf_shakhes_1", "299.515"}};
        for (const auto& [name, value] : kaf) off[KeyNamed(name)] = value;
        return off;
    }();
    return kOff;
}

// Rows outside the list number 530 - 32 = 498. They keep exitX = boxWidth - 0.5, and that double
// is the one nearest the written difference in every row but 1207. The 21 unlisted sgaf rows and
// the 21 unlisted skaf rows are counted apart.
TEST(Pen01InitialRules, ExitPoints) {
    const auto& off = ExitXOffTheEdge();
    // Both filters read off, which refers to the static map, so it outlives every rule that holds
    // them.
    const Filter listed = [&off](const Row& r) { return off.count(r.key) > 0; };
    const Filter kafListed = [&off](const Row& r) { return r.stem == "skaf" && off.count(r.key) > 0; };
    ExpectCounts({
        {"exitY single(0.2)", {kInitial}, [](const Row& r) { return r.Single(EY) && r.v[EY] == kSingle02; }, 530},
        {"exitX = boxWidth - 0.5 in double exactly where not listed", {kInitial},
         [&off](const Row& r) { return (r.v[EX] == r.v[BW] - 0.5) != (off.count(r.key) > 0); }, 530},
        {"boxWidth - 0.5 is the double nearest the written difference but in sbe_mbe_2",
         {kInitial, [&off](const Row& r) { return off.count(r.key) == 0; }},
         [](const Row& r) { return (NearestToWrittenLessHalf(r, BW) == r.v[EX]) != (r.key == 1207); }, 498},
        {"listed kaf exits: boxWidth - 0.5 less a whole number", {kInitial, kafListed},
         [](const Row& r) {
             // Milli reads the written texts, so less is boxWidth - 0.5 - exitX in Milli's unit.
             // The whole number in the rule's name must be a positive multiple of 1000 of those
             // units.
             const long long less = Milli(r.Text(BW)) - 500 - Milli(r.Text(EX));
             return less > 0 && less % 1000 == 0;
         },
         16, 16},
        {"the other gaf rows keep boxWidth - 0.5", {kInitial, StemIs("sgaf")},
         [&listed](const Row& r) { return !listed(r) && r.v[EX] == r.v[BW] - 0.5; }, 21},
        {"the other kaf rows keep boxWidth - 0.5", {kInitial, StemIs("skaf")},
         [&listed](const Row& r) { return !listed(r) && r.v[EX] == r.v[BW] - 0.5; }, 21},
    });
    // Every listed key is pinned to its written exitX. Key 1207 (sbe_mbe_2) is pinned alongside
    // them, with its written value 64.251 - 0.5.
    std::vector<Pin> pins;
    for (const auto& [key, value] : off) pins.push_back({key, EX, value});
    ExpectPins({{"exits about 300 or 350 from the left edge", pins}, {"sbe_mbe_2 exitX", {{1207, EX, "64.251 - 0.5"}}}});
    // The odd last bit of sbe_mbe_2's exitX changes no record at the letter scales.
    for (float scale : {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f})
        EXPECT_EQ(float(double(scale) * RowOf(1207).v[EX]), float(double(scale) * 63.751)) << scale;
}

// Looks the row up by name first, then by the letter after its stem through Rest(), and gives "0"
// otherwise. A name entry therefore overrides its following letter's default.
const char* EntryDxStated(const Row& r) {
    static const std::map<std::string, const char*> kByName = {
        {"sgaf_alef", "-95.2"},      {"skaf_alef", "-95.2"},     {"she_alef_2", "-49.28"},    {"slam_alef", "-7"},
        {"sbe_eh", "-58.08"},        {"sgaf_eh_1", "-58.08"},    {"sgaf_eh_2", "-58.08"},     {"skaf_eh_1", "-58.08"},
        {"skaf_eh_2", "-58.08"},     {"slam_eh_1", "-58.08"},    {"slam_eh_2", "-58.08"},     {"sgaf_elam", "-82.8"},
        {"skaf_elam", "-82.8"},      {"she_elam_2", "-47.12"},   {"sgaf_dal_1", "-23.28"},    {"sgaf_dal_2", "-23.28"},
        {"skaf_dal_1", "-23.28"},    {"skaf_dal_2", "-23.28"},   {"slam_dal_1", "-23.28"},    {"slam_dal_2", "-23.28"},
        {"sh_dal", "-23.28"},        {"sbe_dal_1", "-27.36"},    {"sbe_dal_2", "-27.36"},     {"sbe_dal_3", "-27.36"},
        {"sh3_dal", "0"},            {"ssin_shakhes", "0"},      {"sgaf_kaf", "-95.2"},       {"skaf_kaf", "-95.2"},
        {"slam_mlam", "-23.28"},     {"smim_edal", "-27.36"},    {"slam_allah", "-39.68"},    {"smim_monir", "-40.72"},
        {"sbe_panir", "-40.48"},     {"sh3_alef_haa", "-86.54"}, {"sgaf_shakhes_1", "-19.12"}, {"sgaf_shakhes_2", "-19.12"},
        {"skaf_shakhes_1", "-19.12"}, {"skaf_shakhes_2", "-19.12"}, {"sfe_ain", "-11.84"},    {"sgaf_ain_2", "-28.24"},
        {"skaf_ain_2", "-28.24"},    {"sh1_ain", "-9.44"},       {"she_ain_1", "-32.72"},     {"she_ain_2", "-56.88"},
        {"she_ain_3", "-21.68"},     {"she_ain_4", "-61.44"},    {"sbe_ebe", "-18.08"},       {"sfe_ebe", "-64.4"},
        {"sgaf_emim_2", "-3.52"},    {"skaf_emim_2", "-3.52"},   {"she_emim_1", "-25.2"},     {"sfe_enoon", "-1.66"},
        {"sgaf_enoon_2", "-31.52"},  {"she_enoon_1", "-2.96"},   {"she_enoon_2", "-32.24"},   {"she_enoon_3", "-1.92"},
        {"skaf_enoon_2", "-31.44"},  {"sfe_eya", "-65.52"},      {"sain_mbe_1", "-33.36"},    {"sain_mbe_2", "-71.76"},
        {"sain_mbe_3", "-69.28"},    {"sain_mbe_4", "-34.08"},   {"sfe_mbe", "-94.8"},        {"sgaf_mbe_2", "-105.04"},
        {"skaf_mbe_2", "-105.04"},   {"sh1_mbe", "-45.76"},      {"sh2_mbe", "-32"},          {"she_mbe_1", "-92.16"},
        {"she_mbe_2", "-127.28"},    {"she_mbe_3", "-66.56"},    {"she_mbe_4", "-116.08"},    {"sta_mbe_1", "-67.76"},
        {"sta_mbe_2", "-91.84"},     {"sain_mh_2", "-22.24"},    {"sain_mh_3", "-11.26"},     {"sain_mh_4", "-8.63"},
        {"sfe_mh", "-22.88"},        {"sgaf_mh_2", "-74.96"},    {"skaf_mh_2", "-74.96"},     {"she_mh", "-156.08"},
        {"sta_mh", "-68.8"},         {"sain_mmim_2", "-5.84"},   {"sain_mmim_3", "-13.76"},   {"sgaf_mmim_2", "-54.32"},
        {"skaf_mmim_2", "-54.32"},   {"she_mmim_1", "-22.48"},   {"she_mmim_2", "-36.72"},    {"she_sad_2", "-16.32"},
        {"she_sad_4", "-4.56"},      {"sta_sad_1", "-23.4"},     {"sta_sad_2", "-11.92"},     {"sta_sad_3", "-20.8"},
        {"sta_sad_4", "-21.36"},     {"she_waw_1", "-117.92"},   {"she_waw_2", "-133.04"}};
    // These three defaults are the values kParts in the next test expects before alef, eh and
    // elam.
    static const std::map<std::string, const char*> kByFollowing = {{"alef", "-23.28"}, {"eh", "-82.8"}, {"elam", "-19.12"}};
    if (kByName.count(r.name)) return kByName.at(r.name);
    return kByFollowing.count(r.Rest()) ? kByFollowing.at(r.Rest()) : "0";
}

// Each part takes two counts: rowsWithIt rows carry the part's entryDx, out of rows rows before
// that part. The difference is the named rows of kByName. Alef has 4 of them (sgaf_alef,
// skaf_alef, she_alef_2, slam_alef), so 21 - 4 = 17. Eh has 7, so 26 - 7 = 19.
TEST(Pen01InitialRules, EntryDxFollowsTheFollowingLetter) {
    struct Part {
        const char* part;
        const char* entryDx;
        int rowsWithIt, rows;
    };
    static const Part kParts[] = {{"alef", "-23.28", 17, 21}, {"eh", "-82.8", 19, 26}, {"elam", "-19.12", 18, 21}, {"ain", "0", 25, 33},
                                  {"ebe", "0", 1, 3},         {"emim", "0", 18, 21},   {"enoon", "0", 17, 23},    {"eya", "0", 20, 21},
                                  {"mbe", "0", 18, 33},       {"mh", "0", 12, 20},     {"mmim", "0", 18, 24},     {"sad", "0", 29, 35},
                                  {"waw", "0", 2, 4}};
    // Every one of the 221 rows before these parts must have entryDx 0.
    static const std::set<std::string> kAlwaysZero = {"bar", "ere", "he", "ksh", "mkaf", "pir", "sin", "sinksh", "yalong"};
    // 383 zero rows and 147 negative rows make 530, so no row has a positive entryDx. The first
    // rule also keeps -entryDx below boxWidth.
    std::vector<CountRule> rules = {
        {"entryDx as stated, never reaching -boxWidth", {kInitial},
         [](const Row& r) { return r.Is(EDX, EntryDxStated(r)) && r.v[EDX] > -r.v[BW]; }, 530},
        {"entryDx 0", {kInitial}, [](const Row& r) { return r.v[EDX] == 0; }, 383},
        {"entryDx negative", {kInitial}, [](const Row& r) { return r.v[EDX] < 0; }, 147},
        {"always 0 before bar, ere, he, ksh, mkaf, pir, sin, sinksh, yalong",
         {kInitial, [](const Row& r) { return kAlwaysZero.count(r.Rest()) > 0; }}, [](const Row& r) { return r.v[EDX] == 0; }, 221, 221},
    };
    // The lambda keeps a reference to p, an element of the static kParts, so p still exists when
    // ExpectCounts runs.
    for (const auto& p : kParts)
        rules.push_back({std::string("entryDx ") + p.entryDx + " before " + p.part, {kInitial, FollowingIs(p.part)},
                         [&p](const Row& r) { return r.Is(EDX, p.entryDx); }, p.rowsWithIt, p.rows});
    ExpectCounts(rules);
}

// The 31 bands are ordered by their low end, and their row counts sum to 530. Each row is
// therefore checked under the band of its following part.
TEST(Pen01InitialRules, JoinHeightFollowsTheFollowingLetter) {
    struct Part {
        const char* part;
        int rows;
        const char* lo;
        const char* hi;
    };
    static const Part kParts[] = {
        {"mh", 20, "-0.01", "3.491"},         {"mmim", 24, "0.031", "3.6712"},       {"emim", 21, "0.048", "3.42"},
        {"he", 26, "0.076", "3.386"},         {"eya", 21, "0.2682", "3.713"},        {"yalong", 21, "1.649", "5.098"},
        {"ere", 19, "24.941", "91.792"},      {"sad", 35, "75.5219", "79.262"},      {"waw", 4, "75.576", "77.053"},
        {"mbe", 33, "75.66", "78.7855"},      {"ain", 33, "75.661", "79.117"},       {"sin", 4, "75.849", "79.096"},
        {"mkaf", 2, "76.065", "77.624"},      {"pir", 1, "76.8629", "76.8629"},      {"ebe", 3, "78.26", "93.373"},
        {"shakhes", 5, "78.84", "134.024"},   {"bar", 4, "89.511", "91.378"},        {"alef", 21, "98.668", "176.99"},
        {"enoon", 23, "122.625", "126.2"},    {"elam", 21, "124.318", "134.7333"},   {"panir", 1, "153.955", "153.955"},
        {"sinksh", 78, "154.662", "159.627"}, {"monir", 1, "154.7326", "154.7326"},  {"dal", 11, "158.083", "183.386"},
        {"mlam", 1, "158.1215", "158.1215"},  {"ksh", 66, "159.618", "163.329"},     {"allah", 1, "161.11", "161.11"},
        {"edal", 1, "174.428", "174.428"},    {"kaf", 2, "174.847", "176.724"},      {"eh", 26, "180.787", "234.4"},
        {"alef_haa", 1, "393.573", "393.573"}};
    std::vector<Band> bands;
    for (const auto& p : kParts)
        bands.push_back({std::string("join height before ") + p.part, {kInitial, FollowingIs(p.part)}, JoinHeight, p.lo, p.hi, {}, -1, p.rows});
    ExpectBands(bands);
    // entryDy is at most 0 in every row and is 0 only in key 1348. Join height is positive in all
    // rows but 1209.
    ExpectCounts({{"entryDy negative but 0 in sh3_alef_haa; join height positive but in sbe_mh", {kInitial},
                   [](const Row& r) { return (r.v[EDY] == 0) == (r.key == 1348) && r.v[EDY] <= 0 && (JoinHeight(r) > 0) != (r.key == 1209); },
                   530}});
    // In key 1209, -entryDy exceeds boxHeight by 0.01: 336.387 against 336.377.
    ExpectPins({{"sbe_mh below its join point", {{1209, BH, "336.377"}, {1209, EDY, "-336.387"}}}});
}

// Each range gives its lowest value with the keys at it, then its highest with theirs. exitX's
// bounds are boxWidth's less 0.5 at the same keys: 49.133 - 0.5 = 48.633 and 2177 - 0.5 = 2176.5.
TEST(Pen01InitialRules, Ranges) {
    ExpectRanges({
        {"boxWidth", {kInitial}, BW, "49.133", {1213}, "2177", {1291, 1292, 1456, 1457}},
        {"boxHeight", {kInitial}, BH, "136.0629", {1213}, "1508.031", {1292, 1457}},
        {"entryDx", {kInitial}, EDX, "-156.08", {1408}, "0", {}},
        {"entryDy", {kInitial}, EDY, "-1472.95", {1293}, "0", {1348}},
        {"exitX", {kInitial}, EX, "48.633", {1213}, "2176.5", {1291, 1292, 1456, 1457}, -1, 4},
        {"exitY", {kInitial}, EY, "0.2", {}, "0.2", {}},
    });
}

}  // namespace
