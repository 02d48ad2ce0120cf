/*
 * Drives CMyDoc through its save and open commands, with ScriptedUi answering in place of the
 * platform dialogs. Queued paths answer save dialogs, a preset answer answers yes-no questions,
 * and every error, notice and question is recorded. The fixture starts each test with a new
 * document holding two pieces, of 3 and 1 letters, added through the composition's Apply, and
 * marks it modified. Byte counts follow the file form these tests show: a 4-byte piece count, then
 * per piece a 4-byte letter count and a 130-byte record per letter. The fixture's document is
 * therefore 4 + 394 + 134 = 532 bytes.
 */
#include "document/my_doc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <deque>

#include "document/kelv_file.h"
#include "platform/base/ui_services.h"
#include "tests/support/cmd_ui_state.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

using platform::Answer;

namespace {

class ScriptedUi : public platform::UiServices {
public:
    // An empty queue answers as a cancelled dialog. Otherwise the front path is used once and
    // dropped.
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest& request) override {
        lastRequest = request;
        ++dialogs;
        if (paths.empty()) return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    Answer AskYesNo(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }

    std::deque<std::optional<std::string>> paths;
    Answer answer = Answer::No;
    int dialogs = 0;
    platform::SaveDialogRequest lastRequest;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::vector<std::string> questions;
};

class MyDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.SetUiServices(&ui);
        doc.OnNewDocument();
        AddPiece(3);
        AddPiece(1);
        doc.SetModifiedFlag(true);
    }
    // An edit as the view makes it: a piece of `letters` letters, recorded.
    void AddPiece(int letters) {
        auto word = std::make_unique<Word>();
        for (int i = 0; i < letters; ++i) word->m_letters.push_back(std::make_unique<Letters>());
        doc.m_composition.Apply([&word](WordList& words) {
            words.push_back(std::move(word));
            return true;
        });
    }
    bool SaveAsEnabled() {
        // The state starts enabled, so a false result can only come from OnUpdateFileSaveAs. The
        // handler must also never check the command.
        CmdUiState state(true);
        doc.OnUpdateFileSaveAs(state);
        EXPECT_FALSE(state.checked);
        return state.enabled;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
    ScriptedUi ui;
    CMyDoc doc;
};

}  // namespace

TEST(WithKelvExtension, AppendsUnlessThePathContainsItAnywhere) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // The extension is appended unless ".kelv" occurs anywhere in the path, case-sensitively. So
    // "x.KELV" still gets it, while a folder named "old.kelv" stops it.
    for (const Case& c : {Case{"/d/a", "/d/a.kelv"}, Case{"/d/a.kelv", "/d/a.kelv"},
                          Case{"/d/x.KELV", "/d/x.KELV.kelv"}, Case{"/d/old.kelv/x", "/d/old.kelv/x"}})
        EXPECT_EQ(WithKelvExtension(c.chosen), c.written) << c.chosen;
}

TEST_F(MyDocTest, SaveOfANewDocumentAsksOnceThenWritesToTheSameFile) {
    ui.paths.push_back(Path("a"));
    doc.OnFileSave();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_EQ(ui.lastRequest.title, "Save as a didurizez (*.kelv) file");
    EXPECT_EQ(ui.lastRequest.filterText, "KelvFile(*.kelv)");
    EXPECT_EQ(ui.lastRequest.pattern, "*.kelv");
    EXPECT_EQ(doc.m_documentPath, Path("a.kelv"));
    EXPECT_EQ(ReadBytes(dir / "a.kelv").size(), 532u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(SaveAsEnabled()) << "a save through the dialog leaves Save offered";

    AddPiece(0);
    doc.OnFileSave();
    EXPECT_EQ(ui.dialogs, 1);
    // The empty piece adds only its 4-byte letter count. The second save reuses the path, so no
    // second dialog opens.
    EXPECT_EQ(ReadBytes(dir / "a.kelv").size(), 536u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(SaveAsEnabled()) << "a copy can be saved under another name";
    EXPECT_EQ(doc.m_composition.m_words.size(), 3u);
}

TEST_F(MyDocTest, CancelledSaveAsKeepsTheModifiedFlag) {
    // No path is queued, so the dialog is cancelled and nothing is written.
    doc.OnFileSaveAs();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_documentPath.empty());
}

TEST_F(MyDocTest, AppendedExtensionAsksBeforeReplacingTheLongerName) {
    WriteBytes(dir / "a.kelv", {0, 0, 0, 0});
    ui.paths.push_back(Path("a"));
    ui.answer = Answer::No;
    // The chosen "a" became "a.kelv", a name the dialog never showed, so the document asks before
    // replacing it. No keeps the 4-byte file and the modified flag.
    doc.OnFileSaveAs();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_THAT(ui.questions[0], ::testing::HasSubstr("a.kelv already exists."));
    EXPECT_EQ(ReadBytes(dir / "a.kelv").size(), 4u);
    EXPECT_TRUE(doc.IsModified());

    ui.paths.push_back(Path("a"));
    ui.answer = Answer::Yes;
    doc.OnFileSaveAs();
    EXPECT_EQ(ReadBytes(dir / "a.kelv").size(), 532u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MyDocTest, ChosenNameWithTheExtensionIsNotAskedAgain) {
    WriteBytes(dir / "b.kelv", {0, 0, 0, 0});
    ui.paths.push_back(Path("b.kelv"));
    // The chosen name already carries the extension, so no question is asked and the existing file
    // is replaced.
    doc.OnFileSaveAs();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ReadBytes(dir / "b.kelv").size(), 532u);
}

TEST_F(MyDocTest, FailedWriteKeepsTheOldFileTheFlagsAndReportsWhy) {
    const std::vector<uint8_t> old = {0, 0, 0, 0};
    WriteBytes(dir / "a.kelv", old);
    // Four zero bytes are a piece count of 0, so the document opens empty and takes a.kelv as its
    // path.
    ASSERT_TRUE(doc.OnOpenDocument(dir / "a.kelv"));
    AddPiece(1);
    {
        // The new piece makes a 4 + 4 + 130 = 138-byte file, past the 100-byte limit set for this
        // scope, so the write fails.
        FileSizeLimit limit(100);
        doc.OnFileSave();
    }

    EXPECT_EQ(ReadBytes(dir / "a.kelv"), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(SaveAsEnabled());
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_THAT(ui.errors[0], ::testing::StartsWith("Failed to save document.\n"));
    EXPECT_THAT(ui.errors[0], ::testing::HasSubstr("File too large"));
    // The folder holds only a.kelv, still with its old bytes: no partly written file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST_F(MyDocTest, FrameworkSaveOnClosingWritesToTheSaveAsPath) {
    WriteBytes(dir / "first.kelv", {0, 0, 0, 0});
    ASSERT_TRUE(doc.OnOpenDocument(dir / "first.kelv"));
    ui.paths.push_back(Path("second.kelv"));
    doc.OnFileSaveAs();
    AddPiece(2);
    // GetPathName now names second.kelv, so the framework's save goes there and first.kelv keeps
    // its 4 bytes.
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    EXPECT_EQ(ReadBytes(dir / "first.kelv").size(), 4u);
    // Opening the empty first file emptied the composition: one piece of two.
    EXPECT_EQ(ReadBytes(dir / "second.kelv").size(), 4u + 4 + 260);
    EXPECT_EQ(doc.GetTitle(), "second.kelv");
}

// Save As writes a copy under another name whatever the saved state: also
// of a document just opened or just saved.
TEST_F(MyDocTest, SaveAsIsOfferedForEveryOpenDocument) {
    EXPECT_TRUE(SaveAsEnabled());
    doc.SetModifiedFlag(false);  // the framework's save on closing
    EXPECT_FALSE(doc.m_composition.IsModified()) << "one saved state";
    // Marking the document unmodified also marks its composition saved. Save As stays offered in
    // either saved state.
    EXPECT_TRUE(SaveAsEnabled());
    doc.m_composition.MarkSaved();
    EXPECT_TRUE(SaveAsEnabled());
    EXPECT_FALSE(doc.IsModified());

    ui.paths.push_back(Path("opened.kelv"));
    doc.OnFileSaveAs();
    CMyDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(dir / "opened.kelv"));
    // The state starts disabled here, so enabling it must come from the handler, for a document
    // that was only opened.
    CmdUiState state(false);
    opened.OnUpdateFileSaveAs(state);
    EXPECT_TRUE(state.enabled) << "a document just opened";
    ui.paths.push_back(Path("copy.kelv"));
    opened.SetUiServices(&ui);
    opened.OnFileSaveAs();
    CMyDoc copy;
    ASSERT_TRUE(copy.OnOpenDocument(dir / "copy.kelv"));
    // The copy still carries the fixture's two pieces, through two saves and an open.
    EXPECT_EQ(copy.m_composition.m_words.size(), 2u);
}

TEST_F(MyDocTest, OpenFillsTheCompositionAndStartsItsHistory) {
    ui.paths.push_back(Path("c.kelv"));
    doc.OnFileSaveAs();
    CMyDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(dir / "c.kelv"));
    EXPECT_EQ(opened.m_documentPath, Path("c.kelv"));
    const WordList& words = opened.m_composition.m_words;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->m_letters.size(), 3u);
    // The second piece's letter was made with default fields, yet it reads back with word index 1,
    // its piece's position in the list.
    EXPECT_EQ(words[1]->m_letters[0]->m_wordIndex, 1);
    EXPECT_FALSE(opened.IsModified());
    // Opening starts the history afresh, so the load itself cannot be undone.
    EXPECT_FALSE(opened.m_composition.CanUndo());
}

TEST_F(MyDocTest, EmptyFileOpensEmptyAndDamagedOrMissingFilesDoNot) {
    WriteBytes(dir / "empty.kelv", {});
    // cut.kelv declares one piece of one letter, then holds a single byte of that letter's
    // 130-byte record.
    WriteBytes(dir / "cut.kelv", {1, 0, 0, 0, 1, 0, 0, 0, 9});
    WriteBytes(dir / "picture.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    WriteBytes(dir / "random.kelv", {0x3A, 0x6A, 0xE6, 0xF6, 0x11, 0x22, 0x33});
    ASSERT_TRUE(doc.OnOpenDocument(dir / "empty.kelv"));
    EXPECT_TRUE(doc.m_composition.m_words.empty()) << "an empty file holds an empty document";
    EXPECT_FALSE(doc.m_composition.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_documentPath, Path("empty.kelv")) << "Save writes into it";
    EXPECT_THAT(ui.notices, ::testing::ElementsAre("\"empty.kelv\" is empty: it holds 0 bytes and no document. It "
                                                   "opened as an empty document; Save writes into it."));
    EXPECT_TRUE(ui.errors.empty());

    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        // The first line as the framework has it; the second names the file
        // and says in plain words what is wrong.
        {"cut.kelv", "Unexpected file format.\n\"cut.kelv\" is not a document of this program, or it is damaged."},
        {"picture.png",
         "Unexpected file format.\n\"picture.png\" is not a document of this program, or it is damaged."},
        {"random.kelv",
         "Unexpected file format.\n\"random.kelv\" is not a document of this program, or it is damaged."},
        {"none.kelv", "Failed to open document.\ncannot open " + Path("none.kelv") + ": No such file or directory"},
    };
    // Each case uses a fresh document and UI, so exactly one error is shown for it, and the failed
    // open leaves the composition empty.
    for (const Case& c : cases) {
        ScriptedUi messages;
        CMyDoc failed;
        failed.SetUiServices(&messages);
        EXPECT_FALSE(failed.OnOpenDocument(dir / c.file));
        EXPECT_THAT(messages.errors, ::testing::ElementsAre(c.message));
        EXPECT_TRUE(failed.m_composition.m_words.empty());
    }
}

TEST_F(MyDocTest, DevicesAndFilesLongerThanAnyCompositionAreRefusedBeforeReading) {
    // Zeros are a piece count of 0 and ignored trailing bytes: a valid file
    // of any length.
    WriteBytes(dir / "longest.kelv", std::vector<uint8_t>(kMaxKelvFileBytes, 0));
    WriteBytes(dir / "too-long.kelv", std::vector<uint8_t>(kMaxKelvFileBytes + 1, 0));
    ASSERT_TRUE(doc.OnOpenDocument(dir / "longest.kelv")) << ::testing::PrintToString(ui.errors);
    EXPECT_TRUE(doc.m_composition.m_words.empty());

    struct Case {
        std::filesystem::path file;
        std::string reason;
    };
    // /dev/zero is not a regular file and never ends, so it must be refused by its type and not by
    // reading. The long file is refused by its size, and in both cases no path is taken.
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {dir / "too-long.kelv", "longer than " + std::to_string(kMaxKelvFileBytes) + " bytes"},
    };
    for (const Case& c : cases) {
        ScriptedUi messages;
        CMyDoc failed;
        failed.SetUiServices(&messages);
        EXPECT_FALSE(failed.OnOpenDocument(c.file));
        EXPECT_THAT(messages.errors,
                    ::testing::ElementsAre("Failed to open document.\ncannot read " + c.file.string() + ": " + c.reason));
        EXPECT_TRUE(failed.GetPathName().empty());
    }
}

TEST_F(MyDocTest, DamagedReloadReportsWhereAndLeavesTheDocumentAsItWas) {
    ui.paths.push_back(Path("good.kelv"));
    doc.OnFileSaveAs();
    const auto good = ReadBytes(dir / "good.kelv");  // pieces of 3 and 1 letters, 532 bytes
    auto onePieceMore = good;
    // Setting the low byte of the piece count to 3 claims a third piece that the 532 bytes do not
    // hold.
    onePieceMore[0] = 3;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The last two fail after whole pieces were read: none of them may stay.
    const Case cases[] = {
        {"cut inside the piece count", {2, 0}, "\"damaged.kelv\" ends too early, at byte 2"},
        {"cut inside the second piece", std::vector<uint8_t>(good.begin(), good.begin() + 400),
         "\"damaged.kelv\" ends too early, at byte 400"},
        {"one piece more than stored", onePieceMore, "\"damaged.kelv\" ends too early, at byte 532"},
    };
    // In each case the reported byte is the file's length: 2, 400 and 532. At 400 the first piece
    // has ended at byte 398, and the second piece's letter count is cut.
    for (const Case& c : cases) {
        ScriptedUi messages;
        CMyDoc reloaded;
        reloaded.SetUiServices(&messages);
        ASSERT_TRUE(reloaded.OnOpenDocument(dir / "good.kelv"));
        // The first piece's address is kept to show that a failed reload leaves the very same
        // objects in place, not rebuilt copies.
        const Word* firstPiece = reloaded.m_composition.m_words[0].get();
        // Setting the flag lets the test see that a failed reload keeps it, along with the path
        // and title.
        reloaded.SetModifiedFlag(true);
        WriteBytes(dir / "damaged.kelv", c.bytes);

        EXPECT_FALSE(reloaded.OnOpenDocument(dir / "damaged.kelv")) << c.name;
        EXPECT_THAT(messages.errors, ::testing::ElementsAre(std::string("Unexpected file format.\n") + c.reason +
                                                            ": part of the document is missing."));
        ASSERT_EQ(reloaded.m_composition.m_words.size(), 2u) << c.name;
        EXPECT_EQ(reloaded.m_composition.m_words[0].get(), firstPiece) << c.name;
        EXPECT_EQ(reloaded.m_composition.m_words[1]->m_letters.size(), 1u) << c.name;
        EXPECT_EQ(reloaded.m_documentPath, Path("good.kelv")) << c.name;
        EXPECT_EQ(reloaded.GetPathName(), dir / "good.kelv") << c.name;
        EXPECT_EQ(reloaded.GetTitle(), "good.kelv") << c.name;
        EXPECT_TRUE(reloaded.IsModified()) << c.name;
    }
}

TEST_F(MyDocTest, ResavingAnOpenedFileRenumbersItsLettersAndMarksThemSaved) {
    // A letter stored with a wrong address and record fields of its own.
    WordList stored;
    stored.push_back(std::make_unique<Word>());
    auto letter = std::make_unique<Letters>();
    letter->m_wordIndex = 57;
    letter->m_indexInWord = -9;
    letter->m_metrics.boxWidth = 40.0f;
    letter->m_reservedFlag4 = true;
    stored[0]->m_letters.push_back(std::move(letter));
    WriteBytes(dir / "old.kelv", SaveWordList(stored));

    ASSERT_TRUE(doc.OnOpenDocument(dir / "old.kelv"));
    doc.OnFileSave();
    // After a plain open and save, the letter is readdressed to piece 0, position 0, its saved
    // flag is set and its fourth reserved flag cleared. The metrics loaded from the record become
    // its saved metrics.
    auto resaved = LoadWordList(ReadBytes(dir / "old.kelv"));
    ASSERT_TRUE(resaved.ok()) << resaved.error().message;
    const Letters& back = *resaved->words.at(0)->m_letters.at(0);
    EXPECT_EQ(back.m_wordIndex, 0);
    EXPECT_EQ(back.m_indexInWord, 0);
    EXPECT_TRUE(back.m_savedFlag);
    EXPECT_FALSE(back.m_reservedFlag4);
    EXPECT_EQ(back.m_savedMetrics.boxWidth, 40.0f);
}

TEST_F(MyDocTest, ANewDocumentStoresAnEmptyComposition) {
    CMyDoc lonely;
    // A document given neither UI services nor OnNewDocument saves as a single piece count of 0.
    ASSERT_TRUE(lonely.OnSaveDocument(dir / "lonely.kelv"));
    EXPECT_EQ(ReadBytes(dir / "lonely.kelv"), (std::vector<uint8_t>{0, 0, 0, 0}));
}
