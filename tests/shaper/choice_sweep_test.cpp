// Sweeps the initial and medial glyph choice over every class, position and
// neighbour: it never fails, and leaves a letter without a key exactly where
// the tables hold none.

#include <gtest/gtest.h>

#include "shaper/char_class.h"
#include "shaper/pen01_choice.h"
#include "shaper/pen01_joined_forms.h"
#include "shaper/pens.h"
#include "shaper/shape_text_pen01.h"
#include "tests/shaper/sweep_samples.h"

using namespace shaper;
using namespace shaper_test;

namespace {

// Keys a next letter can hold when it is tested, and one of no meaning.
const int kNextKeys[] = {-1, 412, 420, 421, 453, 454, 1734};

// All three flags are cleared as well, so nothing set by the previous iteration reaches the next
// choice.
void Reset(Letters& l, char16_t code, int32_t position, int key) {
    l.m_code = code;
    l.m_positionCode = position;
    l.m_glyphKey = key;
    l.m_hasShapeAlternates = l.m_hasStretchAlternate = l.m_noSeparateMark = false;
}

TEST(ChoiceSweep, InitialLetterHasAKeyExactlyWhereItsTableHasOne) {
    // Letter 0 is initial, letter 1 is medial or final, and letter 2 is final.
    Word word = MakeWord(3);
    Pen01ChoiceState state(0.04f);
    int withoutKey = 0;
    for (char16_t first : kSamples)
        for (char16_t next : kSamples)
            for (int32_t nextPosition : {kMedial, kFinal})
                for (int nextKey : kNextKeys)
                    for (char16_t after : kSamples) {
                        Reset(*word.m_letters[0], first, kInitial, -1);
                        Reset(*word.m_letters[1], next, nextPosition, nextKey);
                        Reset(*word.m_letters[2], after, kFinal, -1);
                        ChooseInitialPen01(word, state);
                        const CharClass nextClass = ClassOf(next);
                        // The initial letter should lack a key when it does not join its next
                        // letter, when that letter has no class, or when that letter is medial and
                        // ends a piece.
                        const bool none = !JoinsNext(ClassOf(first)) || nextClass == CharClass::None ||
                                          (nextPosition == kMedial && EndsPiece(nextClass));
                        // The message prints each swept value, so a failing case can be replayed.
                        ASSERT_EQ(word.m_letters[0]->m_glyphKey == -1, none)
                            << std::hex << int(first) << " " << int(next) << " " << std::dec << nextPosition << " "
                            << nextKey << " " << std::hex << int(after);
                        withoutKey += none;
                    }
    // This proves that the sweep reaches the keyless case at least once.
    EXPECT_GT(withoutKey, 0);
}

TEST(ChoiceSweep, MedialLetterHasAKeyExactlyWhereItsTableHasOne) {
    Pen01ChoiceState state(0.04f);
    for (bool previousIsFirst : {true, false}) {
        // With four letters the medial sits at index 1 after an initial letter; with five it sits
        // at index 2 after another medial letter. In both words, index medial + 2 is the last
        // letter.
        Word word = MakeWord(previousIsFirst ? 4 : 5);
        const size_t medial = previousIsFirst ? 1 : 2;
        for (char16_t letter : kSamples)
            for (char16_t previous : kSamples)
                for (char16_t next : kSamples)
                    for (int32_t nextPosition : {kMedial, kFinal})
                        for (int nextKey : kNextKeys)
                            for (char16_t after : kSamples) {
                                Reset(*word.m_letters[medial - 1], previous, medial == 1 ? kInitial : kMedial, -1);
                                Reset(*word.m_letters[medial], letter, kMedial, -1);
                                Reset(*word.m_letters[medial + 1], next, nextPosition, nextKey);
                                Reset(*word.m_letters[medial + 2], after, kFinal, -1);
                                ChooseMedialPen01(word, medial, state);
                                // Unlike the initial case, a medial next letter that ends a piece
                                // does not take the key away.
                                const bool none = !JoinsNext(ClassOf(letter)) || ClassOf(next) == CharClass::None;
                                ASSERT_EQ(word.m_letters[medial]->m_glyphKey == -1, none)
                                    << std::hex << int(previous) << " " << int(letter) << " " << int(next) << " "
                                    << std::dec << nextPosition << " " << nextKey << " " << std::hex << int(after);
                            }
    }
}

TEST(ChoiceSweep, EveryJoinedLetterOfAPieceOfThreeGetsAKey) {
    for (const Pen& pen : Pens())
        for (char16_t a : kSamples)
            for (char16_t b : kSamples)
                for (char16_t c : kSamples) {
                    WordList words;
                    // Every three-letter string of samples is shaped with each pen, and the keys
                    // of the resulting words are checked.
                    ShapeText(pen, {std::u16string{a, b, c}, 500.0f, 200.0f, 0.04f, WordGapAt(0.04f)}, words);
                    for (const auto& word : words)
                        for (const auto& letter : word->m_letters) {
                            // Within a piece only a letter of no class, or one next to it, may lack a key.
                            bool classless = false;
                            // Any letter of class None anywhere in a word exempts every letter of
                            // that word from the check.
                            for (const auto& other : word->m_letters)
                                classless |= ClassOf(other->m_code) == CharClass::None;
                            if (!classless) {
                                ASSERT_NE(letter->m_glyphKey, -1) << pen.name << " " << std::hex << int(a) << " "
                                                                  << int(b) << " " << int(c) << " @" << letter->m_code;
                            }
                        }
                }
}

}  // namespace
