/*
 * Checks Copy, Cut and Paste between two views that share one set of services, and so one
 * clipboard, each over its own document. SetUp gives the main view a piece of one letter and one
 * of three, numbered and recorded as one undo step. The other view gets a piece of two and one of
 * one, with nothing recorded. Tests run commands through RunCommand, read enabled states through
 * UpdateOf, and count undo steps with Undos.
 */
#include "resources/command_ids.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"

namespace {

// Two documents of one application: their views share the word clipboard.
class Clipboard : public ViewTest {
protected:
    void SetUp() override {
        Start();
        Words().push_back(Piece(1));
        Words().push_back(Piece(3));
        for (int32_t w = 0; w < 2; ++w)
            for (int32_t i = 0; i < static_cast<int32_t>(Words()[w]->m_letters.size()); ++i) {
                LetterAt(w, i).m_wordIndex = w;
                LetterAt(w, i).m_indexInWord = i;
            }
        // This recorded step is why Undos on the main view counts 1 when nothing else is recorded,
        // and 2 after a Cut.
        Record();
        // Both views take the same services, whose clipboard the tests read.
        other = std::make_unique<CMyView>(otherDocument, services);
        other->AttachWindow(&otherWindow);
        other->OnInitialUpdate();
        other->GetComposition().m_words.push_back(Piece(2));
        other->GetComposition().m_words.push_back(Piece(1));
    }

    Letters& OtherAt(size_t word, size_t index) { return *other->GetComposition().m_words.at(word)->m_letters.at(index); }

    // Undoes until nothing is left to undo, then redoes as many steps, so the composition ends as
    // it began.
    static int Undos(CMyView& v) {
        int count = 0;
        for (; v.GetComposition().CanUndo(); ++count) v.OnEditUndo();
        for (int i = 0; i < count; ++i) v.OnEditRedo();
        return count;
    }

    CMyDoc otherDocument;
    FakeWindow otherWindow;
    std::unique_ptr<CMyView> other;
};

TEST_F(Clipboard, CopyThenPasteInAnotherViewRenumbersAndSelectsTheCopies) {
    SelectStored(*view, 1);
    // Of the second word's letters 0 to 2, only 0 and 2 are copied, and the pasted pair is
    // renumbered 0 and 1.
    LetterAt(1, 1).m_deleted = true;  // not copied
    LetterAt(1, 2).m_markKey = 1;
    LetterAt(1, 2).m_markX = 250.0f;
    LetterAt(1, 2).m_markY = 5.0f;
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_COPY));
    EXPECT_TRUE(LetterAt(1, 0).m_selected);

    SelectStored(*other, 0);
    ASSERT_TRUE(RunCommand(*other, ID_EDIT_PASTE));
    ASSERT_EQ(other->GetComposition().m_words.size(), 3u);
    EXPECT_FALSE(OtherAt(0, 0).m_selected) << "the earlier selection is dropped";
    const Word& pasted = *other->GetComposition().m_words[2];
    ASSERT_EQ(pasted.m_letters.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pasted.m_letters[i]->m_wordIndex, 2) << i;
        EXPECT_EQ(pasted.m_letters[i]->m_indexInWord, i) << "its place in the pasted piece";
        EXPECT_TRUE(pasted.m_letters[i]->m_selected);
    }
    // Each pasted letter lies 20 units right of and below its original, as the mark at (250, 5)
    // going to (270, 25) shows.
    EXPECT_EQ(pasted.m_letters[0]->m_x, 30.0f);
    EXPECT_EQ(pasted.m_letters[1]->m_x, 230.0f);
    EXPECT_EQ(pasted.m_letters[1]->m_y, 40.0f);
    EXPECT_EQ(pasted.m_letters[1]->m_markX, 270.0f);
    EXPECT_EQ(pasted.m_letters[1]->m_markY, 25.0f);
    EXPECT_TRUE(other->HasSelBox());
    EXPECT_EQ(other->GetSelection().SelBoxLogical().left, 30.0f) << "the box is of the pasted letters";
    // Right 330 and bottom 90 are the far edges of the letter pasted at (230, 40).
    EXPECT_EQ(other->GetSelection().SelBoxLogical().right, 330.0f);
    EXPECT_EQ(other->GetSelection().SelBoxLogical().bottom, 90.0f);
    EXPECT_TRUE(otherDocument.IsModified());
    EXPECT_EQ(Undos(*view), 1) << "Copy records nothing";
}

TEST_F(Clipboard, CutDeletesTheLettersAndPastesThemBackUnselectedWithoutABox) {
    SelectStored(*view, 0);
    LetterAt(0, 0).m_highlight = true;
    LetterAt(0, 0).m_hasShapeAlternates = true;
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
    EXPECT_TRUE(LetterAt(0, 0).m_deleted);
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
    EXPECT_FALSE(view->HasSelBox());
    // Two steps: the one SetUp recorded and the Cut.
    EXPECT_EQ(Undos(*view), 2);

    ASSERT_TRUE(RunCommand(*view, ID_EDIT_PASTE));
    // The cut letter comes back as a new third word, without its highlight and shape-alternates
    // flags.
    const Letters& pasted = LetterAt(2, 0);
    EXPECT_FALSE(pasted.m_deleted);
    EXPECT_FALSE(pasted.m_selected);
    EXPECT_FALSE(pasted.m_highlight);
    EXPECT_FALSE(pasted.m_hasShapeAlternates);
    EXPECT_FALSE(view->HasSelBox()) << "nothing is selected: no box for the selection commands";
    EXPECT_FALSE(UpdateOf(*view, ID_EDIT_CUT).enabled);
}

TEST_F(Clipboard, TwoPastesAreTwoEditsAndTheSecondDeselectsTheFirst) {
    SelectStored(*view, 0);
    RunCommand(*view, ID_EDIT_COPY);
    RunCommand(*other, ID_EDIT_PASTE);
    RunCommand(*other, ID_EDIT_PASTE);
    ASSERT_EQ(other->GetComposition().m_words.size(), 4u);
    EXPECT_FALSE(OtherAt(2, 0).m_selected);
    EXPECT_TRUE(OtherAt(3, 0).m_selected);
    EXPECT_EQ(OtherAt(2, 0).m_x, OtherAt(3, 0).m_x) << "both 20 units from the clipboard letters";
    EXPECT_EQ(OtherAt(3, 0).m_wordIndex, 3);
    // The other view recorded nothing in SetUp, so both steps are the pastes.
    EXPECT_EQ(Undos(*other), 2);
}

TEST_F(Clipboard, CutOrCopyWithNothingToTakeStillEmptiesTheClipboard) {
    SelectStored(*view, 0);
    RunCommand(*view, ID_EDIT_COPY);
    EXPECT_TRUE(UpdateOf(*other, ID_EDIT_PASTE).enabled);
    for (int id : {ID_EDIT_COPY, ID_EDIT_CUT}) {
        SelectStored(*view, 0);
        // The piece is chosen but its one letter is unselected, so there is nothing to take.
        LetterAt(0, 0).m_selected = false;
        RunCommand(*view, id);
        EXPECT_TRUE(services.clipboard.empty()) << id;
        EXPECT_FALSE(UpdateOf(*other, ID_EDIT_PASTE).enabled) << id;
    }
    EXPECT_EQ(Undos(*view), 1) << "a Cut of nothing records nothing";
    // With the box measured from no selected letter, Cut is not run at all.
    view->CalcSelectionBox();
    EXPECT_FALSE(RunCommand(*view, ID_EDIT_CUT));
}

TEST_F(Clipboard, TheKeyboardsMenuOpensOverTheView) {
    struct MenuWindow : FakeWindow {
        void ShowContextMenu(int id, platform::Point screen) override {
            menu = id;
            at = screen;
        }
        int menu = 0;
        platform::Point at;
    } menuWindow;
    view->AttachWindow(&menuWindow);
    // (-1, -1) stands in for a menu opened from the keyboard, and the menu is expected at a point
    // worked out from the window instead.
    view->OnContextMenu({-1, -1});
    EXPECT_EQ(menuWindow.menu, IDR_POPUP_EDIT);
    EXPECT_EQ(menuWindow.at, (platform::Point{300 + 500, 200 + 350}));
    // The local window goes out of scope at the end of the test, so the view is given the
    // fixture's window back.
    view->AttachWindow(&window);
}

// What is drawn selected after Paste, Undo and Redo is what the commands act
// on.
TEST_F(Clipboard, AfterPasteUndoAndRedoTheCommandsActOnWhatIsShownSelected) {
    SelectStored(*view, 0);
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_COPY));
    // Deselecting first leaves the paste as the only selection, so no earlier selection remains
    // after Undo.
    other->DeselectAll();
    ASSERT_TRUE(RunCommand(*other, ID_EDIT_PASTE));
    EXPECT_TRUE(other->HasSelBox());
    const int selectionCommands[] = {ID_EDIT_CUT,
                                     ID_EDIT_COPY,
                                     ID_EDIT_WORD,
                                     ID_LOCK_LETTERS,
                                     ID_DELETE_LETTERS,
                                     ID_EXPORT_SELECTION_PNG,
                                     ID_EXPORT_SELECTION_EMF,
                                     ID_EXPORT_SELECTION_SVG};
    ASSERT_TRUE(RunCommand(*other, ID_UNDO));
    EXPECT_FALSE(other->HasSelBox());
    for (int id : selectionCommands) EXPECT_FALSE(UpdateOf(*other, id).enabled) << id << " after Undo";
    // Copy with nothing selected is not run, so the clipboard still holds the copied piece.
    EXPECT_FALSE(RunCommand(*other, ID_EDIT_COPY));
    EXPECT_FALSE(services.clipboard.empty()) << "the clipboard keeps its pieces";

    // Redo brings the pasted word back selected, and the selection commands are enabled again.
    ASSERT_TRUE(RunCommand(*other, ID_REDO));
    EXPECT_TRUE(OtherAt(2, 0).m_selected);
    for (int id : selectionCommands) EXPECT_TRUE(UpdateOf(*other, id).enabled) << id << " after Redo";
}

}  // namespace
