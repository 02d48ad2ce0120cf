/*
 * Tests the main frame's document handling through the shell fixture. Each test starts the
 * application, runs menu commands by id with ExecuteCommand, and then checks window titles,
 * enabled actions, files on disk and the recent-file list. Dialog answers are set in advance on
 * the fixture's ui member: savePaths, openPaths and answer. What the program asked or reported is
 * read back from ui.saveRequests, questions, errors and notices. Closing a window is always
 * followed by FlushDeletes, so deferred deletions finish before DocumentCount is checked.
 */
#include <QMdiSubWindow>
#include <filesystem>

#include "document/my_doc.h"
#include "platform/ui/recent_file_list.h"
#include "tests/app/shell_fixture.h"
#include "view/my_view.h"

namespace {

// Marks the active document as edited, as the canvas does.
void Edit(CMainFrame& frame) {
    // Edit needs an active view that is a CMyView, so the tests call it only after
    // StartWithDocument or a successful open.
    auto& view = *dynamic_cast<CMyView*>(frame.GetActiveView());
    // Adds one word holding one Letters. The reopen check below counts exactly this: 1 word with 1
    // letters entry.
    view.GetComposition().Apply([](WordList& words) {
        words.push_back(std::make_unique<Word>());
        words.back()->m_letters.push_back(std::make_unique<Letters>());
        return true;
    });
}

}  // namespace

using Documents = ShellTest;

TEST_F(Documents, SavedAsThenClosedThenReopenedFromTheRecentFiles) {
    StartWithDocument();
    // A new document takes the default title "MyKelv1", and its MDI window shows the same title.
    EXPECT_EQ(Frame().GetActiveChild()->windowTitle(), "MyKelv1");
    EXPECT_EQ(Frame().GetActiveDocument()->GetTitle(), "MyKelv1");
    Edit(Frame());
    std::string path = (dir / "piece").string();
    // The path is given without an extension; the file appears as piece.kelv, so ".kelv" is
    // appended on save.
    ui.savePaths = {path};
    // Refreshes the actions' enabled state before the command runs.
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    // Save As asks for a path exactly once, with this dialog title.
    EXPECT_EQ(ui.saveRequests, (std::vector<std::string>{"Save as a didurizez (*.kelv) file"}));
    ASSERT_TRUE(std::filesystem::exists(path + ".kelv"));
    // Saved through the dialog, it still offers Save; saved to its own path,
    // it does not. Save As is always offered.
    const auto enabled = [this](int id) {
        Frame().UpdateCommandUI();
        return Frame().Actions().Action(id)->isEnabled();
    };
    EXPECT_TRUE(enabled(ID_FILE_SAVE));
    EXPECT_TRUE(enabled(ID_FILE_SAVE_AS));
    // Once the document has a path, Save writes there without a dialog, so saveRequests stays at
    // one entry.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_FALSE(enabled(ID_FILE_SAVE));
    EXPECT_TRUE(enabled(ID_FILE_SAVE_AS));

    Frame().GetActiveChild()->close();
    // Closing only schedules deletion; DocumentCount is reliable only after this flush.
    FlushDeletes();
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_TRUE(ui.questions.empty()) << "a saved document closes without asking";
    EXPECT_EQ(Frame().CurrentMenu(), IDR_MAINFRAME);
    // The saved file becomes the only recent entry, which is what ID_FILE_MRU_FILE1 opens next.
    ASSERT_EQ(app->GetRecentFileList()->Paths(), (std::vector<std::string>{path + ".kelv"}));

    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_MRU_FILE1));
    ASSERT_EQ(DocumentCount(), 1u);
    auto& view = *dynamic_cast<CMyView*>(Frame().GetActiveView());
    EXPECT_EQ(view.GetComposition().m_words.size(), 1u);
    EXPECT_EQ(view.GetComposition().m_words[0]->m_letters.size(), 1u);

    // Opening it again shows the window it already has.
    app->OpenDocumentFile(path + ".kelv");
    // The path is already open, so no second document is created.
    EXPECT_EQ(DocumentCount(), 1u);
}

TEST_F(Documents, ClosingAModifiedDocumentAsksToSaveIt) {
    StartWithDocument();
    Edit(Frame());
    QMdiSubWindow* window = Frame().GetActiveChild();

    // The answer is set before close, so the save question gets Cancel.
    ui.answer = platform::Answer::Cancel;
    window->close();
    FlushDeletes();
    // The question names the document by its title, not by a path.
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Save changes to MyKelv1?"}));
    ASSERT_EQ(DocumentCount(), 1u) << "cancel keeps the window";

    // Yes saves as Save does: through the document's own dialog, ".kelv" appended.
    std::string path = (dir / "closing").string();
    ui.answer = platform::Answer::Yes;
    ui.savePaths = {path};
    window->close();
    FlushDeletes();
    EXPECT_EQ(DocumentCount(), 0u);
    // Yes goes through the same save dialog that Save As uses, requested once.
    EXPECT_EQ(ui.saveRequests, (std::vector<std::string>{kSaveDialogTitle}));
    EXPECT_TRUE(std::filesystem::exists(path + ".kelv"));
    // Only the name with ".kelv" appended is written; the bare path typed in is never created.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(app->GetRecentFileList()->Paths().front(), path + ".kelv");
}

TEST_F(Documents, ClosingTheFrameAsksForEveryModifiedDocument) {
    StartWithDocument();
    Edit(Frame());
    Frame().ExecuteCommand(ID_FILE_NEW);
    Edit(Frame());
    ui.answer = platform::Answer::Cancel;
    // One Cancel stops the whole frame close, and both documents stay open.
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(DocumentCount(), 2u);
    ui.questions.clear();
    ui.answer = platform::Answer::No;
    EXPECT_TRUE(Frame().close());
    // With No, each modified document is asked about once, in the order it was created, and the
    // frame then closes.
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Save changes to MyKelv1?", "Save changes to MyKelv2?"}));
}

TEST_F(Documents, AFileThatDoesNotOpenIsReportedAndLeavesTheRecentFiles) {
    StartWithDocument();
    std::filesystem::path damaged = dir / "damaged.kelv";
    // The file is only two bytes long, so the reader runs out at byte 2, its full length.
    WriteBytes(damaged, {0x05, 0x00});
    ui.openPaths = {damaged.string()};
    Frame().ExecuteCommand(ID_FILE_OPEN);
    EXPECT_EQ(ui.errors,
              (std::vector<std::string>{
                  "Unexpected file format.\n\"damaged.kelv\" ends too early, at byte 2: part of the document is missing."}));
    // A failed open adds no document; the count stays at the one started with.
    EXPECT_EQ(DocumentCount(), 1u);

    std::filesystem::path gone = dir / "gone.kelv";
    // The path never existed on disk, so opening it from the recent list must fail.
    app->AddToRecentFileList(gone);
    Frame().UpdateCommandUI();
    Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(ui.errors.back(),
              "Failed to open document.\ncannot open " + gone.string() + ": No such file or directory");
    // The failed entry was the only one and it is removed, leaving the list empty.
    EXPECT_TRUE(app->GetRecentFileList()->Paths().empty());
}

TEST_F(Documents, TheRecentFileListKeepsFourNewestFirst) {
    ASSERT_TRUE(Start());
    // The list holds four entries, newest first, and a repeated path moves to the front. After a
    // to e the list is e, d, c, b, with a dropped; adding c again gives c, e, d, b.
    for (const char* name : {"a", "b", "c", "d", "e", "c"}) app->AddToRecentFileList(dir / name);
    std::vector<std::string> expected;
    for (const char* name : {"c", "e", "d", "b"}) expected.push_back((dir / name).string());
    EXPECT_EQ(app->GetRecentFileList()->Paths(), expected);
    Stop();
    ASSERT_TRUE(Start());
    // The list survives Stop and Start, so it is kept in the settings.
    EXPECT_EQ(app->GetRecentFileList()->Paths(), expected);
}

TEST_F(Documents, TheMainTitleAndTheTabFollowTheActiveDocumentAsSoonAsItIsSavedUnderANewName) {
    StartWithDocument();
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - MyKelv1");
    Edit(Frame());
    ui.savePaths = {(dir / "piece").string()};
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    // The frame title changes as soon as Save As ends.
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv") << "without waiting for another window to activate";
    EXPECT_EQ(Frame().GetActiveChild()->windowTitle(), "piece.kelv");
}

// The title's star says the document differs from its file: Undo and Redo
// back to the state opened or saved clear it.
TEST_F(Documents, TheTitleLosesItsStarWhenUndoOrRedoComesBackToTheStateSavedOrOpened) {
    StartWithDocument();
    Edit(Frame());
    ui.savePaths = {(dir / "piece").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    Edit(Frame());
    Frame().UpdateCommandUI();
    // The star shows the edit made after saving.
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv*");
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv") << "back to the state saved";
    // A second Undo goes back past the saved state to before the first edit, so the star returns.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv*");
    ASSERT_TRUE(Frame().ExecuteCommand(ID_REDO));
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv") << "redone to the state saved";

    Frame().GetActiveChild()->close();
    FlushDeletes();
    // Reopening makes the opened state the clean point, which the Undo below returns to.
    ui.openPaths = {(dir / "piece.kelv").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_OPEN));
    Edit(Frame());
    Frame().UpdateCommandUI();
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv*");
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - piece.kelv") << "back to the state opened";
}

// Save As copies a document just opened, before anything in it changes.
TEST_F(Documents, SaveAsIsOfferedForADocumentJustOpened) {
    StartWithDocument();
    Edit(Frame());
    ui.savePaths = {(dir / "first").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    Frame().GetActiveChild()->close();
    FlushDeletes();
    ui.openPaths = {(dir / "first.kelv").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_OPEN));
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Actions().Action(ID_FILE_SAVE_AS)->isEnabled());
    // A document just opened is unmodified: Save is off, Save As stays on.
    EXPECT_FALSE(Frame().Actions().Action(ID_FILE_SAVE)->isEnabled());
    ui.savePaths = {(dir / "second").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE_AS));
    // Only the sizes of the two files are compared.
    EXPECT_EQ(ReadBytes(dir / "second.kelv").size(), ReadBytes(dir / "first.kelv").size());
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - second.kelv");
}

// An empty file opens as an empty document, with a word that it is empty.
TEST_F(Documents, AnEmptyFileOpensWithANoticeThatItIsEmpty) {
    ASSERT_TRUE(Start());
    // A file of zero bytes is written.
    WriteBytes(dir / "empty.kelv", {});
    ui.openPaths = {(dir / "empty.kelv").string()};
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_OPEN));
    EXPECT_EQ(DocumentCount(), 1u);
    // An empty file produces a notice, not an error, and still opens as a document.
    EXPECT_EQ(ui.notices, (std::vector<std::string>{"\"empty.kelv\" is empty: it holds 0 bytes and no document. It "
                                                    "opened as an empty document; Save writes into it."}));
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - empty.kelv");
}
