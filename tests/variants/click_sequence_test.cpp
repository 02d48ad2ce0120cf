// Clicks on pieces laid out by the shapers, as a user makes them: after every
// click each letter holds its key's metrics, and each mark keeps its place
// relative to its letter's box centre, so that a step and its reverse bring
// every dot back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"
#include "variants/letter_variants.h"

namespace variants {
namespace {

struct Click {
    bool stretch;
    int letter;
};

struct SequenceCase {
    const char* name;
    int penNumber;
    std::u16string text;
    std::vector<Click> clicks;
};

constexpr bool kShape = false;
constexpr bool kStretch = true;

const SequenceCase kSequences[] = {
    {"pen 01 beh seen alef: stretch the seen, step it, restore it", 0, u"\u0628\u0633\u0627",
     {{kStretch, 1}, {kShape, 1}, {kStretch, 1}}},
    {"pen 10 beh feh seen alef: stretch the seen, step the feh, step the seen twice", 9,
     u"\u0628\u0641\u0633\u0627", {{kStretch, 2}, {kShape, 1}, {kShape, 2}, {kShape, 2}}},
    {"pen 01 beh noon yeh: step the final yeh round", 0, u"\u0628\u0646\u06CC",
     {{kShape, 2}, {kShape, 2}, {kShape, 2}}},
    {"pen 10 beh noon yeh: step the final yeh round", 9, u"\u0628\u0646\u06CC",
     {{kShape, 2}, {kShape, 2}, {kShape, 2}}},
};

float CentreX(const Letters& l) { return l.m_metrics.boxWidth * 0.5f + l.m_x; }
float CentreY(const Letters& l) { return l.m_metrics.boxHeight * 0.5f + l.m_y; }

struct MarkPlace {
    float besideX;  // mark less centre
    float besideY;
};

std::vector<MarkPlace> MarkPlaces(const Word& piece) {
    std::vector<MarkPlace> places;
    for (const auto& l : piece.m_letters) places.push_back({l->m_markX - CentreX(*l), l->m_markY - CentreY(*l)});
    return places;
}

TEST(ClickSequences, LettersKeepTheirKeysMetricsAndMarksFollowTheirLetters) {
    for (const SequenceCase& c : kSequences) {
        WordList words;
        shaper::ShapeText(*shaper::FindPen(c.penNumber), {c.text, 1000.0f, 300.0f, 0.04f, shaper::WordGapAt(0.04f)},
                          words);
        ASSERT_EQ(words.size(), 1u) << c.name;
        Word& piece = *words[0];
        const LayoutSource source(GetGlyphMetrics);
        for (size_t k = 0; k < c.clicks.size(); ++k) {
            const Click click = c.clicks[k];
            const std::vector<MarkPlace> before = MarkPlaces(piece);
            const VariantOutcome outcome = click.stretch ? ToggleStretch(words, 0, click.letter, source)
                                                         : CycleLetterShape(words, 0, click.letter, source);
            ASSERT_EQ(outcome, VariantOutcome::Changed) << c.name << " click " << k;
            const std::vector<MarkPlace> after = MarkPlaces(piece);
            for (size_t i = 0; i < piece.m_letters.size(); ++i) {
                const Letters& l = *piece.m_letters[i];
                EXPECT_EQ(l.m_metrics, GetGlyphMetrics(l.m_glyphKey, l.m_scale)) << c.name << " click " << k << " letter " << i;
                // The clicked letter's own mark may follow a rule of its key.
                if (!l.m_hasMark || static_cast<int>(i) == click.letter) continue;
                EXPECT_NEAR(after[i].besideX, before[i].besideX, 1e-3f) << c.name << " click " << k << " letter " << i;
                EXPECT_NEAR(after[i].besideY, before[i].besideY, 1e-3f) << c.name << " click " << k << " letter " << i;
            }
        }
    }
}

struct PairCase {
    int penNumber;
    std::u16string text;
    float penX, baselineY, scale;
    int stretched;
};

// A stretch and its restore bring every letter and dot back, also just below
// the page's top edge at the largest letter size, where the dots of the
// beh and of the khah stand above and below box centres near y 0.
TEST(ClickSequences, AStretchAndItsRestoreBringEveryDotBack) {
    const PairCase cases[] = {
        {0, u"\u0628\u0633\u0627", 1000, 300, 0.04f, 1},
        {9, u"\u0628\u0633\u0627", 1000, 300, 0.04f, 1},
        {0, u"\u0628\u0633\u0627", 700, 7, 0.09f, 1},
        {0, u"\u0633\u062E\u0631", 500, 7, 0.09f, 1},
    };
    for (const PairCase& c : cases) {
        WordList words;
        shaper::ShapeText(*shaper::FindPen(c.penNumber), {c.text, c.penX, c.baselineY, c.scale,
                                                          shaper::WordGapAt(c.scale)}, words);
        std::vector<Letters> before;
        for (const auto& l : words[0]->m_letters) before.push_back(*l);
        const LayoutSource source(GetGlyphMetrics);
        ASSERT_EQ(ToggleStretch(words, 0, c.stretched, source), VariantOutcome::Changed);
        ASSERT_EQ(ToggleStretch(words, 0, c.stretched, source), VariantOutcome::Changed);
        for (size_t i = 0; i < before.size(); ++i) {
            const Letters& after = *words[0]->m_letters[i];
            ASSERT_EQ(after.m_glyphKey, before[i].m_glyphKey) << c.penNumber << " letter " << i;
            EXPECT_NEAR(after.m_x, before[i].m_x, 0.01f) << c.penNumber << " letter " << i;
            EXPECT_NEAR(after.m_y, before[i].m_y, 0.01f) << c.penNumber << " letter " << i;
            EXPECT_NEAR(after.m_markX, before[i].m_markX, 0.01f) << c.penNumber << " letter " << i;
            EXPECT_NEAR(after.m_markY, before[i].m_markY, 0.01f) << c.penNumber << " letter " << i;
        }
    }
}

// Typed at the largest letter size just below the page's top edge, the beh's
// dot lies above a box centre near y 0; the ratio would throw it far below
// the page, so it moves by the centre's shift instead.
TEST(ClickSequences, ADotNearThePagesTopStaysOnThePage) {
    WordList words;
    shaper::ShapeText(shaper::Pen01(), {u"\u0628\u0633\u0627", 700.0f, 7.0f, 0.09f, shaper::WordGapAt(0.09f)}, words);
    Letters& beh = *words[0]->m_letters[0];
    ASSERT_TRUE(beh.m_hasMark);
    const float centreBefore = CentreY(beh);
    const float markBefore = beh.m_markY;
    ASSERT_EQ(ToggleStretch(words, 0, 1, LayoutSource(GetGlyphMetrics)), VariantOutcome::Changed);
    EXPECT_GE(beh.m_markY, 0.0f);
    EXPECT_LE(beh.m_markY, 800.0f);
    EXPECT_EQ(beh.m_markY, markBefore + (CentreY(beh) - centreBefore));
}

}  // namespace
}  // namespace variants
