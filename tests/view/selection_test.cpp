/*
 * Checks how the view tracks and repaints the selection. The area repainted when everything is
 * deselected must leave out letter and mark boxes whose coordinates are not finite. The selection
 * box is kept in logical units, and its device box is derived from the current scroll and zoom.
 * Whole pieces become selected only once a selection box has been calculated. The fixture builds
 * pieces directly in the document's word list, so each test sets the selection flags itself before
 * it calls the view.
 */
#include <limits>

#include "tests/view/view_fixture.h"

namespace {

class Selection : public ViewTest {
protected:
    void SetUp() override { Start(); }

    // Selects three letters at x 10, 110 and 210, gives the one at `index` a
    // mark reaching below them when `mark` says so and changes it by
    // `change`, deselects all and gives the repainted area.
    std::vector<platform::Rect> DeselectWith(bool mark, size_t index, void (*change)(Letters&, float), float value) {
        // Clearing first makes every call start from the same single piece, so the areas returned
        // by separate calls can be compared for equality.
        Words().clear();
        Words().push_back(Piece(3));
        for (auto& letter : Words()[0]->m_letters) letter->m_selected = true;
        Letters& letter = LetterAt(0, index);
        if (mark) {
            letter.m_markKey = 1;
            letter.m_markX = letter.m_x + 20.0f;
            letter.m_markY = 60.0f;
        }
        change(letter, value);
        // Only the rects invalidated by DeselectAll are returned; any invalidated while the piece
        // was built are dropped.
        window.invalidatedRects.clear();
        view->DeselectAll();
        return window.invalidatedRects;
    }
};

// A box that is not finite leaves the repainted area as if it were not
// selected, also when it is the first box the area starts from.
TEST_F(Selection, BoxesThatAreNotFiniteAreLeftOutOfTheRepaintedArea) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    using Change = void (*)(Letters&, float);
    const Change spoilers[] = {
        [](Letters& l, float v) { l.m_x = v; },
        [](Letters& l, float v) { l.m_y = v; },
        [](Letters& l, float v) { l.m_metrics.boxWidth = v; },
        [](Letters& l, float v) { l.m_metrics.boxHeight = v; },
        [](Letters& l, float) { l.m_x = l.m_metrics.boxWidth = 3e38f; },  // the right edge overflows
    };
    const Change markSpoilers[] = {
        [](Letters& l, float v) { l.m_markX = v; },
        [](Letters& l, float v) { l.m_markY = v; },
        [](Letters& l, float v) { l.m_scale = v; },
    };
    // These three changes give the baselines: the letter left out of the area, its mark left out,
    // and nothing changed.
    const Change unselected = [](Letters& l, float) { l.m_selected = false; };
    const Change withoutMark = [](Letters& l, float) { l.m_markKey = -1; };
    const Change unchanged = [](Letters&, float) {};
    // Index 0 is the first box the area starts from, and index 2 is the last box that widens it.
    for (size_t index : {0u, 2u}) {
        const auto withoutLetter = DeselectWith(false, index, unselected, 0.0f);
        const auto withoutItsMark = DeselectWith(true, index, withoutMark, 0.0f);
        // With one of the three letters out, the other two still give a single rect.
        ASSERT_EQ(withoutLetter.size(), 1u);
        ASSERT_NE(withoutItsMark, DeselectWith(true, index, unchanged, 0.0f)) << "the mark widens the area";
        for (float value : {nan, inf, -inf}) {
            for (size_t k = 0; k < std::size(spoilers); ++k)
                EXPECT_EQ(DeselectWith(false, index, spoilers[k], value), withoutLetter)
                    << "letter " << index << " value " << k << " = " << value;
            // A spoiled mark must drop only the mark, since the letter's own box still counts, so
            // the expected area is the one with the mark removed.
            for (size_t k = 0; k < std::size(markSpoilers); ++k)
                EXPECT_EQ(DeselectWith(true, index, markSpoilers[k], value), withoutItsMark)
                    << "letter " << index << " mark value " << k << " = " << value;
        }
    }
}

// The first piece selected, the view scrolled 100 pixels to the right.
TEST_F(Selection, TheBoxOfTheSelectedLettersIsKeptInBothUnits) {
    Words().push_back(Piece(3));
    Words().push_back(Piece(1));
    for (auto& letter : Words()[0]->m_letters) letter->m_selected = true;
    window.scroll = {100, 0};
    view->CalcSelectionBox();
    // Logical 10..310 less the horizontal scroll of 100 gives the device box -90..210; top and
    // bottom stay, as nothing scrolls vertically.
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 10, .top = 20, .right = 310, .bottom = 70}));
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{-90, 20, 210, 70}));

    window.scroll = {40, 0};
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{-30, 20, 270, 70})) << "follows the scroll";
    // SelBoxDevice is read without recalculating, so it follows scroll and zoom from the kept
    // logical box; at zoom 2 and no scroll, 10, 20, 310, 70 double to 20, 40, 620, 140.
    view->ZoomIn(2.0f, platform::Point{0, 0});
    window.scroll = {0, 0};
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{20, 40, 620, 140})) << "and the zoom";

    // Clearing the flags and recalculating must reset the logical box to its default value.
    for (auto& letter : Words()[0]->m_letters) letter->m_selected = false;
    view->CalcSelectionBox();
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), LogicalBox{}) << "nothing selected";
}

TEST_F(Selection, WholePiecesAreSelectedOnlyWhileABoxExists) {
    Words().push_back(Piece(2));
    LetterAt(0, 0).m_selected = true;
    // Only one letter of a two-letter piece is selected, and with no box calculated yet, its
    // partner stays unselected.
    view->CalcSelectedWordsBox();
    EXPECT_FALSE(LetterAt(0, 1).m_selected) << "no box";
    view->CalcSelectionBox();
    view->CalcSelectedWordsBox();
    EXPECT_TRUE(LetterAt(0, 1).m_selected);
    // The box then covers both letters, 10..210, and equals the device box because nothing is
    // scrolled or zoomed.
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 10, .top = 20, .right = 210, .bottom = 70}));
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{10, 20, 210, 70}));
}

}  // namespace
