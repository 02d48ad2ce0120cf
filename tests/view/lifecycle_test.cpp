#include "tests/view/view_fixture.h"

namespace {

using Lifecycle = ViewTest;

TEST_F(Lifecycle, InitialUpdateGivesTheWorkingValues) {
    services.profile.WriteProfileInt("vdr", "grid", 0);
    Start();
    const CMyView& v = *view;
    EXPECT_EQ(v.PageSize(), (platform::Size{1400, 800}));
    EXPECT_EQ(v.ZoomedPageSize(), (platform::Size{1400, 800}));
    EXPECT_EQ(v.m_zoomScale, 1.0f);
    EXPECT_EQ(v.m_penX, 500.0f);
    EXPECT_EQ(v.m_baselineY, 200.0f);
    EXPECT_EQ(v.m_glyphScale, 0.04f);
    EXPECT_EQ(v.m_wordGap, 30.0f);
    EXPECT_EQ(v.m_grid, 0) << "the stored grid setting";
    EXPECT_TRUE(v.IsTypeMode());
    EXPECT_EQ(v.m_sizingPaints, 3);
    EXPECT_EQ(v.m_initialised, 1);
    EXPECT_EQ(v.ZoomMode(), kNoZoomTool);
    for (uint8_t flag : {v.m_showChangeables, v.m_rightClickHandled}) EXPECT_EQ(flag, 0);
    EXPECT_FALSE(v.IsResizeMode());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(v.CurrentDrag()));
    EXPECT_FALSE(v.HasSelBox());
    EXPECT_FALSE(v.MarkSelectedAlone());
    EXPECT_EQ(v.GetSelection().SelBoxLogical(), LogicalBox{});
    for (int cursor : v.m_symbolCursors) EXPECT_EQ(cursor, IDC_SYMBOL_TOOL);
    for (uint8_t tool : v.m_symbolTools) EXPECT_EQ(tool, 0);
    EXPECT_EQ(v.m_defaultCursor, IDC_CANVAS);
    EXPECT_EQ(v.m_zoomInCursor, IDC_ZOOM_IN);
    EXPECT_EQ(v.m_zoomOutCursor, IDC_ZOOM_OUT);
    EXPECT_TRUE(v.m_words.empty());
    EXPECT_TRUE(v.m_guideLines.empty());
    EXPECT_FALSE(v.GetComposition().CanRedo());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(Lifecycle, TheViewEditsTheDocumentsCompositionItself) {
    WordList opened;
    opened.push_back(Piece(2));
    opened.push_back(Piece(3));
    document.m_composition.Load(std::move(opened));
    Start();

    ASSERT_EQ(view->m_words.size(), 2u);
    EXPECT_EQ(&view->m_words, &document.m_composition.m_words) << "one list: nothing is copied";
    EXPECT_EQ(&view->GetComposition(), &document.m_composition);
    LetterAt(0, 0).m_x = 999.0f;
    view->PushUndoSnapshot();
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
        view->m_words.push_back(Piece(edit + 1));
        view->PushUndoSnapshot();
    }
    view->OnEditUndo();
    view->OnEditUndo();
    view.reset();  // the leak check of the sanitizer build covers the rest
    ASSERT_EQ(document.m_composition.m_words.size(), 4u);
    EXPECT_TRUE(document.m_composition.CanRedo());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(Lifecycle, CommandsOfTheViewFollowItsState) {
    Start();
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
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
    EXPECT_FALSE(LetterAt(0, 1).m_markSelected);
    EXPECT_FALSE(view->HasSelBox());
    view->PushUndoSnapshot();
    view->OnEditUndo();
    EXPECT_FALSE(LetterAt(0, 0).m_selected) << "nor at the bottom of the history";
}

}  // namespace
