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
struct Spec {
    size_t word;
    float x, y, width = 10, height = 10;
    enum State { Plain, Selected, Locked, LockedSelected, Deleted, Keyless, WithMark, DeletedMark } state = Plain;
};

WordList Build(const std::vector<Spec>& specs) {
    WordList words;
    for (const Spec& spec : specs) {
        while (words.size() <= spec.word) words.push_back(std::make_unique<Word>());
        auto letter = std::make_unique<Letters>();
        const bool deleted = spec.state == Spec::Deleted;
        letter->m_glyphKey = spec.state == Spec::Keyless ? -1 : 7;
        letter->m_x = deleted ? kParked : spec.x;
        letter->m_y = deleted ? kParked : spec.y;
        letter->m_metrics.boxWidth = spec.width;
        letter->m_metrics.boxHeight = spec.height;
        letter->m_scale = kScale;
        letter->m_selected = spec.state == Spec::Selected || spec.state == Spec::LockedSelected ||
                             spec.state == Spec::WithMark || spec.state == Spec::DeletedMark;
        letter->m_locked = spec.state == Spec::Locked || spec.state == Spec::LockedSelected;
        letter->m_deleted = deleted;
        if (spec.state == Spec::WithMark || spec.state == Spec::DeletedMark) {
            letter->m_markKey = kMarkKey;
            letter->m_markX = spec.x;
            letter->m_markY = spec.y + spec.height;  // just below its letter
            letter->m_markDeleted = spec.state == Spec::DeletedMark;
        }
        words[spec.word]->m_letters.push_back(std::move(letter));
    }
    return words;
}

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

std::optional<LogicalBox> Cleared(Selection& selection, WordList& words) { return selection.Clear(words); }

using Operation = std::optional<LogicalBox> (*)(Selection&, WordList&);

struct BoxCase {
    std::string name;
    Operation operation;
    std::vector<Spec> letters;
    std::optional<LogicalBox> box;  // right, left, top, bottom
    std::vector<bool> selected;
};

TEST(BoxOperations, FoldTheCountedLettersIntoRunningExtremes) {
    const BoxCase cases[] = {
        {"nothing selected gives no box", Measured, {{0, 0, 0}, {0, 50, 20}}, std::nullopt, {false, false}},
        {"an edge at exactly 0 is an edge",
         Measured,
         {{0, 0, 0, 10, 10, Spec::Selected}, {0, 50, 20, 10, 10, Spec::Selected}},
         LogicalBox{.left = 0, .top = 0, .right = 60, .bottom = 30},
         {true, true}},
        {"locked and keyless selected letters are not counted",
         Measured,
         {{0, 10, 10, 10, 10, Spec::Selected},
          {0, 50, 50, 10, 10, Spec::LockedSelected},
          {1, 90, 90, 10, 10, Spec::Keyless}},
         LogicalBox{.left = 10, .top = 10, .right = 20, .bottom = 20},
         {true, true, false}},
        {"a piece is extended from a selected live letter, its deleted letter "
         "left out of the box",
         ExtendedToPieces,
         {{0, 10, 10, 10, 10, Spec::Selected}, {0, 30, 10}, {0, 0, 0, 10, 10, Spec::Deleted}, {1, 200, 200}},
         LogicalBox{.left = 10, .top = 10, .right = 40, .bottom = 20},
         {true, true, true, false}},
        {"a piece selected only through locked letters is not extended",
         ExtendedToPieces,
         {{0, 10, 10, 10, 10, Spec::LockedSelected}, {0, 30, 10}},
         std::nullopt,
         {true, false}},
        {"clearing gives the box of what was selected, without deleted letters",
         Cleared,
         {{0, 10, 10, 10, 10, Spec::Selected}, {0, 30, 10}, {1, 0, 0, 10, 10, Spec::Deleted}},
         LogicalBox{.left = 10, .top = 10, .right = 20, .bottom = 20},
         {false, false, false}},
    };
    for (const BoxCase& c : cases) {
        WordList words = Build(c.letters);
        NoMapping mapping;
        Selection selection(mapping);
        EXPECT_EQ(c.operation(selection, words), c.box) << c.name;
        EXPECT_EQ(Selected(words), c.selected) << c.name;
    }
}

TEST(BoxOperations, CountLiveMarksAtTheLetterScaleAndSelectThem) {
    const GlyphMetrics mark = GetGlyphMetrics(kMarkKey, kScale);
    ASSERT_GT(mark.boxHeight, 0.0f);
    WordList words = Build({{0, 10, 10, 10, 10, Spec::WithMark}, {0, 30, 10, 10, 10, Spec::DeletedMark}});
    words[0]->m_letters[0]->m_markScale = 1.0f;  // not the scale a mark is measured at
    NoMapping mapping;
    Selection selection(mapping);
    const std::optional<LogicalBox> box = Measured(selection, words);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->bottom, 20.0f + mark.boxHeight);
    EXPECT_EQ(box->right, std::max(40.0f, 10.0f + mark.boxWidth));
    EXPECT_TRUE(words[0]->m_letters[0]->m_markSelected);
    EXPECT_FALSE(words[0]->m_letters[1]->m_markSelected);
}

TEST(BoxOperations, ABandSelectsWholePiecesByLetterCentresStrictlyInside) {
    // Centres at (15, 15), (35, 15) and, in the second piece, (115, 15).
    const std::vector<Spec> letters = {
        {0, 10, 10}, {0, 30, 10, 10, 10, Spec::Locked}, {0, 0, 0, 10, 10, Spec::Deleted}, {1, 110, 10}};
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
        EXPECT_EQ(BoxOf(selection), c.box) << c.name;
        EXPECT_EQ(Selected(words), c.selected) << c.name;
    }
}

}  // namespace
