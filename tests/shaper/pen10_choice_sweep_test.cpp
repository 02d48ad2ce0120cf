// Sweeps the pen-10 glyph choice over every class, position and next letter:
// it never fails, leaves a letter without a key exactly where the tables
// hold none, and gives initial and medial letters keys of their ranges.

#include <gtest/gtest.h>

#include "shaper/char_class.h"
#include "shaper/pen10_final_forms.h"
#include "shaper/pen10_joined_forms.h"
#include "shaper/piece_choice.h"
#include "tests/shaper/sweep_samples.h"

using namespace shaper;
using namespace shaper_test;

namespace {

// Clears what a choice sets before each try. A key of -1 afterwards then means that this call
// chose nothing, not that a value was left over from an earlier sample.
void Reset(Letters& l, char16_t code, int32_t position) {
    l.m_code = code;
    l.m_positionCode = position;
    l.m_glyphKey = -1;
    l.m_hasShapeAlternates = l.m_hasStretchAlternate = l.m_noSeparateMark = false;
}

// A medial key may fall in either of two spans, while an initial key must fall in the one span.
bool InitialRange(int key) { return key >= 3771 && key <= 4228; }
bool MedialRange(int key) { return (key >= 3351 && key <= 3770) || (key >= 4305 && key <= 4333); }

TEST(Pen10ChoiceSweep, JoinedLettersHaveAKeyOfTheirRangeExactlyWhereTheTablesHoldOne) {
    // One state, at scale 0.04, is reused by every choice in the sweep. Only letters 0 to 2 of the
    // four-letter word are ever reset.
    Pen10ChoiceState state(0.04f);
    Word word = MakeWord(4);
    for (size_t index : {size_t{0}, size_t{1}})
        for (char16_t letter : kSamples)
            for (char16_t next : kSamples)
                for (int32_t nextPosition : {kMedial, kFinal}) {
                    // Resetting letter 0 to an initial beh means that a medial letter at index 1
                    // always follows a joining letter. When index is 0, the next line overwrites
                    // it.
                    Reset(*word.m_letters[0], u'\u0628', kInitial);
                    Reset(*word.m_letters[index], letter, index == 0 ? kInitial : kMedial);
                    Reset(*word.m_letters[index + 1], next, nextPosition);
                    if (index == 0)
                        ChooseInitialPen10(word, state);
                    else
                        ChooseMedialPen10(word, index, state);
                    const CharClass nextClass = ClassOf(next);
                    // No key is expected when the letter does not join the next one, when the next
                    // character has no class, or when a medial next letter ends its piece.
                    const bool none = !JoinsNext(ClassOf(letter)) || nextClass == CharClass::None ||
                                      (nextPosition == kMedial && EndsPiece(nextClass));
                    const int key = word.m_letters[index]->m_glyphKey;
                    const std::string where = std::to_string(index) + " " + std::to_string(letter) + " " +
                                              std::to_string(next) + " " + std::to_string(nextPosition);
                    // Stops at the first mismatch. The context prints index, letter, next and
                    // position as decimal numbers.
                    ASSERT_EQ(key == -1, none) << where;
                    if (!none) {
                        EXPECT_TRUE(index == 0 ? InitialRange(key) : MedialRange(key)) << where << " " << key;
                    }
                }
}

TEST(Pen10ChoiceSweep, EndingLettersHaveAKeyExactlyWhenTheyHaveAClass) {
    Pen10ChoiceState state(0.04f);
    Word word = MakeWord(2);
    for (char16_t letter : kSamples) {
        Reset(*word.m_letters[0], letter, kIsolated);
        // The isolated choice takes the letter alone, with no word and no state, so letter 1 plays
        // no part here.
        ChooseIsolatedPen10(*word.m_letters[0]);
        EXPECT_EQ(word.m_letters[0]->m_glyphKey == -1, ClassOf(letter) == CharClass::None) << int(letter);
        for (char16_t previous : kSamples) {
            Reset(*word.m_letters[0], previous, kInitial);
            Reset(*word.m_letters[1], letter, kFinal);
            ChooseFinalPen10(word, state);
            EXPECT_EQ(word.m_letters[1]->m_glyphKey == -1, ClassOf(letter) == CharClass::None)
                << int(previous) << " " << int(letter);
        }
    }
}

}  // namespace
