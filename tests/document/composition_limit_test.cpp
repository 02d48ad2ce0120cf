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

// Pieces of `lettersEach` letters.
WordList Pieces(uint64_t count, uint64_t lettersEach) {
    WordList words;
    for (uint64_t p = 0; p < count; ++p) {
        auto& piece = words.emplace_back(std::make_unique<Word>())->m_letters;
        for (uint64_t i = 0; i < lettersEach; ++i) piece.push_back(std::make_unique<Letters>());
    }
    return words;
}

// One piece of `letters` letters.
WordList OnePiece(uint64_t letters) { return Pieces(1, letters); }

class Messages : public platform::UiServices {
public:
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest&) override { return path; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    platform::Answer AskYesNo(const std::string&) override { return platform::Answer::Yes; }

    std::optional<std::string> path;
    std::vector<std::string> errors;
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
        EXPECT_EQ(SaveWordList(c.words).size(), StoredBytes(size.pieces, size.letters)) << c.name;
    }
}

// The composition starts with `before`, then takes `added` after a prepare
// step that marks whether it ran.
TEST(CompositionLimit, AddTakesPiecesUpToTheLimitAndRefusesPastItChangingNothing) {
    struct Case {
        const char* name;
        WordList before;
        WordList added;
        const char* refusal;  // null: taken
    };
    Case cases[] = {
        {"letters up to the limit", OnePiece(kMaxCompositionLetters - 3), OnePiece(3), nullptr},
        {"one letter past it", OnePiece(kMaxCompositionLetters - 3), Pieces(2, 2),
         "Too many letters.\nThe composition would hold 15001 letters, and it can hold at most 15000 (deleted "
         "letters count too). Nothing was added."},
        // Only a file holds empty pieces, so only there can pieces outnumber letters.
        {"pieces past the limit", Pieces(kMaxCompositionPieces, 0), OnePiece(1),
         "Too many pieces.\nThe composition would hold 15001 pieces, and it can hold at most 15000. Nothing was "
         "added."},
    };
    for (Case& c : cases) {
        Composition composition;
        composition.Load(std::move(c.before));
        const std::vector<uint8_t> stored = SaveWordList(composition.m_words);
        const size_t addedPieces = c.added.size();
        bool prepared = false;
        const auto refusal = composition.Add(std::move(c.added), [&prepared](WordList&) { prepared = true; });

        if (c.refusal) {
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.name;
            EXPECT_FALSE(prepared) << c.name;
            EXPECT_EQ(SaveWordList(composition.m_words), stored) << c.name;
            EXPECT_FALSE(composition.CanUndo()) << c.name;
            EXPECT_FALSE(composition.IsModified()) << c.name;
            continue;
        }
        EXPECT_EQ(refusal, std::nullopt) << c.name;
        EXPECT_TRUE(prepared) << c.name;
        EXPECT_EQ(SizeOf(composition.m_words).letters, kMaxCompositionLetters) << c.name;
        EXPECT_TRUE(composition.CanUndo()) << c.name;
        const size_t first = composition.m_words.size() - addedPieces;
        for (size_t w = first; w < composition.m_words.size(); ++w)
            for (size_t i = 0; i < composition.m_words[w]->m_letters.size(); ++i) {
                EXPECT_EQ(composition.m_words[w]->m_letters[i]->m_wordIndex, int32_t(w)) << c.name;
                EXPECT_EQ(composition.m_words[w]->m_letters[i]->m_indexInWord, int32_t(i)) << c.name;
            }
    }
}

// The longest file a composition within the limit makes: every letter in a
// piece of its own.
TEST(CompositionLimit, TheLongestCompositionWithinTheLimitSavesAndOpensAgain) {
    TempDir dir;
    Messages messages;
    CMyDoc doc;
    doc.SetUiServices(&messages);
    doc.m_composition.Load(Pieces(kMaxCompositionPieces, 1));
    ASSERT_TRUE(doc.OnSaveDocument(dir / "longest.kelv"));
    EXPECT_EQ(std::filesystem::file_size(dir / "longest.kelv"), 2'010'004u);

    CMyDoc opened;
    opened.SetUiServices(&messages);
    ASSERT_TRUE(opened.OnOpenDocument(dir / "longest.kelv"));
    EXPECT_EQ(SizeOf(opened.m_composition.m_words).letters, kMaxCompositionLetters);
    EXPECT_TRUE(messages.errors.empty());
}

// Past the limit only a composition built in place, as here, can be; every
// save refuses it and leaves the old file as it was.
TEST(CompositionLimit, ASaveThatCouldNotBeOpenedAgainIsRefusedAndTheOldFileKept) {
    TempDir dir;
    const std::filesystem::path path = dir / "old.kelv";
    const std::vector<uint8_t> old = {1, 0, 0, 0, 0, 0, 0, 0};
    WriteBytes(path, old);
    const uint64_t tooMany = (kMaxKelvFileBytes - kStoredCountBytes) / (kStoredCountBytes + Letters::kRecordSize) + 1;
    const std::string refusal =
        "Failed to save document.\nIts file would be " + std::to_string(StoredBytes(tooMany, tooMany)) +
        " bytes long, and a document longer than 2097152 bytes cannot be opened again. Nothing was written.";

    struct Case {
        const char* name;
        void (*save)(CMyDoc&);
    };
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
        doc.SetModifiedFlag(true);

        c.save(doc);
        EXPECT_THAT(messages.errors, ElementsAre(refusal)) << c.name;
        EXPECT_EQ(ReadBytes(path), old) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
        EXPECT_TRUE(doc.IsModified()) << c.name;
    }
}

}  // namespace
