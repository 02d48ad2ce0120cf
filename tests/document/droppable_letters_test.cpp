#include "document/droppable_letters.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// A word list written one piece a word, one character a letter: `L` a letter
// shown, `d` a deleted letter, `n` a line break (deleted, as laid out), and
// `-` a piece without letters.
WordList Words(const std::string& pieces) {
    WordList words;
    std::istringstream in(pieces);
    for (std::string piece; in >> piece;) {
        auto& letters = words.emplace_back(std::make_unique<Word>())->m_letters;
        for (char c : piece) {
            if (c == '-') continue;
            auto& letter = letters.emplace_back(std::make_unique<Letters>());
            letter->m_code = c == 'n' ? kLineBreakCode : 0x0628;
            letter->m_deleted = c != 'L';
        }
    }
    return words;
}

std::string Written(const WordList& words) {
    std::string text;
    for (const auto& word : words) {
        if (!text.empty()) text += ' ';
        if (word->m_letters.empty()) text += '-';
        for (const auto& letter : word->m_letters)
            text += letter->m_code == kLineBreakCode ? 'n' : letter->m_deleted ? 'd' : 'L';
    }
    return text;
}

// A piece goes when it shows no letter, unless it holds a line break of
// text still shown: one with no deleted letter next to it, line breaks
// aside, and the list's ends count as text shown.
TEST(DroppableLetters, PiecesThatShowNothingGoButLineBreaksOfTextShownStay) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"LL dd LL", "LL LL"},
        {"dd", ""},
        {"LL - LL", "LL LL"},
        {"Ld dL", "Ld dL"},  // deleted letters of pieces still shown
        {"LL n LL", "LL n LL"},
        {"LL n n LL", "LL n n LL"},
        {"n LL", "n LL"},
        {"LL n", "LL n"},
        {"n", "n"},
        {"LL n dd", "LL"},
        {"dd n LL", "LL"},
        {"LL dd n n LL", "LL LL"},
        {"Ld n LL", "Ld LL"},  // a deleted letter of a piece still shown is next to it
        {"LL n dd n LL", "LL LL"},
        {"dd n dd", ""},
    };
    for (const auto& c : cases) {
        WordList words = Words(c.before);
        const CompositionSize kept = KeptSize(words);
        DropDeletedPieces(words);
        EXPECT_EQ(Written(words), c.after) << c.before;
        EXPECT_EQ(kept.pieces, SizeOf(words).pieces) << c.before;
        EXPECT_EQ(kept.letters, SizeOf(words).letters) << c.before;
    }
}

}  // namespace
