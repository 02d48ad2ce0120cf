/*
 * Checks how a Selection turns the letters' flags into a logical selection box: measuring it,
 * extending a selection to whole pieces, clearing, counting marks and selecting by a band. Each
 * case builds a fresh word list from rows through Build and runs one operation on a Selection
 * whose mapping gives no device boxes. It then compares the resulting box, and the selected flags
 * read back in word order, with the case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metrics/glyph_metrics.h"
#include "view/selection.h"

namespace {

constexpr int kMarkKey = 1;
constexpr float kScale = 0.04f;
constexpr float kParked = 100000.0f;  // where deleted letters are put away

// One letter: its word, box and state.
struct LetterRow {
    size_t word;
    float x, y, width = 10, height = 10;
    enum State { Plain, Selected, Locked, LockedSelected, Deleted, Keyless, WithMark, DeletedMark } state = Plain;
};

// Missing words up to a row's word are added empty, and each letter is appended to its word in row
// order. A deleted letter is put at kParked whatever its row says, so a box that counted it would
// stretch out that far. Only the two mark states get a mark, and the letter of each is selected.
WordList Build(const std::vector<LetterRow>& rows) {
    WordList words;
    for (const LetterRow& row : rows) {
        while (words.size() <= row.word) words.push_back(std::make_unique<Word>());
        auto letter = std::make_unique<Letters>();
        const bool deleted = row.state == LetterRow::Deleted;
        letter->m_glyphKey = row.state == LetterRow::Keyless ? -1 : 7;
        letter->m_x = deleted ? kParked : row.x;
        letter->m_y = deleted ? kParked : row.y;
        letter->m_metrics.boxWidth = row.width;
        letter->m_metrics.boxHeight = row.height;
        letter->m_scale = kScale;
        letter->m_selected = row.state == LetterRow::Selected || row.state == LetterRow::LockedSelected ||
                             row.state == LetterRow::WithMark || row.state == LetterRow::DeletedMark;
        letter->m_locked = row.state == LetterRow::Locked || row.state == LetterRow::LockedSelected;
        letter->m_deleted = deleted;
        if (row.state == LetterRow::WithMark || row.state == LetterRow::DeletedMark) {
            letter->m_markKey = kMarkKey;
            letter->m_markX = row.x;
            letter->m_markY = row.y + row.height;  // just below its letter
            letter->m_markDeleted = row.state == LetterRow::DeletedMark;
        }
        words[row.word]->m_letters.push_back(std::move(letter));
    }
    return words;
}

// Flags come out word by word, then in letter order, so they line up with the rows only when rows
// are listed by ascending word, as every case here is.
std::vector<bool> Selected(const WordList& words) {
    std::vector<bool> flags;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) flags.push_back(letter->m_selected);
    return flags;
}

// A selection over a word list alone: its boxes are compared in logical
// units.
class NoMapping : public ClientMapping {
public:
    // Only logical boxes are compared, so the device box is left empty.
    DeviceBox ToDevice(const LogicalBox&) const override { return {}; }
};

// The selection box, when one exists.
std::optional<LogicalBox> BoxOf(const Selection& selection) {
    return selection.HasSelBox() ? std::optional(selection.SelBoxLogical()) : std::nullopt;
}

// The selection read from the flags, as after an edit or Open.
std::optional<LogicalBox> Measured(Selection& selection, WordList& words) {
    selection.Recompute(words);
    return BoxOf(selection);
}

std::optional<LogicalBox> ExtendedToPieces(Selection& selection, WordList& words) {
    selection.Recompute(words);
    selection.ExtendToWholePieces(words);
    return BoxOf(selection);
}

// Clear itself returns the box of what it deselected.
std::optional<LogicalBox> Cleared(Selection& selection, WordList& words) { return selection.Clear(words); }

using Operation = std::optional<LogicalBox> (*)(Selection&, WordList&);

struct BoxCase {
    std::string name;
    Operation operation;
    std::vector<LetterRow> letters;
    std::optional<LogicalBox> box;  // right, left, top, bottom
    std::vector<bool> selected;
};

TEST(BoxOperations, FoldTheCountedLettersIntoRunningExtremes) {
    // In the edge-at-0 case the box runs from the first letter's 0 to 50 + 10 = 60 on the right
    // and 20 + 10 = 30 at the bottom, so a left or top of 0 must still count. In the extended case
    // all three letters of word 0 become selected, the deleted one too, yet the box stops at 30 +
    // 10 = 40, since the parked letter is left out.
    const BoxCase cases[] = {
        {"nothing selected gives no box", Measured, {{0, 0, 0}, {0, 50, 20}}, std::nullopt, {false, false}},
        {"an edge at exactly 0 is an edge",
         Measured,
         {{0, 0, 0, 10, 10, LetterRow::Selected}, {0, 50, 20, 10, 10, LetterRow::Selected}},
         LogicalBox{.left = 0, .top = 0, .right = 60, .bottom = 30},
         {true, true}},
        {"locked and keyless selected letters are not counted",
         Measured,
         {{0, 10, 10, 10, 10, LetterRow::Selected},
          {0, 50, 50, 10, 10, LetterRow::LockedSelected},
          {1, 90, 90, 10, 10, LetterRow::Keyless}},
         LogicalBox{.left = 10, .top = 10, .right = 20, .bottom = 20},
         {true, true, false}},
        {"a piece is extended from a selected live letter, its deleted letter "
         "left out of the box",
         ExtendedToPieces,
         {{0, 10, 10, 10, 10, LetterRow::Selected}, {0, 30, 10}, {0, 0, 0, 10, 10, LetterRow::Deleted}, {1, 200, 200}},
         LogicalBox{.left = 10, .top = 10, .right = 40, .bottom = 20},
         {true, true, true, false}},
        {"a piece selected only through locked letters is not extended",
         ExtendedToPieces,
         {{0, 10, 10, 10, 10, LetterRow::LockedSelected}, {0, 30, 10}},
         std::nullopt,
         {true, false}},
        {"clearing gives the box of what was selected, without deleted letters",
         Cleared,
         {{0, 10, 10, 10, 10, LetterRow::Selected}, {0, 30, 10}, {1, 0, 0, 10, 10, LetterRow::Deleted}},
         LogicalBox{.left = 10, .top = 10, .right = 20, .bottom = 20},
         {false, false, false}},
    };
    for (const BoxCase& c : cases) {
        // A fresh list for each case, since every operation changes the flags.
        WordList words = Build(c.letters);
        NoMapping mapping;
        Selection selection(mapping);
        EXPECT_EQ(c.operation(selection, words), c.box) << c.name;
        EXPECT_EQ(Selected(words), c.selected) << c.name;
    }
}

TEST(BoxOperations, CountLiveMarksAtTheLetterScaleAndSelectThem) {
    // The mark is measured at the letter's scale kScale, and a positive height keeps the bottom
    // check from passing on an empty box.
    const GlyphMetrics mark = GetGlyphMetrics(kMarkKey, kScale);
    ASSERT_GT(mark.boxHeight, 0.0f);
    WordList words = Build({{0, 10, 10, 10, 10, LetterRow::WithMark}, {0, 30, 10, 10, 10, LetterRow::DeletedMark}});
    words[0]->m_letters[0]->m_markScale = 1.0f;  // not the scale a mark is measured at
    NoMapping mapping;
    Selection selection(mapping);
    const std::optional<LogicalBox> box = Measured(selection, words);
    ASSERT_TRUE(box);
    // The live mark starts at y 20, just under its letter's box of 10 to 20, so the bottom is 20
    // plus its height; the second letter's mark is deleted and adds nothing.
    EXPECT_EQ(box->bottom, 20.0f + mark.boxHeight);
    // The second letter at x 30 reaches 40, and the live mark from x 10 may reach further.
    EXPECT_EQ(box->right, std::max(40.0f, 10.0f + mark.boxWidth));
    EXPECT_TRUE(words[0]->m_letters[0]->m_markSelected);
    EXPECT_FALSE(words[0]->m_letters[1]->m_markSelected);
}

TEST(BoxOperations, ABandSelectsWholePiecesByLetterCentresStrictlyInside) {
    // Centres at (15, 15), (35, 15) and, in the second piece, (115, 15).
    const std::vector<LetterRow> letters = {
        {0, 10, 10}, {0, 30, 10, 10, 10, LetterRow::Locked}, {0, 0, 0, 10, 10, LetterRow::Deleted}, {1, 110, 10}};
    // An x of 15 on a left edge of 15 is outside. The locked letter's centre at (35, 15) selects
    // nothing, though its piece has a live letter.
    const struct {
        std::string name;
        LogicalBox band;
        std::optional<LogicalBox> box;
        std::vector<bool> selected;
    } cases[] = {
        {"a centre inside selects the whole piece",
         LogicalBox{.left = 14, .top = 14, .right = 16, .bottom = 16},
         LogicalBox{.left = 10, .top = 10, .right = 40, .bottom = 20},
         {true, true, true, false}},
        {"a centre on the band's edge is outside",
         LogicalBox{.left = 15, .top = 14, .right = 16, .bottom = 16},
         std::nullopt,
         {false, false, false, false}},
        {"parts of boxes without a centre",
         LogicalBox{.left = 16, .top = 0, .right = 30, .bottom = 100},
         std::nullopt,
         {false, false, false, false}},
        {"a locked letter's centre selects nothing",
         LogicalBox{.left = 34, .top = 14, .right = 36, .bottom = 16},
         std::nullopt,
         {false, false, false, false}},
        {"two pieces",
         LogicalBox{.left = 0, .top = 0, .right = 200, .bottom = 100},
         LogicalBox{.left = 10, .top = 10, .right = 120, .bottom = 20},
         {true, true, true, true}},
    };
    for (const auto& c : cases) {
        WordList words = Build(letters);
        NoMapping mapping;
        Selection selection(mapping);
        selection.SelectBand(words, c.band);
        // The first piece's box spans 10 to 40 across the locked letter at 30, with its deleted
        // letter parked and left out; with both pieces the right edge is 110 + 10 = 120.
        EXPECT_EQ(BoxOf(selection), c.box) << c.name;
        EXPECT_EQ(Selected(words), c.selected) << c.name;
    }
}

}  // namespace
