/*
 * Checks the view from Start to destruction: the working values and cursors it starts with, and
 * that it edits the document's own composition and history, not a copy. Destroying the view leaves
 * that composition and history with the document. It also checks which command ids have handlers,
 * and that an opened document starts with nothing selected.
 */
#include "tests/view/view_fixture.h"

namespace {

using Lifecycle = ViewTest;

TEST_F(Lifecycle, InitialUpdateGivesTheWorkingValues) {
    // The grid setting is stored before Start, so a grid not shown means the view read it.
    services.profile.WriteProfileInt("vdr", "grid", 0);
    Start();
    const CMyView& v = *view;
    EXPECT_EQ(v.PageSize(), (platform::Size{1400, 800}));
    EXPECT_EQ(v.ZoomedPageSize(), (platform::Size{1400, 800}));
    EXPECT_EQ(v.ZoomScale(), 1.0f);
    EXPECT_EQ(v.PenX(), 500.0f);
    EXPECT_EQ(v.BaselineY(), 200.0f);
    EXPECT_EQ(v.GlyphScale(), 0.04f);
    EXPECT_EQ(v.WordGap(), 30.0f);
    EXPECT_FALSE(v.IsGridShown()) << "the stored grid setting";
    EXPECT_TRUE(v.IsTypeMode());
    EXPECT_EQ(v.SizingPaints(), 3);
    EXPECT_TRUE(v.IsInitialised());
    EXPECT_EQ(v.ZoomMode(), kNoZoomTool);
    EXPECT_FALSE(v.IsShowingChangeables());
    EXPECT_FALSE(v.RightClickHandled());
    EXPECT_FALSE(v.IsResizeMode());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(v.CurrentDrag()));
    EXPECT_FALSE(v.HasSelBox());
    EXPECT_FALSE(v.MarkSelectedAlone());
    EXPECT_EQ(v.GetSelection().SelBoxLogical(), LogicalBox{});
    EXPECT_EQ(v.ArmedSymbolTool(), -1);
    EXPECT_TRUE(v.GetComposition().m_words.empty());
    EXPECT_TRUE(v.GuideLines().empty());
    EXPECT_FALSE(v.GetComposition().CanRedo());
    EXPECT_FALSE(document.IsModified());

    // The cursors loaded: the canvas's, each symbol tool's and the zoom tools'.
    const auto cursorShown = [this] {
        view->OnSetCursor();
        return window.cursor;
    };
    EXPECT_EQ(cursorShown(), IDC_CANVAS);
    for (int tool = 0; tool < kSymbolToolCount; ++tool) {
        SetSymbolTool(tool);
        EXPECT_EQ(cursorShown(), IDC_SYMBOL_TOOL) << tool;
    }
    SetSymbolTool(-1);
    SetZoomTool(kZoomInTool);
    EXPECT_EQ(cursorShown(), IDC_ZOOM_IN);
    SetZoomTool(kZoomOutTool);
    EXPECT_EQ(cursorShown(), IDC_ZOOM_OUT);
}

TEST_F(Lifecycle, TheViewEditsTheDocumentsCompositionItself) {
    WordList opened;
    opened.push_back(Piece(2));
    opened.push_back(Piece(3));
    document.m_composition.Load(std::move(opened));
    Start();

    ASSERT_EQ(Words().size(), 2u);
    EXPECT_EQ(&Words(), &document.m_composition.m_words) << "one list: nothing is copied";
    EXPECT_EQ(&view->GetComposition(), &document.m_composition);
    LetterAt(0, 0).m_x = 999.0f;
    // Record makes a snapshot above the loaded one; Undo then returns the first letter to the x 10
    // it was loaded with.
    Record();
    EXPECT_TRUE(document.IsModified());
    view->OnEditUndo();
    EXPECT_EQ(LetterAt(0, 0).m_x, 10.0f) << "the opened pieces are the bottom of the history";
}

TEST_F(Lifecycle, DestroyingAViewLeavesTheCompositionWithTheDocument) {
    WordList opened;
    opened.push_back(Piece(2));
    document.m_composition.Load(std::move(opened));
    Start();
    for (int edit = 0; edit < 5; ++edit) {
        Words().push_back(Piece(edit + 1));
        Record();
    }
    // One loaded piece plus five recorded ones make six; two Undos leave four, and Redo stays
    // possible.
    view->OnEditUndo();
    view->OnEditUndo();
    view.reset();  // the leak check of the sanitizer build covers the rest
    ASSERT_EQ(document.m_composition.m_words.size(), 4u);
    EXPECT_TRUE(document.m_composition.CanRedo());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(Lifecycle, CommandsOfTheViewFollowItsState) {
    Start();
    // FindHandler and FindUpdateHandler only show that an id has an entry; no command is run here.
    EXPECT_TRUE(view->FindUpdateHandler(ID_LETTER_SIZE));
    for (int id : {ID_UNDO, ID_REDO, ID_FILE_SAVE}) EXPECT_TRUE(view->FindUpdateHandler(id)) << id;
    for (int id : {ID_UNDO, ID_REDO, ID_RESIZE_SELECTED_WORDS, ID_GUIDE_MODE, ID_EXPORT_PNG, ID_EXPORT_SELECTION_SVG}) {
        EXPECT_TRUE(view->FindHandler(id)) << id;
        EXPECT_TRUE(view->FindUpdateHandler(id)) << id;
    }
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_WORD, ID_SYMBOL_1, ID_SYMBOL_30, ID_SELECT_ALL})
        EXPECT_TRUE(view->FindHandler(id)) << id;
}

// A file may hold selected letters; an opened document starts, as a new one
// does, with nothing selected.
TEST_F(Lifecycle, AnOpenedDocumentShowsNothingSelected) {
    WordList opened;
    opened.push_back(Piece(2));
    for (const auto& letter : opened[0]->m_letters) letter->m_selected = letter->m_markSelected = true;
    document.m_composition.Load(std::move(opened));
    Start();
    // Letters loaded as selected are cleared at Start, and the Undo after Record shows the loaded
    // snapshot was cleared too.
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
    EXPECT_FALSE(LetterAt(0, 1).m_markSelected);
    EXPECT_FALSE(view->HasSelBox());
    Record();
    view->OnEditUndo();
    EXPECT_FALSE(LetterAt(0, 0).m_selected) << "nor at the bottom of the history";
}

}  // namespace
