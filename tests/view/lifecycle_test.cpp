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
    EXPECT_EQ(v.m_typeMode, 1);
    EXPECT_EQ(v.m_sizingPaints, 3);
    EXPECT_EQ(v.m_unchangedSinceSave, 1);
    EXPECT_EQ(v.m_initialised, 1);
    EXPECT_EQ(v.m_currentGuide, -1);
    EXPECT_EQ(v.m_grabbedHandle, -1);
    EXPECT_EQ(v.m_resizeRefScale, 0.0f);
    EXPECT_EQ(v.m_zoomMode, kNoZoomTool);
    for (uint8_t flag : {v.m_panArmed, v.m_resizeMode, v.m_resizing, v.m_hasLocked, v.m_showChangeables,
                         v.m_changeLetters, v.m_rightClickHandled, v.m_dragging, v.m_guideDragging,
                         v.m_guideFirstMove, v.m_guideMode, v.m_markDragging, v.m_markSelectedAlone})
        EXPECT_EQ(flag, 0);
    for (int32_t flag : {v.m_showSelBox, v.m_movingSelection, v.m_bandSelecting, v.m_hasSelBox}) EXPECT_EQ(flag, 0);
    EXPECT_EQ(v.m_selBoxLogical, LogicalBox{});
    EXPECT_EQ(v.m_markBoxLogical, LogicalBox{});
    EXPECT_EQ(v.m_markBoxDevice, DeviceBox{});
    for (int cursor : v.m_symbolCursors) EXPECT_EQ(cursor, IDC_SYMBOL_TOOL);
    for (uint8_t tool : v.m_symbolTools) EXPECT_EQ(tool, 0);
    EXPECT_EQ(v.m_defaultCursor, IDC_CANVAS);
    EXPECT_EQ(v.m_zoomInCursor, IDC_ZOOM_IN);
    EXPECT_EQ(v.m_zoomOutCursor, IDC_ZOOM_OUT);
    EXPECT_TRUE(v.m_words.empty());
    EXPECT_TRUE(v.m_guideLines.empty());
    EXPECT_TRUE(v.m_redoStack.empty());
    EXPECT_EQ(window.title, "MyKelvasha");
    EXPECT_FALSE(document.IsModified());
}

TEST_F(Lifecycle, AnOpenedDocumentsPiecesAreCopiedAndNumberedByPlace) {
    document.m_loadedWords.push_back(Piece(2));
    document.m_loadedWords.push_back(Piece(3));
    // A damaged file may hold any positions.
    document.m_loadedWords[1]->m_letters[2]->m_wordIndex = 57;
    document.m_loadedWords[1]->m_letters[2]->m_indexInWord = -9;
    document.m_loadedWords[1]->m_letters[1]->m_locked = true;
    document.m_loadedWords[0]->m_letters[0]->m_reservedFlag4 = true;
    document.m_justOpened = true;
    Start();

    EXPECT_FALSE(document.m_justOpened);
    EXPECT_EQ(view->m_hasLocked, 1) << "a locked letter enables UnLock Letters at once";
    ASSERT_EQ(view->m_words.size(), 2u);
    for (size_t w = 0; w < view->m_words.size(); ++w) {
        ASSERT_EQ(view->m_words[w]->m_letters.size(), document.m_loadedWords[w]->m_letters.size());
        for (size_t i = 0; i < view->m_words[w]->m_letters.size(); ++i) {
            const Letters& copy = LetterAt(w, i);
            EXPECT_NE(&copy, document.m_loadedWords[w]->m_letters[i].get());
            EXPECT_EQ(copy.m_wordIndex, int32_t(w));
            EXPECT_EQ(copy.m_indexInWord, int32_t(i));
        }
    }
    EXPECT_FALSE(LetterAt(0, 0).m_reservedFlag4);

    // Editing the view leaves the document's pieces alone.
    LetterAt(0, 0).m_x = 999.0f;
    view->m_words.pop_back();
    EXPECT_EQ(document.m_loadedWords[0]->m_letters[0]->m_x, 10.0f);
    EXPECT_EQ(document.m_loadedWords.size(), 2u);
    EXPECT_EQ(document.m_loadedWords[1]->m_letters[2]->m_wordIndex, 57);
}

TEST_F(Lifecycle, ANewDocumentCopiesNothing) {
    document.m_loadedWords.push_back(Piece(1));
    Start();
    EXPECT_TRUE(view->m_words.empty());
    EXPECT_EQ(view->m_hasLocked, 0);
}

TEST_F(Lifecycle, DestroyingAViewReleasesItsWordsAndSnapshotsButNotTheDocuments) {
    document.m_loadedWords.push_back(Piece(2));
    document.m_justOpened = true;
    Start();
    for (int edit = 0; edit < 5; ++edit) {
        view->m_words.push_back(Piece(edit + 1));
        view->PushUndoSnapshot();
    }
    view->OnEditUndo();
    view->OnEditUndo();
    ASSERT_EQ(view->m_redoStack.size(), 2u);
    view.reset();  // the leak check of the sanitizer build covers the rest
    EXPECT_EQ(document.GetView(), nullptr);
    ASSERT_EQ(document.m_loadedWords.size(), 1u);
    EXPECT_EQ(document.m_loadedWords[0]->m_letters.size(), 2u);
}

TEST_F(Lifecycle, CommandsOfTheViewFollowItsState) {
    Start();
    EXPECT_TRUE(view->FindUpdateHandler(ID_LETTER_SIZE));
    for (int id : {ID_UNDO, ID_REDO, ID_FILE_SAVE}) EXPECT_TRUE(view->FindUpdateHandler(id)) << id;
    for (int id : {ID_UNDO, ID_REDO}) EXPECT_TRUE(view->FindHandler(id)) << id;
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_WORD, ID_SYMBOL_1, ID_SYMBOL_30, ID_SELECT_ALL,
                   ID_EXPORT_PNG})
        EXPECT_FALSE(view->FindHandler(id)) << id << " has no handler in the view yet";
}

}  // namespace
