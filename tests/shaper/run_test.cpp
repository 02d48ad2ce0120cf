#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"
#include "shaper/segmentation.h"
#include "shaper/shape_text_pen01.h"
#include "shaper/shape_text_pen10.h"

using namespace shaper;

namespace {

// A run from a new view's pen position and baseline at `scale`.
ShapingInput Input(std::u16string text, float penX = 500.0f, float scale = 0.04f) {
    return {std::move(text), penX, 200.0f, scale, WordGapAt(scale)};
}

TEST(ShapingRun, ASecondTextContinuesWhereTheFirstEnded) {
    WordList words;
    const ShapingResult first = ShapeTextPen01(Input(u"\u0639 \u0639"), words);
    const ShapingResult second = ShapeTextPen01(Input(u"\u0639", first.penX), words);
    ASSERT_EQ(words.size(), 3u);
    const Letters& third = *words[2]->m_letters[0];
    EXPECT_EQ(third.m_wordIndex, 2);
    EXPECT_EQ(third.m_indexInWord, 0);
    // The same letter alone, started at the first text's end.
    WordList alone;
    const ShapingResult aloneRun = ShapeTextPen01(Input(u"\u0639", first.penX), alone);
    EXPECT_EQ(third.m_x, alone[0]->m_letters[0]->m_x);
    EXPECT_EQ(second.penX, aloneRun.penX);
}

TEST(ShapingRun, PlacedLettersTakeTheRunsScaleAndPenZero) {
    WordList words;
    ShapeTextPen01(Input(u"\u063A \u0041", 500.0f, 0.07f), words);
    const Letters& ghain = *words[0]->m_letters[0];
    const Letters& capital = *words[1]->m_letters[0];
    EXPECT_EQ(WordGapAt(0.07f), (0.07f * 100.0f) / 3.0f);
    EXPECT_EQ(ghain.m_scale, 0.07f);
    EXPECT_EQ(ghain.m_markScale, 0.07f);
    EXPECT_TRUE(ghain.m_shapeAltCopy);
    EXPECT_EQ(ghain.m_penNumber, 0);
    EXPECT_EQ(capital.m_penNumber, 0);
    // Keyless letters take the run's scale, at which their blank units are
    // read and their square is measured: 35 units, standing on the line.
    EXPECT_EQ(capital.m_scale, 0.07f);
    EXPECT_FLOAT_EQ(capital.m_y, 200.0f - 35.0f);
    EXPECT_EQ(capital.m_markKey, -1);
}

TEST(PenTable, EachPenIsOneRowFoundByItsNumber) {
    ASSERT_EQ(Pens().size(), 2u);
    EXPECT_EQ(&Pen01(), FindPen(kPen01Number));
    EXPECT_EQ(Pen01().shape, &ShapeTextPen01);
    ASSERT_NE(FindPen(kPen10Number), nullptr);
    EXPECT_EQ(std::string(FindPen(kPen10Number)->name), "10");
    EXPECT_EQ(FindPen(1), nullptr);
}

TEST(PenTable, PenTenLaysItsTextOutWithItsOwnGlyphsAndNumber) {
    const Pen& pen10 = *FindPen(kPen10Number);
    EXPECT_EQ(pen10.shape, &ShapeTextPen10);
    WordList words;
    const ShapingResult placed = ShapeText(pen10, Input(u"\u0628\u0628 \u0041", 321.0f), words);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_LT(placed.penX, 321.0f);
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) EXPECT_EQ(letter->m_penNumber, kPen10Number);
    EXPECT_EQ(words[0]->m_letters[0]->m_glyphKey, 3825);
    EXPECT_EQ(words[0]->m_letters[1]->m_glyphKey, 3200);
}

}  // namespace

namespace {

float Joined(const GlyphMetrics& m) { return m.exitX - std::fabs(m.entryDx); }

TEST(ShapingRun, ARewrittenLetterKeepsTheShareOfThePieceAdvanceItHadWhenChosen) {
    // panir: the noon is chosen as 453 and rewritten to 455 by the first letter.
    WordList words;
    ShapeTextPen01(Input(u"\u067E\u0646\u06CC\u0631"), words);
    const auto& letters = words[0]->m_letters;
    ASSERT_EQ(letters[1]->m_glyphKey, 455);
    EXPECT_EQ(letters[1]->m_metrics, GetGlyphMetrics(455, 0.04f));
    int sum = static_cast<int>(0.0f + GetGlyphMetrics(272, 0.04f).exitX);
    sum = static_cast<int>(static_cast<float>(sum) + Joined(GetGlyphMetrics(421, 0.04f)));
    sum = static_cast<int>(static_cast<float>(sum) + Joined(GetGlyphMetrics(453, 0.04f)));
    EXPECT_EQ(letters[0]->m_pieceAdvance, Joined(GetGlyphMetrics(1212, 0.04f)) + static_cast<float>(sum));
}

TEST(ShapingRun, AllahMarksDoNotReachTheNextPiece) {
    WordList words;
    ShapeTextPen01(Input(u"\u0644\u0644\u0647 \u0644\u0644\u0627"), words);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1]->m_letters[0]->m_glyphKey, 1485);
    // The Allah heh's metrics follow its rewritten key.
    EXPECT_EQ(words[0]->m_letters[2]->m_metrics, GetGlyphMetrics(209, 0.04f));
}

}  // namespace

namespace {

TEST(ShapingRun, TheRehAfterALoneDalMovesAFifthOfItsWidthRight) {
    WordList words;
    const ShapingInput input = Input(u"\u062F \u0632");
    ShapeTextPen01(input, words);
    const Letters& dal = *words[0]->m_letters[0];
    const Letters& reh = *words[1]->m_letters[0];
    ASSERT_EQ(reh.m_glyphKey, 81);
    const float penAfterDal = (dal.m_metrics.exitX - input.wordGap) + dal.m_x;
    const float ordinary = static_cast<float>(static_cast<double>(penAfterDal - 1.0f) -
                                              static_cast<double>(input.wordGap) * 0.5) +
                           reh.m_metrics.entryDx;
    EXPECT_EQ(reh.m_x, ordinary + reh.m_metrics.boxWidth / 5.0f);
    // Its zain dot comes from the isolated row, measured from the moved box.
    EXPECT_EQ(reh.m_markKey, 1710);
    EXPECT_EQ(reh.m_markY, reh.m_y - GetGlyphMetrics(1710, 0.04f).boxHeight * 2.0f);
}

TEST(ShapingRun, TheAllahHehMovesLeftByItsExitOverOnePointEight) {
    WordList words;
    ShapeTextPen01(Input(u"\u0644\u0644\u0647"), words);
    const auto& letters = words[0]->m_letters;
    ASSERT_EQ(letters[2]->m_glyphKey, 209);
    EXPECT_EQ(letters[2]->m_x, (500.0f - letters[0]->m_pieceAdvance) - letters[2]->m_metrics.exitX / 1.8f);
    EXPECT_FALSE(letters[2]->m_hasMark);
}

}  // namespace

namespace {

struct Extent {
    float left;
    float right;
};

Extent ExtentOf(const WordList& words, size_t first, size_t end) {
    Extent extent{1e30f, -1e30f};
    for (size_t p = first; p < end; ++p)
        for (const auto& letter : words[p]->m_letters) {
            extent.left = std::min(extent.left, letter->m_x);
            extent.right = std::max(extent.right, letter->m_x + letter->m_metrics.boxWidth);
        }
    return extent;
}

// A text and its pieces in reading order: 0 a piece of letters, n a number of n digits.
struct NumberCase {
    std::u16string text;
    std::vector<size_t> units;
};

// A number's digits run left to right, each clear of the one before; the
// number stands clear left of what comes before it, and what comes after it
// clear left of the number.
TEST(ShapingRun, NumbersStandApartFromTheWordsAroundThem) {
    const NumberCase cases[] = {
        {u"\u0633\u0627\u0644 \u06F1\u06F4\u06F0\u06F3 \u0648 2024", {0, 0, 4, 0, 4}},
        {u"\u0628\u0628 7 \u0628\u0628", {0, 1, 0}},
        {u"\u0628\u0628\u0661\u0662\u0628\u0628", {0, 2, 0}},
        {u"12 34", {2, 2}},
        {u"\u06F1\u200C2a3", {1, 2}},
    };
    for (const Pen& pen : Pens())
        for (const NumberCase& c : cases) {
            WordList words;
            ShapeText(pen, Input(c.text), words);
            size_t pieces = 0;
            for (size_t units : c.units) pieces += units == 0 ? 1 : units;
            ASSERT_EQ(words.size(), pieces) << pen.name;
            std::optional<Extent> before;
            bool beforeIsNumber = false;
            for (size_t u = 0, p = 0; u < c.units.size(); ++u) {
                const size_t end = p + std::max<size_t>(c.units[u], 1);
                const Extent unit = ExtentOf(words, p, end);
                if (before && (beforeIsNumber || c.units[u] > 0)) {
                    EXPECT_LT(unit.right, before->left) << pen.name << " unit " << u;
                }
                for (size_t d = p + 1; c.units[u] > 0 && d < end; ++d) {
                    EXPECT_LE(ExtentOf(words, d - 1, d).right, ExtentOf(words, d, d + 1).left)
                        << pen.name << " unit " << u << " digit " << d - p;
                }
                before = unit;
                beforeIsNumber = c.units[u] > 0;
                p = end;
            }
        }
}

// The characters no glyph stands for: dropped ones (marks among them) and
// keyless letters, not blanks, line breaks, half-spaces or the invisible
// format and control characters and selectors; one for a character beyond
// 16 bits.
TEST(ShapingRun, CountsTheCharactersThePenCannotDraw) {
    const std::pair<std::u16string, int> cases[] = {
        {u"Hello \u062F\u0648\u0633\u062A", 5},
        {u"\u0628\u200C\u0628 \r\n\u0628", 0},
        {u"\u0628\u064E\u0628", 1},
        {u"\U0001F600", 1},
        {u"\u00AB\u0633\u0644\u0627\u0645\u00BB\u061B \"'", 5},
        {u"\u200F\u0633\u0644\u0627\u0645\u200E\t\u0645\u0646\u202B\u2069\uFEFF\u00AD\u200D\x1B", 0},
        {u"\u0628\u0301\u06E1\U0001D167\u20DD\u0628", 4},
        {u"\u0633\u0644\u2764\uFE0F\u0627\u0645\u034F\U000E0100", 1},
    };
    for (const Pen& pen : Pens())
        for (const auto& [text, count] : cases) {
            WordList words;
            words.push_back(std::make_unique<Word>());
            words[0]->m_letters.push_back(std::make_unique<Letters>());  // an older keyless letter
            EXPECT_EQ(ShapeText(pen, Input(text), words).undrawable, count) << pen.name;
        }
}

}  // namespace

namespace {

// The piece counter opens no index that no letter takes, so the pieces'
// places in the list are the indices the letters were given.
TEST(Segmentation, APieceIndexOpensOnlyForALetter) {
    const LetterList letters =
        SegmentText(u"\u0628\u0629\u0031 \u0628\u0629\u002E", 3, WordGapAt(0.04f), kPen10Segmentation);
    std::vector<int> pieces;
    for (const auto& letter : letters) pieces.push_back(letter->m_wordIndex);
    EXPECT_EQ(pieces, (std::vector<int>{3, 3, 4, 5, 5, 6}));
}

}  // namespace
