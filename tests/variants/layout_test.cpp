// The re-layouts place a piece bit for bit as the single-precision formulas
// give, with injected metrics: the worked final, medial and isolated examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "tests/variants/piece_builder.h"
#include "variants/letter_variants.h"
#include "variants/pen10_layout.h"
#include "variants/piece_layout.h"

namespace variants {
namespace {

using variants_test::MakeWords;

constexpr int kNew = 2, kBefore = 3, kNext = 4;

// Metrics by key, whatever the scale.
MetricsSource MetricsOf(std::map<int, GlyphMetrics> byKey) {
    return [byKey = std::move(byKey)](int key, float) {
        const auto found = byKey.find(key);
        return found == byKey.end() ? GlyphMetrics{} : found->second;
    };
}

void Place(Letters& letter, GlyphMetrics metrics, float x, float y) {
    letter.m_metrics = metrics;
    letter.m_x = x;
    letter.m_y = y;
}

void Mark(Letters& letter, float x, float y) {
    letter.m_hasMark = true;
    letter.m_markX = x;
    letter.m_markY = y;
}

const GlyphMetrics kBeforeMetrics{80, 70, -1, -60, 79, 30};

TEST(PieceLayout, FinalLetterKeepsItsLeftEdgeAndJoinHeight) {
    WordList words = MakeWords({{{0, kBefore, 1}, {0, kNew, 3}}});
    Letters& before = *words[0]->m_letters[0];
    Letters& changed = *words[0]->m_letters[1];
    Place(before, kBeforeMetrics, 399.5f, 110);
    Mark(before, 430, 90);
    Place(changed, {100, 50, -100, -40, 0.5f, 10}, 400, 160);
    Mark(changed, 420, 150);
    RelayoutFinal(*words[0], 1, MetricsOf({{kNew, {120, 60, -120, -45, 2, 12}}, {kBefore, kBeforeMetrics}}));
    EXPECT_EQ(changed.m_x, 400.0f);
    EXPECT_EQ(changed.m_y, 155.0f);
    EXPECT_EQ(before.m_x, 401.0f);
    EXPECT_EQ(before.m_y, 107.0f);
    EXPECT_EQ(before.m_markX, 431.5f);  // centre (439.5, 145) → (441, 142)
    EXPECT_EQ(before.m_markY, 87.0f);
    EXPECT_EQ(changed.m_markX, 430.0f);  // centre (450, 185) → (460, 185)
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
    RelayoutMedial(*words[0], 1, MetricsOf({{kNew, {60, 30, -0.5f, -25, 59.5f, 10.1f}}, {kNext, nextMetrics}}));
    EXPECT_EQ(changed.m_x, 300.75f);
    EXPECT_EQ(changed.m_y, 162.5f);
    EXPECT_EQ(before.m_x, 359.25f);
    EXPECT_EQ(before.m_y, 112.60000610351562f);
    EXPECT_EQ(before.m_markX, 390.0f);  // centre (389.25, 148.5) → (399.25, 147.6)
    EXPECT_EQ(before.m_markY, 100 + (147.6000061f - 148.5f));
    EXPECT_EQ(next.m_x, 300.0f);
    EXPECT_EQ(next.m_y, 180.0f);
}

TEST(PieceLayout, IsolatedLetterKeepsItsCornerAndItsMarkFollowsItsCentre) {
    WordList words = MakeWords({{{0, kNew, 4}}});
    Letters& letter = *words[0]->m_letters[0];
    Place(letter, {50.3f, 40.7f, 0, 0, 0, 0}, 600.2f, 300.6f);
    Mark(letter, 620.4f, 290.1f);
    RelayoutIsolated(*words[0], 0, MetricsOf({{kNew, {55.1f, 38.9f, 0, 0, 0, 0}}}));
    EXPECT_EQ(letter.m_x, 600.2f);
    EXPECT_EQ(letter.m_y, 300.6f);
    EXPECT_EQ(letter.m_markX, 620.4f + (55.1f * 0.5f + 600.2f - (50.3f * 0.5f + 600.2f)));
    EXPECT_EQ(letter.m_markY, 290.1f + (38.9f * 0.5f + 300.6f - (40.7f * 0.5f + 300.6f)));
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
    EXPECT_EQ(changed.m_markX, 190.0f);  // centre (110, 110) → (190, 105)
    EXPECT_EQ(changed.m_markY, 85.0f);
}

float CentreX(const Letters& l) { return l.m_metrics.boxWidth * 0.5f + l.m_x; }
float CentreY(const Letters& l) { return l.m_metrics.boxHeight * 0.5f + l.m_y; }

// Each re-layout of letter 1 of a piece of three marked letters: which keys
// it changed before the re-layout (the letter's, and for a re-join the next
// letter's too).
struct RelayoutCase {
    const char* name;
    void (*relayout)(Word&, int, const LayoutSource&);
    bool nextChanges;
};

void RelayoutMedialOnly(Word& piece, int i, const LayoutSource& source) { RelayoutMedial(piece, i, source); }

const RelayoutCase kRelayouts[] = {
    {"final", RelayoutFinal, false},
    {"initial", RelayoutInitial, false},
    {"medial", RelayoutMedialOnly, false},
    {"isolated", RelayoutIsolated, false},
    {"final keeping its centre", RelayoutFinalKeepingCentre, false},
    {"medial re-join", RejoinPairMedial, true},
    {"initial re-join", RejoinPairInitial, true},
};

// Every re-layout moves each mark by its letter's centre shift: near the
// page's top left corner, where a ratio of the centres would throw the mark
// far off, in the page's middle, and past its left edge.
TEST(PieceLayout, EveryRelayoutMovesEachMarkByItsLettersCentreShift) {
    const GlyphMetrics oldChanged{8, 6, -8, -3, 0, 1}, newChanged{20, 14, -20, -9, 1, 2};
    const GlyphMetrics oldNext{10, 8, -10, -4, 0, 1}, newNext{16, 6, -16, -2, 0, 3};
    const GlyphMetrics beforeMetrics{6, 4, -6, -2, 0, 0};
    const float corners[][2] = {{-3, -2}, {700, 400}, {-60, 300}};
    for (const RelayoutCase& c : kRelayouts)
        for (const auto& corner : corners) {
            WordList words = MakeWords({{{0, kBefore, 1}, {0, kNew, 2}, {0, kNext, 3}}});
            Word& piece = *words[0];
            Place(*piece.m_letters[2], oldNext, corner[0] + 8, corner[1]);
            Place(*piece.m_letters[1], oldChanged, corner[0], corner[1] + 1);
            Place(*piece.m_letters[0], beforeMetrics, corner[0] - 6, corner[1] + 2);
            for (auto& letter : piece.m_letters) Mark(*letter, CentreX(*letter) + 2, CentreY(*letter) + 30);
            if (c.nextChanges) RememberMarkCentres(piece);  // the re-joins' caller takes the centres
            const float before = CentreY(*piece.m_letters[0]) + CentreY(*piece.m_letters[1]);
            c.relayout(piece, 1,
                       MetricsOf({{kBefore, beforeMetrics}, {kNew, newChanged}, {kNext, c.nextChanges ? newNext : oldNext}}));
            ASSERT_NE(CentreY(*piece.m_letters[0]) + CentreY(*piece.m_letters[1]), before) << c.name << ": nothing moved";
            for (size_t i = 0; i < piece.m_letters.size(); ++i) {
                const Letters& l = *piece.m_letters[i];
                EXPECT_NEAR(l.m_markX, CentreX(l) + 2, 1e-3f) << c.name << " at " << corner[0] << " letter " << i;
                EXPECT_NEAR(l.m_markY, CentreY(l) + 30, 1e-3f) << c.name << " at " << corner[0] << " letter " << i;
            }
        }
}

TEST(PieceLayout, ChainMovesDeletedAndLockedLettersAndStopsBelowZero) {
    WordList words = MakeWords({{{0, kBefore, 1}, {0, kBefore, 2}}});
    Letters& first = *words[0]->m_letters[0];
    first.m_deleted = true;
    first.m_locked = true;
    Place(first, kBeforeMetrics, 100000, 100000);
    ChainEarlierLetters(*words[0], 0, 10, 20, false, MetricsOf({}));
    EXPECT_EQ(first.m_x, 9.0f);
    EXPECT_EQ(first.m_y, -40.0f);
    ChainEarlierLetters(*words[0], -1, 0, 0, true, MetricsOf({}));
    EXPECT_EQ(first.m_x, 9.0f);
}

TEST(StretchedJoin, TheNextLettersMarkMovesWithItAfterAnInitialLetter) {
    WordList words = MakeWords({{{0x0639, 1128, 1}, {0x0627, 116, 3}}});
    Letters& next = *words[0]->m_letters[1];
    Place(next, {20, 20, -20, -10, 0, 0}, 100, 100);  // joined at (120, 110), centre (110, 110)
    Mark(next, 110, 90);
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
    ToggleStretchPen01(words, 0, 1, MetricsOf({{1173, {40, 20, 0, 0, 0, 0}}}));
    ASSERT_EQ(before.m_glyphKey, 1173);
    EXPECT_EQ(before.m_x, 200.0f);
    EXPECT_EQ(before.m_markX, 220.0f);  // centre 210 → 220
}

}  // namespace
}  // namespace variants
