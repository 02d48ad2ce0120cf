#include "document/composition.h"

#include <gtest/gtest.h>

namespace {

// A piece of `count` letters whose stored addresses say nothing.
std::unique_ptr<Word> Piece(int count) {
    auto word = std::make_unique<Word>();
    for (int i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letters>();
        letter->m_wordIndex = 57;
        letter->m_indexInWord = -9;
        letter->m_savedFlag = true;
        letter->m_reservedFlag4 = true;
        letter->m_savedMetrics.boxWidth = 3.0f;
        word->m_letters.push_back(std::move(letter));
    }
    return word;
}

WordList TwoPieces() {
    WordList words;
    words.push_back(Piece(2));
    words.push_back(Piece(3));
    return words;
}

TEST(Composition, LoadedLettersGetTheirRealAddressesAndLoseTheRecordOnlyFields) {
    Composition composition;
    composition.Load(TwoPieces());
    ASSERT_EQ(composition.m_words.size(), 2u);
    for (size_t w = 0; w < 2; ++w)
        for (size_t i = 0; i < composition.m_words[w]->m_letters.size(); ++i) {
            const Letters& letter = *composition.m_words[w]->m_letters[i];
            EXPECT_EQ(letter.m_wordIndex, int32_t(w));
            EXPECT_EQ(letter.m_indexInWord, int32_t(i));
            EXPECT_FALSE(letter.m_savedFlag);
            EXPECT_FALSE(letter.m_reservedFlag4);
            EXPECT_EQ(letter.m_savedMetrics, GlyphMetrics{});
        }
}

TEST(Composition, LoadingStartsTheHistoryOverWithTheLoadedPiecesAtItsBottom) {
    Composition composition;
    composition.m_words.push_back(Piece(1));
    composition.PushUndoSnapshot();
    EXPECT_TRUE(composition.IsModified());

    composition.Load(TwoPieces());
    EXPECT_FALSE(composition.IsModified());
    EXPECT_FALSE(composition.CanUndo());
    EXPECT_FALSE(composition.CanRedo());

    composition.m_words.pop_back();
    composition.PushUndoSnapshot();
    ASSERT_TRUE(composition.Undo());
    EXPECT_EQ(composition.m_words.size(), 2u) << "the loaded pieces come back";
    EXPECT_FALSE(composition.Undo());
}

TEST(Composition, UndoAndRedoCountAsChangesAndRefuseAtTheEnds) {
    Composition composition;
    EXPECT_FALSE(composition.Undo());
    EXPECT_FALSE(composition.Redo());
    EXPECT_FALSE(composition.IsModified());

    composition.m_words.push_back(Piece(1));
    composition.PushUndoSnapshot();
    composition.MarkSaved();
    ASSERT_TRUE(composition.Undo());
    EXPECT_TRUE(composition.m_words.empty());
    EXPECT_TRUE(composition.IsModified());
    composition.MarkSaved();
    ASSERT_TRUE(composition.Redo());
    EXPECT_EQ(composition.m_words.size(), 1u);
    EXPECT_TRUE(composition.IsModified());
}

}  // namespace
