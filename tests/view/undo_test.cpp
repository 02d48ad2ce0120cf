/*
 * Tests the view's undo, redo and Save through the command-update handlers the menus use. Edit
 * stands in for an editing command by appending a piece and recording it, and Shown gives each
 * piece's letter count so the canvas can be compared with the expected history. Enabled runs one
 * update handler on a CmdUiState and returns whether it enabled the command, checking along the
 * way that the command is never shown checked. Each test calls Start itself, because some load a
 * composition before the view starts.
 */
#include "tests/support/cmd_ui_state.h"
#include "shaper/pens.h"
#include "tests/view/view_fixture.h"

namespace {

class Undo : public ViewTest {
protected:
    // An edit of the composition as the editing commands make it: a new
    // piece of `letters` letters, recorded.
    void Edit(int letters) {
        Words().push_back(Piece(letters));
        Record();
    }

    // The letter count of each piece on the canvas.
    std::vector<size_t> Shown() const {
        std::vector<size_t> counts;
        for (const auto& word : Words()) counts.push_back(word->m_letters.size());
        return counts;
    }

    // Takes a const update handler of CMyView, so the same check serves Undo, Redo and Save.
    bool Enabled(void (CMyView::*update)(platform::CmdUI&) const) const {
        CmdUiState cmdUI(true);
        (view.get()->*update)(cmdUI);
        EXPECT_FALSE(cmdUI.checked);
        return cmdUI.enabled;
    }
    bool CanUndo() const { return Enabled(&CMyView::OnUpdateEditUndo); }
    bool CanRedo() const { return Enabled(&CMyView::OnUpdateEditRedo); }
    bool CanSave() const { return Enabled(&CMyView::OnUpdateFileSave); }
};

// A new document has nothing to undo, redo or save; one edit enables Undo and Save, and extra
// undos or redos at either end change nothing.
TEST_F(Undo, TypeUndoRedoOnANewDocument) {
    Start();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_FALSE(CanSave()) << "nothing changed yet";

    Edit(3);
    EXPECT_TRUE(CanUndo());
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(document.IsModified());

    const int repaints = window.invalidations;
    view->OnEditUndo();
    EXPECT_TRUE(Words().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
    EXPECT_EQ(window.invalidations, repaints + 1);

    view->OnEditUndo();  // at the bottom: nothing happens
    view->OnEditRedo();
    EXPECT_EQ(Shown(), (std::vector<size_t>{3}));
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    view->OnEditRedo();
    EXPECT_EQ(Shown(), (std::vector<size_t>{3}));
}

// A loaded composition is the base of the history: undoing the first edit brings back the loaded
// piece at its first position, x 10.
TEST_F(Undo, UndoingTheFirstEditOfAnOpenedDocumentBringsBackWhatWasOpened) {
    WordList opened;
    opened.push_back(Piece(2));
    document.m_composition.Load(std::move(opened));
    Start();
    EXPECT_FALSE(CanUndo());
    LetterAt(0, 0).m_x = 300.0f;  // a move
    Record();
    view->OnEditUndo();
    EXPECT_EQ(Shown(), (std::vector<size_t>{2}));
    EXPECT_EQ(LetterAt(0, 0).m_x, 10.0f);
    view->OnEditRedo();
    EXPECT_EQ(LetterAt(0, 0).m_x, 300.0f);
}

// An edit made after an undo removes the redo step: after 1, 2, undo, 4 the pieces are {1, 4}, and
// two undos empty the list.
TEST_F(Undo, ANewEditDropsTheRedoHistory) {
    Start();
    Edit(1);
    Edit(2);
    view->OnEditUndo();
    EXPECT_EQ(Shown(), (std::vector<size_t>{1}));
    EXPECT_TRUE(CanRedo());
    Edit(4);
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(Shown(), (std::vector<size_t>{1, 4}));
    view->OnEditUndo();
    view->OnEditUndo();
    EXPECT_TRUE(Words().empty());
}

// MarkSaved marks the state as saved; undoing away from it, or redoing away from a state saved
// after an undo, both make the document modified again.
TEST_F(Undo, UndoAfterASaveCountsAsAChange) {
    Start();
    Edit(1);
    document.m_composition.MarkSaved();  // what the document's Save does
    EXPECT_FALSE(CanSave());
    view->OnEditUndo();
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(document.IsModified());

    document.m_composition.MarkSaved();
    view->OnEditRedo();
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(document.IsModified());
}

// A deleted and selected letter is recorded, then a letter size, a guide, a pen position and a
// second piece follow; one undo brings back only the pieces, while the guide, pen x 42 and scale
// 0.07 stay.
TEST_F(Undo, UndoChangesOnlyTheComposition) {
    Start();
    Words().push_back(Piece(1));
    LetterAt(0, 0).m_deleted = true;
    LetterAt(0, 0).m_selected = true;
    Record();
    services.letterSize.index = 6;
    view->ShapeText(shaper::Pen01(), u"");  // takes the letter size 0.07
    Edit(2);
    AddGuides({100});
    view->OnRButtonDown(0, {42, 300});  // the pen position
    view->OnRButtonUp(0, {42, 300});
    view->OnEditUndo();
    EXPECT_EQ(Shown(), (std::vector<size_t>{1}));
    EXPECT_TRUE(LetterAt(0, 0).m_deleted) << "a deleted letter stays in its piece";
    EXPECT_TRUE(LetterAt(0, 0).m_selected);
    EXPECT_EQ(view->GuideLines().size(), 1u);
    EXPECT_EQ(view->PenX(), 42.0f);
    EXPECT_EQ(view->GlyphScale(), 0.07f);
    EXPECT_FALSE(view->HasSelBox()) << "a deleted letter is selected through nothing";
}

// A snapshot keeps its own copy: x set to 777 without Record is lost after undo and redo, which
// restore the recorded 10.
TEST_F(Undo, SnapshotsShareNothingWithTheCanvas) {
    Start();
    Edit(2);
    LetterAt(0, 0).m_x = 777.0f;  // changed without a record
    view->OnEditUndo();
    view->OnEditRedo();
    EXPECT_EQ(LetterAt(0, 0).m_x, 10.0f);
}

}  // namespace
