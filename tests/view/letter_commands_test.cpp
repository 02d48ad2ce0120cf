/*
 * Checks the view's letter commands on three pieces of two letters, each first letter with a mark.
 * It covers the mode toggles and their checks, which commands need the selection box, locking and
 * unlocking, and Delete for letters, marks and guide lines. It also covers arrow nudges, Deselect
 * All and Select All. Undos counts the snapshots Undo can go back through, including the one SetUp
 * records, and so shows how many history steps each command added.
 */
#include "platform/view/virtual_keys.h"
#include "resources/command_ids.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"

namespace {

class LetterCommands : public ViewTest {
protected:
    void SetUp() override {
        Start();
        for (int i = 0; i < 3; ++i) Words().push_back(Piece(2));
        // A mark on the first letter of each piece.
        for (const auto& word : Words()) {
            Letters& letter = *word->m_letters[0];
            letter.m_markKey = 1;
            letter.m_markX = letter.m_x + 10.0f;
            letter.m_markY = letter.m_y - 30.0f;
        }
        // This snapshot is the start each Undos count includes, so a count of 1 means nothing more
        // was recorded.
        Record();
    }

    void Select(size_t word) { SelectStored(*view, word); }
    void Click(platform::Point point) {
        view->OnLButtonDown(platform::MK_LBUTTON, point);
        view->OnLButtonUp(0, point);
    }

    // The number of snapshots that Undo can go back through.
    int Undos() {
        // Undo runs until CanUndo is false and Redo then runs as many times, so the composition
        // and its history end where they began.
        int count = 0;
        for (; view->GetComposition().CanUndo(); ++count) view->OnEditUndo();
        for (int i = 0; i < count; ++i) view->OnEditRedo();
        return count;
    }

    bool Enabled(int id) { return UpdateOf(*view, id).enabled; }
    bool Checked(int id) { return UpdateOf(*view, id).checked; }
};

TEST_F(LetterCommands, ModesStartOffAndSwitchWithTheirChecks) {
    const CMyView& v = *view;
    EXPECT_FALSE(v.IsChangeLettersOn());
    EXPECT_EQ(v.MarkSelectedAlone(), 0);
    EXPECT_EQ(v.CurrentGuide(), -1);
    for (int id : {ID_CHANGE_LETTERS, ID_SHOW_CHANGEABLES}) {
        EXPECT_FALSE(Checked(id)) << id;
        ASSERT_TRUE(RunCommand(*view, id)) << id;
        EXPECT_TRUE(Checked(id)) << id;
        RunCommand(*view, id);
        EXPECT_FALSE(Checked(id)) << id;
    }
    // Repaints are counted before the command, so exactly one must follow the switch.
    const int repaints = window.invalidations;
    RunCommand(*view, ID_SHOW_CHANGEABLES);
    EXPECT_EQ(window.invalidations, repaints + 1) << "the changeable letters show at once";
}

TEST_F(LetterCommands, WithoutWordsTheWordCommandsAreOffButKeepTheirState) {
    // Change Letters is switched on before the words go, so the check is seen to survive while the
    // command is disabled.
    RunCommand(*view, ID_CHANGE_LETTERS);
    Words().clear();
    for (int id : {ID_SELECT_ALL, ID_DESELECT_ALL, ID_CHANGE_LETTERS, ID_SHOW_CHANGEABLES})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Checked(ID_CHANGE_LETTERS));
}

TEST_F(LetterCommands, TheSelectionCommandsNeedTheBox) {
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_WORD, ID_LOCK_LETTERS, ID_DELETE_LETTERS})
        EXPECT_FALSE(Enabled(id)) << id;
    Select(1);
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_WORD, ID_LOCK_LETTERS, ID_DELETE_LETTERS}) {
        EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_FALSE(Checked(id)) << id;
    }
}

TEST_F(LetterCommands, LockKeepsTheLettersSelectedAndUnlockFollowsTheLetters) {
    EXPECT_FALSE(Enabled(ID_UNLOCK_LETTERS));
    Select(1);
    ASSERT_TRUE(RunCommand(*view, ID_LOCK_LETTERS));
    EXPECT_TRUE(LetterAt(1, 0).m_locked && LetterAt(1, 1).m_locked);
    // After Lock the box goes but the letters stay selected; Undos 2 is the start and the lock.
    EXPECT_TRUE(LetterAt(1, 0).m_selected) << "locked letters stay selected";
    EXPECT_FALSE(LetterAt(0, 0).m_locked);
    EXPECT_FALSE(view->HasSelBox());
    EXPECT_EQ(Undos(), 2);
    EXPECT_TRUE(Enabled(ID_UNLOCK_LETTERS));

    view->OnEditUndo();
    EXPECT_FALSE(Enabled(ID_UNLOCK_LETTERS)) << "after Undo no letter is locked";
    view->OnEditRedo();
    EXPECT_TRUE(Enabled(ID_UNLOCK_LETTERS)) << "after Redo the letters are locked again";
}

TEST_F(LetterCommands, UnlockNeedsNoSelectionAndLeavesDeletedLettersLocked) {
    for (size_t w = 0; w < 3; ++w) LetterAt(w, 0).m_locked = true;
    // Letter 0 of piece 2 is locked and deleted: Unlock leaves its lock, and it no longer counts
    // as locked when Unlock's state is worked out.
    LetterAt(2, 0).m_deleted = true;
    ASSERT_TRUE(RunCommand(*view, ID_UNLOCK_LETTERS));
    EXPECT_FALSE(LetterAt(0, 0).m_locked);
    EXPECT_FALSE(LetterAt(1, 0).m_locked);
    EXPECT_TRUE(LetterAt(2, 0).m_locked);
    EXPECT_FALSE(Enabled(ID_UNLOCK_LETTERS)) << "a deleted letter's lock does not count";
    EXPECT_EQ(Undos(), 2);
}

TEST_F(LetterCommands, DeleteLettersDeletesTheSelectionOrElseTheMarksAlone) {
    Select(0);
    LetterAt(0, 1).m_locked = true;  // selected with its piece
    ASSERT_TRUE(RunCommand(*view, ID_DELETE_LETTERS));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(LetterAt(0, i).m_deleted);
        EXPECT_TRUE(LetterAt(0, i).m_selected);
        // A deleted letter is parked at (100000, 100000) and stays selected; its mark is parked
        // with it.
        EXPECT_EQ(LetterAt(0, i).m_x, 100000.0f);
        EXPECT_EQ(LetterAt(0, i).m_y, 100000.0f);
    }
    EXPECT_EQ(LetterAt(0, 0).m_markY, 100000.0f);
    EXPECT_FALSE(LetterAt(1, 0).m_deleted);

    // With only a mark selected, CalcSelectionBox makes it the selection alone; the Delete key
    // then deletes and parks just the mark and clears its selection. Undos 3 is the start, Delete
    // Letters and the mark's deletion.
    LetterAt(1, 0).m_markSelected = true;
    view->CalcSelectionBox();
    ASSERT_TRUE(view->MarkSelectedAlone());
    view->OnKeyDown(platform::VK_DELETE, 1);
    EXPECT_TRUE(LetterAt(1, 0).m_markDeleted);
    EXPECT_FALSE(LetterAt(1, 0).m_markSelected);
    EXPECT_EQ(LetterAt(1, 0).m_markX, 100000.0f);
    EXPECT_FALSE(LetterAt(1, 0).m_deleted) << "the letter stays";
    EXPECT_FALSE(view->MarkSelectedAlone());
    EXPECT_EQ(Undos(), 3);
}

TEST_F(LetterCommands, TheDeleteKeyWithoutASelectionMovesTheCurrentGuideOutOfView) {
    AddGuides({100, 300});
    Click({500, 300});  // takes the second line
    view->OnKeyDown(platform::VK_DELETE, 1);
    EXPECT_EQ(view->GuideLines()[1].y, -5000);
    EXPECT_EQ(view->GuideLines()[0].y, 100);
    // With no selection, Delete moves the current guide to -5000 and adds no history step.
    EXPECT_EQ(Undos(), 1) << "guide lines are not recorded";

    // The click at y 100 takes the first line, but with piece 2 selected Delete deletes the
    // letters and leaves the line.
    Click({500, 100});
    Select(2);
    view->OnKeyDown(platform::VK_DELETE, 1);
    EXPECT_EQ(view->GuideLines()[0].y, 100) << "the selection goes first";
    EXPECT_TRUE(LetterAt(2, 0).m_deleted);

    Click({800, 600});  // takes no line
    ASSERT_EQ(view->CurrentGuide(), -1);
    view->OnKeyDown(platform::VK_DELETE, 1);
    // Undos 2 is the start and the deletion of piece 2; the last Delete, with no current guide,
    // adds nothing.
    EXPECT_EQ(Undos(), 2) << "nothing to delete records nothing";
}

TEST_F(LetterCommands, ArrowsNudgeTheSelectionWithItsBoxAndMarkTheDocumentChanged) {
    struct Case {
        int key;
        bool ctrl;
        float dx;
        float dy;
    };
    // Plain arrows move 5 units and Ctrl arrows 1; the cases run in turn on one selection, so each
    // compares with values read just before its key.
    const Case cases[] = {
        {platform::VK_LEFT, false, -5, 0}, {platform::VK_RIGHT, false, 5, 0}, {platform::VK_UP, false, 0, -5},
        {platform::VK_DOWN, false, 0, 5},  {platform::VK_LEFT, true, -1, 0},  {platform::VK_DOWN, true, 0, 1},
    };
    view->GetComposition().MarkSaved();
    // Locked before the selection, this letter is inside the box yet must not move.
    LetterAt(1, 1).m_locked = true;
    Select(1);
    for (const Case& c : cases) {
        const Letters moved = LetterAt(1, 0);
        const Letters locked = LetterAt(1, 1);
        const Letters other = LetterAt(0, 0);
        const LogicalBox box = view->GetSelection().SelBoxLogical();
        window.ctrlHeld = c.ctrl;
        view->OnKeyDown(c.key, 1);
        EXPECT_EQ(LetterAt(1, 0).m_x, moved.m_x + c.dx) << c.key << c.ctrl;
        EXPECT_EQ(LetterAt(1, 0).m_y, moved.m_y + c.dy) << c.key << c.ctrl;
        EXPECT_EQ(LetterAt(1, 0).m_markX, moved.m_markX + c.dx) << c.key << c.ctrl;
        EXPECT_EQ(LetterAt(1, 0).m_markY, moved.m_markY + c.dy) << c.key << c.ctrl;
        EXPECT_EQ(LetterAt(1, 1).m_x, locked.m_x) << "a locked letter stays";
        EXPECT_EQ(LetterAt(0, 0).m_x, other.m_x);
        EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = box.left + c.dx,
                                                                    .top = box.top + c.dy,
                                                                    .right = box.right + c.dx,
                                                                    .bottom = box.bottom + c.dy}));
        // In the view as started the device and logical left edges are equal, so the device box
        // must have moved by the same dx.
        EXPECT_FLOAT_EQ(view->GetSelection().SelBoxDevice().left, view->GetSelection().SelBoxLogical().left);
    }
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(view->GetComposition().UnchangedSinceSave()) << "Save is offered";
    // Six presses on one selection make one history step, so Undos counts only the start and that
    // step.
    EXPECT_EQ(Undos(), 2) << "a run of nudges is one step";
}

TEST_F(LetterCommands, ArrowsMoveAMarkSelectedAloneAndNothingWithoutASelection) {
    LetterAt(2, 0).m_markSelected = true;
    view->OnKeyDown(platform::VK_RIGHT, 1);
    // Mark x 20 is the letter's x 10 plus the 10 SetUp added; the flag alone, without
    // CalcSelectionBox, gives no selection to nudge.
    EXPECT_EQ(LetterAt(2, 0).m_markX, 20.0f) << "no selection, no nudge";

    view->CalcSelectionBox();
    view->OnKeyDown(platform::VK_RIGHT, 1);
    EXPECT_EQ(LetterAt(2, 0).m_markX, 25.0f);
    // After CalcSelectionBox the mark moves 5 and its letter stays at x 10.
    EXPECT_EQ(LetterAt(2, 0).m_x, 10.0f);
}

TEST_F(LetterCommands, DeselectAllAndCtrlDClearTheSelection) {
    for (bool byKey : {false, true}) {
        Select(0);
        // Resize mode is switched on first so each path is seen to end it too.
        view->OnResizeSelectedWords();
        if (byKey) {
            window.ctrlHeld = true;
            view->OnKeyDown('D', 1);
        } else {
            ASSERT_TRUE(RunCommand(*view, ID_DESELECT_ALL));
        }
        EXPECT_FALSE(LetterAt(0, 0).m_selected) << byKey;
        EXPECT_FALSE(LetterAt(0, 0).m_markSelected) << byKey;
        EXPECT_FALSE(view->HasSelBox()) << byKey;
        EXPECT_FALSE(view->IsResizeMode()) << byKey;
    }
    // Selecting and deselecting twice leaves Undos at 1: only the start.
    EXPECT_EQ(Undos(), 1);
}

TEST_F(LetterCommands, SelectAllTakesEveryPieceThatShowsAGlyphWithItsHiddenLetters) {
    LetterAt(0, 0).m_locked = true;
    LetterAt(0, 1).m_locked = true;  // piece 0 shows nothing
    LetterAt(1, 0).m_locked = true;  // piece 1 shows its letter 1
    LetterAt(2, 1).m_deleted = true;
    // The deleted letter is parked far away; Select All still takes it with its piece, but the box
    // leaves it out.
    LetterAt(2, 1).m_x = LetterAt(2, 1).m_y = 100000.0f;
    LetterAt(2, 0).m_markSelected = true;
    view->CalcSelectionBox();
    ASSERT_TRUE(view->MarkSelectedAlone());
    // Piece 0 shows no letter and is left out; pieces 1 and 2 each show one and are taken whole,
    // locked and deleted letters included, marks with them.
    ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
    EXPECT_FALSE(LetterAt(0, 1).m_selected);
    for (size_t w : {1u, 2u})
        for (size_t i : {0u, 1u}) EXPECT_TRUE(LetterAt(w, i).m_selected && LetterAt(w, i).m_markSelected) << w << i;
    EXPECT_TRUE(view->HasSelBox());
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 10, .top = -10, .right = 210, .bottom = 70}))
        << "the shown letters and marks: a parked deleted letter does not "
           "stretch it";
    EXPECT_FALSE(view->MarkSelectedAlone());
    EXPECT_EQ(Undos(), 1) << "selecting records nothing";
}

TEST_F(LetterCommands, SelectAllWithNothingShownLeavesNoBox) {
    // With every letter locked nothing shows, so Select All leaves no box and the selection
    // commands stay disabled.
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters) letter->m_locked = true;
    ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
    EXPECT_FALSE(view->HasSelBox());
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_WORD, ID_LOCK_LETTERS, ID_DELETE_LETTERS})
        EXPECT_FALSE(Enabled(id)) << id;
}

// A run of nudges is one undo step: Undo takes the whole run back and Redo
// brings it again. A Redo or another selection starts a run of its own.
TEST_F(LetterCommands, ARunOfNudgesIsOneStepThatUndoAndRedoKeep) {
    Select(1);
    const Letters start = LetterAt(1, 0);
    // Right, Right, Down move the letter 10 across and its mark 5 down; the one Undo takes all
    // three back.
    for (int key : {platform::VK_RIGHT, platform::VK_RIGHT, platform::VK_DOWN}) view->OnKeyDown(key, 1);
    view->OnEditUndo();
    EXPECT_EQ(LetterAt(1, 0).m_x, start.m_x);
    EXPECT_EQ(LetterAt(1, 0).m_y, start.m_y);
    view->OnEditRedo();
    EXPECT_EQ(LetterAt(1, 0).m_x, start.m_x + 10.0f);
    EXPECT_EQ(LetterAt(1, 0).m_markY, start.m_markY + 5.0f);
    // After Redo this nudge starts a new run, and Select All ends it so the next nudge starts a
    // third.
    view->OnKeyDown(platform::VK_RIGHT, 1);
    view->OnSelectAll();
    view->OnKeyDown(platform::VK_RIGHT, 1);
    EXPECT_EQ(Undos(), 4) << "the start, and three runs";
}

}  // namespace
