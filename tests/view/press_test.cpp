/*
 * Tests how a left press on the view chooses what is selected and which drag starts: a letter
 * selects its whole piece, Shift toggles or adds pieces, the selection box always fits what is
 * selected, a mark outside the box is dragged alone, and a press on nothing starts a band.
 * LeftPress lays out two pieces and MarkPress adds a mark under the first letter. Each case goes
 * through PointerTest's Press, Move and Release, which forward to the view as the window does.
 */
#include <algorithm>

#include "tests/view/pointer_fixture.h"

namespace {

using platform::Point;

// Two pieces: three letters at x 10, 110, 210 and, from x 410, two more;
// every letter 100 by 50 at y 20.
class LeftPress : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Words().push_back(Piece(3));
        Words().push_back(Piece(2));
        // Both pieces start from x 10. Shifting the second by 400 puts its letters at 410 and 510,
        // clear of the first piece's box, which runs from 10 to 310.
        for (auto& letter : Words()[1]->m_letters) letter->m_x += 400.0f;
    }
};

TEST_F(LeftPress, APressOnALetterSelectsItsWholePieceAndStartsAMove) {
    // (560, 40) lies on this letter, which spans 510 to 610, so its scale becomes the view's glyph
    // scale.
    LetterAt(1, 1).m_scale = 0.045f;
    Press({560, 40});
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 410, .top = 20, .right = 610, .bottom = 70}));
    EXPECT_TRUE(view->HasSelBox());
    EXPECT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()) && view->IsDragging() && window.captured);
    EXPECT_EQ(view->GlyphScale(), 0.045f);
    EXPECT_EQ(services.letterSizeItems, (std::vector<int>{3}));
}

// The first piece is selected; each case presses once with or without Shift.
TEST_F(LeftPress, ShiftTogglesPiecesInsideTheBoxAndAddsThemOutsideIt) {
    const struct {
        std::string name;
        platform::Point press;
        uint32_t keys;
        std::vector<bool> selected;
        bool box;
        bool moving;
    } cases[] = {
        {"Shift on the selected piece deselects it, the last one",
         {60, 40},
         platform::MK_SHIFT,
         {false, false, false, false, false},
         false,
         false},
        {"Shift outside the box adds a piece and moves",
         {460, 40},
         platform::MK_SHIFT,
         {true, true, true, true, true},
         true,
         true},
        {"a press outside the box selects that piece alone",
         {460, 40},
         0,
         {false, false, false, true, true},
         true,
         true},
        {"a press inside the box moves the selection", {60, 40}, 0, {true, true, true, false, false}, true, true},
        {"a press on nothing starts a band", {700, 400}, 0, {false, false, false, false, false}, false, false},
    };
    // Every case starts alike: a click on empty canvas clears the selection, then a click at (60,
    // 40) selects the first piece.
    for (const auto& c : cases) {
        Click({900, 600});
        Click({60, 40});
        EXPECT_EQ(Selected(), (std::vector<bool>{true, true, true, false, false})) << c.name;
        Press(c.press, c.keys);
        EXPECT_EQ(Selected(), c.selected) << c.name;
        EXPECT_EQ(view->HasSelBox(), c.box) << c.name;
        EXPECT_EQ(std::holds_alternative<MoveDrag>(view->CurrentDrag()) != 0, c.moving) << c.name;
        // The release ends the press, so the next case's clicks do not fall into a drag still
        // under way.
        Release(c.press, c.keys);
    }
}

TEST_F(LeftPress, ShiftInsideTheBoxSelectsAnUnselectedPieceAndMeasuresAgain) {
    // The letter then spans 250 to 350.
    LetterAt(1, 0).m_x = 250.0f;  // reaches into the first piece's box
    Click({60, 40});
    // (300, 40) is inside the first piece's box and on the moved letter. Shift selects that
    // letter's piece and measures the box again over both pieces, from 10 to 610, and no drag
    // starts.
    Press({300, 40}, platform::MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 10, .top = 20, .right = 610, .bottom = 70}));
    EXPECT_FALSE(view->IsDragging());
}

// Three pieces selected by Shift-clicks, two of them clicked off again: the
// box is the last piece's, and a press where the others were starts a band.
TEST_F(LeftPress, TheBoxIsAlwaysTheBoxOfWhatIsSelected) {
    Words().push_back(Piece(1));
    // The third piece spans 810 to 910.
    LetterAt(2, 0).m_x = 810.0f;
    for (Point p : {Point{60, 40}, Point{460, 40}, Point{860, 40}}) Click(p, platform::MK_SHIFT);
    // These clicks deselect the first and third pieces, leaving only the second.
    for (Point p : {Point{60, 40}, Point{860, 40}}) Click(p, platform::MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true, true, false}));
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 410, .top = 20, .right = 610, .bottom = 70}));
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{410, 20, 610, 70}));
    // (350, 40) lies between the first and second pieces, inside the box all three once had. It
    // starts a band because the box now covers only the second piece.
    Press({350, 40});
    EXPECT_TRUE(std::holds_alternative<BandDrag>(view->CurrentDrag()));
    // The band covers no letter centre: nothing moves and nothing stays selected.
    Move({370, 45});
    Release({370, 45});
    EXPECT_EQ(LetterAt(1, 0).m_x, 410.0f) << "nothing moved";
    EXPECT_FALSE(view->HasSelBox());
}

// A mark under the first letter, 40 to the right of its left edge.
class MarkPress : public LeftPress {
protected:
    void SetUp() override {
        LeftPress::SetUp();
        Letters& letter = LetterAt(0, 0);
        letter.m_markKey = 1;
        letter.m_hasMark = true;
        // The letter's bottom is at 70, so a press at (51, 76) hits the mark rather than the
        // letter.
        letter.m_markX = 50.0f;
        letter.m_markY = 75.0f;
    }
};

TEST_F(MarkPress, AMarkOutsideTheBoxIsSelectedAloneAndDragged) {
    // Selects the second piece, whose box from 410 to 610 leaves the mark outside.
    Click({460, 40});
    Press({51, 76});
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_TRUE(LetterAt(0, 0).m_markSelected);
    EXPECT_FALSE(view->HasSelBox());
    EXPECT_TRUE(view->MarkSelectedAlone() && std::holds_alternative<MarkDrag>(view->CurrentDrag()) && window.captured);
}

// Shift adds a piece to the pieces selected, never to a mark selected alone.
TEST_F(MarkPress, APressOnALetterDropsAMarkSelectedAloneEvenWithShift) {
    Click({51, 76});
    ASSERT_TRUE(view->MarkSelectedAlone());
    // Clears the log so the check below sees only what this press repaints.
    window.invalidatedRects.clear();
    Press({460, 40}, platform::MK_SHIFT);
    EXPECT_FALSE(LetterAt(0, 0).m_markSelected);
    EXPECT_FALSE(view->MarkSelectedAlone());
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true, true}));
    const auto coversMark = [](const platform::Rect& r) { return r.left < 51 && 76 < r.bottom; };
    EXPECT_TRUE(std::any_of(window.invalidatedRects.begin(), window.invalidatedRects.end(), coversMark))
        << "where the mark was is repainted";
}

TEST_F(MarkPress, AMarkInsideTheBoxMovesTheSelection) {
    // Selects the first piece, whose box takes in its mark.
    Click({60, 40});
    Press({51, 76});
    EXPECT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
    EXPECT_FALSE(std::holds_alternative<MarkDrag>(view->CurrentDrag()));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(LeftPress, ABandSelectsThePiecesWhoseLetterCentresItCovers) {
    const struct {
        std::string name;
        platform::Point from, to;
        std::vector<bool> selected;
    } cases[] = {
        {"one centre", {40, 100}, {80, 30}, {true, true, true, false, false}},
        {"drawn up and left", {80, 100}, {40, 30}, {true, true, true, false, false}},
        {"parts of boxes only", {90, 100}, {130, 30}, {false, false, false, false, false}},
        {"both pieces", {5, 100}, {700, 6}, {true, true, true, true, true}},
    };
    // Each band starts at `from` and is released at `to`. In "one centre" the band covers x 40 to
    // 80 and y 30 to 100, which holds the first letter's centre at (60, 45). In "parts of boxes
    // only" x 90 to 130 holds no centre, since the centres are at 60 and 160.
    for (const auto& c : cases) {
        Press(c.from);
        EXPECT_TRUE(std::holds_alternative<BandDrag>(view->CurrentDrag()) && window.captured) << c.name;
        Move(c.to);
        Release(c.to);
        EXPECT_EQ(Selected(), c.selected) << c.name;
        EXPECT_FALSE(window.captured) << c.name;
        // Clears the selection before the next case.
        Click({900, 600});
    }
}

}  // namespace
