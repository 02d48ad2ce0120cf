// How far the pens set a dotted letter's marks from the letter itself: pen 10
// keeps them about as near as pen 01 does.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"

namespace {

// Every letter that the pens set with a dot, two or three dots, or a stroke.
constexpr char16_t kDotted[] = u"\u0628\u062A\u062B\u062C\u062E\u0630\u0632\u0634\u0636\u0638\u063A\u0641\u0642"
                               u"\u0646\u067E\u0686\u0698\u06A9\u06AF\u06CC";
constexpr char16_t kBeh = u'\u0628';
// Pen 10 may keep its marks this much further off than pen 01 keeps its own.
constexpr float kFurtherThanPen01 = 1.5f;

// The gap between the mark's box and its letter's box, 0 when they touch.
float MarkGap(const Letters& l) {
    const GlyphMetrics mark = GetGlyphMetrics(l.m_markKey, l.m_markScale);
    const float dx = std::max({0.0f, l.m_x - (l.m_markX + mark.boxWidth), l.m_markX - (l.m_x + l.m_metrics.boxWidth)});
    const float dy = std::max({0.0f, l.m_y - (l.m_markY + mark.boxHeight), l.m_markY - (l.m_y + l.m_metrics.boxHeight)});
    return std::max(dx, dy);
}

// The largest gap of any separate mark, with each dotted letter alone, first,
// in the middle and last in its piece.
float LargestMarkGap(const shaper::Pen& pen) {
    float largest = 0;
    for (const char16_t* c = kDotted; *c; ++c)
        for (const std::u16string& text :
             {std::u16string{*c}, std::u16string{*c, kBeh}, std::u16string{kBeh, *c, kBeh}, std::u16string{kBeh, *c}}) {
            WordList words;
            shaper::ShapeText(pen, {text, shaper::kStartPenX, shaper::kStartBaselineY, shaper::kStartGlyphScale,
                                    shaper::WordGapAt(shaper::kStartGlyphScale)},
                              words);
            for (const auto& word : words)
                for (const auto& l : word->m_letters)
                    if (l->m_hasMark && !l->m_noSeparateMark) largest = std::max(largest, MarkGap(*l));
        }
    return largest;
}

TEST(MarkDistance, Pen10KeepsItsMarksAboutAsNearTheirLettersAsPen01) {
    const shaper::Pen* pen10 = shaper::FindPenNamed("10");
    ASSERT_NE(pen10, nullptr);
    const float pen01Gap = LargestMarkGap(shaper::Pen01());
    ASSERT_GT(pen01Gap, 0);
    EXPECT_LE(LargestMarkGap(*pen10), kFurtherThanPen01 * pen01Gap);
}

}  // namespace
