// Every key-level example of the alternate rings, the stretched joins and the
// mark rings, as one table: a piece, the letter clicked, and the piece's keys
// after each click. Metrics play no part here.

#include <gtest/gtest.h>

#include "tests/variants/variant_cases.h"
#include "variants/letter_variants.h"
#include "variants/mark_rings.h"

namespace variants {
namespace {

using variants_test::Click;
using variants_test::KeyCase;
using variants_test::KeysOf;
using variants_test::LetterRow;
using variants_test::MakeWords;
using variants_test::NoMetrics;

// Drives the pen-01 shape and stretch clicks over one table of pieces and checks the glyph keys of
// the whole piece after each successive click, so a ring is walked step by step rather than
// checked once. Each KeyCase holds a name, the kind of click, the piece's letter rows, the index
// of the clicked letter and one expected key list per click. The parameterised test repeats the
// click on one word list, so each step starts from the keys the previous step left. Two further
// tests check the flags the steps write, and a third walks the mark-key rings on bare keys with no
// piece at all. Metrics are always NoMetrics, so only keys and flags are compared.
constexpr int32_t kBeh = 0x0628, kAlef = 0x0627, kAin = 0x0639, kYeh = 0x06CC, kGaf = 0x06AF, kKaf = 0x06A9,
                  kLam = 0x0644, kHeh = 0x0647, kSeen = 0x0633, kMeem = 0x0645, kDal = 0x062F, kFeh = 0x0641,
                  kTah = 0x0637, kQaf = 0x0642, kNoon = 0x0646;
// Values for the third field of each letter row, paired with the positions the case names give;
// the isolated beh case passes 4 directly.
constexpr int32_t kI = 1, kM = 2, kF = 3;

// Each row gives the name, the click kind, the letter rows as {code, key, position, optional
// flags}, the clicked index, then the piece's keys after click 1, 2 and so on. A ring case lists
// enough clicks to wrap back to its start: final alef 116 steps 117, 118, 119, 120 and then 116
// again, with the letter before held at 1183. Each refusal lists one click whose keys equal the
// input keys.
const KeyCase kCases[] = {
    {"final alef ring 116-120", Click::Shape, {{kBeh, 1183, kI}, {kAlef, 116, kF}}, 1,
     {{1183, 117}, {1183, 118}, {1183, 119}, {1183, 120}, {1183, 116}}},
    {"alef 121 takes 123 and makes the letter before 1296", Click::Shape, {{kLam, 1465, kI}, {kAlef, 121, kF}}, 1,
     {{1296, 123}, {1296, 124}}},
    {"alef after sh1_alef: 122 121 123 124 125 126 122", Click::Shape, {{kHeh, 1296, kI}, {kAlef, 122, kF}}, 1,
     {{1348, 121}, {1296, 123}, {1296, 124}, {1296, 125}, {1296, 126}, {1296, 122}, {1348, 121}}},
    {"yeh 312 after 1143 goes long and back", Click::Shape, {{kAin, 1143, kI}, {kYeh, 312, kF}}, 1,
     {{1179, 316}, {1179, 317}, {1179, 318}, {1143, 313}}},
    {"yeh 318 after 1293 goes to 310", Click::Shape, {{kGaf, 1293, kI}, {kYeh, 318, kF}}, 1, {{1272, 310}}},
    {"kaj after a first beh returns to its _be form", Click::Shape,
     {{kBeh, 1187, kI}, {kKaf, 747, kM}, {kAin, 112, kF}}, 1, {{1206, 806, 112}, {1187, 746, 112}}},
    {"kaj after a first lam returns to its _he form", Click::Shape,
     {{kLam, 1465, kI}, {kKaf, 747, kM}, {kAin, 112, kF}}, 1, {{1480, 806, 112}, {1465, 747, 112}}},
    {"stretched seen takes the letter before along", Click::Shape,
     {{kBeh, 1183, kI}, {kBeh, 383, kM}, {kSeen, 1044, kM}, {kAlef, 116, kF}}, 2,
     {{1183, 384, 1045, 116}, {1183, 385, 1046, 116}}},
    {"stretched seen leaves a letter at another variant", Click::Shape,
     {{kBeh, 1183, kI}, {kBeh, 384, kM}, {kSeen, 1044, kM}, {kAlef, 116, kF}}, 2, {{1183, 384, 1045, 116}}},
    {"initial heh three forms", Click::Shape, {{kHeh, 1321, kI}, {kAin, 112, kF}}, 0, {{1347, 112}, {1295, 112}}},
    {"initial heh two forms", Click::Shape, {{kHeh, 1296, kI}, {kAlef, 122, kF}}, 0, {{1322, 122}, {1296, 122}}},
    {"medial heh three forms map the letter before by HF and HR", Click::Shape,
     {{kBeh, 1183, kI}, {kAin, 371, kM}, {kHeh, 641, kM}, {kAin, 112, kF}}, 2,
     {{1183, 375, 667, 112}, {1183, 375, 693, 112}, {1183, 371, 641, 112}}},
    {"medial feh 513 wraps to 508", Click::Shape, {{kBeh, 1183, kI}, {kFeh, 513, kM}, {kAin, 112, kF}}, 1,
     {{1183, 508, 112}}},
    {"a medial key of no ring stays", Click::Shape,
     {{kBeh, 1183, kI}, {kFeh, 518, kM}, {kHeh, 211, kF}}, 1, {{1183, 518, 211}}},
    {"isolated beh arrow ring ends at 11", Click::Shape, {{kBeh, 19, 4}}, 0, {{11}, {10}}},
    {"final alef at index 0 steps without a letter before", Click::Shape, {{kAlef, 121, kF}}, 0, {{123}}},

    {"ain 1128 before alef 116: stretch, then restore to 122", Click::Stretch, {{kAin, 1128, kI}, {kAlef, 116, kF}}, 0,
     {{1151, 129}, {1128, 122}}},
    {"initial meem restores an alef to 116", Click::Stretch, {{kMeem, 1504, kI}, {kAlef, 116, kF}}, 0,
     {{1744, 129}, {1504, 116}}},
    {"initial meem before dal 149: column 13", Click::Stretch, {{kMeem, 1750, kI}, {kDal, 149, kF}}, 0,
     {{1744, 156}, {1750, 149}}},
    {"medial seen takes the letter before into its family", Click::Stretch,
     {{kAin, 1157, kI}, {kSeen, 1019, kM}, {kAlef, 116, kF}}, 1, {{1173, 1044, 129}, {1157, 1019, 122}}},
    {"637 restores to 587 with column 11", Click::Stretch,
     {{kBeh, 1183, kI}, {kBeh, 355, kM, true, true}, {kGaf, 637, kM}, {kAlef, 116, kF}}, 1,
     {{1183, 323, 587, 116}}},
    {"the sixth member restores like the first", Click::Stretch, {{kAin, 1156, kI, true, true}, {kAlef, 129, kF}}, 0,
     {{1128, 122}}},
    {"442 stretches to 479 and comes back as 453", Click::Stretch,
     {{kAin, 1157, kI}, {kBeh, 442, kM}, {kAlef, 116, kF}}, 0, {{1151, 479, 116}, {1131, 453, 116}}},
    {"913 restores to 867", Click::Stretch, {{kAin, 1151, kI, true, true}, {kLam, 913, kM}, {kAlef, 116, kF}}, 0,
     {{1128, 867, 116}}},
    {"917 restores to 880", Click::Stretch, {{kAin, 1151, kI, true, true}, {kLam, 917, kM}, {kAlef, 116, kF}}, 0,
     {{1128, 880, 116}}},
    {"row 1738 restores before a final seen", Click::Stretch, {{kBeh, 1738, kI, true, true}, {kSeen, 288, kF}}, 0,
     {{1218, 287}}},
    {"refused: row 1738 has no column 1", Click::Stretch, {{kBeh, 1738, kI, true, true}, {kAlef, 129, kF}}, 0,
     {{1738, 129}}},
    {"column 3 holds the tall-tooth beh after a tah", Click::Stretch,
     {{kTah, 1623, kI}, {kBeh, 402, kM}, {kAlef, 116, kF}}, 0, {{1617, 470, 116}, {1607, 402, 116}}},
    {"refused: the next key has no stretched form", Click::Stretch, {{kAin, 1128, kI}, {kAin, 112, kF}}, 0,
     {{1128, 112}}},
    {"refused: a stretched seen before a stretched final seen", Click::Stretch,
     {{kAin, 1173, kI}, {kSeen, 1044, kM, true, true}, {kSeen, 288, kF}}, 1, {{1173, 1044, 288}}},
    {"refused: a stretched qaf after an ain", Click::Stretch, {{kAin, 1151, kI, true, true}, {kQaf, 200, kF}}, 0,
     {{1151, 200}}},
    {"refused: an alef already at 122", Click::Stretch, {{kAin, 1151, kI, true, true}, {kAlef, 122, kF}}, 0,
     {{1151, 122}}},
    {"refused: a stretched key without the stretched flag", Click::Stretch, {{kAin, 1151, kI}, {kNoon, 268, kF}}, 0,
     {{1151, 268}}},
};

// Empty fixture; each case from kCases arrives through GetParam.
class KeyRules : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRules, PieceKeysAfterEachClick) {
    const KeyCase& c = GetParam();
    // One word holding the single piece; word index 0 below addresses it, and c.clicked picks the
    // letter inside it.
    WordList words = MakeWords({c.piece});
    // Clicks exactly as many times as there are expected key lists, so a one-entry list, as in
    // every refusal, checks a single click.
    for (size_t click = 0; click < c.keysAfterEachClick.size(); ++click) {
        // The same index is clicked every time, so the key one click leaves is the input to the
        // next.
        if (c.click == Click::Shape)
            CycleLetterShapePen01(words, 0, c.clicked, NoMetrics);
        else
            ToggleStretchPen01(words, 0, c.clicked, NoMetrics);
        // Compares every key of the piece, so a change to a neighbour is caught along with the
        // clicked letter: alef 121 moves the letter before to 1296, and a stretch rewrites the
        // next letter. Clicks are numbered from 1 in the message.
        EXPECT_EQ(KeysOf(*words[0]), c.keysAfterEachClick[click]) << "after click " << click + 1;
    }
}

// Test names come from each case's name with every character that is not a letter or digit turned
// into '_', because gtest parameter names may hold only alphanumerics and underscores and must be
// unique.
INSTANTIATE_TEST_SUITE_P(Pen01, KeyRules, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // The cast to unsigned char comes before isalnum, since passing it a negative char value is
    // undefined.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Flags that the steps write, on the clicked letter (L), the next (N) and the one before (B).
TEST(KeyRuleFlags, StepsWriteTheStatedFlags) {
    // Clicking the alef at index 1 rewrites the lam at index 0, as the alef 121 case shows by
    // moving it to 1296. That letter's stretch-alternate flag is cleared first, so only the step
    // can turn it back on.
    WordList alef = MakeWords({{{kLam, 1465, kI, false}, {kAlef, 121, kF}}});
    alef[0]->m_letters[0]->m_hasStretchAlternate = false;
    CycleLetterShapePen01(alef, 0, 1, NoMetrics);
    EXPECT_TRUE(alef[0]->m_letters[0]->m_hasShapeAlternates && alef[0]->m_letters[0]->m_hasStretchAlternate);

    // The same kind of alef click after heh 1296 (the 122 ring moves the heh to 1348); here the
    // step clears both flags of the letter before.
    WordList heh = MakeWords({{{kHeh, 1296, kI}, {kAlef, 122, kF}}});
    CycleLetterShapePen01(heh, 0, 1, NoMetrics);
    EXPECT_FALSE(heh[0]->m_letters[0]->m_hasShapeAlternates || heh[0]->m_letters[0]->m_hasStretchAlternate);

    // Two clicks on initial heh 1321 walk 1347 and then 1295, as in the three-forms case; the
    // first step clears the separate-mark flag and the second sets it again.
    WordList initialHeh = MakeWords({{{kHeh, 1321, kI, true, false, true}, {kAin, 112, kF}}});
    CycleLetterShapePen01(initialHeh, 0, 0, NoMetrics);
    EXPECT_FALSE(initialHeh[0]->m_letters[0]->m_noSeparateMark);
    CycleLetterShapePen01(initialHeh, 0, 0, NoMetrics);
    EXPECT_TRUE(initialHeh[0]->m_letters[0]->m_noSeparateMark);

    // A step of the final noon at index 1 clears that noon's own separate-mark flag.
    WordList noon = MakeWords({{{kBeh, 1183, kI}, {kNoon, 264, kF, true, false, true}}});
    CycleLetterShapePen01(noon, 0, 1, NoMetrics);
    EXPECT_FALSE(noon[0]->m_letters[1]->m_noSeparateMark);

    // Clicking the kaf after heh 1363 moves the kaf to 777 and the heh to 1296, and the heh gets
    // the separate-mark flag.
    WordList kaj = MakeWords({{{kHeh, 1363, kI}, {kKaf, 814, kM}, {kAin, 112, kF}}});
    CycleLetterShapePen01(kaj, 0, 1, NoMetrics);
    EXPECT_EQ(KeysOf(*kaj[0]), (std::vector<int>{1296, 777, 112}));
    EXPECT_TRUE(kaj[0]->m_letters[0]->m_noSeparateMark);

    // Here the letter before the yeh is 423 rather than 1143; the yeh step sets it to 468 and
    // clears its shape-alternates flag.
    WordList yeh = MakeWords({{{kBeh, 423, kM}, {kYeh, 312, kF}}});
    CycleLetterShapePen01(yeh, 0, 1, NoMetrics);
    EXPECT_EQ(yeh[0]->m_letters[0]->m_glyphKey, 468);
    EXPECT_FALSE(yeh[0]->m_letters[0]->m_hasShapeAlternates);
}

// The seen at index 1 stretches as in the medial-seen case, which also moves ain 1157 to 1173. The
// seen's stretched flag and the next letter's variant flag rise on the first click and fall
// together on the second, while the letter before has no shape alternates after either click.
TEST(KeyRuleFlags, StretchFlagsTheNextLetterAndClearsTheLetterBeforeASeen) {
    WordList words = MakeWords({{{kAin, 1157, kI}, {kSeen, 1019, kM}, {kAlef, 116, kF}}});
    // References into the word, so each check reads the state the last toggle left.
    Letters& before = *words[0]->m_letters[0];
    Letters& seen = *words[0]->m_letters[1];
    Letters& next = *words[0]->m_letters[2];
    ToggleStretchPen01(words, 0, 1, NoMetrics);
    EXPECT_TRUE(seen.m_stretched && next.m_variantFlag);
    EXPECT_FALSE(before.m_hasShapeAlternates);
    ToggleStretchPen01(words, 0, 1, NoMetrics);
    EXPECT_FALSE(seen.m_stretched || next.m_variantFlag);
    EXPECT_FALSE(before.m_hasShapeAlternates);
}

// NextMarkKey takes a bare key, and each walk feeds the returned key back in. Ring order is the
// table's rather than numeric: 4242 goes to 4244, then 4243. Key 1724 goes to 1720, while 1719 and
// 4271, which sit in no ring, come back unchanged.
TEST(MarkRings, StepAlongTheirRingsAndKeepKeysOfNoRing) {
    struct Walk {
        int start;
        std::vector<int> keys;
    };
    // The 4242 ring holds six keys; its walk lists eight, so it must wrap and carry on along the
    // same path.
    const Walk walks[] = {
        {4242, {4244, 4243, 4245, 4246, 4247, 4242, 4244, 4243}},
        {1680, {1681, 1682, 1683, 1684, 1685, 1686, 1687, 1688, 1689, 1690, 1691, 1680}},
        {1724, {1720}},
        {1719, {1719}},
        {4271, {4271}},
    };
    for (const Walk& walk : walks) {
        int key = walk.start;
        std::vector<int> seen;
        // Assigning inside push_back records each result and makes it the input of the next call.
        for (size_t i = 0; i < walk.keys.size(); ++i) seen.push_back(key = NextMarkKey(key));
        EXPECT_EQ(seen, walk.keys) << "from " << walk.start;
    }
}

}  // namespace
}  // namespace variants
