// The re-layouts place a piece bit for bit as the single-precision formulas
// give, with injected metrics: the worked final, medial and isolated examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "tests/variants/piece_builder.h"
#include "variants/letter_variants.h"
#include "variants/piece_layout.h"

namespace variants {
namespace {

using variants_test::MakeWords;

// Checks the re-layout routines that place a piece after a glyph change, with metrics supplied by
// key through a lambda. Positions are compared with exact float equality, so any change in the
// order or precision of the arithmetic fails. Each test builds a word with MakeWords, places its
// letters and marks by hand, and calls one of RelayoutFinal, RelayoutMedial, RelayoutIsolated,
// RelayoutInitial, MovedMark, ChainEarlierLetters or the pen-01 stretch, then reads the positions
// back. kNew, kBefore and kNext serve as glyph keys the metrics maps look up; the letter rows give
// 0 as the character code.
constexpr int kNew = 2, kBefore = 3, kNext = 4;

// Metrics by key, whatever the scale.
MetricsSource MetricsOf(std::map<int, GlyphMetrics> byKey) {
    // The scale argument is ignored; a key missing from the map yields default-constructed
    // GlyphMetrics.
    return [byKey = std::move(byKey)](int key, float) {
        const auto found = byKey.find(key);
        return found == byKey.end() ? GlyphMetrics{} : found->second;
    };
}

// Sets a letter's stored metrics and box corner; the box centre the relayouts use is the corner
// plus half the box, e.g. 100 + 20/2 = 110.
void Place(Letters& letter, GlyphMetrics metrics, float x, float y) {
    letter.m_metrics = metrics;
    letter.m_x = x;
    letter.m_y = y;
}

// Gives the letter a mark at an absolute page position; the relayouts move a mark by how far the
// letter's box centre moves.
void Mark(Letters& letter, float x, float y) {
    letter.m_hasMark = true;
    letter.m_markX = x;
    letter.m_markY = y;
}

// Field order as the initial-letter test traces it: box size, then entry offset x and y, then exit
// offset x and y.
const GlyphMetrics kBeforeMetrics{80, 70, -1, -60, 79, 30};

TEST(PieceLayout, FinalLetterKeepsItsLeftEdgeAndJoinHeight) {
    WordList words = MakeWords({{{0, kBefore, 1}, {0, kNew, 3}}});
    Letters& before = *words[0]->m_letters[0];
    Letters& changed = *words[0]->m_letters[1];
    Place(before, kBeforeMetrics, 399.5f, 110);
    Mark(before, 430, 90);
    Place(changed, {100, 50, -100, -40, 0.5f, 10}, 400, 160);
    Mark(changed, 420, 150);
    // The changed letter keeps x 400 and its vertical centre, 160 + 50/2 = 155 + 60/2 = 185. The
    // letter before hangs from the new exit by its own entry: x 400 + 2 − 1 = 401 and y 155 + 12 −
    // 60 = 107.
    RelayoutFinal(*words[0], 1, MetricsOf({{kNew, {120, 60, -120, -45, 2, 12}}, {kBefore, kBeforeMetrics}}));
    EXPECT_EQ(changed.m_x, 400.0f);
    EXPECT_EQ(changed.m_y, 155.0f);
    EXPECT_EQ(before.m_x, 401.0f);
    EXPECT_EQ(before.m_y, 107.0f);
    // Marks scale by the ratio of new to old box centre: x is 430 × (401 + 40) ÷ (399.5 + 40) and
    // y is 90 × (107 + 35) ÷ (110 + 35), each rounded to float.
    EXPECT_EQ(before.m_markX, 431.46759033203125f);
    EXPECT_EQ(before.m_markY, 88.13793182373047f);
    EXPECT_EQ(changed.m_markX, 429.3333435058594f);
    EXPECT_EQ(changed.m_markY, 150.0f);
}

TEST(PieceLayout, MedialLetterHangsFromTheNextLetterAndTheEarlierFollow) {
    WordList words = MakeWords({{{0, kBefore, 1}, {0, kNew, 2}, {0, kNext, 3}}});
    Letters& before = *words[0]->m_letters[0];
    Letters& changed = *words[0]->m_letters[1];
    Letters& next = *words[0]->m_letters[2];
    const GlyphMetrics nextMetrics{90, 40, -90, -20, 1.25f, 7.5f};
    Place(next, nextMetrics, 300, 180);
    Place(changed, {10, 10, 0, 0, 0, 0}, 0, 0);
    Place(before, kBeforeMetrics, 349.25f, 113.5f);
    Mark(before, 380, 100);
    // The changed letter hangs from the next letter's exit by its entry: x 300 + 1.25 − 0.5 =
    // 300.75 and y 180 + 7.5 − 25 = 162.5. The letter before hangs from the changed letter's new
    // exit: x 300.75 + 59.5 − 1 = 359.25 and y 162.5 + 10.1 − 60, which is 112.6 in single
    // precision.
    RelayoutMedial(*words[0], 1, MetricsOf({{kNew, {60, 30, -0.5f, -25, 59.5f, 10.1f}}, {kNext, nextMetrics}}));
    EXPECT_EQ(changed.m_x, 300.75f);
    EXPECT_EQ(changed.m_y, 162.5f);
    EXPECT_EQ(before.m_x, 359.25f);
    EXPECT_EQ(before.m_y, 112.60000610351562f);
    EXPECT_EQ(before.m_markX, 389.7623596191406f);
    EXPECT_EQ(before.m_markY, 99.3939437866211f);
    // The next letter is the anchor and does not move.
    EXPECT_EQ(next.m_x, 300.0f);
    EXPECT_EQ(next.m_y, 180.0f);
}

TEST(PieceLayout, IsolatedLetterKeepsItsCornerAndScalesItsMark) {
    WordList words = MakeWords({{{0, kNew, 4}}});
    Letters& letter = *words[0]->m_letters[0];
    Place(letter, {50.3f, 40.7f, 0, 0, 0, 0}, 600.2f, 300.6f);
    Mark(letter, 620.4f, 290.1f);
    // The corner stays at (600.2, 300.6). The mark x becomes 620.4 × (600.2 + 55.1/2) ÷ (600.2 +
    // 50.3/2), and y is worked the same way with the heights.
    RelayoutIsolated(*words[0], 0, MetricsOf({{kNew, {55.1f, 38.9f, 0, 0, 0, 0}}}));
    EXPECT_EQ(letter.m_x, 600.2f);
    EXPECT_EQ(letter.m_y, 300.6f);
    EXPECT_EQ(letter.m_markX, 622.781005859375f);
    EXPECT_EQ(letter.m_markY, 289.2865295410156f);
}

TEST(PieceLayout, InitialLetterTakesItsMarkAlong) {
    WordList words = MakeWords({{{0, kNew, 1}, {0, kNext, 3}}});
    Letters& changed = *words[0]->m_letters[0];
    Letters& next = *words[0]->m_letters[1];
    Place(changed, {20, 20, -20, -10, 0, 0}, 100, 100);  // centre (110, 110)
    Mark(changed, 110, 90);
    Place(next, {40, 40, -40, -20, 0, 5}, 200, 100);
    RelayoutInitial(*words[0], 0, MetricsOf({{kNew, {20, 20, -20, -10, 0, 0}}, {kNext, {40, 40, -40, -20, 0, 5}}}));
    EXPECT_EQ(changed.m_x, 180.0f);  // next exit (200, 105) plus entry (-20, -10)
    EXPECT_EQ(changed.m_y, 95.0f);
    EXPECT_EQ(changed.m_markX, 190.0f);  // 190 × 110 ÷ 110
    EXPECT_EQ(changed.m_markY, 90 * 105.0f / 110);
}

// Each case gives the mark, the new centre, the old centre, the page size and the expected result.
// The ratio mark × new ÷ old holds when it is finite and lies within 0 to the page size, the edge
// included. Otherwise the mark shifts by new − old: 45 × 11 ÷ 0.5 = 990 exceeds 800, so the result
// is 45 + 10.5 = 55.5.
TEST(PieceLayout, MarkRatioFallsBackToTheShiftWhereItLeavesThePage) {
    struct Case {
        float mark, newCentre, oldCentre, page, moved;
    };
    const Case cases[] = {
        {440, 410, 400, 1400, 451},          // the ratio: 440 × 410 ÷ 400
        {800, 10, 10, 800, 800},             // on the page's edge
        {5, 10, 0, 800, 15},                 // old centre at 0: not finite
        {5, 3, 0.000001f, 800, 7.999999f},   // a ratio far past any page
        {-5, 10, -0.0f, 800, 5},
        {45, 11, 0.5f, 800, 55.5f},          // a dot near the top: past the page's bottom by the ratio
        {45, -1, 0.5f, 800, 43.5f},          // above the page by the ratio
        {45, 11, 0.5f, 1e6f, 990},           // on a page that tall the ratio holds
    };
    // EXPECT_FLOAT_EQ allows a few ulps, unlike the exact checks in the other tests.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MovedMark(c.mark, c.newCentre, c.oldCentre, c.page), c.moved) << c.mark << " " << c.oldCentre;
}

TEST(PieceLayout, ChainMovesDeletedAndLockedLettersAndStopsBelowZero) {
    WordList words = MakeWords({{{0, kBefore, 1}, {0, kBefore, 2}}});
    Letters& first = *words[0]->m_letters[0];
    first.m_deleted = true;
    first.m_locked = true;
    Place(first, kBeforeMetrics, 100000, 100000);
    // Deleted and locked letters are still chained: the letter lands at the point (10, 20) plus
    // its stored entry (−1, −60), even though the empty map gives zero metrics.
    ChainEarlierLetters(*words[0], 0, 10, 20, false, MetricsOf({}));
    EXPECT_EQ(first.m_x, 9.0f);
    EXPECT_EQ(first.m_y, -40.0f);
    // An index of −1 names no earlier letter, so the letter keeps its position.
    ChainEarlierLetters(*words[0], -1, 0, 0, true, MetricsOf({}));
    EXPECT_EQ(first.m_x, 9.0f);
}

TEST(StretchedJoin, TheNextLettersMarkMovesWithItAfterAnInitialLetter) {
    WordList words = MakeWords({{{0x0639, 1128, 1}, {0x0627, 116, 3}}});
    Letters& next = *words[0]->m_letters[1];
    Place(next, {20, 20, -20, -10, 0, 0}, 100, 100);  // joined at (120, 110), centre (110, 110)
    Mark(next, 110, 90);
    // Only 129 has metrics here, so the stretched ain reads zeros. The alef keeps the join (120,
    // 110) and takes its new entry −30, so its x becomes 120 − 30 = 90.
    ToggleStretchPen01(words, 0, 0, MetricsOf({{129, {30, 20, -30, -10, 0, 0}}}));
    EXPECT_EQ(next.m_x, 90.0f);
    EXPECT_EQ(next.m_markX, 105.0f);  // centre 110 → 105
    EXPECT_EQ(next.m_markY, 90.0f);
}

TEST(StretchedJoin, TheLetterBeforeAMedialSeenKeepsItsOldCentreForItsMark) {
    WordList words = MakeWords({{{0x0639, 1157, 1}, {0x0633, 1019, 2}, {0x0627, 116, 3}}});
    for (auto& letter : words[0]->m_letters) Place(*letter, {}, 200, 100);
    Letters& before = *words[0]->m_letters[0];
    Place(before, {20, 20, 0, 0, 0, 0}, 200, 100);  // centre 210
    Mark(before, 210, 90);
    // The seen stretch swaps the letter before to 1173, which is 40 wide in the map. Its mark
    // moves from the old 20-wide centre 210 to 220, so the old centre must come from the metrics
    // stored before the swap.
    ToggleStretchPen01(words, 0, 1, MetricsOf({{1173, {40, 20, 0, 0, 0, 0}}}));
    // ASSERT ends the test if the swap did not happen, since the placement checks would mean
    // nothing without it.
    ASSERT_EQ(before.m_glyphKey, 1173);
    EXPECT_EQ(before.m_x, 200.0f);
    EXPECT_EQ(before.m_markX, 220.0f);  // centre 210 → 220
}

}  // namespace
}  // namespace variants
