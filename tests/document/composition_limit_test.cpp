/*
 * Checks the limits on a composition, 15000 letters and 15000 pieces by its messages, and on a
 * stored file, kMaxKelvFileBytes. Pieces and Runs build word lists of a given shape, Retyping
 * gives Add the step that marks what an edit replaces, and Messages records what CMyDoc's dialogs
 * would show. The tests show that StoredBytes predicts what SaveWordList writes, and that Add
 * refuses growth past the limits with a reason and no change. Files past the limit open with a
 * notice and may shrink but not grow, and a save whose file could not be opened again is refused
 * with the old file kept.
 */
#include "document/composition_limit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <filesystem>

#include "document/composition.h"
#include "document/my_doc.h"
#include "platform/base/ui_services.h"
#include "tests/support/temp_dir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

// Pieces of `lettersEach` letters.
WordList Pieces(uint64_t count, uint64_t lettersEach) {
    WordList words;
    for (uint64_t p = 0; p < count; ++p) {
        auto& piece = words.emplace_back(std::make_unique<Word>())->m_letters;
        // Letters are default-constructed, so only the counts of pieces and letters matter.
        for (uint64_t i = 0; i < lettersEach; ++i) piece.push_back(std::make_unique<Letters>());
    }
    return words;
}

// One piece of `letters` letters.
WordList OnePiece(uint64_t letters) { return Pieces(1, letters); }

// Scripted UI services: the save dialog answers with path, nullopt unless a test sets it; errors
// and notices are recorded; every yes-or-no question gets Yes.
class Messages : public platform::UiServices {
public:
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest&) override { return path; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    platform::Answer AskYesNo(const std::string&) override { return platform::Answer::Yes; }

    std::optional<std::string> path;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
};

TEST(CompositionLimit, TheStoredLengthIsWhatTheWriterWrites) {
    struct Case {
        const char* name;
        WordList words;
    };
    Case cases[] = {
        {"empty", {}},
        {"an empty piece", Pieces(1, 0)},
        {"one letter each", Pieces(5, 1)},
        {"one long piece", OnePiece(7)},
    };
    for (Case& c : cases) {
        const CompositionSize size = SizeOf(c.words);
        // StoredBytes is the formula the limits use; matching the writer on an empty list, an
        // empty piece, and short and long pieces keeps the refusals true to real file lengths.
        EXPECT_EQ(SaveWordList(c.words).size(), StoredBytes(size.pieces, size.letters)) << c.name;
    }
}

// Pieces of the same length, one run of them in a list.
struct Run {
    uint64_t count;
    uint64_t lettersEach;
    // Marks every letter of the run deleted, making pieces that show nothing.
    bool deleted = false;
};

WordList Runs(std::initializer_list<Run> runs) {
    WordList words;
    for (const Run& run : runs) {
        WordList pieces = Pieces(run.count, run.lettersEach);
        for (auto& word : pieces) {
            for (auto& letter : word->m_letters) letter->m_deleted = run.deleted;
            words.push_back(std::move(word));
        }
    }
    return words;
}

// Deletes the letters of the pieces from `first` on and locks every other
// letter of the list it is given, as Edit Word deletes the letters it
// retypes; the locks tell what the composition took.
Composition::Prepare Retyping(size_t first) {
    return [first](WordList& words) {
        for (size_t w = 0; w < words.size(); ++w)
            for (auto& letter : words[w]->m_letters) (w < first ? letter->m_locked : letter->m_deleted) = true;
    };
}

// The composition starts with `before` as opened, then takes `added` after
// the letters of its pieces from `retypedFrom` on are deleted. An edit that
// passes the limit drops the pieces that show nothing first, and is taken
// unless it grows the letters or pieces past the limit, or past what a
// composition opened with more holds, or its file past what opens.
TEST(CompositionLimit, AddTakesPiecesUpToTheLimitAndRefusesGrowthPastItChangingNothing) {
    // Appended to every refusal, after the reason.
    const std::string toDo =
        " Nothing was changed. To make room, delete letters or pieces you no longer need (line breaks count as "
        "letters), or lay the text out in a new document.";
    struct Case {
        const char* name;
        WordList before;
        size_t retypedFrom;
        WordList added;
        std::optional<CompositionSize> after;  // none: refused
        std::string refusal = {};
    };
    // In 'pieces cut before, pasted at the limit' the list holds one piece of 14996 letters, two
    // pieces of two deleted letters each and five empty pieces: 8 pieces in all. Because
    // retypedFrom is 8, nothing is deleted, and the 4 letters added leave 3 pieces of 15000
    // letters once the seven pieces that show nothing are dropped. In the 'past the limit,
    // retyped' cases the 15500 letters opened are the ceiling: 15499 is taken and 15501 refused.
    Case cases[] = {
        {"letters up to the limit", Runs({{1, kMaxCompositionLetters - 3}}), 1, Runs({{1, 3}}),
         CompositionSize{2, kMaxCompositionLetters}},
        {"one letter past it", Runs({{1, kMaxCompositionLetters - 3}}), 1, Runs({{2, 2}}), std::nullopt,
         "Too many letters.\nThe composition would hold 15001 letters, and it can hold at most 15000." + toDo},
        {"a word retyped shorter at the limit", Runs({{1, kMaxCompositionLetters - 2}, {1, 2}}), 1, Runs({{1, 1}}),
         CompositionSize{2, kMaxCompositionLetters - 1}},
        {"a word retyped at its length at the limit", Runs({{1, kMaxCompositionLetters - 2}, {1, 2}}), 1,
         Runs({{1, 2}}), CompositionSize{2, kMaxCompositionLetters}},
        {"a word retyped longer at the limit", Runs({{1, kMaxCompositionLetters - 2}, {1, 2}}), 1, Runs({{1, 3}}),
         std::nullopt,
         "Too many letters.\nThe composition would hold 15001 letters, and it can hold at most 15000." + toDo},
        {"pieces cut before, pasted at the limit",
         Runs({{1, kMaxCompositionLetters - 4}, {2, 2, true}, {5, 0}}), 8, Runs({{2, 2}}),
         CompositionSize{3, kMaxCompositionLetters}},
        {"past the limit, retyped shorter", Runs({{1, 15498}, {1, 2}}), 1, Runs({{1, 1}}),
         CompositionSize{2, 15499}},
        {"past the limit, retyped longer", Runs({{1, 15498}, {1, 2}}), 1, Runs({{1, 3}}), std::nullopt,
         "Too many letters.\nThe composition would hold 15501 letters, and it can hold at most 15000; opened with "
         "more, it holds 15500 and may not grow." +
             toDo},
        {"past the limit, split into more pieces than it may hold", Runs({{12500, 1}, {1500, 2}}), 12500,
         Runs({{3000, 1}}), std::nullopt,
         "Too many pieces.\nThe composition would hold 15500 pieces, and it can hold at most 15000." + toDo},
        {"past the limit, split into more pieces than a file may hold", Runs({{4000, 4}}), 3000, Runs({{2000, 2}}),
         std::nullopt,
         "Too many pieces.\nThe composition would hold 5000 pieces of 16000 letters, and its file would be longer "
         "than the 2097152 bytes a document may have." +
             toDo},
        {"past the limit, split within what a file may hold", Runs({{4000, 4}}), 3000, Runs({{1000, 4}}),
         CompositionSize{4000, 16000}},
    };
    // In 'split into more pieces than it may hold', 12500 one-letter and 1500 two-letter pieces
    // (14000 pieces, 15500 letters) lose the last 1500 to retyping and gain 3000 one-letter ones,
    // making 15500 pieces, past 15000. With 4000 four-letter pieces, retyping the last 1000 as
    // 2000 two-letter pieces keeps 16000 letters and makes 5000 pieces, under 15000, yet the file
    // would be too long; retyped as 1000 four-letter pieces, the size stays as opened and the edit
    // is taken.
    for (Case& c : cases) {
        Composition composition;
        composition.Load(std::move(c.before));
        // The saved bytes of the opened state show that a refused Add changed nothing and that
        // Undo restores the state exactly.
        const std::vector<uint8_t> stored = SaveWordList(composition.m_words);
        const auto refusal = composition.Add(std::move(c.added), Retyping(c.retypedFrom));

        if (!c.after) {
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.name;
            EXPECT_EQ(SaveWordList(composition.m_words), stored) << c.name;
            // A refusal records no undo step and leaves the composition unmodified.
            EXPECT_FALSE(composition.CanUndo()) << c.name;
            EXPECT_FALSE(composition.IsModified()) << c.name;
            continue;
        }
        EXPECT_EQ(refusal, std::nullopt) << c.name;
        const CompositionSize size = SizeOf(composition.m_words);
        EXPECT_EQ(size.pieces, c.after->pieces) << c.name;
        EXPECT_EQ(size.letters, c.after->letters) << c.name;
        // Each remaining letter's stored address must match its place after pieces are dropped.
        for (size_t w = 0; w < composition.m_words.size(); ++w)
            for (size_t i = 0; i < composition.m_words[w]->m_letters.size(); ++i) {
                const Letters& letter = *composition.m_words[w]->m_letters[i];
                EXPECT_EQ(letter.m_wordIndex, int32_t(w)) << c.name;
                EXPECT_EQ(letter.m_indexInWord, int32_t(i)) << c.name;
                // Retyping never locks the letters it deletes, so none of those may stay; locked
                // letters may stay, deleted or not.
                ASSERT_TRUE(letter.m_locked || !letter.m_deleted) << c.name << ": only letters shown are left";
            }
        // One Undo brings back the retyped pieces and the dropped pieces alike.
        ASSERT_TRUE(composition.Undo()) << c.name;
        EXPECT_EQ(SaveWordList(composition.m_words), stored) << c.name << ": one step brings every letter back";
    }
}

// The longest file a composition within the limit makes: every letter in a
// piece of its own.
TEST(CompositionLimit, TheLongestCompositionWithinTheLimitSavesAndOpensAgain) {
    TempDir dir;
    Messages messages;
    CMyDoc doc;
    doc.SetUiServices(&messages);
    // 15000 one-letter pieces make the longest file within both limits, since every piece stores a
    // count besides its letter.
    doc.m_composition.Load(Pieces(kMaxCompositionPieces, 1));
    ASSERT_TRUE(doc.OnSaveDocument(dir / "longest.kelv"));
    // 2,010,004 bytes is under the 2,097,152 a document may have, so the file opens again without
    // a notice.
    EXPECT_EQ(std::filesystem::file_size(dir / "longest.kelv"), 2'010'004u);

    CMyDoc opened;
    opened.SetUiServices(&messages);
    ASSERT_TRUE(opened.OnOpenDocument(dir / "longest.kelv"));
    EXPECT_EQ(SizeOf(opened.m_composition.m_words).letters, kMaxCompositionLetters);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_TRUE(messages.notices.empty());
}

// Files that earlier versions saved past the limit, within what opening
// reads, open as they are with a notice, and can be worked on: a word
// retyped shorter is taken, one retyped longer is refused, and the document
// saves and opens again.
TEST(CompositionLimit, ADocumentPastTheLimitOpensWithANoticeAndMayChangeButNotGrow) {
    // The most letters a file of two pieces may hold and still open.
    constexpr uint64_t kMostInTwoPieces = (kMaxKelvFileBytes - StoredBytes(2, 0)) / Letters::kRecordSize;
    struct File {
        const char* name;
        WordList words;  // a piece of two letters last
        const char* notice = nullptr;
    };
    File files[] = {
        {"one letter past", Runs({{1, kMaxCompositionLetters - 1}, {1, 2}}),
         "This document holds 15001 letters in 2 pieces, and a composition may hold at most 15000 letters and 15000 "
         "pieces. It opened as it is: its letters can be moved, reshaped, retyped and deleted, and it can be saved, "
         "but it may not grow until it holds fewer letters and pieces than that."},
        {"the most letters a file opened may hold", Runs({{1, kMostInTwoPieces - 2}, {1, 2}})},
        {"more pieces than a composition may hold", Runs({{kMaxCompositionPieces, 1}, {1, 2}})},
    };
    TempDir dir;
    for (File& file : files) {
        const CompositionSize size = SizeOf(file.words);
        // Each file is short enough to open, so what is checked is the notice, not a length error.
        ASSERT_LE(StoredBytes(size.pieces, size.letters), kMaxKelvFileBytes) << file.name;
        // The list's bytes are written directly, with no save that would refuse a list past the
        // limits.
        WriteBytes(dir / "past.kelv", SaveWordList(file.words));

        Messages messages;
        CMyDoc doc;
        doc.SetUiServices(&messages);
        ASSERT_TRUE(doc.OnOpenDocument(dir / "past.kelv")) << file.name;
        EXPECT_TRUE(messages.errors.empty()) << file.name;
        ASSERT_EQ(messages.notices.size(), 1u) << file.name;
        EXPECT_THAT(messages.notices[0], HasSubstr("This document holds " + std::to_string(size.letters) +
                                                   " letters in " + std::to_string(size.pieces) + " pieces"))
            << file.name;
        if (file.notice) {
            EXPECT_EQ(messages.notices[0], file.notice);
        }
        Composition& composition = doc.m_composition;
        EXPECT_EQ(SizeOf(composition.m_words).letters, size.letters) << file.name;

        const size_t last = composition.m_words.size() - 1;
        // The last piece holds two letters: retyped as three letters it would grow and is refused;
        // retyped as one it is taken, leaving one letter fewer.
        EXPECT_THAT(composition.Add(Pieces(1, 3), Retyping(last)), Optional(HasSubstr("may not grow")))
            << file.name << ": the last piece retyped longer";
        EXPECT_EQ(composition.Add(Pieces(1, 1), Retyping(last)), std::nullopt)
            << file.name << ": the last piece retyped shorter";
        EXPECT_EQ(SizeOf(composition.m_words).letters, size.letters - 1) << file.name;
        // The shrunken document must save with no error, and the file it leaves must open again.
        doc.OnFileSave();
        EXPECT_TRUE(messages.errors.empty()) << file.name;
        CMyDoc again;
        again.SetUiServices(&messages);
        EXPECT_TRUE(again.OnOpenDocument(dir / "past.kelv")) << file.name;
    }
}

// Past the limit only a composition built in place, as here, can be; every
// save refuses it and leaves the old file as it was.
TEST(CompositionLimit, ASaveThatCouldNotBeOpenedAgainIsRefusedAndTheOldFileKept) {
    TempDir dir;
    const std::filesystem::path path = dir / "old.kelv";
    // A file the document opens, compared afterwards to show that a refused save left it
    // untouched.
    const std::vector<uint8_t> old = {1, 0, 0, 0, 0, 0, 0, 0};
    WriteBytes(path, old);
    // One more than the most one-letter pieces whose file fits: the leading count plus n times a
    // count and a record first passes kMaxKelvFileBytes at this n.
    const uint64_t tooMany = (kMaxKelvFileBytes - kStoredCountBytes) / (kStoredCountBytes + Letters::kRecordSize) + 1;
    const std::string refusal =
        "Failed to save document.\nIts file would be " + std::to_string(StoredBytes(tooMany, tooMany)) +
        " bytes long, and a document longer than 2097152 bytes cannot be opened again. Nothing was written.";

    struct Case {
        const char* name;
        void (*save)(CMyDoc&);
    };
    // Save As is answered with the same path through messages.path, so all three saves aim at
    // old.kelv.
    const Case saves[] = {
        {"Save", [](CMyDoc& doc) { doc.OnFileSave(); }},
        {"Save As", [](CMyDoc& doc) { doc.OnFileSaveAs(); }},
        {"the save on closing", [](CMyDoc& doc) { doc.OnSaveDocument(doc.GetPathName()); }},
    };
    for (const Case& c : saves) {
        Messages messages;
        messages.path = path.string();
        CMyDoc doc;
        doc.SetUiServices(&messages);
        ASSERT_TRUE(doc.OnOpenDocument(path));
        doc.m_composition.Load(Pieces(tooMany, 1));
        // Marked modified so the last check can show that the refusal left it that way.
        doc.SetModifiedFlag(true);

        c.save(doc);
        EXPECT_THAT(messages.errors, ElementsAre(refusal)) << c.name;
        EXPECT_EQ(ReadBytes(path), old) << c.name;
        // The folder holds only old.kelv, so no partial or temporary file survives the refusal.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
        EXPECT_TRUE(doc.IsModified()) << c.name;
    }
}

}  // namespace
