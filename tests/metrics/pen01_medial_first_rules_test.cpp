// Pen 01 medial forms, first part (main_ain_he_1 to mhe_ksh_6): every rule,
// band, count, exception and range of their rows.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

// Checks the medial rows keyed 319 to 733 against stated rules. There are 415 such rows, the count
// most whole-set checks expect. The rules cover precision patterns, whole-millimetre boxes,
// entryDx and join-height tables keyed by the following letter, right-gap and Y bands by stem,
// exitY as Y plus 0.2, gaf and kaf twins, and field ranges. The helpers read a row's stem and name
// parts as following and previous letters and build the Filters and Selections that the
// rule_statements calls run over. Exceptions are listed by key with their written values, so a
// count and its pin list must change together.
const Keys kMedial = {{319, 733}};

// The name's parts: the stem (`main`, `mgafkaj`, ...), the following letter
// (the tall beh drawings `mbe_shakhes*` count as one), the previous letter.
std::string Following(const Row& r) { return r.stem == "mbe" && r.Part(0) == "shakhes" ? "tall" : r.Part(0); }
// For the tall beh drawings Part(1) is not a previous letter, so they get the empty string; every
// other row uses Part(1).
std::string Previous(const Row& r) { return r.stem == "mbe" && r.Part(0) == "shakhes" ? "" : r.Part(1); }
// The three gaf stems take the kGaf entryDx table, and GafKafTwins pairs each of their rows with a
// kaf row.
bool GafStem(const Row& r) { return r.stem == "mgaf" || r.stem == "mgafkaj" || r.stem == "mgafksh"; }

// Both Filter builders copy their argument into the lambda, so the Filter stays valid after the
// caller's temporary is gone.
Filter StemIs(std::string stem) {
    return [stem](const Row& r) { return r.stem == stem; };
}
// Matches on Following, so a tall beh drawing is in a group only through "tall", never through
// "shakhes".
Filter FollowingIn(std::set<std::string> parts) {
    return [parts](const Row& r) { return parts.count(Following(r)) > 0; };
}

// The listed values of the rows a selection has.
std::map<int, const char*> Among(const std::map<int, const char*>& listed, const Selection& rows) {
    // Keeps only the listed keys that the selection holds, so each band or stem check receives
    // just its own exceptions and the others stay out of its count.
    std::map<int, const char*> among;
    for (const Row* r : Select(rows))
        if (listed.count(r->key)) among[r->key] = listed.at(r->key);
    return among;
}

bool YIs(const Row& r, const char* y) {
    // Both sides are in thousandths, so "130.4" must match 130400 exactly; a row with no Y never
    // matches.
    const auto base = ExitYBase(r);
    return base && *base == Milli(y);
}

TEST(Pen01MedialFirstRules, PrecisionPatterns) {
    // Each pattern has one S or D letter per field, letter f for Field f as RulePrecision reads
    // it; the all-rows counts add up to 415, every row.
    ExpectPatternCounts({
        {"all rows", {kMedial},
         {{"DDSDDD", 294}, {"DDDDDD", 85}, {"DDSDDS", 14}, {"DDDDDS", 9}, {"DDSSDD", 6}, {"DDSDSD", 3}, {"DDSSDS", 2}, {"DDDDSD", 2}}},
        {"main", {kMedial, StemIs("main")},
         {{"DDSDDD", 47}, {"DDDDDD", 20}, {"DDSDDS", 7}, {"DDDDDS", 4}, {"DDSSDS", 1}, {"DDSSDD", 1}}},
        {"mbe", {kMedial, StemIs("mbe")},
         {{"DDSDDD", 49}, {"DDDDDD", 12}, {"DDSDDS", 4}, {"DDDDDS", 3}, {"DDSSDD", 2}, {"DDSSDS", 1}}},
        {"mbeksh", {kMedial, StemIs("mbeksh")}, {{"DDSDDD", 9}, {"DDDDDD", 2}, {"DDSSDD", 1}, {"DDDDDS", 1}, {"DDSDDS", 1}}},
        {"mfe", {kMedial, StemIs("mfe")}, {{"DDSDDD", 45}, {"DDDDDD", 7}}},
        {"mfeksh", {kMedial, StemIs("mfeksh")}, {{"DDSDDD", 11}, {"DDDDDD", 3}}},
        {"mgaf", {kMedial, StemIs("mgaf")}, {{"DDSDDD", 44}, {"DDDDDD", 15}, {"DDSDSD", 1}}},
        {"mgafkaj", {kMedial, StemIs("mgafkaj")}, {{"DDDDDD", 10}, {"DDSDDD", 4}}},
        {"mgafksh", {kMedial, StemIs("mgafksh")}, {{"DDSDDD", 11}, {"DDDDDD", 5}, {"DDDDSD", 1}}},
        {"mh1", {kMedial, StemIs("mh1")},
         {{"DDSDDD", 19}, {"DDDDDD", 2}, {"DDSDDS", 2}, {"DDDDDS", 1}, {"DDSDSD", 1}, {"DDSSDD", 1}}},
        {"mh2", {kMedial, StemIs("mh2")}, {{"DDSDDD", 22}, {"DDDDDD", 3}, {"DDDDSD", 1}}},
        {"mh3", {kMedial, StemIs("mh3")}, {{"DDSDDD", 21}, {"DDDDDD", 3}, {"DDSDSD", 1}, {"DDSSDD", 1}}},
        {"mhe", {kMedial, StemIs("mhe")}, {{"DDSDDD", 12}, {"DDDDDD", 3}}},
    });
}

// The precision the one rule gives a field: whole constants and exitY of a whole Y are single.
char RulePrecision(const Row& r, Field f) {
    // Every field but exitY is single exactly when whole: a boxWidth of 960 gives 'S', an exitX of
    // 265.5 gives 'D'.
    if (f != EY) return Whole(r.v[f]) ? 'S' : 'D';
    const auto y = ExitYBase(r);
    // exitY goes by its Y in thousandths: 130000 gives 'S', while 130400 or a missing Y gives 'D'.
    return y && *y % 1000 == 0 ? 'S' : 'D';
}

TEST(Pen01MedialFirstRules, OneRuleGivesThePrecision) {
    // The fields whose written precision differs from RulePrecision; each appears with its value
    // in the first pin list below.
    static const std::set<std::pair<int, Field>> kOffRule = {{384, BW}, {385, BW}, {433, BW}, {534, BH}, {535, BH}, {718, BH},
                                                             {479, EY}, {569, EX}, {625, EX}, {659, EX}, {670, EX}, {698, EX}};
    static const std::set<int> kWholeEntryDy = {339, 343, 421, 459, 464, 470, 662, 703};
    // 403 is the 415 rows less the twelve distinct keys of kOffRule, each of which has one
    // off-rule field.
    ExpectCounts({
        {"rows whose every field keeps the rule", {kMedial},
         [](const Row& r) {
             for (int f = 0; f < 6; ++f)
                 if (r.pattern[f] != RulePrecision(r, Field(f))) return false;
             return true;
         },
         403},
        {"the fields off the rule are exactly the twelve listed", {kMedial},
         [](const Row& r) {
             for (int f = 0; f < 6; ++f)
                 if ((r.pattern[f] == RulePrecision(r, Field(f))) == kOffRule.count({r.key, Field(f)})) return false;
             return true;
         },
         415},
        {"entryDx 0", {kMedial}, [](const Row& r) { return r.v[EDX] == 0; }, 318},
        {"a whole non-zero entryDx only in mfe_mbe_tasin", {kMedial},
         [](const Row& r) { return (r.v[EDX] != 0 && Whole(r.v[EDX])) == (r.key == 515); }, 415},
        {"a whole entryDy only in the eight listed rows", {kMedial},
         [](const Row& r) { return Whole(r.v[EDY]) == (kWholeEntryDy.count(r.key) > 0); }, 415},
        {"single exitY", {kMedial}, [](const Row& r) { return r.Single(EY); }, 25},
    });
    // Pins the written text of each exception, so a changed value fails here even when every count
    // above still holds.
    ExpectPins({
        {"constants off the precision rule",
         {{384, BW, "960"}, {385, BW, "960"}, {433, BW, "1440"}, {534, BH, "480"}, {535, BH, "480"}, {718, BH, "480"},
          {479, EY, "41 + single(0.2)"}, {569, EX, "265.5"}, {625, EX, "607.5"}, {659, EX, "297.5"}, {670, EX, "153.5"},
          {698, EX, "305.5"}}},
        {"whole entryDx and entryDy",
         {{515, EDX, "-20"}, {339, EDY, "-234"}, {343, EDY, "-624"}, {421, EDY, "-520"}, {459, EDY, "-444"}, {464, EDY, "-308"},
          {470, EDY, "-112"}, {662, EDY, "-398"}, {703, EDY, "-414"}}},
    });
}

TEST(Pen01MedialFirstRules, BoxesAreWholeMillimetres) {
    ExpectCounts({
        {"boxWidth and boxHeight: 31 to 615 mm, at most four decimals, cut or rounded, within 0.0085", {kMedial},
         [](const Row& r) {
             for (Field f : {BW, BH}) {
                 // The row passes only if each box length is within 0.0085 of a whole n
                 // millimetres, n lies from 31 to 615, and its text is n millimetres cut or
                 // rounded to at most four decimals.
                 const long long n = NearestMillimetres(r.v[f]);
                 if (r.Decimals(f) > 4 || std::fabs(r.v[f] - double(n) * kMillimetre) > 0.0085 ||
                     !MillimetresCutOrRounded(r.Text(f), n, 4) || n < 31 || n > 615)
                     return false;
             }
             return true;
         },
         415},
    });
    // The same two values are the boxHeight minimum and boxWidth maximum in the Ranges test.
    ExpectPins({{"the smallest and largest box lengths", {{444, BH, "117.165"}, {606, BW, "2324.409"}}}});
}

// entryDx by following letter: the table of the rule and the rows off it.
const char* EntryDxOfFollowing(const Row& r) {
    // Checked first because mgafksh_alef follows alef, which kGaf alone would give as -95.2.
    if (r.name == "mgafksh_alef") return "-113.52";
    static const std::map<std::string, const char*> kGaf = {{"alef", "-95.2"},  {"dal", "-23.28"}, {"eh", "-58.08"},
                                                            {"elam", "-82.8"},  {"kaf", "-95.2"},  {"shakhes", "-19.12"}};
    static const std::map<std::string, const char*> kOthers = {{"alef", "-23.28"}, {"eh", "-82.8"}, {"elam", "-19.12"}};
    // A following letter missing from the chosen table gives "0": a non-gaf row before dal gets 0,
    // an mgaf row before dal -23.28.
    const auto& table = GafStem(r) ? kGaf : kOthers;
    const auto found = table.find(Following(r));
    return found == table.end() ? "0" : found->second;
}

bool KeepsEntryDx(const Row& r) { return r.Is(EDX, EntryDxOfFollowing(r)); }

Filter Cell(bool gaf, std::set<std::string> parts, bool others = false) {
    return [=](const Row& r) {
        if (GafStem(r) != gaf) return false;
        const std::set<std::string> named = gaf ? std::set<std::string>{"alef", "dal", "eh", "elam", "kaf", "shakhes"}
                                                : std::set<std::string>{"alef", "eh", "elam"};
        // With others set, parts is ignored and the row is taken when its following letter is none
        // of the table's names, so each "any other" cell holds the rows that should get 0.
        return others ? named.count(Following(r)) == 0 : parts.count(Following(r)) > 0;
    };
}

TEST(Pen01MedialFirstRules, EntryDxIsSetByTheFollowingLetter) {
    // The eleven cells split all 415 rows (17+16+17+274+3+5+5+3+3+5+67); their shortfalls 3+16+7 =
    // 26 are the 415 − 389 rows pinned below with their actual entryDx.
    ExpectCounts({
        {"rows keeping the entryDx of their following letter", {kMedial}, KeepsEntryDx, 389},
        {"alef", {kMedial, Cell(false, {"alef"})}, KeepsEntryDx, 17, 17},
        {"eh", {kMedial, Cell(false, {"eh"})}, KeepsEntryDx, 16, 16},
        {"elam", {kMedial, Cell(false, {"elam"})}, KeepsEntryDx, 14, 17},
        {"any other", {kMedial, Cell(false, {}, true)}, KeepsEntryDx, 258, 274},
        {"gaf alef", {kMedial, Cell(true, {"alef"})}, KeepsEntryDx, 3, 3},
        {"gaf dal", {kMedial, Cell(true, {"dal"})}, KeepsEntryDx, 5, 5},
        {"gaf eh", {kMedial, Cell(true, {"eh"})}, KeepsEntryDx, 5, 5},
        {"gaf elam", {kMedial, Cell(true, {"elam"})}, KeepsEntryDx, 3, 3},
        {"gaf kaf", {kMedial, Cell(true, {"kaf"})}, KeepsEntryDx, 3, 3},
        {"gaf shakhes", {kMedial, Cell(true, {"shakhes"})}, KeepsEntryDx, 5, 5},
        {"gaf any other", {kMedial, Cell(true, {}, true)}, KeepsEntryDx, 60, 67},
        {"entryDx never positive; non-zero ones multiples of 0.04 but in mgafkaj_ain", {kMedial},
         [](const Row& r) { return r.v[EDX] <= 0 && (r.v[EDX] == 0 || r.key == 610 || Milli(r.Text(EDX)) % 40 == 0); }, 415},
    });
    ExpectPins({{"rows off the entryDx of their following letter",
                 {{331, EDX, "-82.8"},  {332, EDX, "-23.84"}, {334, EDX, "-24.16"}, {319, EDX, "-10.4"},  {320, EDX, "-18.64"},
                  {322, EDX, "-32.56"}, {367, EDX, "-44.96"}, {368, EDX, "-59.68"}, {369, EDX, "-50.88"}, {370, EDX, "-72.8"},
                  {371, EDX, "-6.72"},  {372, EDX, "-51.28"}, {373, EDX, "-17.04"}, {374, EDX, "-40.8"},  {376, EDX, "-1.84"},
                  {454, EDX, "-18.08"}, {514, EDX, "-18.4"},  {515, EDX, "-20"},    {682, EDX, "-7.6"},   {610, EDX, "-26.83"},
                  {613, EDX, "-3.52"},  {614, EDX, "-24.88"}, {616, EDX, "-73.44"}, {618, EDX, "-72.72"}, {619, EDX, "-74.96"},
                  {620, EDX, "-33.2"}}}});
}

TEST(Pen01MedialFirstRules, JoinHeightIsSetByTheFollowingLetter) {
    // One entry per row outside its following letter's band, 30 in all, matching the shortfalls
    // 9+5+10+4+1+1 of the six bands.
    static const std::map<int, const char*> kOffBand = {
        {641, "188.057"}, {642, "224.756"}, {643, "277.876"}, {644, "211.377"}, {645, "81.158"},  {646, "203.137"},
        {648, "81.238"},  {649, "81.238"},  {656, "247.017"}, {657, "49.737"},  {658, "115.644"}, {659, "157.657"},
        {569, "90.322"},  {570, "89.762"},  {571, "93.676"},  {615, "91.287"},  {631, "127.28"},  {592, "136.388"},
        {593, "136.462"}, {594, "132.753"}, {622, "136.686"}, {639, "131.986"}, {585, "83.444"},  {636, "85.321"},
        {637, "18.019"},  {479, "119.534"}, {545, "124.446"}, {539, "160.366"}, {547, "33.806"},  {495, "225.14"}};
    struct FollowingBand {
        std::set<std::string> parts;
        const char* lo;
        const char* hi;
        int inside, total;
    };
    // Each following letter appears in one group only, and the group sizes 115+19+68+38+154+21
    // cover all 415 rows.
    static const FollowingBand kBands[] = {
        {{"emim", "eya", "he", "mh", "mmim", "yalong"}, "0.003", "8.37", 106, 115},
        {{"ere"}, "25.517", "32.149", 14, 19},
        {{"ain", "mbe", "sad", "shakhes", "tall"}, "75.577", "94.302", 58, 68},
        {{"elam", "enoon"}, "122.61", "135.845", 34, 38},
        {{"alef", "dal", "kaf", "ksh", "sinksh"}, "154.935", "186.126", 153, 154},
        {{"eh"}, "182.702", "233.72", 20, 21},
    };
    // The first band bounds every row's join height, with key 350 named at the low end and 643 at
    // the high end.
    std::vector<Band> bands = {{"boxHeight + entryDy over all rows", {kMedial}, JoinHeight, "0.003", "277.876", {}, -1, -1, {350}, {643}}};
    for (const auto& b : kBands) {
        const Selection rows{kMedial, FollowingIn(b.parts)};
        // Labelled by the first part in set order, e.g. "before emim"; Among passes each band only
        // the kOffBand rows it selects.
        bands.push_back({"boxHeight + entryDy before " + *b.parts.begin(), rows, JoinHeight, b.lo, b.hi, Among(kOffBand, rows), b.inside,
                         b.total});
    }
    ExpectBands(bands);
    // Holds for all 415 rows, so entryDy is always negative yet above -boxHeight.
    ExpectCounts({{"join height positive, entryDy negative", {kMedial},
                   [](const Row& r) { return JoinHeight(r) > 0 && r.v[EDY] < 0; }, 415}});
}

TEST(Pen01MedialFirstRules, RightGapIsSetByTheStem) {
    struct StemGap {
        const char* stem;
        const char* lo;
        int loKey;
        const char* hi;
        int hiKey;
    };
    // For each stem, lo and hi are the gap's bounds, and loKey and hiKey the rows that reach them.
    static const StemGap kGaps[] = {
        {"main", "7.662", 379, "18.001", 322},    {"mbe", "4.18", 446, "17.076", 431},      {"mbeksh", "9.202", 482, "19.755", 476},
        {"mfe", "7.5", 490, "18.016", 529},       {"mfeksh", "15.385", 542, "26.042", 536}, {"mh1", "8.83", 647, "16.292", 660},
        {"mh2", "246.814", 680, "250.348", 692},  {"mh3", "121.477", 702, "147.491", 700},  {"mhe", "244.125", 719, "320.086", 723},
        {"mgaf", "341.415", 561, "741.604", 572}, {"mgafkaj", "501.758", 622, "535.717", 614},
        {"mgafksh", "251.715", 634, "526.574", 631},
    };
    std::vector<Band> bands;
    for (const auto& g : kGaps) {
        const Selection rows{kMedial, StemIs(g.stem)};
        // Every band is offered the single outlier 628, but Among keeps it only for the stem whose
        // selection holds that key.
        bands.push_back({std::string("boxWidth - exitX of ") + g.stem, rows, RightGap, g.lo, g.hi, Among({{628, "120.136"}}, rows), -1, -1,
                         {g.loKey}, {g.hiKey}});
    }
    ExpectBands(bands);
}

TEST(Pen01MedialFirstRules, ExitYIsYPlus02) {
    // The six mbe rows whose exitY is exactly kSingle02.
    static const std::set<int> kZero = {403, 408, 413, 421, 445, 451};
    ExpectCounts({
        {"exitY = Y + 0.2, a single one with a whole Y", {kMedial},
         [](const Row& r) {
             const auto y = ExitYBase(r);
             // A single exitY needs a whole Y, the same test RulePrecision applies; the 390
             // doubles and 25 singles make up the 415 rows.
             return y && (!r.Single(EY) || *y % 1000 == 0);
         },
         415},
        {"double exitY", {kMedial}, [](const Row& r) { return !r.Single(EY); }, 390},
        {"exitY single(0.2) exactly in the six listed mbe rows", {kMedial},
         [](const Row& r) { return (r.Single(EY) && r.v[EY] == kSingle02) == (kZero.count(r.key) > 0); }, 415},
    });
}

// Y of the main rows: after he 130 or 130.4, 108.48 to 109.18 in the unstretched second drawings; after tasin two bands.
bool MainKeepsY(const Row& r) {
    // Keys whose Y after he is 130; any other main row after he that is not a second drawing must
    // show 130.4.
    static const std::set<int> k130 = {319, 331, 335, 339, 347, 351, 360, 367, 371, 375, 379, 395};
    // Numbered-2 drawings before ksh or sinksh fall under the first-drawing values.
    const bool second = r.number == 2 && Following(r) != "ksh" && Following(r) != "sinksh";
    if (Previous(r) == "he") {
        if (!second) return YIs(r, k130.count(r.key) ? "130" : "130.4");
        // Second drawings after he: key 324 needs 108.48, key 368 109.18, any other 109.12.
        return YIs(r, r.key == 324 ? "108.48" : r.key == 368 ? "109.18" : "109.12");
    }
    // A main row after neither he nor tasin always fails, so it would break the 80 of 80 count.
    if (Previous(r) != "tasin") return false;
    return second ? InBand(ExitYBaseValue(r), "151.68", "152.88") : InBand(ExitYBaseValue(r), "169.84", "175.28");
}

bool MfeKeepsY(const Row& r) {
    static const std::map<int, const char*> kOff = {{492, "179.36"}, {503, "179.36"}, {518, "166.08"}, {519, "207.04"}};
    // These four keys are checked against their own Y before the previous-letter rule.
    if (kOff.count(r.key)) return YIs(r, kOff.at(r.key));
    return Previous(r) == "he" ? YIs(r, "179.28") : Previous(r) == "tasin" && YIs(r, "224.72");
}

Filter SingleExitYIn(std::set<int> keys) {
    // Passes when exitY is single exactly for the listed keys, so an unlisted single and a listed
    // double both fail.
    return [keys](const Row& r) { return r.Single(EY) == (keys.count(r.key) > 0); };
}

TEST(Pen01MedialFirstRules, YIsSetByTheStem) {
    ExpectCounts({
        {"main Y", {kMedial, StemIs("main")}, MainKeepsY, 80, 80},
        {"mfe Y", {kMedial, StemIs("mfe")}, MfeKeepsY, 52, 52},
        {"mfeksh Y 266.88", {kMedial, StemIs("mfeksh")}, [](const Row& r) { return YIs(r, "266.88"); }, 14, 14},
        {"mh2 Y 11.2", {kMedial, StemIs("mh2")}, [](const Row& r) { return YIs(r, "11.2"); }, 26, 26},
        {"mbe single exitY rows", {kMedial, StemIs("mbe")}, SingleExitYIn({403, 408, 413, 421, 445, 451, 425, 455}), 71},
        {"mbeksh single exitY rows", {kMedial, StemIs("mbeksh")}, SingleExitYIn({472, 483}), 14},
        {"mh1 single exitY rows", {kMedial, StemIs("mh1")}, SingleExitYIn({644, 646, 657}), 26},
    });
    const auto stem = [](const char* s) { return Selection{kMedial, StemIs(s)}; };
    const auto mgafAfter = [](const char* previous) {
        return Selection{kMedial, [previous](const Row& r) { return r.stem == "mgaf" && Previous(r) == previous; }};
    };
    // Every band below bounds the Y read through ExitYBaseValue rather than the exitY field.
    const Quantity y = ExitYBaseValue;
    // The trailing numbers after a band are the counts at its low and high ends where given. The
    // mbe band leaves out the tall drawings and key 420, whose Y of 146.8 is pinned below. mhe and
    // mhe_ksh are picked by key range instead of stem.
    ExpectBands({
        {"mbe Y but the tall drawings", {kMedial, [](const Row& r) { return r.stem == "mbe" && Following(r) != "tall" && r.key != 420; }}, y,
         "0", "37.84", {}, -1, 67},
        {"mbeksh Y", stem("mbeksh"), y, "17.76", "60", {}, -1, -1, {476}, {472}},
        {"mgaf Y after be", mgafAfter("be"), y, "986.63", "1089.99", {}, -1, 20},
        {"mgaf Y after he", mgafAfter("he"), y, "1001.03", "1089.51", {}, -1, 20},
        {"mgaf Y after kaf", mgafAfter("kaf"), y, "1164.23", "1239.59", {}, -1, 14},
        {"mgaf Y without a previous letter", mgafAfter(""), y, "763.51", "1172.71", {}, -1, 6, {561}, {579}},
        {"mgafkaj Y", stem("mgafkaj"), y, "810.71", "879.83", {}, -1, -1, {622}, {620}},
        {"mgafksh Y", stem("mgafksh"), y, "806.15", "1198.87", {}, -1, -1, {628}, {631}},
        {"mh1 Y", stem("mh1"), y, "168.56", "221.04", {}, -1, -1, {658}, {642, 643}},
        {"mh3 Y", stem("mh3"), y, "49.92", "62.24", {}, -1, -1, {698}, {693, 711}},
        {"mhe Y", {{{719, 727}}}, y, "6.24", "49.28", {}, -1, -1, {724}, {725}},
        {"mhe_ksh Y", {{{728, 733}}}, y, "9.36", "10.8"},
    });
    // Y values stated outright; 425 and 455 are mbe single-exitY rows, 483 an mbeksh one, and 644,
    // 646 and 657 the mh1 ones listed above.
    ExpectExitYBases({
        {"Y stated outright",
         {{420, "146.8"}, {453, "132.08"}, {454, "131.68"}, {455, "108"}, {425, "16"}, {483, "30"}, {644, "216"}, {646, "216"},
          {657, "208"}}},
    });
}

// The kaf twin of a gaf row: mkaf, mkafkaj or mkafksh with the same rest of the name.
std::vector<std::pair<int, int>> GafKafTwins() {
    std::vector<std::pair<int, int>> twins;
    // substr(4) drops "mgaf", so mgafkaj_ain gives "mkaf" + "kaj_ain" = mkafkaj_ain.
    for (const Row* r : Select({kMedial, GafStem})) twins.emplace_back(r->key, KeyNamed("mkaf" + r->name.substr(4)));
    return twins;
}

TEST(Pen01MedialFirstRules, GafAndKafTwins) {
    // Gaf keys dropped from both pair checks below.
    static const std::set<int> kSharingARow = {582, 591, 614, 618, 628};
    struct Difference {
        int gaf;
        Field field;
        const char* gafLessKaf;
    };
    static const Difference kDifferences[] = {
        {561, BW, "-0.001"}, {562, BW, "-0.001"}, {575, EX, "20"},     {578, BW, "-26.457"}, {578, BH, "-7.559"},
        {578, EDY, "5.36"},  {578, EX, "85.28"},  {578, EY, "-239.36"}, {597, BW, "-3.78"},  {599, EX, "-0.02"},
        {603, EX, "-0.01"},  {610, EDX, "-0.91"}, {619, EDX, "0.02"},  {626, BW, "1"}};
    std::set<int> tenOthers;
    // kDifferences names ten distinct gaf keys, the rows the second pair check skips.
    for (const auto& d : kDifferences) tenOthers.insert(d.gaf);
    std::vector<std::pair<int, int>> twins = GafKafTwins();
    EXPECT_EQ(twins.size(), 91u);
    // 91 twins less the five keys of kSharingARow leaves 86 pairs, the count the second check
    // expects.
    std::erase_if(twins, [](auto pair) { return kSharingARow.count(pair.first) > 0; });
    // 76 is 86 less the ten kDifferences rows, each of which differs in boxWidth, entryDx or
    // exitX.
    ExpectPairs({
        {"gaf and kaf: equal boxWidth, entryDx and exitX", twins,
         [](const Row& g, const Row& k) { return g.v[BW] == k.v[BW] && g.v[EDX] == k.v[EDX] && g.v[EX] == k.v[EX]; }, 76},
        {"gaf box taller by 0 to 41.575, entryDy and exitY moved by the difference within 6.923", twins,
         [&tenOthers](const Row& g, const Row& k) {
             if (tenOthers.count(g.key)) return true;
             const double taller = g.v[BH] - k.v[BH];
             const double limit = 6.923 + HalfUnit("6.923");
             // The gaf row's entryDy is lower, and its exitY higher, than the kaf row's by about
             // the extra height, each within limit.
             return InBand(taller, "0", "41.575") && std::fabs(k.v[EDY] - g.v[EDY] - taller) <= limit &&
                    std::fabs(g.v[EY] - k.v[EY] - taller) <= limit;
         },
         86},
    });
    for (const auto& d : kDifferences) {
        const Row& g = RowOf(d.gaf);
        // The kaf twin is found by name again, as in GafKafTwins; each listed difference is gaf
        // minus kaf, e.g. 578's boxWidth is 26.457 less.
        const Row& k = RowNamed("mkaf" + g.name.substr(4));
        EXPECT_TRUE(Near(g.v[d.field] - k.v[d.field], d.gafLessKaf)) << "gaf " << d.gaf << " field " << d.field;
    }
}

TEST(Pen01MedialFirstRules, Ranges) {
    // The trailing numbers are the counts at the minimum and at the maximum: 318 rows at entryDx
    // 0, as counted in OneRuleGivesThePrecision, and the six kZero rows at exitY single(0.2).
    ExpectRanges({
        {"boxWidth", {kMedial}, BW, "124.724", {455}, "2324.409", {606}},
        {"boxHeight", {kMedial}, BH, "117.165", {444}, "1731.024", {605}},
        {"entryDx", {kMedial}, EDX, "-113.52", {625}, "0", {}, -1, 318},
        {"entryDy", {kMedial}, EDY, "-1594.15", {609}, "-25.2", {411}},
        {"exitX", {kMedial}, EX, "34.86", {724}, "1699.57", {706}},
        {"exitY", {kMedial}, EY, "single(0.2)", {}, "1239.59 + single(0.2)", {560}, 6},
    });
}

}  // namespace
