// Pen "10" letters through the dispatch: every key-level example as one table
// (a piece, the letter clicked, the piece's keys after each click), the
// placements of a final and an isolated step bit for bit, and what each click
// tells its caller.

#include <gtest/gtest.h>

#include <map>

#include "tests/variants/variant_cases.h"
#include "variants/letter_variants.h"
#include "variants/pen10_layout.h"

namespace variants {
namespace {

using variants_test::Click;
using variants_test::Delete;
using variants_test::KeyCase;
using variants_test::KeysOf;
using variants_test::LetterRow;
using variants_test::Lock;
using variants_test::NoMetrics;
using variants_test::OutcomeCase;

// Checks pen-10 letters through the shared entry points. MakePen10Words marks every letter with
// kPen10Number. Each KeyCase is clicked repeatedly on one word, outcome cases go through
// ExpectOutcome, and indices outside the list are tried on the pen-10 functions directly. The
// placement tests give metrics by key and compare the letter and mark positions with exact float
// equality, including the mark rules chosen per key.
constexpr int32_t kAlef = 0x0627, kAin = 0x0639, kYeh = 0x06CC, kKaf = 0x06A9, kSeen = 0x0633, kNoon = 0x0646,
                  kHeh = 0x0647, kTehMarbuta = 0x0629, kHamzaAlef = 0x0623, kReh = 0x0631, kTah = 0x0637,
                  kDal = 0x062F, kQaf = 0x0642, kFeh = 0x0641, kBeh = 0x0628, kLam = 0x0644;
// Position values for the letter rows; the placed-symbol outcome case passes 0 instead.
constexpr int32_t kI = 1, kM = 2, kF = 3, kIso = 4;

// Builds with the shared MakeWords and then sets the pen number on every letter of every piece, so
// neighbours are read as pen 10 too, not only the clicked letter.
WordList MakePen10Words(const std::vector<std::vector<LetterRow>>& pieces) {
    WordList words = variants_test::MakeWords(pieces);
    for (auto& piece : words)
        for (auto& letter : piece->m_letters) letter->m_penNumber = kPen10Number;
    return words;
}

// A ring's order is the table's: isolated alef 3009 goes to 3015, then 3011 up to 3014, then 3010,
// then 3016 to 3018, and back to 3009, ten clicks in all. When a final step enters a family, the
// letter before is mapped too: yeh 4306 becomes 3348 and takes beh 3371 to 3375. Lockstep cases
// move the letter before only when it is at the same place in its family as the seen.
const KeyCase kCases[] = {
    {"isolated alef ring in its own order", Click::Shape, {{kAlef, 3009, kIso}}, 0,
     {{3015}, {3011}, {3012}, {3013}, {3014}, {3010}, {3016}, {3017}, {3018}, {3009}}},
    {"final yeh into the long family maps the letter before", Click::Shape, {{kBeh, 3371, kM}, {kYeh, 3338, kF}}, 1,
     {{3371, 4306}, {3375, 3348}}},
    {"final yeh back to plain leaves a key of no map", Click::Shape, {{kBeh, 3365, kM}, {kYeh, 3347, kF}}, 1,
     {{3365, 3329}}},
    {"final yeh into the back family, then within it", Click::Shape, {{kBeh, 3376, kM}, {kYeh, 3350, kF}}, 1,
     {{3374, 3339}, {3374, 3340}}},
    {"final noon into the long family and back", Click::Shape, {{kBeh, 3351, kM}, {kNoon, 3282, kF}}, 1,
     {{3375, 3283}, {3375, 3284}, {3375, 3285}, {3375, 3286}, {3375, 3287}, {3375, 3288}, {3351, 3270}}},
    {"noon map takes 3434 to 3427", Click::Shape, {{kBeh, 3434, kM}, {kNoon, 3282, kF}}, 1,
     {{3427, 3283}}},
    {"final yeh of the first letter steps alone", Click::Shape, {{kYeh, 4306, kF}}, 0, {{3348}}},
    {"final heh rings stay apart", Click::Shape, {{kBeh, 3351, kM}, {kHeh, 3230, kF}}, 1, {{3351, 3226}}},
    {"final heh keh ring", Click::Shape, {{kBeh, 3351, kM}, {kHeh, 3233, kF}}, 1, {{3351, 3231}}},
    {"final teh marbuta has no ring", Click::Shape, {{kBeh, 3351, kM}, {kTehMarbuta, 3226, kF}}, 1, {{3351, 3226}}},
    {"isolated hamza alef has no ring", Click::Shape, {{kHamzaAlef, 3009, kIso}}, 0, {{3009}}},
    {"initial ring by key", Click::Shape, {{kHeh, 3910, kI}, {kAlef, 3191, kF}}, 0,
     {{3911, 3191}, {3912, 3191}, {3913, 3191}, {3910, 3191}}},
    {"initial ring whatever the character", Click::Shape, {{kLam, 3910, kI}, {kAlef, 3191, kF}}, 0, {{3911, 3191}}},
    {"initial pair that mixes families", Click::Shape, {{kBeh, 3845, kI}, {kYeh, 3339, kF}}, 0,
     {{3846, 3339}, {3845, 3339}}},
    {"medial pair ring", Click::Shape, {{kBeh, 3821, kI}, {kAin, 3351, kM}, {kAlef, 3191, kF}}, 1,
     {{3821, 3352, 3191}, {3821, 3351, 3191}}},
    {"medial ring written as a list", Click::Shape, {{kBeh, 3821, kI}, {kSeen, 3693, kM}, {kYeh, 3329, kF}}, 1,
     {{3821, 4326, 3329}, {3821, 3690, 3329}}},
    {"letter before a stretched seen steps in lockstep", Click::Shape,
     {{kAin, 3798, kI}, {kSeen, 4330, kM}, {kAlef, 3198, kF}}, 1,
     {{3799, 4331, 3198}, {3800, 4332, 3198}, {3801, 4333, 3198}, {3798, 4330, 3198}}},
    {"letter before out of step is left alone", Click::Shape,
     {{kAin, 3799, kI}, {kSeen, 4330, kM}, {kAlef, 3198, kF}}, 1, {{3799, 4331, 3198}, {3800, 4332, 3198}}},
    {"ain and alef stretch and restore", Click::Stretch, {{kAin, 3771, kI}, {kAlef, 3191, kF}}, 0,
     {{3784, 3198}, {3771, 3191}}},
    {"stretched ain before a stretched reh restores by column 4", Click::Stretch,
     {{kAin, 3784, kI, true, true}, {kReh, 3295, kF}}, 0, {{3807, 3289}}},
    {"stretched tah before a stretched reh restores by column 4", Click::Stretch,
     {{kTah, 4199, kI, true, true}, {kReh, 3295, kF}}, 0, {{4217, 3289}}},
    {"stretched medial tah before a stretched dal restores by column 2", Click::Stretch,
     {{kBeh, 3821, kI}, {kTah, 3741, kM, true, true}, {kDal, 3210, kF}}, 1, {{3821, 3747, 3207}}},
    {"stretched medial tah before a stretched reh restores by column 4", Click::Stretch,
     {{kBeh, 3821, kI}, {kTah, 3739, kM, true, true}, {kReh, 3295, kF}}, 1, {{3821, 3759, 3289}}},
    {"medial seen stretches with the letter before and restores", Click::Stretch,
     {{kAin, 3775, kI}, {kSeen, 3704, kM}, {kAlef, 3191, kF}}, 1, {{3798, 4330, 3198}, {3775, 3704, 3191}}},
    {"medial seen after a letter of no table C row", Click::Stretch,
     {{kAin, 3771, kI}, {kSeen, 3704, kM}, {kAlef, 3191, kF}}, 1, {{3771, 3704, 3191}}},
    {"table F restores 3751 to 3731", Click::Stretch,
     {{kTah, 3751, kI}, {kSeen, 4330, kM, true, true}, {kAlef, 3198, kF}}, 1, {{3731, 3704, 3191}}},
    {"qaf 3217 stretches to 3269 and returns as 3257", Click::Stretch, {{kAin, 3771, kI}, {kQaf, 3217, kF}}, 0,
     {{3784, 3269}, {3788, 3257}}},
    {"ordinary next key under a stretched letter, alef too", Click::Stretch,
     {{kAin, 3784, kI, true, true}, {kAlef, 3191, kF}}, 0, {{3784, 3191}}},
    {"clicked key of no table A row", Click::Stretch, {{kFeh, 3822, kI}, {kAlef, 3191, kF}}, 0, {{3822, 3191}}},
};

// Unlike the pen-01 table, these cases run in one loop, so the case name goes into each failure
// message; ClickOn gets the clicked index and the click kind for piece 0.
TEST(Pen10KeyRules, EveryExampleStepsAsWritten) {
    for (const KeyCase& c : kCases) {
        WordList words = MakePen10Words({c.piece});
        for (size_t i = 0; i < c.keysAfterEachClick.size(); ++i) {
            // The same word list is clicked again, so each click starts from the keys the last one
            // left.
            variants_test::ClickOn(words, c.clicked, c.click);
            EXPECT_EQ(KeysOf(*words[0]), c.keysAfterEachClick[i]) << c.name << ", click " << i + 1;
        }
    }
}

// Pen "10" writes neither the next letter's flag nor the letter before's
// shape alternates; only the clicked letter's stretched flag flips.
TEST(Pen10KeyRules, StretchFlipsOnlyTheClickedLettersFlag) {
    // The same medial-seen stretch as the table case: ain 3775 becomes 3798, seen 3704 becomes
    // 4330 and alef 3191 becomes 3198. The flags differ from pen 01: the next letter's variant
    // flag never rises, and the letter before keeps its shape alternates through both clicks.
    WordList words = MakePen10Words({{{kAin, 3775, kI}, {kSeen, 3704, kM}, {kAlef, 3191, kF}}});
    Letters& before = *words[0]->m_letters[0];
    Letters& seen = *words[0]->m_letters[1];
    Letters& next = *words[0]->m_letters[2];
    ToggleStretch(words, 0, 1, NoMetrics);
    EXPECT_TRUE(seen.m_stretched);
    EXPECT_FALSE(next.m_variantFlag);
    EXPECT_TRUE(before.m_hasShapeAlternates);
    ToggleStretch(words, 0, 1, NoMetrics);
    EXPECT_FALSE(seen.m_stretched || next.m_variantFlag);
    EXPECT_TRUE(before.m_hasShapeAlternates);
}

// A shape click on a letter that cannot step reports RedrawOnly, and a refused stretch reports
// Unchanged. The last row refuses a restore because the stretched seen is the first letter of its
// piece, with no letter before it.
const OutcomeCase kOutcomes[] = {
    {"final of no ring is placed again", Click::Shape, {{kBeh, 3351, kM}, {kTehMarbuta, 3226, kF}}, 1,
     VariantOutcome::Changed},
    {"isolated step", Click::Shape, {{kAlef, 3009, kIso}}, 0, VariantOutcome::Changed},
    {"deleted letter only redraws", Click::Shape, {{kAlef, 3009, kIso}}, 0, VariantOutcome::RedrawOnly, Delete},
    {"locked letter only redraws", Click::Shape, {{kAlef, 3009, kIso}}, 0, VariantOutcome::RedrawOnly, Lock},
    {"final without shape alternates only redraws", Click::Shape, {{kBeh, 3351, kM}, {kYeh, 3329, kF, false, true}}, 1,
     VariantOutcome::RedrawOnly},
    {"initial with only the stretched flag is stepped", Click::Shape,
     {{kAin, 3784, kI, false, true}, {kAlef, 3198, kF}}, 0, VariantOutcome::Changed},
    {"initial with only the stretch alternate only redraws", Click::Shape, {{kHeh, 3910, kI, false}, {kAlef, 3191, kF}},
     0, VariantOutcome::RedrawOnly},
    {"initial without a next letter only redraws", Click::Shape, {{kHeh, 3910, kI}}, 0, VariantOutcome::RedrawOnly},
    {"medial without a previous letter only redraws", Click::Shape, {{kAin, 3351, kM}, {kAlef, 3191, kF}}, 0,
     VariantOutcome::RedrawOnly},
    {"placed symbol only redraws", Click::Shape, {{kAlef, 3009, 0}}, 0, VariantOutcome::RedrawOnly},
    {"stretch accepted", Click::Stretch, {{kAin, 3771, kI}, {kAlef, 3191, kF}}, 0, VariantOutcome::Changed},
    {"stretch refused by the tables", Click::Stretch, {{kAin, 3771, kI}, {kAin, 3184, kF}}, 0,
     VariantOutcome::Unchanged},
    {"stretch of a final letter refused", Click::Stretch, {{kAin, 3771, kI}, {kAlef, 3191, kF}}, 1,
     VariantOutcome::Unchanged},
    {"stretch of a locked letter refused", Click::Stretch, {{kAin, 3771, kI}, {kAlef, 3191, kF}}, 0,
     VariantOutcome::Unchanged, Lock},
    {"stretch without a next letter refused", Click::Stretch, {{kAin, 3771, kI}}, 0, VariantOutcome::Unchanged},
    {"restore of a first stretched seen refused", Click::Stretch, {{kSeen, 4330, kM, true, true}, {kAlef, 3198, kF}}, 0,
     VariantOutcome::Unchanged},
};

// Changed means one snapshot and a redraw; the refusals change no key.
TEST(Pen10Outcomes, TellTheCallerWhatToDo) {
    // Each case gets its own word list, built with every letter on pen 10.
    for (const OutcomeCase& c : kOutcomes) variants_test::ExpectOutcome(c, MakePen10Words({c.piece}));
}

TEST(Pen10Outcomes, IndicesPastTheListChangeNothing) {
    WordList words = MakePen10Words({{{kAin, 3771, kI}, {kAlef, 3191, kF}}});
    // The same addresses as the pen-01 test, here passed straight to the pen-10 functions.
    const std::pair<int, int> addresses[] = {{7, 0}, {-1, 0}, {0, 2}, {0, -1}, {1, 0}};
    for (const auto& [piece, letter] : addresses) {
        EXPECT_EQ(CycleLetterShapePen10(words, piece, letter, NoMetrics), VariantOutcome::Unchanged);
        EXPECT_EQ(ToggleStretchPen10(words, piece, letter, NoMetrics), VariantOutcome::Unchanged);
    }
    EXPECT_EQ(KeysOf(*words[0]), (std::vector<int>{3771, 3191}));
}

// The same lookup as the layout tests: the scale is ignored and an unknown key gets default
// GlyphMetrics.
MetricsSource MetricsOf(std::map<int, GlyphMetrics> byKey) {
    return [byKey = std::move(byKey)](int key, float) {
        const auto found = byKey.find(key);
        return found == byKey.end() ? GlyphMetrics{} : found->second;
    };
}

// A final kaf keeps its box centre, and without a mark (key -1, no metrics)
// its mark is placed by the kaf rule: x in double precision, where double
// arithmetic throughout would give 510.5 for the box.
TEST(Pen10Placement, FinalKafKeepsItsCentreAndPlacesItsMark) {
    WordList words = MakePen10Words({{{kKaf, 3241, kF}}});
    Letters& kaf = *words[0]->m_letters[0];
    kaf.m_metrics = {30.1f, 40.3f, 0, 0, 0, 0};
    kaf.m_x = 512.3f;
    kaf.m_y = 200.7f;
    kaf.m_markKey = -1;
    // The kaf keeps its box centre: x = 512.3 + 30.1/2 − 33.7/2 and y = 200.7 + 40.3/2 − 41.9/2,
    // each worked in single precision. The mark key −1 gets zero metrics, and the mark x comes out
    // as 510.49997 + 0.84 × 33.7.
    EXPECT_EQ(CycleLetterShape(words, 0, 0, MetricsOf({{3242, {33.7f, 41.9f, 0, 0, 0, 0}}})),
              VariantOutcome::Changed);
    EXPECT_EQ(kaf.m_glyphKey, 3242);
    EXPECT_EQ(kaf.m_x, 510.4999694824219f);
    EXPECT_EQ(kaf.m_y, 199.89999389648438f);
    EXPECT_EQ(kaf.m_markX, 538.8079833984375f);
    EXPECT_EQ(kaf.m_markY, 197.7937469482422f);
}

// The final kaf's mark x: the box width times 0.84 in double precision, then
// rounded once; in single precision this box gives 571.85595703125.
TEST(Pen10Placement, FinalKafMarkIsAlongItsBoxInDoublePrecision) {
    // PlaceFinalMarkPen10 is called directly on the stored box, which is 70.9 wide: 512.3 + 0.84 ×
    // 70.9 = 571.856, rounded to float once.
    WordList words = MakePen10Words({{{kKaf, 3246, kF}}});
    Letters& kaf = *words[0]->m_letters[0];
    kaf.m_metrics = {70.9f, 40.0f, 0, 0, 0, 0};
    kaf.m_x = 512.3f;
    kaf.m_y = 200.0f;
    PlaceFinalMarkPen10(kaf, NoMetrics);
    EXPECT_EQ(kaf.m_markX, 571.85601806640625f);
}

// The earlier letters hang from the final letter's new exit point with their
// new glyphs' metrics.
TEST(Pen10Placement, FinalStepHangsTheEarlierLettersWithNewMetrics) {
    WordList words = MakePen10Words({{{kBeh, 3371, kM}, {kYeh, 4306, kF}}});
    Letters& before = *words[0]->m_letters[0];
    Letters& yeh = *words[0]->m_letters[1];
    yeh.m_metrics = {20, 10, 0, 0, 0, 0};
    yeh.m_x = 100;
    yeh.m_y = 50;
    // The yeh keeps its centre (110, 55), so x = 110 − 40/2 = 90 and y = 55 − 20/2 = 45. The beh,
    // now 3375, hangs from the yeh's new exit (93, 49) by its new entry (−2, −1), which puts it at
    // (91, 48).
    CycleLetterShape(words, 0, 1,
                     MetricsOf({{3348, {40, 20, 0, 0, 3, 4}}, {3375, {10, 10, -2, -1, 0, 0}}, {3371, {}}}));
    EXPECT_EQ(KeysOf(*words[0]), (std::vector<int>{3375, 3348}));
    EXPECT_EQ(yeh.m_x, 90.0f);
    EXPECT_EQ(yeh.m_y, 45.0f);
    // 10 is the width of 3375, so the letter before's stored metrics are replaced rather than kept
    // from 3371.
    EXPECT_EQ(before.m_metrics.boxWidth, 10.0f);
    EXPECT_EQ(before.m_x, 91.0f);
    EXPECT_EQ(before.m_y, 48.0f);
}

// One row of the mark-rule table: the character code and position of the single letter, its key
// before and after one shape click, and the expected mark position.
struct MarkCase {
    const char* name;
    int32_t code;
    int32_t position;
    int key;
    int newKey;
    float markX;
    float markY;
};

// Letter at (100, 200), its box 40 x 30 before and after; mark box 6 x 8. The
// centre's move leaves the mark where it was, at (120, 215), before the rules.
// A plain final noon's mark goes where typing puts it, 4.5 mark heights down.
const MarkCase kMarkCases[] = {
    {"final noon", kNoon, kF, 3288, 3270, 117.0f, 236.0f},
    {"final long noon", kNoon, kF, 3282, 3283, 114.0f, 184.0f},
    {"isolated kaf", kKaf, kIso, 3074, 3068, 140.0f, 200.0f - 8.0f * 1.2f},
    {"isolated narrow kaf", kKaf, kIso, 3071, 3072, 136.0f, 200.0f - 8.0f * 1.3f},
    {"isolated noon, mark below", kNoon, kIso, 3104, 3103, 117.0f, 200.0f + 8.0f * 4.2f},
    {"isolated noon, mark above", kNoon, kIso, 3102, 3105, 117.0f, 200.0f - 8.0f * 4.2f},
    {"isolated feh", kFeh, kIso, 3043, 3036, 128.0f, 200.0f - 8.0f * 3.2f},
    {"isolated alef keeps the centre's move", kAlef, kIso, 3009, 3015, 120.0f, 215.0f},
};

// Every case starts from the same letter box and mark, so the results differ only through each
// row's code, position and keys.
TEST(Pen10Placement, MarksOfSpecialKeysFollowTheirRules) {
    for (const MarkCase& c : kMarkCases) {
        WordList words = MakePen10Words({{{c.code, c.key, c.position}}});
        Letters& letter = *words[0]->m_letters[0];
        letter.m_metrics = {40, 30, 0, 0, 0, 0};
        letter.m_x = 100;
        letter.m_y = 200;
        letter.m_hasMark = true;
        letter.m_markKey = 4242;
        letter.m_markX = 120;
        letter.m_markY = 215;
        // Key 4242, the mark key set above, gets a 6 × 8 box and every other key gets 40 × 30, so
        // the letter's box and centre do not change with the new key.
        CycleLetterShape(words, 0, 0, [](int key, float) {
            return key == 4242 ? GlyphMetrics{6, 8, 0, 0, 0, 0} : GlyphMetrics{40, 30, 0, 0, 0, 0};
        });
        // The key is checked first, so a wrong step shows up apart from a wrong mark position.
        EXPECT_EQ(letter.m_glyphKey, c.newKey) << c.name;
        EXPECT_EQ(letter.m_markX, c.markX) << c.name;
        EXPECT_EQ(letter.m_markY, c.markY) << c.name;
    }
}

}  // namespace
}  // namespace variants
