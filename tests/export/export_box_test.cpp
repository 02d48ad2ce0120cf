/*
 * Checks the export box functions on word lists built by the MakeWords and MakeLetter helpers.
 * They cover which letters an export takes, the box around the whole composition, the refusal of
 * boxes with no area, and growing a chosen box until it holds every exported glyph. The expected
 * results show a letter's default box as 100 wide and 50 high from its (x, y).
 */
#include <gtest/gtest.h>

#include <limits>

#include "export/export_box.h"
#include "export/placed_glyphs.h"
#include "metrics/glyph_metrics.h"
#include "tests/export/export_fixture.h"

using exporter::ExportBox;
using exporter::LetterChoice;

namespace {

// A key with metrics, for marks.
constexpr int kMarkKey = 1;

}  // namespace

TEST(ExportBox, TheToolbarTakesSelectedUnlockedLettersAndTheMenuEveryUndeletedOne) {
    const struct {
        bool selected, locked, deleted;
        bool toolbar, menu;
    } cases[] = {
        {true, false, false, true, true},   {true, true, false, false, true},  {false, false, false, false, true},
        {false, true, false, false, true},  {true, false, true, false, false}, {false, false, true, false, false},
    };
    // The toolbar exports a letter only when it is selected, unlocked and undeleted, while the
    // menu exports any undeleted letter. The label is the three flags as digits, such as "110".
    for (const auto& c : cases) {
        const auto letter = MakeLetter({.selected = c.selected, .locked = c.locked, .deleted = c.deleted});
        const std::string what = std::to_string(c.selected) + std::to_string(c.locked) + std::to_string(c.deleted);
        EXPECT_EQ(exporter::IsExported(*letter, LetterChoice::Selected), c.toolbar) << what;
        EXPECT_EQ(exporter::IsExported(*letter, LetterChoice::Undeleted), c.menu) << what;
    }
}

TEST(ExportBox, TheWholeBoxCountsEdgesAtZeroAndSkipsLettersWithoutGlyphOrFiniteBox) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        WordList words;
        ExportBox box;
    } cases[] = {
        {"an edge at 0 is an edge", MakeWords({{.x = 0, .y = 0}, {.x = 200, .y = 10, .width = 50}}), {0, 0, 250, 60}},
        {"an unplaced letter at (0, 0) is left out", MakeWords({{.key = -1}, {.x = 100, .y = 100, .width = 10}}),
         {100, 100, 110, 150}},
        {"deleted letters are left out", MakeWords({{.x = -50, .deleted = true}, {.x = 10, .y = 20}}),
         {10, 20, 110, 70}},
        {"a box that is not finite is left out", MakeWords({{.x = inf}, {.x = 10, .y = 20}}), {10, 20, 110, 70}},
    };
    // In the first case, letters at (0, 0) and at (200, 10), 50 wide, give left 0, top 0, right
    // 250 and bottom 10 + 50 = 60. A letter with key -1 counts for nothing, even at (0, 0).
    for (const auto& c : cases) {
        const auto box = exporter::WholeCompositionBox(c.words);
        ASSERT_TRUE(box) << c.what;
        EXPECT_EQ(*box, c.box) << c.what;
    }
    // With nothing left to count, because every letter is deleted or the list is empty, there is
    // no box at all.
    EXPECT_FALSE(exporter::WholeCompositionBox(MakeWords({{.deleted = true}})));
    EXPECT_FALSE(exporter::WholeCompositionBox({}));
}

TEST(ExportBox, MarksCountAtTheirOwnScaleUnlessDeleted) {
    constexpr float kMarkScale = 0.08f;
    const GlyphMetrics mark = GetGlyphMetrics(kMarkKey, kMarkScale);
    ASSERT_GT(mark.boxWidth, GetGlyphMetrics(kMarkKey, 0.04f).boxWidth);
    WordList words = MakeWords({{.x = 10, .y = 20}});
    Letters& letter = *words[0]->m_letters[0];
    GiveMark(letter, kMarkKey, 500, 300, kMarkScale);
    letter.m_hasMark = false;  // the box takes marks by key, drawn or not
    // The mark at (500, 300), sized at 0.08, sets the right and bottom edges. The check above
    // shows that this scale gives a larger box than 0.04.
    EXPECT_EQ(*exporter::WholeCompositionBox(words), (ExportBox{10, 20, 500 + mark.boxWidth, 300 + mark.boxHeight}));
    letter.m_markDeleted = true;
    EXPECT_EQ(*exporter::WholeCompositionBox(words), (ExportBox{10, 20, 110, 70}));
}

TEST(ExportBox, BoxesWithoutAnAreaOrFiniteEdgesAreRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        ExportBox box;
        bool refused;
    } cases[] = {
        {{0, 0, 10, 5}, false}, {{-5, -5, -1, -1}, false}, {{0, 0, 0, 5}, true},   {{0, 0, 10, 0}, true},
        {{10, 0, 0, 5}, true},  {{0, 0, inf, 5}, true},    {{nan, 0, 10, 5}, true}, {{-inf, 0, inf, 5}, true},
    };
    // A box needs a positive width and height and four finite edges. Negative coordinates are
    // allowed.
    for (const auto& c : cases)
        EXPECT_EQ(exporter::BoxFault(c.box).has_value(), c.refused)
            << c.box.left << " " << c.box.top << " " << c.box.right << " " << c.box.bottom;
}

// A selection box sizes marks at their letter's scale and stays behind when
// letters are nudged: the toolbar export's box grows to hold every glyph it
// draws, whole, and no more.
TEST(ExportBox, TheExportedBoxHoldsEveryDrawnGlyphWhole) {
    constexpr float kMarkScale = 0.08f;
    const GlyphMetrics mark = GetGlyphMetrics(kMarkKey, kMarkScale);
    WordList words = MakeWords({{.x = 10, .y = 20, .selected = true},
                                {.x = 500, .y = 500, .selected = false},
                                {.key = -1, .selected = true}});
    GiveMark(*words[0]->m_letters[0], kMarkKey, 100, -30, kMarkScale);
    const ExportBox selection{10, 20, 110, 70};
    const struct {
        const char* what;
        ExportBox box;
        ExportBox covering;
    } cases[] = {
        {"a mark larger than the box", selection, {10, -30, 100 + mark.boxWidth, 70}},
        {"a box that already holds every glyph", {0, -100, 1000, 1000}, {0, -100, 1000, 1000}},
        {"letters nudged past the box", {20, 30, 110, 70}, {10, -30, 100 + mark.boxWidth, 70}},
    };
    // The box only grows. The unselected letter at (500, 500) and the selected letter without a
    // glyph never widen it, and a box that already holds every glyph comes back unchanged. In the
    // nudged case, left grows back to 10 and top to the mark's -30.
    for (const auto& c : cases)
        EXPECT_EQ(exporter::CoveringExportedGlyphs(c.box, words, LetterChoice::Selected), c.covering) << c.what;
}
